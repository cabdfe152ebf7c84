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

namespace {

// The chooser lives on the heap and deletes itself once answered; it is
// modal to its parent window (to the whole program without one) and goes
// with that window if the window goes first. Whoever asked is reached only
// through a guard, as with a question.
void choose(QFileDialog *dialog, const QObject *context, FileDialogs::Answer answer)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    struct Pending {
        QPointer<const QObject> context;
        bool hasContext;
        FileDialogs::Answer answer;
        bool answered = false;
        void give(const QString &path)
        {
            if (answered)
                return;
            answered = true;
            if (answer && (!hasContext || context))
                answer(path);
        }
    };
    auto pending = std::make_shared<Pending>(Pending {context, context != nullptr, std::move(answer)});
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, pending](int result) {
        pending->give(result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
    });
    QObject::connect(dialog, &QObject::destroyed, dialog, [pending] { pending->give(QString()); });
    dialog->open();
}

// A chooser for a window inside the frame goes when that window goes.
QWidget *ownerOf(QWidget *parent)
{
    return parent ? parent : QApplication::activeWindow();
}

} // namespace

void QtFileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                 const QObject *context, Answer answer)
{
    auto *dialog = new QFileDialog(ownerOf(parent), caption);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QFileInfo suggested(suggestedPath);
    dialog->setDirectory(suggested.absolutePath());
    dialog->selectFile(suggested.fileName());
    choose(dialog, context, std::move(answer));
}

void QtFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                                 const QObject *context, Answer answer)
{
    auto *dialog = new QFileDialog(ownerOf(parent), caption, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    choose(dialog, context, std::move(answer));
}

void QtProgram::endNow()
{
    qCInfo(lcOmbrano) << "ending at once";
    QCoreApplication::exit(0);
}
