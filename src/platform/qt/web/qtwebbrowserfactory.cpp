// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtwebbrowserfactory.h"

#include "downloadswindow.h"
#include "engineenvironment.h"
#include "pageprinter.h"
#include "qtwebbrowser.h"

#include <QDir>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

QtWebBrowserFactory::QtWebBrowserFactory(OpenBrowsers &open, FileDialogs &dialogs, MessageBox &messages, Pages pages,
                                         const QString &profileFolder) :
    m_open(open),
    m_dialogs(dialogs), m_messages(messages), m_pages(std::move(pages)), m_printer(std::make_unique<PagePrinter>()),
    m_downloads(std::make_unique<DownloadsWindow>())
{
    if (profileFolder.isEmpty()) {
        m_profile = std::make_unique<QWebEngineProfile>();
    } else {
        QDir().mkpath(profileFolder);
        m_profile = std::make_unique<QWebEngineProfile>(QStringLiteral("Ombrano"));
        m_profile->setPersistentStoragePath(profileFolder);
        m_profile->setCachePath(profileFolder + QStringLiteral("/Cache"));
        m_profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    }
    m_profile->setHttpAcceptLanguage(QStringLiteral("pt-PT,pt"));
    checkSpelling(*m_profile);
    m_profile->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    m_profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    QObject::connect(m_profile.get(), &QWebEngineProfile::downloadRequested, m_downloads.get(),
                     [this](QWebEngineDownloadRequest *download) { m_downloads->take(download, m_dialogs); });
}

QtWebBrowserFactory::~QtWebBrowserFactory()
{
    // Pages must go before their profile.
    for (WebBrowser *browser : m_open.list()) {
        if (qobject_cast<QtWebBrowser *>(browser))
            delete browser;
    }
}

WebBrowser *QtWebBrowserFactory::create(QWidget *parent)
{
    auto *browser = new QtWebBrowser(*this, parent);
    m_open.add(browser);
    return browser;
}

QtWebBrowser *QtWebBrowserFactory::createEngineWindow(QtWebBrowser *opener)
{
    auto *browser = new QtWebBrowser(*this);
    browser->setObjectName(QStringLiteral("engineWindow"));
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setOpenedBy(opener);
    browser->useZoomLevels(opener ? opener->zoomLevels() : nullptr);
    browser->setWindowTitle(QStringLiteral("Ombrano"));
    // What shows while the page's view is held back.
    browser->setAutoFillBackground(true);
    QPalette white = browser->palette();
    white.setColor(QPalette::Window, Qt::white);
    browser->setPalette(white);
    QObject::connect(browser, &WebBrowser::TitleChange, browser,
                     [browser](const QString &title) { browser->setWindowTitle(title); });
    browser->resize(800, 600);
    m_open.add(browser);
    browser->show();
    return browser;
}

void QtWebBrowserFactory::forgetVisited(const QStringList &addresses, bool all)
{
    if (all) {
        m_profile->clearAllVisitedLinks();
        return;
    }
    QList<QUrl> urls;
    for (const QString &address : addresses)
        urls.append(QUrl(address));
    m_profile->clearVisitedLinks(urls);
}
