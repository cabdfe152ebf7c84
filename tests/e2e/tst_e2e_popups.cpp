// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "form8.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "whitelist.h"

#include <QHttpServerResponse>
#include <QListWidget>
#include <QtTest>

namespace {

// Milliseconds that each QTRY_*_WITH_TIMEOUT wait here allows before the test fails; the pages
// load in the real engine, so the waits are generous.
constexpr int patience = 20000;

// Builds a page whose title and body text are both `title`, with `script` run inline. The tests
// recognise windows by the title the control reports, so each route's title must be unique. For
// example, "Anuncio" is how loadedPopUps picks out the pop-ups.
QHttpServerResponse page(const QByteArray &title, const QByteArray &script = {})
{
    return QHttpServerResponse("text/html",
                               "<html><head><title>" + title + "</title></head><body>" + title + "<script>" + script
                                   + "</script></body></html>");
}

// The page goes on changing its title after it opened its pop-up, so that
// it can be seen to keep working.
const QByteArray opensOne = "window.open('/popup.html');"
                            "var n = 0; setInterval(function () { document.title = 'Abre ' + (++n); }, 500);";
// The two calls use different window names ('um', 'dois'), so the page opens two windows rather
// than reusing one, both on the same address.
const QByteArray opensTwo = "window.open('/popup.html', 'um'); window.open('/popup.html', 'dois');";

// Links the user follows into new windows; only the last gives its page an
// opener.
const QByteArray links = R"(<html><head><title>Ligacoes</title><style>a { display: block; margin: 20px; }</style>
</head><body><a id="blank" target="_blank" href="/popup.html">nova</a>
<a id="plain" href="/popup.html">simples</a>
<a id="opener" target="_blank" rel="opener" href="/popup.html">com opener</a></body></html>)";

} // namespace

// The blocker against pages that open windows by script, on the real engine.
class TestE2EPopups : public QObject
{
    Q_OBJECT
private slots:
    // Routes are registered once for the whole class, because the server outlives each test's
    // EngineServices. The port check fails the case early if the server is unusable.
    void initTestCase()
    {
        m_server.http.route("/opens.html", [] { return page("Abre", opensOne); });
        m_server.http.route("/opens-two.html", [] { return page("Abre dois", opensTwo); });
        m_server.http.route("/popup.html", [] { return page("Anuncio"); });
        m_server.http.route("/links.html", [] { return QHttpServerResponse("text/html", links); });
        QVERIFY(m_server.port != 0);
    }

    // Each test gets a fresh EngineServices, so blocker lists, the clock and the open browsers do
    // not carry over. Waiting for the start page to stop being busy keeps a test's first Navigate
    // from overlapping that load.
    void init()
    {
        m_services = std::make_unique<EngineServices>();
        m_frame = startOmbrano(*m_services->services);
        m_browser = m_services->windows->get<frmBrowser>(WindowNames::frmBrowser);
        QTRY_VERIFY_WITH_TIMEOUT(!m_browser->brwWebBrowser->Busy(), patience);
    }
    // Destroys this test's EngineServices before init makes the next one; m_frame and m_browser
    // point into it until then.
    void cleanup() { m_services.reset(); }

    void popUpIsClosedAtTheNextTickAndItsPageKeepsWorking()
    {
        Form8 *blocker = activeBlocker();
        popUpGoesAfterTicks(1);
        // A failing QTRY inside the helper only returns from the helper, so the caller has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        // Only the pop-up's address is listed, not the page that opened it.
        QCOMPARE(entries(blocker->lstBlockedUrls), QStringList {popUpAddress()});

        // The opener page retitles itself every 500 ms. A change after its pop-up was closed shows
        // that its scripts still run.
        const QString title = m_browser->brwWebBrowser->LocationName();
        QTRY_VERIFY_WITH_TIMEOUT(m_browser->brwWebBrowser->LocationName() != title, patience);
        QVERIFY(m_browser->brwWebBrowser->LocationName().startsWith("Abre "));
        // The window is still on the opener's address: closing the pop-up did not navigate it
        // away.
        QCOMPARE(m_browser->brwWebBrowser->LocationURL(), m_server.url("/opens.html"));
    }

