// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ombrano.h"

#include "appwindows.h"
#include "defaultbrowser.h"
#include "errorreporter.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "launcherwindows.h"
#include "mdiform1.h"
#include "personalwindows.h"
#include "playerwindows.h"
#include "popupwindows.h"
#include "services.h"
#include "session.h"
#include "starttimeline.h"
#include "updatewindows.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QUrl>

void defineWindows(Services &services)
{
    defineAppWindows(services);
    defineBrowserWindows(services);
    defineLauncherWindows(services);
    defineUpdateWindows(services);
    definePopupWindows(services);
    definePlayerWindows(services);
    definePersonalWindows(services);
}

namespace {

// Told once the start page is in: the page's completion brings its window
// to the front, which would hide an error list shown earlier.
void tellOnceStarted(Services &services, QObject *context, const QStringList &notices)
{
    const auto tell = [&services, notices] {
        for (const QString &notice : notices)
            services.errors.report(notice);
    };
    if (frmBrowser *browser = existingDefaultBrowser(services.windows))
        QObject::connect(browser->brwWebBrowser, &WebBrowser::DownloadComplete, context, tell,
                         Qt::SingleShotConnection);
    else
        tell();
}

// The frame and the default browser window, as they are made and shown.
void watchTheStart(Services &services)
{
    QObject::connect(&services.windows, &WindowRegistry::windowCreated, &services.windows,
                     [](const QString &name, QWidget *window) {
                         if (name == WindowNames::MDIForm1 || name == WindowNames::frmBrowser)
                             starttimeline::watch(window, name);
                     });
}

void openAddress(Services &services, const QString &address)
{
    reportFailure(services.errors, [&services, &address] { openInDefaultBrowser(services.windows, address); });
}

QList<QImage> readWindowIcon()
{
    QList<QImage> pictures;
    for (const QFileInfo &file : QDir(QStringLiteral(":/icon")).entryInfoList(QDir::Files)) {
        QImage picture(file.filePath());
        if (!picture.isNull())
            pictures.append(picture);
    }
    return pictures;
}

// Every window of the program, the engine's own included, shows the
// program's icon, one picture for each size the build put with it.
void showWindowIcon(const QList<QImage> &pictures)
{
    QIcon icon;
    for (const QImage &picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    QGuiApplication::setWindowIcon(icon);
}

} // namespace

FirstPictures readFirstPictures(const QString &pictureFolder)
{
    return {readKeptPictures(pictureFolder), readWindowIcon()};
}

QString addressFromArgument(const QString &argument)
{
    const QFileInfo file(argument);
    if (!argument.contains(QLatin1String("://")) && file.exists())
        return QUrl::fromLocalFile(file.absoluteFilePath()).toString();
    return argument;
}

MDIForm1 *startOmbrano(Services &services, const Start &start)
{
    showWindowIcon(start.pictures.windowIcon.isEmpty() ? readWindowIcon() : start.pictures.windowIcon);
    ImageButton::keepPicturesIn(start.pictureFolder, start.pictures.buttons);
    defineWindows(services);
    keepSession(services);
    if (starttimeline::enabled())
        watchTheStart(services);
    auto *frame = services.windows.get<MDIForm1>(WindowNames::MDIForm1);
    if (!start.address.isEmpty())
        openAddress(services, start.address);
    if (!start.notices.isEmpty())
        tellOnceStarted(services, frame, start.notices);
    return frame;
}
