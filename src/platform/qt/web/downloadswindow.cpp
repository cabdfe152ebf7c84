// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloadswindow.h"

#include "filedialogs.h"
#include "logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>

#include <memory>
#include <optional>

namespace {

QString stateText(const QWebEngineDownloadRequest *download)
{
    switch (download->state()) {
    case QWebEngineDownloadRequest::DownloadCompleted:
        return QStringLiteral("Concluído");
    case QWebEngineDownloadRequest::DownloadCancelled:
        return QStringLiteral("Cancelado");
    case QWebEngineDownloadRequest::DownloadInterrupted:
        return QStringLiteral("Interrompido: %1").arg(download->interruptReasonString());
    default:
        return QStringLiteral("A transferir...");
    }
}

} // namespace

DownloadsWindow::DownloadsWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("downloads"));
    setWindowTitle(QStringLiteral("Ombrano - Transferências"));
    m_rows = new QVBoxLayout(this);
    m_rows->addStretch();
    resize(480, 160);
}

// The engine wants a download accepted or refused before its signal
// returns, and a chooser must not hold the program meanwhile: the download
// starts at once into a file of the program's own, and goes to
// the place chosen when both the user and the download are done. Cancelled,
// it stops and its file goes.
void DownloadsWindow::take(QWebEngineDownloadRequest *download, FileDialogs &dialogs)
{
    if (download->isSavePageDownload()) {
        track(download, download->downloadDirectory() + QLatin1Char('/') + download->downloadFileName());
        return;
    }
    const QString suggested = download->downloadDirectory() + QLatin1Char('/') + download->downloadFileName();
    // The program's own folder, not the suggested one: that may not exist,
    // and the user may be about to choose another.
    const QString waiting
        = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/transferencias");
    QDir().mkpath(waiting);
    download->setDownloadDirectory(waiting);
    download->setDownloadFileName(
        QStringLiteral("%1-%2.part").arg(QString::number(download->id()), download->downloadFileName()));
    download->accept();
    struct Outcome {
        // Where the user wants the file: unknown until answered, empty when
        // they cancelled.
        std::optional<QString> target;
        bool settled = false;
    };
    auto outcome = std::make_shared<Outcome>();
    // Once the user has answered and the download has ended, and only once.
    const auto settle = [download, outcome] {
        if (outcome->settled || !outcome->target || !download->isFinished())
            return;
        outcome->settled = true;
        const QString partial = download->downloadDirectory() + QLatin1Char('/') + download->downloadFileName();
        if (download->state() == QWebEngineDownloadRequest::DownloadCompleted && !outcome->target->isEmpty())
            place(partial, *outcome->target);
        else
            QFile::remove(partial);
    };
    // Connected before the row's own reactions, so that the file is in its
    // place by the time the row says the download is done.
    connect(download, &QWebEngineDownloadRequest::stateChanged, this, settle);
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, settle);
    dialogs.saveFileName(nullptr, QStringLiteral("Guardar ficheiro"), suggested, download,
                         [this, download, outcome, settle](const QString &path) {
                             outcome->target = path;
                             if (path.isEmpty())
                                 download->cancel();
                             else
                                 track(download, path);
                             settle();
                         });
}

void DownloadsWindow::place(const QString &partial, const QString &target)
{
    // The chooser asked before a file was written over.
    if (QFileInfo::exists(target))
        QFile::remove(target);
    if (!QFile::rename(partial, target))
        qCWarning(lcOmbrano) << "a download could not be moved to" << target;
}

void DownloadsWindow::track(QWebEngineDownloadRequest *download, const QString &path)
{
    auto *row = new QWidget(this);
    auto *layout = new QVBoxLayout(row);
    auto *name = new QLabel(path, row);
    auto *bar = new QProgressBar(row);
    auto *state = new QLabel(stateText(download), row);
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), row);
    for (QWidget *w : {static_cast<QWidget *>(name), static_cast<QWidget *>(bar), static_cast<QWidget *>(state),
                       static_cast<QWidget *>(cancel)})
        layout->addWidget(w);
    m_rows->insertWidget(m_rows->count() - 1, row);

    const auto update = [download, bar, state, cancel] {
        const qint64 total = download->totalBytes();
        bar->setRange(0, total > 0 ? 100 : 0);
        if (total > 0)
            bar->setValue(int(download->receivedBytes() * 100 / total));
        if (download->isFinished()) {
            bar->setRange(0, 100);
            bar->setValue(download->state() == QWebEngineDownloadRequest::DownloadCompleted ? 100 : bar->value());
            cancel->setEnabled(false);
        }
        state->setText(stateText(download));
    };
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, row, update);
    connect(download, &QWebEngineDownloadRequest::stateChanged, row, update);
    connect(cancel, &QPushButton::clicked, download, &QWebEngineDownloadRequest::cancel);
    update();
    show();
    raise();
}
