// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "defaultbrowser.h"
#include "e2esupport.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "zoomlabel.h"
#include "zoomlevels.h"

#include <QHttpServerResponse>
#include <QWebEnginePage>
#include <QtTest>

namespace {

constexpr int patience = 20000;

// The page writes down the scale it is laid out at just before its first
// frame is drawn (the first animation frame runs before the first paint).
const QByteArray probePage = "<html><head><title>Sonda</title><script>"
                             "requestAnimationFrame(function () { window.frameScale = window.devicePixelRatio; });"
                             "</script></head><body><p>Ola</p></body></html>";

// The scale of the page's first frame, in percent; -1 when the page did not
// tell in time.
int scaleAtFirstSight(WebBrowser *control)
{
    QVariant scale;
    runUntil(
        [&] {
            scale = evaluate(control, QStringLiteral("window.frameScale"));
            return scale.isValid();
        },
        patience);
    return scale.isValid() ? qRound(scale.toDouble() * 100) : -1;
}

int scaleNow(WebBrowser *control)
{
    const QVariant scale = evaluate(control, QStringLiteral("window.devicePixelRatio"));
    return scale.isValid() ? qRound(scale.toDouble() * 100) : -1;
}

int engineZoom(WebBrowser *control)
{
    return qRound(qobject_cast<QtWebBrowser *>(control)->page()->zoomFactor() * 100);
}

void wheel(QWidget *target, int delta)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestE2EZoom : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/sonda.html", [] { return QHttpServerResponse("text/html", probePage); });
        QVERIFY(m_server.port != 0);
    }

    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup() { m_services.reset(); }

    // Each of the frame's items moves the engine's zoom by one of the
    // program's steps, up to the largest and down to the smallest.
    void stepsReachTheEngine()
    {
        WebBrowser *control = start(addressOn("127.0.0.1"));
        QVERIFY(control);
        QList<int> seen;
        for (int i = 0; i < 18; ++i) {
            m_frame->item("zoomin")->trigger();
            seen << engineZoom(control);
        }
        QCOMPARE(seen, ZoomLevels::steps().mid(ZoomLevels::steps().indexOf(110)) + QList<int>(9, 500));
        QTRY_COMPARE_WITH_TIMEOUT(scaleNow(control), 500, patience);
        seen.clear();
        for (int i = 0; i < 17; ++i) {
            m_frame->item("zoomout")->trigger();
            seen << engineZoom(control);
        }
        QList<int> down = ZoomLevels::steps();
        std::reverse(down.begin(), down.end());
        QCOMPARE(seen, down.mid(1) + QList<int> {25});
        QTRY_COMPARE_WITH_TIMEOUT(scaleNow(control), 25, patience);
        m_frame->item("zoomreset")->trigger();
        QCOMPARE(engineZoom(control), 100);
        QTRY_COMPARE_WITH_TIMEOUT(scaleNow(control), 100, patience);
    }

    // The keys work while the page itself has the focus: the engine does not
    // keep them for the page.
    void keysWorkFromThePage()
    {
        WebBrowser *control = start(addressOn("127.0.0.1"));
        QVERIFY(control);
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        control->SetFocus();
        QWidget *surface = pageSurface(control);
        QTRY_VERIFY_WITH_TIMEOUT(surface->hasFocus(), patience);
        const struct {
            QKeySequence key;
            int level;
        } steps[] = {{QKeySequence("Ctrl++"), 110},
                     {QKeySequence("Ctrl+="), 125},
                     {QKeySequence("Ctrl+-"), 110},
                     {QKeySequence("Ctrl+0"), 100}};
        for (const auto &[key, level] : steps) {
            QTest::keySequence(surface, key);
            QCOMPARE(engineZoom(control), level);
        }
    }

    // Ctrl with the wheel over the page's own surface takes the program's
    // steps, not the engine's tenths.
    void ctrlWheelOverThePageTakesTheSteps()
    {
        WebBrowser *control = start(addressOn("127.0.0.1"));
        QVERIFY(control);
        QWidget *surface = pageSurface(control);
        QVERIFY(surface != control);
        wheel(surface, 120);
        QCOMPARE(engineZoom(control), 110);
        wheel(surface, 240);
        QCOMPARE(engineZoom(control), 150);
        wheel(surface, -120);
        QCOMPARE(engineZoom(control), 125);
        QTRY_COMPARE_WITH_TIMEOUT(scaleNow(control), 125, patience);
        QCOMPARE(m_services->zoom->level("127.0.0.1"), 125);
    }

    // A site's level shows from the page's first sight in every window that
    // goes there, another host stays at 100 %, and a restart keeps it.
    void levelShowsFromTheFirstSightAcrossWindowsAndARestart()
    {
        WebBrowser *first = start(addressOn("127.0.0.1"));
        QVERIFY(first);
        QCOMPARE(scaleAtFirstSight(first), 100);
        m_frame->item("zoomin")->trigger();
        m_frame->item("zoomin")->trigger();
        QCOMPARE(engineZoom(first), 125);

        // Another host, then back, in the same window.
        QVERIFY(loadPage(first, addressOn("localhost"), "Sonda"));
        QCOMPARE(engineZoom(first), 100);
        QCOMPARE(scaleAtFirstSight(first), 100);
        QVERIFY(loadPage(first, addressOn("127.0.0.1") + "?de-volta", "Sonda"));
        QCOMPARE(scaleAtFirstSight(first), 125);

        // A second window opens at the host's level.
        auto *window = qobject_cast<frmBrowser *>(m_services->windows->createInstance(WindowNames::frmBrowser));
        QVERIFY(window);
        WebBrowser *second = window->brwWebBrowser;
        QVERIFY(loadPage(second, addressOn("127.0.0.1") + "?segunda", "Sonda"));
        QCOMPARE(scaleAtFirstSight(second), 125);
        QCOMPARE(window->lblZoom->text(), ZoomLabel::caption(125));
        QVERIFY(window->lblZoom->isVisible());

        // A restart: the program ends, and new services open its settings
        // file.
        m_services->folder.setAutoRemove(false);
        const QString oldFolder = m_services->folder.path();
        const QString settings = m_services->settingsPath();
        m_services.reset();
        m_services = std::make_unique<EngineServices>();
        // Its own store closes first: its journal must not meet the copy.
        m_services->zoom.reset();
        m_services->settings.reset();
        QVERIFY(QFile::remove(m_services->settingsPath()));
        QVERIFY(QFile::copy(settings, m_services->settingsPath()));
        QDir(oldFolder).removeRecursively();
        m_services->reopenSettings();
        QCOMPARE(m_services->zoom->level("127.0.0.1"), 125);
        WebBrowser *again = start(addressOn("127.0.0.1"));
        QVERIFY(again);
        QCOMPARE(scaleAtFirstSight(again), 125);
        QVERIFY(loadPage(again, addressOn("localhost"), "Sonda"));
        QCOMPARE(scaleAtFirstSight(again), 100);
    }

private:
    QString addressOn(const QString &host) const
    {
        QUrl url(m_server.url("/sonda.html"));
        url.setHost(host);
        return url.toString();
    }

    WebBrowser *start(const QString &address)
    {
        m_frame = startOmbranoOn(*m_services, address, "Sonda");
        return m_frame ? defaultBrowser(*m_services->windows).brwWebBrowser : nullptr;
    }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
    MDIForm1 *m_frame = nullptr;
};

OMBRANO_E2E_MAIN(TestE2EZoom)
#include "tst_e2e_zoom.moc"
