// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"

#include "defaultbrowser.h"
#include "frmbrowser.h"
#include "language.h"
#include "ombrano.h"
#include "product.h"
#include "qtcookiestore.h"
#include "userfolders.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslKey>
#include <QMenu>
#include <QTcpServer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

constexpr int pagePatience = 20000;

std::unique_ptr<WebBrowserFactory> makeEngine(TestServices &test, const QString &profileFolder = QString())
{
    const QString sysFiles = test.programFolder() + QStringLiteral("/SysFiles");
    QDir().mkpath(sysFiles);
    for (const QString &name : QDir(QStringLiteral(OMBRANO_SYSFILES)).entryList(QDir::Files))
        QFile::copy(QStringLiteral(OMBRANO_SYSFILES "/") + name, sysFiles + QLatin1Char('/') + name);
    return std::make_unique<QtWebBrowserFactory>(
        test.openBrowsers, test.dialogs, test.messages,
        QtWebBrowserFactory::Pages {sysFiles + QLatin1Char('/') + product::welcomePage(), product::searchFrontPage()},
        profileFolder);
}

} // namespace

EngineServices::EngineServices() : TestServices([](TestServices &test) { return makeEngine(test); })
{
    // The engine's own cookies, with the cookie folder in the temporary one.
    engineCookies = std::make_unique<QtCookieStore>(engine(), cookies.root, cookies.subfolder);
    reopenSettings();
}

EngineServices::EngineServices(const QString &profileRoot) :
    TestServices([profileRoot](TestServices &test) {
        test.cookies.root = profileRoot;
        return makeEngine(test, profileRoot + loginName() + test.cookies.subfolder);
    })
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

bool SecureServer::start(const QString &certificateName)
{
    QFile certificate(QFINDTESTDATA("data/" + certificateName + ".pem"));
    QFile key(QFINDTESTDATA("data/" + certificateName + ".key"));
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        return false;
    // The server must know its certificate before it listens.
    http.sslSetup(QSslCertificate(&certificate), QSslKey(&key, QSsl::Rsa));
    http.route("/segura.html", [] { return QHttpServerResponse("text/html", htmlPage("Segura")); });
    port = http.listen(QHostAddress::LocalHost, 0);
    return port != 0;
}

QString SecureServer::url(const QString &path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(path);
}

QByteArray htmlPage(const QByteArray &title, const QByteArray &body)
{
    return "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body + "</body></html>";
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

QVariant evaluate(WebBrowser *control, const QString &script)
{
    auto *engine = qobject_cast<QtWebBrowser *>(control);
    if (!engine)
        return {};
    auto answer = std::make_shared<std::optional<QVariant>>();
    engine->page()->runJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    runUntil([answer] { return answer->has_value(); }, pagePatience);
    return answer->value_or(QVariant());
}

QString documentMarkup(WebBrowser *control)
{
    const DocumentAnswer<QString> markup
        = askDocument<QString>([control](QObject *context, WebDocument::Reply<QString> reply) {
              control->Document().documentElementInnerHtml(context, std::move(reply));
          });
    return markup.ok() ? markup.value() : QLatin1Char('[') + markup.failure() + QLatin1Char(']');
}

QPoint elementCentre(WebBrowser *control, const QString &selector)
{
    // The selector reaches the page as JSON data.
    const QString json = QString::fromUtf8(QJsonDocument(QJsonArray {selector}).toJson(QJsonDocument::Compact));
    const QVariantList centre
        = evaluate(control,
                   QStringLiteral("(function (s) { var e = document.querySelector(s); if (!e) return [];"
                                  " var r = e.getBoundingClientRect();"
                                  " return [Math.round(r.left + r.width / 2),"
                                  " Math.round(r.top + Math.min(r.height, 30) / 2)]; })(")
                       + json + QStringLiteral("[0])"))
              .toList();
    return centre.size() == 2 ? QPoint(centre[0].toInt(), centre[1].toInt()) : QPoint(-1, -1);
}

QWidget *pageSurface(WebBrowser *control)
{
    auto *engine = qobject_cast<QtWebBrowser *>(control);
    return engine && engine->view()->focusProxy() ? engine->view()->focusProxy() : control;
}

QMenu *openPageMenu(WebBrowser *control, QPoint place, int timeoutMs)
{
    for (QMenu *old : control->findChildren<QMenu *>("pageContextMenu"))
        delete old;
    QWidget *surface = pageSurface(control);
    QTest::mouseMove(surface, place);
    QTest::mousePress(surface, Qt::RightButton, {}, place);
    QTest::mouseRelease(surface, Qt::RightButton, {}, place);
    QMenu *menu = nullptr;
    runUntil(
        [&] {
            menu = control->findChild<QMenu *>("pageContextMenu");
            return menu && menu->isVisible();
        },
        timeoutMs);
    return menu && menu->isVisible() ? menu : nullptr;
}

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// A RIFF header written by hand before 16-bit mono samples at 8 kHz.
void writeTone(const QString &path, int milliseconds)
{
    constexpr int rate = 8000;
    constexpr int frameBytes = 2;
    const qint32 frames = qint32(qint64(rate) * milliseconds / 1000);
    QByteArray samples(frames * frameBytes, Qt::Uninitialized);
    for (qint32 i = 0; i < frames; ++i) {
        const auto sample = qint16(4000 * std::sin(2 * M_PI * 440 * i / rate));
        qToLittleEndian(sample, samples.data() + i * frameBytes);
    }
    QByteArray header;
    const auto u32 = [&header](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        header.append(bytes, 4);
    };
    const auto u16 = [&header](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        header.append(bytes, 2);
    };
    header.append("RIFF");
    u32(36 + samples.size());
    header.append("WAVEfmt ");
    u32(16);
    u16(1); // plain samples
    u16(1); // one channel
    u32(rate);
    u32(rate * frameBytes);
    u16(frameBytes);
    u16(frameBytes * 8);
    header.append("data");
    u32(samples.size());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(header + samples);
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
