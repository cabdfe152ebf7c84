// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engineenvironment.h"
#include "fakeservices.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"

#include <QHttpServer>
#include <QMenu>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// The program's services with the real web engine (a profile that keeps
// nothing on disk), the program's own SysFiles, and fakes for everything
// that would ask the user.
class EngineServices : public TestServices
{
public:
    EngineServices();
    // The engine keeps its profile on disk in the cookie folder under that
    // root (ending in "/"), as the program does: a later EngineServices on
    // the same root is the program started again.
    explicit EngineServices(const QString &profileRoot);
    QtWebBrowserFactory &engine() { return static_cast<QtWebBrowserFactory &>(*browsers); }
};

// A web server on 127.0.0.1 with a port of its own.
class TestServer
{
public:
    TestServer();
    QHttpServer http;
    quint16 port = 0;
    QString url(const QString &path) const;
};

// A server of pages over TLS on 127.0.0.1, with a certificate it signed
// itself (tests/e2e/data/NAME.pem and NAME.key); it serves "/segura.html".
class SecureServer
{
public:
    // False when the certificate cannot be read or no port is free.
    bool start(const QString &certificateName = QStringLiteral("selfsigned-127.0.0.1"));
    QHttpServer http;
    quint16 port = 0;
    QString url(const QString &path) const;
};

// A small HTML page in UTF-8 with that title and body.
QByteArray htmlPage(const QByteArray &title, const QByteArray &body = {});

class MDIForm1;

// Starts the program and shows the address in its default browser window;
// null when the page did not load with that title in time.
MDIForm1 *startOmbranoOn(TestServices &services, const QString &address, const QString &title);

// Shows the address in the control and waits until it has loaded with that
// title; false when it did not in time.
bool loadPage(WebBrowser *control, const QString &address, const QString &title);

// The windows the engine opened for pages, in the order they were made.
QList<WebBrowser *> engineWindows(const TestServices &services);

// Runs the event loop, as the program does, until the condition holds;
// false when it did not in the time given. QTest's own waits sleep between
// rounds of events, which starves the engine when many pages are open.
bool runUntil(const std::function<bool()> &condition, int timeoutMs);

// Runs the script in the control's page and waits for its value; an
// invalid value when the page did not answer in time.
QVariant evaluate(WebBrowser *control, const QString &script);

// Asks the control's document through the member, which hands its answer
// to the reply given, and waits for that answer; a failure "sem resposta"
// when none came in time.
template<class T> DocumentAnswer<T> askDocument(const std::function<void(QObject *, WebDocument::Reply<T>)> &ask)
{
    QObject context;
    std::optional<DocumentAnswer<T>> answer;
    ask(&context, [&answer](const DocumentAnswer<T> &given) { answer = given; });
    runUntil([&answer] { return answer.has_value(); }, 20000);
    return answer.value_or(DocumentAnswer<T>::failed(QStringLiteral("sem resposta")));
}

// The markup of the control's page (documentElement.innerHTML); the
// failure's description in brackets when it has none.
QString documentMarkup(WebBrowser *control);

// The middle of the first element the CSS selector finds, in the control's
// coordinates (its upper part for a tall one); a point outside the page
// when there is none.
QPoint elementCentre(WebBrowser *control, const QString &selector);

// The widget of the control that takes the mouse and the keys for the page.
QWidget *pageSurface(WebBrowser *control);

// Right-clicks the page at that place (the control's coordinates) and
// waits for the page's menu; null when none opened in time. A menu left
// open by an earlier click is removed first.
QMenu *openPageMenu(WebBrowser *control, QPoint place, int timeoutMs);

// A loopback port on which nothing listens.
quint16 closedPort();

// Writes a WAV file of a plain 440 Hz tone that long, for the player.
void writeTone(const QString &path, int milliseconds);

// Sets up the engine's environment, then makes the application, speaking
// Portuguese as the program's does, and only then the test object, whose servers need the application's event loop.
int runEngineTest(const std::function<std::unique_ptr<QObject>()> &makeTest, int argc, char **argv);

#define OMBRANO_E2E_MAIN(TestObject)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        return runEngineTest([] { return std::make_unique<TestObject>(); }, argc, argv);                               \
    }
