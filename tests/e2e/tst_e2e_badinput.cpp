// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pages that push the engine past ordinary use: the program must keep
// running and keep working afterwards.
#include "e2esupport.h"
#include "frmbrowser.h"
#include "ombrano.h"
#include "engineenvironment.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"

#include <QComboBox>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QLineEdit>
#include <QSemaphore>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtConcurrent>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

constexpr int patience = 30000;

const QByteArray plainPage = "<html><head><title>Simples</title></head><body>ok</body></html>";

QHttpServerResponse scriptPage(const QByteArray &title, const QByteArray &script)
{
    return QHttpServerResponse("text/html",
                               "<html><head><title>" + title + "</title></head><body>" + title + "<script>" + script
                                   + "</script></body></html>");
}

} // namespace

class TestE2EBadInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/simple.html", [] { return QHttpServerResponse("text/html", plainPage); });
        m_server.http.route("/opens.html", [this](const QHttpServerRequest &request) {
            return scriptPage("Abre", m_scripts.value(request.query().queryItemValue("s")));
        });
        m_server.http.route("/held.html", [] {
            return QHttpServerResponse("text/html",
                                       "<html><head><title>Lenta</title></head>"
                                       "<body><p>Devagar</p><img src=\"/held.png\"></body></html>");
        });
        // Answered from a pool thread once the test lets it go, so the page
        // is still loading until then; at the latest when the test has failed.
        m_server.http.route("/held.png", [this] {
            return QtConcurrent::run([this] {
                (void)m_held.tryAcquire(1, 2 * patience);
                return QHttpServerResponse("image/png", QByteArray());
            });
        });
        QVERIFY(m_server.port != 0);
    }

    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup() { m_services.reset(); }

    // A window a script opens and fills itself shows what was put in it;
    // the engine must not bring the program down on the way.
    void newWindowShowsWhatTheScriptPutInIt_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("text");
        QTest::newRow("written at once") << QByteArray(
            "var w = window.open(''); w.document.write('<p>Escrito</p>'); w.document.close();")
                                         << "Escrito";
        QTest::newRow("written without closing")
            << QByteArray("var w = window.open(''); w.document.write('<p>Escrito</p>');") << "Escrito";
        QTest::newRow("blank page written")
            << QByteArray("var w = window.open('about:blank'); w.document.write('<b>Escrito</b>');"
                          "w.document.close();")
            << "Escrito";
        QTest::newRow("body filled") << QByteArray(
            "var w = window.open(''); w.document.body.innerHTML = '<p>Escrito</p>';")
                                     << "Escrito";
        QTest::newRow("written large") << QByteArray(
            "var w = window.open('');"
            "w.document.write('<p>Escrito</p><p>' + 'x'.repeat(3000000) + '</p>'); w.document.close();")
                                       << "Escrito";
        QTest::newRow("sent to an address")
            << QByteArray("var w = window.open(''); w.location = '/simple.html';") << "ok";
        QTest::newRow("opened on an address") << QByteArray("window.open('/simple.html');") << "ok";
        QTest::newRow("link to a new window")
            << QByteArray("var a = document.createElement('a'); a.href = '/simple.html'; a.target = '_blank';"
                          "document.body.appendChild(a); a.click();")
            << "ok";
    }
    void newWindowShowsWhatTheScriptPutInIt()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, text);
        frmBrowser *browser = start();
        QVERIFY(browser);
        QtWebBrowser *opened = openWindowFrom(browser, script);
        QVERIFY(opened);
        QTRY_COMPARE_WITH_TIMEOUT(plainText(opened).section('\n', 0, 0), text, patience);
        QTRY_VERIFY_WITH_TIMEOUT(opened->view()->isVisible(), patience);
        QTRY_COMPARE_WITH_TIMEOUT(opened->view()->size(), opened->size(), patience);
        stillWorks(browser);
    }

    // The opener writes into the window it opened once that window shows.
    void newWindowWrittenLaterShowsWhatWasWritten()
    {
        frmBrowser *browser = start();
        QVERIFY(browser);
        QtWebBrowser *opened = openWindowFrom(browser, "var w = window.open('');");
        QVERIFY(opened);
        QTRY_VERIFY_WITH_TIMEOUT(opened->view()->isVisible(), patience);
        auto *opener = qobject_cast<QtWebBrowser *>(browser->brwWebBrowser);
        opener->page()->runJavaScript("w.document.write('<p>Escrito depois</p>'); w.document.close();");
        QTRY_COMPARE_WITH_TIMEOUT(plainText(opened), QString("Escrito depois"), patience);
        stillWorks(browser);
    }

    // The page shows in its window while a picture of it is still on its
    // way.
    void newWindowShowsItsPageWhileItLoads()
    {
        frmBrowser *browser = start();
        QVERIFY(browser);
        QtWebBrowser *opened = openWindowFrom(browser, "window.open('/held.html');");
        QVERIFY(opened);
        QTRY_VERIFY_WITH_TIMEOUT(opened->view()->isVisible(), patience);
        QTRY_COMPARE_WITH_TIMEOUT(plainText(opened), QString("Devagar"), patience);
        QVERIFY(opened->Busy());
        m_held.release();
        QTRY_VERIFY_WITH_TIMEOUT(!opened->Busy(), patience);
        stillWorks(browser);
    }

    // The windows all open and load, and the opening window goes back to
    // rest: the next address typed loads.
    void hundredWindowsFromOnePageLeaveTheProgramWorking()
    {
        frmBrowser *browser = start();
        QVERIFY(browser);
        WebBrowser *control = browser->brwWebBrowser;
        QVERIFY(openWindowFrom(browser, "for (var i = 0; i < 100; ++i) window.open('/simple.html?' + i, 'w' + i);"));
        QVERIFY(runUntil([this] { return loadedWindows() == 100; }, patience));
        QVERIFY(runUntil([control] { return !control->Busy(); }, patience));

        const QString address = m_server.url("/simple.html?typed");
        browser->cboAddress->lineEdit()->setText(address);
        QTest::keyClick(browser->cboAddress->lineEdit(), Qt::Key_Return);
        QVERIFY(runUntil([control] { return control->LocationName() == "Simples" && !control->Busy(); }, patience));
        QCOMPARE(control->LocationURL(), address);
        QCOMPARE(m_services->errors.lines, QStringList());
    }

