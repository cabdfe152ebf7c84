// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"

#include <QAction>
#include <QFile>
#include <QHttpServerResponse>
#include <QLineEdit>
#include <QSet>
#include <QWebEnginePage>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int patience = 20000;
const QString crashTitle = QStringLiteral("A página deixou de funcionar");
const QByteArray plainPage = "<html><head><title>Simples</title></head><body><p>Ola</p></body></html>";

qint64 rendererPid(WebBrowser *control)
{
    QWebEnginePage *page = static_cast<QtWebBrowser *>(control)->page();
    runUntil([page] { return page->renderProcessPid() > 0; }, patience);
    return page->renderProcessPid();
}

// The program's own memory, in kB: its proportional set (PSS) and its
// resident set (RSS); the renderers are processes of their own.
std::pair<qint64, qint64> ownMemory()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    qint64 pss = -1, rss = -1;
    if (!rollup.open(QIODevice::ReadOnly))
        return {pss, rss};
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2 && parts[0] == "Pss:")
            pss = parts[1].toLongLong();
        else if (parts.size() >= 2 && parts[0] == "Rss:")
            rss = parts[1].toLongLong();
    }
    return {pss, rss};
}

} // namespace

// The renderers of the browser windows killed again and again: the program
// lives on, and each window's own Refrescar brings its page back.
class TestE2ERendererDeaths : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/simples.html", [] { return QHttpServerResponse("text/html", plainPage); });
        QVERIFY(m_server.port != 0);
    }
    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup() { m_services.reset(); }

    // Twenty deaths in a row of one window's renderer: each time the
    // window shows its message, the error list gets one line, and the
    // window's own Refrescar (the image, F5 every other time) brings the
    // page back. The program's memory per round is printed for the report.
    void aRendererKilledTwentyTimesComesBackEachTime()
    {
        QVERIFY(start("/simples.html", "Simples"));
        frmBrowser *browser = window();
        WebBrowser *control = browser->brwWebBrowser;
        for (int round = 1; round <= 20; ++round) {
            const qint64 pid = rendererPid(control);
            QVERIFY(pid > 0);
            QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
            QVERIFY2(runUntil([&] { return control->LocationName() == crashTitle && !control->Busy(); }, patience),
                     qPrintable(QString("round %1").arg(round)));
            QVERIFY(runUntil([&] { return m_services->errors.lines.size() == round; }, patience));
            refresh(browser, round % 2 == 0);
            QVERIFY2(runUntil([&] { return control->LocationName() == "Simples" && !control->Busy(); }, patience),
                     qPrintable(QString("round %1").arg(round)));
            QCOMPARE(control->LocationURL(), m_server.url("/simples.html"));
            const auto [pss, rss] = ownMemory();
            qInfo("round %d: PSS %lld kB, RSS %lld kB", round, pss, rss);
        }
        QCOMPARE(m_services->errors.lines.size(), 20);
        for (const QString &line : std::as_const(m_services->errors.lines))
            QVERIFY(line.startsWith(QString("A página %1 deixou de funcionar").arg(m_server.url("/simples.html"))));
    }

    // Three windows whose renderers die at once each show their message and
    // come back by their own Refrescar; one line per window's death.
    void threeRenderersKilledAtOnceComeBack()
    {
        QVERIFY(start("/simples.html", "Simples"));
        m_frame->item("newww")->trigger();
        m_frame->item("newww")->trigger();
        QList<frmBrowser *> windows = m_frame->findChildren<frmBrowser *>();
        QCOMPARE(windows.size(), 3);
        for (frmBrowser *w : std::as_const(windows)) {
            QVERIFY(runUntil([w] { return !w->brwWebBrowser->Busy(); }, patience));
            QVERIFY(loadPage(w->brwWebBrowser, m_server.url("/simples.html"), "Simples"));
        }
        for (int round = 1; round <= 3; ++round) {
            QSet<qint64> pids;
            for (frmBrowser *w : std::as_const(windows))
                pids.insert(rendererPid(w->brwWebBrowser));
            QVERIFY(!pids.contains(0));
            for (const qint64 pid : std::as_const(pids))
                QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
            for (frmBrowser *w : std::as_const(windows)) {
                WebBrowser *control = w->brwWebBrowser;
                QVERIFY(runUntil([&] { return control->LocationName() == crashTitle && !control->Busy(); }, patience));
            }
            QVERIFY(runUntil([&] { return m_services->errors.lines.size() == 3 * round; }, patience));
            for (frmBrowser *w : std::as_const(windows))
                refresh(w, round == 2);
            for (frmBrowser *w : std::as_const(windows)) {
                WebBrowser *control = w->brwWebBrowser;
                QVERIFY(runUntil([&] { return control->LocationName() == "Simples" && !control->Busy(); }, patience));
            }
            const auto [pss, rss] = ownMemory();
            qInfo("three windows, round %d: PSS %lld kB, RSS %lld kB", round, pss, rss);
        }
        QCOMPARE(m_services->errors.lines.size(), 9);
    }

private:
    bool start(const QString &path, const QString &title)
    {
        m_frame = startOmbranoOn(*m_services, m_server.url(path), title);
        return m_frame;
    }
    frmBrowser *window() const
    {
        return qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
    }

    // The window's own Refrescar: its image, or F5 in the window.
    void refresh(frmBrowser *browser, bool byKey)
    {
        if (byKey) {
            // The window's keys work in the active frame.
            m_frame->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_frame));
            browser->Txtgoogle->setFocus();
            QTest::keyClick(browser->Txtgoogle, Qt::Key_F5);
        } else {
            QTest::mouseClick(browser->Image3, Qt::LeftButton);
        }
    }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
    QPointer<MDIForm1> m_frame;
};

OMBRANO_E2E_MAIN(TestE2ERendererDeaths)
#include "tst_e2e_rendererdeaths.moc"
