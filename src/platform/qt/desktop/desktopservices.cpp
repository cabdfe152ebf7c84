// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopservices.h"

#include "failure.h"
#include "logging.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace {

QMessageBox::StandardButton escapeButton(QMessageBox::StandardButtons buttons)
{
    for (const QMessageBox::StandardButton button : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok}) {
        if (buttons.testFlag(button))
            return button;
    }
    return QMessageBox::NoButton;
}

} // namespace

// The box lives on the heap and deletes itself once answered; it belongs to
// the window that was active, so that it shows over it, and goes with that
// window if the window goes first. Whoever asked is reached only through a
// guard: a window closed while its question was open hears nothing.
void QtMessageBox::ask(const Question &question, const QObject *context, Answer answer)
{
    auto *box = new QMessageBox(question.icon, question.title, question.text, question.buttons,
                                QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    if (question.defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(question.defaultButton);
    struct Pending {
        QPointer<const QObject> context;
        bool hasContext;
        Answer answer;
        bool answered = false;
        void give(QMessageBox::StandardButton button)
        {
            if (answered)
                return;
            answered = true;
            // The answer runs from the box's signals, one of them in its
            // destructor: a failure the answer lets out stops here.
            if (answer && (!hasContext || context))
                tryStep([&] { answer(button); });
        }
    };
    auto pending = std::make_shared<Pending>(Pending {context, context != nullptr, std::move(answer)});
    const QMessageBox::StandardButton escape = escapeButton(question.buttons);
    QObject::connect(box, &QMessageBox::finished, box, [box, pending, escape](int) {
        const QMessageBox::StandardButton chosen = box->standardButton(box->clickedButton());
        pending->give(chosen == QMessageBox::NoButton ? escape : chosen);
    });
    QObject::connect(box, &QObject::destroyed, box, [pending, escape] { pending->give(escape); });
    box->show();
}

QMessageBox::StandardButton QtMessageBox::show(const QString &title, const QString &text, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, QApplication::activeWindow());
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

bool DesktopShell::open(const QString &fileOrAddress)
{
    if (fileOrAddress.trimmed().isEmpty())
        return false;
    const QFileInfo file(fileOrAddress);
    if (file.isFile() && file.isExecutable())
        return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath());
    // A Windows path ("C:\Programas\...") names a file that is not here;
    // read as an address it would go to the desktop under the scheme "c".
    static const QRegularExpression windowsPath(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (!file.exists() && windowsPath.match(fileOrAddress.trimmed()).hasMatch())
        return false;
    const QUrl url = file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl::fromUserInput(fileOrAddress);
    if (!url.isValid() || (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())))
        return false;
    return QDesktopServices::openUrl(url);
}

QString QtFileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath);
}

QString QtFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void QtProgram::endNow()
{
    qCInfo(lcOmbrano) << "ending at once";
    QCoreApplication::exit(0);
}