private:
    frmBrowser *start()
    {
        startOmbrano(*m_services->services);
        auto *browser = qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
        // The welcome page first; a test's own page then starts from rest.
        if (browser && !runUntil([browser] { return !browser->brwWebBrowser->Busy(); }, patience))
            return nullptr;
        return browser;
    }

    // The window the browser window's page opens with the script; null when
    // none came.
    QtWebBrowser *openWindowFrom(frmBrowser *browser, const QByteArray &script)
    {
        m_scripts.insert("t", script);
        browser->brwWebBrowser->Navigate(m_server.url("/opens.html?s=t"));
        if (!runUntil([this] { return !engineWindows(*m_services).isEmpty(); }, patience))
            return nullptr;
        return qobject_cast<QtWebBrowser *>(engineWindows(*m_services).first());
    }

    // The browser window still loads an ordinary page, and nothing was
    // reported as failed on the way.
    void stillWorks(frmBrowser *browser)
    {
        QVERIFY(loadPage(browser->brwWebBrowser, m_server.url("/simple.html?after"), "Simples"));
        QCOMPARE(m_services->errors.lines, QStringList());
    }

    // The text the page shows; empty when it does not answer. (The engine's
    // own plain text of a page is empty while the page loads.)
    static QString plainText(QtWebBrowser *browser)
    {
        auto text = std::make_shared<std::optional<QString>>();
        browser->page()->runJavaScript("document.body ? document.body.innerText : ''",
                                       [text](const QVariant &answer) { *text = answer.toString(); });
        if (!QTest::qWaitFor([text] { return text->has_value(); }, patience))
            return {};
        return (*text)->trimmed();
    }

    // Engine windows that have loaded the simple page.
    int loadedWindows() const
    {
        int loaded = 0;
        for (WebBrowser *browser : engineWindows(*m_services))
            loaded += browser->LocationName() == "Simples" && !browser->Busy();
        return loaded;
    }

    TestServer m_server;
    QHash<QString, QByteArray> m_scripts;
    QSemaphore m_held;
    std::unique_ptr<EngineServices> m_services;
};

OMBRANO_E2E_MAIN(TestE2EBadInput)
#include "tst_e2e_badinput.moc"