    void sameAddressTwiceIsListedOnce()
    {
        Form8 *blocker = activeBlocker();
        m_browser->brwWebBrowser->Navigate(m_server.url("/opens-two.html"));
        // Both pop-ups must have loaded before the tick, so that one blocker pass sees them
        // together.
        QTRY_COMPARE_WITH_TIMEOUT(loadedPopUps().size(), 2, patience);
        tick();
        QTRY_COMPARE_WITH_TIMEOUT(engineWindows(*m_services).size(), 0, patience);
        // Two windows on one address give a single list entry.
        QCOMPARE(entries(blocker->lstBlockedUrls), QStringList {popUpAddress()});
        QCOMPARE(m_services->beep.beeps.size(), 0);
    }

    void theUsersWindowsStay()
    {
        // These two menu actions bring the open browsers to three, all opened by the user rather
        // than by a page.
        m_frame->item("newww")->trigger();
        m_frame->item("navenine")->trigger();
        const QList<WebBrowser *> users = m_services->openBrowsers.list();
        QCOMPARE(users.size(), 3);

        activeBlocker();
        popUpGoesAfterTicks(2);
        if (QTest::currentTestFailed())
            return;
        // The same pointers in the same order, so none of the user's windows was closed or
        // replaced.
        QCOMPARE(m_services->openBrowsers.list(), users);
    }

    // A window counts as a script's only when its page has a real opener: a
    // link with a target (no opener since the engine's noopener default), a
    // middle click and the context menu's new window are the user's.
    void onlyPagesWithAnOpenerAreClosed_data()
    {
        QTest::addColumn<QString>("link");
        // The button is stored as an int and cast back with Qt::MouseButton when clicking.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("closed");
        QTest::newRow("target blank") << "#blank" << int(Qt::LeftButton) << false;
        QTest::newRow("middle click") << "#plain" << int(Qt::MiddleButton) << false;
        QTest::newRow("target blank with opener") << "#opener" << int(Qt::LeftButton) << true;
    }
    void onlyPagesWithAnOpenerAreClosed()
    {
        QFETCH(QString, link);
        QFETCH(int, button);
        QFETCH(bool, closed);
        Form8 *blocker = activeBlocker();
        WebBrowser *control = m_browser->brwWebBrowser;
        QVERIFY(loadPage(control, m_server.url("/links.html"), "Ligacoes"));
        const QPoint place = elementCentre(control, link);
        QTest::mouseMove(pageSurface(control), place);
        // The click on "#opener" is the only row whose new page has an opener, so it is the only
        // one expected to be closed.
        QTest::mouseClick(pageSurface(control), Qt::MouseButton(button), {}, place);
        QTRY_COMPARE_WITH_TIMEOUT(loadedPopUps().size(), 1, patience);
        // A QPointer becomes null once the WebBrowser is deleted, which is how closing is
        // detected.
        const QPointer<WebBrowser> opened = loadedPopUps().first();
        tick();
        tick();
        if (closed) {
            QTRY_VERIFY_WITH_TIMEOUT(!opened, patience);
            QCOMPARE(entries(blocker->lstBlockedUrls), QStringList {popUpAddress()});
        } else {
            // Runs pending deleteLater calls now. Otherwise a window already scheduled for
            // deletion would still pass QVERIFY(opened).
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(opened);
            QCOMPARE(blocker->lstBlockedUrls->count(), 0);
        }
    }

    void theContextMenusNewWindowStays()
    {
        Form8 *blocker = activeBlocker();
        WebBrowser *control = m_browser->brwWebBrowser;
        QVERIFY(loadPage(control, m_server.url("/links.html"), "Ligacoes"));
        const QPoint place = elementCentre(control, "#plain");
        QTest::mouseMove(pageSurface(control), place);
        QTest::mouseClick(pageSurface(control), Qt::RightButton, {}, place);
        // The context menu is built asynchronously, so the test waits for the action to exist
        // before triggering it.
        QTRY_VERIFY_WITH_TIMEOUT(control->findChild<QAction *>("openLinkInNewWindow"), patience);
        control->findChild<QAction *>("openLinkInNewWindow")->trigger();
        // The main browser plus the one the menu opened.
        QTRY_COMPARE_WITH_TIMEOUT(m_services->openBrowsers.list().size(), 2, patience);
        const QPointer<WebBrowser> opened = m_services->openBrowsers.list().last();
        // The new window's page must have loaded before the ticks, so the blocker has something to
        // judge.
        QTRY_COMPARE_WITH_TIMEOUT(opened->LocationName(), QString("Anuncio"), patience);
        tick();
        tick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(opened);
        QCOMPARE(blocker->lstBlockedUrls->count(), 0);
    }

