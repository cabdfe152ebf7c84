// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "frmbrowser.h"
#include "loginanswers.h"
#include "ombrano.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QtTest>

namespace {

// Milliseconds each wait here allows before the test fails.
constexpr int patience = 20000;

// The utf-8 charset declaration lets non-ASCII titles arrive intact.
QByteArray page(const QByteArray &title)
{
    return "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body></body></html>";
}

} // namespace

using Answers = QList<LoginAnswers::Answer>;

// The engine goes through a proxy on 127.0.0.1 that wants a password. The
// proxy answers every request itself: nothing leaves the machine.
class TestE2EProxy : public QObject
{
    Q_OBJECT
public:
    // Routing and flags are set in the constructor, so the engine flags are in the environment
    // before any test slot can make a page.
    TestE2EProxy()
    {
        m_proxy.http.route("/pagina.html", [](const QHttpServerRequest &request) {
            // Any Proxy-Authorization header other than Basic with "rui:proxy1", including a
            // missing one, gets a 407 answer. A 407 is what makes the engine ask for a log-in.
            if (request.value("Proxy-Authorization") != "Basic " + QByteArray("rui:proxy1").toBase64()) {
                QHttpServerResponse refusal("text/html", page("Proxy recusou"),
                                            QHttpServerResponse::StatusCode::ProxyAuthenticationRequired);
                // This realm is the text the dialog quotes back, as checked below.
                refusal.addHeader("Proxy-Authenticate", "Basic realm=\"Proxy da escola\"");
                return refusal;
            }
            return QHttpServerResponse("text/html", page("Pelo proxy"));
        });
        // The engine reads its command line once, when its first page is
        // made; loopback addresses go through the proxy too.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --proxy-server=http://127.0.0.1:"
                    + QByteArray::number(m_proxy.port) + " --proxy-bypass-list=<-loopback>");
    }

private slots:
    void initTestCase() { QVERIFY(m_proxy.port != 0); }
    // Ombrano is not started here; each test starts it itself.
    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup() { m_services.reset(); }

    void proxyLogInAsksForUserAndPassword_data()
    {
        // `again` has one entry per dialog shown; true marks a dialog that repeats after a refused
        // answer.
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<bool>>("again");
        const LoginAnswers::Answer right {"rui", "proxy1"};
        const LoginAnswers::Answer wrong {"rui", "errada"};
        QTest::newRow("right") << Answers {right} << "Pelo proxy" << QList<bool> {false};
        QTest::newRow("wrong then right") << Answers {wrong, right} << "Pelo proxy" << QList<bool> {false, true};
        // An answer with empty name and password and its third field set is a cancelled dialog.
        // The proxy's own 407 page ("Proxy recusou") is then what shows.
        QTest::newRow("cancelled") << Answers {{{}, {}, true}} << "Proxy recusou" << QList<bool> {false};
    }
    void proxyLogInAsksForUserAndPassword()
    {
        QFETCH(Answers, answers);
        QFETCH(QString, title);
        QFETCH(QList<bool>, again);
        startOmbrano(*m_services->services);
        auto *browser = qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        // Records whether any completed load landed on the program's not-found page, so a final
        // title match cannot hide an error page shown on the way.
        bool errorPageShown = false;
        connect(browser->brwWebBrowser, &WebBrowser::DownloadComplete, this,
                [&] { errorPageShown |= browser->brwWebBrowser->LocationURL().endsWith("Página_não_encontrada.htm"); });
        LoginAnswers login(answers);
        // Any address will do: the proxy answers for every site.
        const QString address = QString("http://127.0.0.1:%1/pagina.html").arg(closedPort());
        browser->brwWebBrowser->Navigate(address);
        // Waits for both the expected title and the end of loading, so the log-in exchange is over
        // before the checks.
        QTRY_VERIFY_WITH_TIMEOUT(browser->brwWebBrowser->LocationName() == title && !browser->brwWebBrowser->Busy(),
                                 patience);
        // The window keeps the requested address, not one belonging to the proxy.
        QCOMPARE(browser->brwWebBrowser->LocationURL(), address);
        // One dialog per answer used: for example, "wrong then right" gives two.
        QCOMPARE(login.seen.size(), again.size());
        for (int i = 0; i < login.seen.size(); ++i) {
            // The dialog names the proxy by host alone, without its port.
            QCOMPARE(login.seen.at(i).message,
                     QString("O proxy 127.0.0.1 pede um nome de utilizador e uma palavra-passe."));
            QCOMPARE(login.seen.at(i).realm, QString("O proxy diz: «Proxy da escola»"));
            QVERIFY(login.seen.at(i).passwordMasked);
            QCOMPARE(login.seen.at(i).again, again.at(i));
        }
        QVERIFY(!errorPageShown);
    }

private:
    TestServer m_proxy;
    std::unique_ptr<EngineServices> m_services;
};

OMBRANO_E2E_MAIN(TestE2EProxy)
#include "tst_e2e_proxy.moc"
