// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pages and typing that push the program past ordinary sizes: it must keep
// running and keep working afterwards.
#include "e2esupport.h"
#include "frmbrowser.h"
#include "ombrano.h"

#include <QComboBox>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

constexpr int patience = 30000;

const QByteArray plainPage = "<html><head><title>Simples</title></head><body>ok</body></html>";
// Opens an empty window and writes the new window's page from the opener.
const QByteArray writesAWindow =
    "<html><head><title>Escreve</title></head><body><script>"
    "var w = window.open('');"
    "w.document.write('<html><head><title>Escrita</title></head><body><p>escrita</p></body></html>');"
    "w.document.close();"
    "</script></body></html>";
const QByteArray opensAHundred = "<html><head><title>Cem</title></head><body><script>"
                                 "for (var i = 0; i < 100; ++i) window.open('/simple.html?' + i, 'w' + i);"
                                 "</script></body></html>";

QByteArray longTitlePage()
{
    return "<html><head><title>" + QByteArray(100 * 1024, 'T') + "</title></head><body>longo</body></html>";
}

} // namespace

class TestE2EBadInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/simple.html", [] { return QHttpServerResponse("text/html", plainPage); });
        m_server.http.route("/writes.html", [] { return QHttpServerResponse("text/html", writesAWindow); });
        m_server.http.route("/hundred.html", [] { return QHttpServerResponse("text/html", opensAHundred); });
        m_server.http.route("/title.html", [] { return QHttpServerResponse("text/html", longTitlePage()); });
        // Any other path, however long, answers with its own length as title.
        m_server.http.route("/long/<arg>", [](const QString &rest) {
            return QHttpServerResponse("text/html", "<html><head><title>" + QByteArray::number(rest.size())
                                                        + "</title></head><body>x</body></html>");
        });
        QVERIFY(m_server.port != 0);
    }

    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup() { m_services.reset(); }

    // The engine's window for a script's window.open is sized before its
    // page writes into it; it shows the written page at its full size.
    void windowWrittenByItsOpenerShowsItsPage()
    {
        frmBrowser *browser = start();
        browser->brwWebBrowser->Navigate(m_server.url("/writes.html"));
        QTRY_COMPARE_WITH_TIMEOUT(engineWindows().size(), 1, patience);
        WebBrowser *opened = engineWindows().first();
        QTRY_COMPARE_WITH_TIMEOUT(opened->windowTitle(), QString("Escrita"), patience);
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->size(), QSize(800, 600));
        stillWorks(browser);
    }

    void hundredWindowsFromOnePageLeaveTheProgramWorking()
    {
        frmBrowser *browser = start();
        browser->brwWebBrowser->Navigate(m_server.url("/hundred.html"));
        QTRY_COMPARE_WITH_TIMEOUT(engineWindows().size(), 100, patience);
        for (WebBrowser *opened : engineWindows())
            QTRY_COMPARE_WITH_TIMEOUT(opened->LocationName(), QString("Simples"), patience);
        for (WebBrowser *opened : engineWindows())
            opened->close();
        QTRY_COMPARE_WITH_TIMEOUT(engineWindows().size(), 0, patience);
        stillWorks(browser);
    }

    void titleOf100KilobytesIsTheCaption()
    {
        frmBrowser *browser = start();
        browser->brwWebBrowser->Navigate(m_server.url("/title.html"));
        QTRY_VERIFY_WITH_TIMEOUT(browser->windowTitle().startsWith("TTTT"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        QCOMPARE(browser->cboAddress->itemText(0), m_server.url("/title.html"));
        stillWorks(browser);
    }

    void addressOfAMegabyteTypedInTheBoxLoads()
    {
        frmBrowser *browser = start();
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        const QString rest(1024 * 1024, QLatin1Char('a'));
        const QString address = m_server.url("/long/") + rest;
        browser->cboAddress->lineEdit()->setText(address);
        QTest::keyClick(browser->cboAddress->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(browser->brwWebBrowser->LocationName(), QString::number(rest.size()), patience);
        QCOMPARE(browser->cboAddress->itemText(0), address);
        stillWorks(browser);
    }

private:
    frmBrowser *start()
    {
        startOmbrano(*m_services->services);
        auto *browser = qobject_cast<frmBrowser *>(m_services->windows->find("frmBrowser"));
        if (browser)
            QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        return browser;
    }

    // The browser window still loads an ordinary page, and nothing was
    // reported as failed on the way.
    void stillWorks(frmBrowser *browser)
    {
        QVERIFY(loadPage(browser->brwWebBrowser, m_server.url("/simple.html?after"), "Simples"));
        QCOMPARE(m_services->errors.lines, QStringList());
    }

    QList<WebBrowser *> engineWindows() const
    {
        QList<WebBrowser *> found;
        for (WebBrowser *browser : m_services->openBrowsers.list()) {
            if (browser->objectName() == "engineWindow")
                found.append(browser);
        }
        return found;
    }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
};

OMBRANO_E2E_MAIN(TestE2EBadInput)
#include "tst_e2e_badinput.moc"