    void allowedPopUpStaysAndTheListIsThereAgainNextTime()
    {
        Form8 *blocker = activeBlocker();
        popUpGoesAfterTicks(1);
        if (QTest::currentTestFailed())
            return;

        // The message service answers Yes to whatever question the double-click raises.
        m_services->messages.answer = QMessageBox::Yes;
        QListWidget *blocked = blocker->lstBlockedUrls;
        const QPoint entry = blocked->visualItemRect(blocked->item(0)).center();
        // The single click selects the entry before the double-click acts on it.
        QTest::mouseClick(blocked->viewport(), Qt::LeftButton, {}, entry);
        QTest::mouseDClick(blocked->viewport(), Qt::LeftButton, {}, entry);
        QCOMPARE(entries(blocker->lstWhiteList), QStringList {popUpAddress()});
        WindowRegistry::closeWindow(blocker);
        // Waiting until the registry no longer finds Form8 means the window has really closed
        // before the file is read.
        QTRY_VERIFY_WITH_TIMEOUT(!m_services->windows->find(WindowNames::Form8), patience);
        // The whitelist file holds one address per line, each ending in CRLF.
        QCOMPARE(textOf(whitelist::path(m_services->programFolder())), popUpAddress() + "\r\n");

        // A fresh blocker window reads the whitelist back from the file, and its blocked list
        // starts empty.
        blocker = activeBlocker();
        QCOMPARE(entries(blocker->lstWhiteList), QStringList {popUpAddress()});
        QCOMPARE(blocker->lstBlockedUrls->count(), 0);
        // Reloading opens.html makes the same pop-up open again, now on the whitelist.
        m_browser->brwWebBrowser->Refresh();
        QTRY_COMPARE_WITH_TIMEOUT(loadedPopUps().size(), 1, patience);
        const QPointer<WebBrowser> popUp = loadedPopUps().first();
        tick();
        tick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(popUp);
        QVERIFY(popUp->isVisible());
        QCOMPARE(blocker->lstBlockedUrls->count(), 0);
    }

private:
    // Opens the blocker window from the "bloq" menu item and clicks Image1. The tests expect
    // pop-ups to be closed only after this click.
    Form8 *activeBlocker()
    {
        m_frame->item("bloq")->trigger();
        auto *blocker = m_services->windows->get<Form8>(WindowNames::Form8);
        QTest::mouseClick(blocker->Image1, Qt::LeftButton);
        return blocker;
    }

    // One second on the clock the program's timers ride, and the beat that
    // runs what came due.
    void tick()
    {
        // Moving the fake clock alone runs nothing. Firing the beat's timer by hand runs whatever
        // came due now, so the number of ticks is exact whatever the real time.
        m_services->clock.time = m_services->clock.time.addMSecs(1000);
        fireTimer(m_services->beat.timer());
    }

    // Counts only windows whose page has finished loading with the "Anuncio" title, so a pop-up
    // still loading is not counted.
    QList<WebBrowser *> loadedPopUps() const
    {
        QList<WebBrowser *> loaded;
        for (WebBrowser *browser : engineWindows(*m_services)) {
            if (browser->LocationName() == "Anuncio")
                loaded.append(browser);
        }
        return loaded;
    }

    // Loads the page that opens a pop-up, waits for the pop-up's page, lets
    // the blocker tick and waits for the pop-up to go.
    void popUpGoesAfterTicks(int ticks)
    {
        m_browser->brwWebBrowser->Navigate(m_server.url("/opens.html"));
        QTRY_COMPARE_WITH_TIMEOUT(loadedPopUps().size(), 1, patience);
        const QPointer<WebBrowser> popUp = loadedPopUps().first();
        for (int i = 0; i < ticks; ++i)
            tick();
        // Passes once the pop-up's WebBrowser has been deleted.
        QTRY_VERIFY_WITH_TIMEOUT(!popUp, patience);
    }

    // The blocker lists the full server URL, port included.
    QString popUpAddress() const { return m_server.url("/popup.html"); }

    // An empty list gives an empty QStringList, so a comparison with a one-item list fails when
    // nothing was listed.
    static QStringList entries(const QListWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    static QString textOf(const QString &path)
    {
        QFile file(path);
        // An unopenable file gives an empty string, so a missing whitelist fails the comparison.
        // The bytes are read as Latin-1.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
    // Set in init; dangling from cleanup until the next init.
    MDIForm1 *m_frame = nullptr;
    frmBrowser *m_browser = nullptr;
};

OMBRANO_E2E_MAIN(TestE2EPopups)
#include "tst_e2e_popups.moc"
