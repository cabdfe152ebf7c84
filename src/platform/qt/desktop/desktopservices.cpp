// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopservices.h"

#include "logging.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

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
