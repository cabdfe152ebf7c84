// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"

#include "defaultbrowser.h"
#include "frmbrowser.h"
#include "language.h"
#include "ombrano.h"
#include "product.h"
#include "qtcookiestore.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

namespace {

constexpr int pagePatience = 20000;

std::unique_ptr<WebBrowserFactory> makeEngine(TestServices &test)
{
    const QString sysFiles = test.programFolder() + QStringLiteral("/SysFiles");
    QDir().mkpath(sysFiles);
    for (const QString &name : QDir(QStringLiteral(OMBRANO_SYSFILES)).entryList(QDir::Files))
        QFile::copy(QStringLiteral(OMBRANO_SYSFILES "/") + name, sysFiles + QLatin1Char('/') + name);
    return std::make_unique<QtWebBrowserFactory>(
        test.openBrowsers, test.dialogs, test.messages,
        QtWebBrowserFactory::Pages {sysFiles + QLatin1Char('/') + product::welcomePage(), product::searchFrontPage()},
        QString());
}

} // namespace

EngineServices::EngineServices() : TestServices(makeEngine)
{
    // The engine's own cookies, with the cookie folder in the temporary one.
    engineCookies = std::make_unique<QtCookieStore>(engine(), cookies.root, cookies.subfolder);
    reopenSettings();
}

TestServer::TestServer()
{
    port = http.listen(QHostAddress::LocalHost, 0);
}

QString TestServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
}

MDIForm1 *startOmbranoOn(TestServices &services, const QString &address, const QString &title)
{
    MDIForm1 *frame = startOmbrano(*services.services);
    WebBrowser *control = defaultBrowser(*services.windows).brwWebBrowser;
    if (!runUntil([control] { return !control->Busy(); }, pagePatience))
        return nullptr;
    return loadPage(control, address, title) ? frame : nullptr;
}

bool loadPage(WebBrowser *control, const QString &address, const QString &title)
{
    control->Navigate(address);
    return runUntil([control, &title] { return control->LocationName() == title && !control->Busy(); }, pagePatience);
}

QList<WebBrowser *> engineWindows(const TestServices &services)
{
    QList<WebBrowser *> found;
    for (WebBrowser *browser : services.openBrowsers.list()) {
        if (browser->objectName() == QLatin1String("engineWindow"))
            found.append(browser);
    }
    return found;
}

bool runUntil(const std::function<bool()> &condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

int runEngineTest(const std::function<std::unique_ptr<QObject>()> &makeTest, int argc, char **argv)
{
    prepareWebEngineEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    speakPortuguese(app);
    const std::unique_ptr<QObject> test = makeTest();
    return QTest::qExec(test.get(), argc, argv);
}
