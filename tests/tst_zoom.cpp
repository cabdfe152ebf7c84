// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "form11.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "windowfixture.h"
#include "zoomlabel.h"
#include "zoomlevels.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// siteA and siteAOtherPage name the same host, with different case, port, path and fragment, so
// the site tests expect both to give "a.pt" and windows on either page share one level.
const QString siteA = QStringLiteral("http://a.pt/pagina.htm");
const QString siteAOtherPage = QStringLiteral("http://A.pt:8080/outra.htm#fim");
const QString siteB = QStringLiteral("http://b.pt/");

// The store under test, counting how often the levels read it.
class CountingStore : public SettingsStore
{
public:
    // Wraps the given store by reference and forwards every call to it, so the wrapped store must
    // outlive this one; writes made through it land in the real settings that the tests list
    // directly.
    explicit CountingStore(SettingsStore &store) : m_store(store) { }
    // Mutable so that the const read and list overrides can count; only reads and lists are
    // counted, so the number measures how often the levels load, not how often they save.
    mutable int reads = 0;
    QString read(const QString &a, const QString &s, const QString &k, const QString &fallback) const override
    {
        ++reads;
        return m_store.read(a, s, k, fallback);
    }
    void write(const QString &a, const QString &s, const QString &k, const QString &v) override
    {
        m_store.write(a, s, k, v);
    }
    void remove(const QString &a, const QString &s, const QString &k) override { m_store.remove(a, s, k); }
    // A listing counts as a read as well, so levels that load every entry with one list call show
    // exactly one read.
    QList<Entry> list(const QString &a, const QString &s) const override
    {
        ++reads;
        return m_store.list(a, s);
    }

private:
    SettingsStore &m_store;
};

// Sends a vertical wheel event to the target's centre synchronously, with no pixel delta, no
// scroll phase and no inversion; a delta of 120 is one notch, and the zoom can be checked right
// after the call returns.
void wheel(QWidget *target, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestZoom : public WindowFixture
{
    Q_OBJECT
private slots:
    // Each test starts from fresh services and tears them down in cleanup, so no test sees levels
    // stored by another.
    void init() { makeServices("http://casa.pt/"); }
    void cleanup() { tearDown(); }

    // The levels alone, without a window.

    void stepsStopAtTheirEnds_data()
    {
        // Between steps, up and down go to the nearest step on each side: 95 gives 100 and 90.
        // Outside the range both directions clamp: 10 gives 25 and 900 gives 500.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::newRow("100") << 100 << 110 << 90;
        QTest::newRow("smallest stays") << 25 << 33 << 25;
        QTest::newRow("largest stays") << 500 << 500 << 400;
        QTest::newRow("33 to 50, 33 to 25") << 33 << 50 << 25;
        QTest::newRow("between steps") << 95 << 100 << 90;
        QTest::newRow("below the smallest") << 10 << 25 << 25;
        QTest::newRow("above the largest") << 900 << 500 << 500;
    }
    void stepsStopAtTheirEnds()
    {
        QFETCH(int, from);
        QFETCH(int, up);
        QFETCH(int, down);
        QCOMPARE(ZoomLevels::stepUp(from), up);
        QCOMPARE(ZoomLevels::stepDown(from), down);
    }

    void siteIsTheHostAndLocalFilesShareOne_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("site");
        QTest::newRow("host in any case, port and path left out") << siteAOtherPage << "a.pt";
        QTest::newRow("secure") << "https://b.pt/x?y=1"
                                << "b.pt";
        QTest::newRow("loopback") << "http://127.0.0.1:8123/"
                                  << "127.0.0.1";
        // Every file: address maps to the single key "file:", whatever its path, so all local
        // files share one level.
        QTest::newRow("a local file") << "file:///tmp/p á.htm"
                                      << "file:";
        QTest::newRow("another local file") << "file:///home/u/b.html#x"
                                            << "file:";
        // about:, data: and empty addresses map to the empty site, which is the mark of a page
        // that keeps no level.
        QTest::newRow("blank") << "about:blank"
                               << "";
        QTest::newRow("own about page") << "about:Tarvesk"
                                        << "";
        QTest::newRow("error page") << "about:Página não encontrada!"
                                    << "";
        QTest::newRow("data") << "data:text/html,ola"
                              << "";
        QTest::newRow("nothing yet") << ""
                                     << "";
    }
    void siteIsTheHostAndLocalFilesShareOne()
    {
        QFETCH(QString, address);
        QFETCH(QString, site);
        QCOMPARE(ZoomLevels::siteOf(address), site);
    }

    // A level is kept for its site only, past a restart; at 100 % the site
    // keeps no entry; the store is read once however often levels are asked.
    void levelsAreKeptPerSiteReadOnceAndForgottenAt100()
    {
        CountingStore store(*m_services->settings);
        {
            // The inner scope destroys the first levels before the second is made, as a restart
            // would.
            ZoomLevels levels(store);
            QSignalSpy changed(&levels, &ZoomLevels::changed);
            levels.setLevel("a.pt", 125);
            levels.setLevel("file:", 50);
            // Repeating a level that is already set, and setting one for the empty site, emit
            // nothing, so only the a.pt and file: changes are signalled; the signal carries the
            // site and the level.
            levels.setLevel("a.pt", 125);
            levels.setLevel("", 200);
            QCOMPARE(changed.size(), 2);
            QCOMPARE(changed.first(), QVariantList({"a.pt", 125}));
        }
        // Reset so only the restarted instance's loading is counted; after 400 queries the count
        // is 1, so the levels are cached after a single load.
        store.reads = 0;
        ZoomLevels restarted(store);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(restarted.level("a.pt"), 125);
            // A site with no entry, and the empty site, both read as 100.
            QCOMPARE(restarted.level("b.pt"), 100);
            QCOMPARE(restarted.level("file:"), 50);
            QCOMPARE(restarted.level(""), 100);
        }
        QCOMPARE(store.reads, 1);
        // Setting 100 removes the a.pt entry and 1000 is clamped to 500, so the store ends with
        // file: = "500" alone.
        restarted.setLevel("a.pt", 100);
        restarted.setLevel("file:", 1000);
        // Entries are kept under "Ombrano", section "Zoom", with the site as key and the level as
        // text.
        QCOMPARE(m_services->settings->list("Ombrano", "Zoom"), QList<SettingsStore::Entry>({{"file:", "500"}}));
    }

    void storedValuesAreCheckedOnReading_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("level");
        // On reading, a stored value between steps is kept as it is (95), values outside the range
        // are clamped to 25 or 500, and a non-number or an empty value gives 100.
        QTest::newRow("a step") << "67" << 67;
        QTest::newRow("between steps") << "95" << 95;
        QTest::newRow("too small") << "3" << 25;
        QTest::newRow("too large") << "9000" << 500;
        QTest::newRow("no number") << "grande" << 100;
        QTest::newRow("empty") << "" << 100;
    }
    void storedValuesAreCheckedOnReading()
    {
        QFETCH(QString, stored);
        QFETCH(int, level);
        // Written under "A.PT" but asked for as "a.pt", so stored keys are matched without regard
        // to case.
        m_services->settings->write("Ombrano", "Zoom", "A.PT", stored);
        QCOMPARE(ZoomLevels(*m_services->settings).level("a.pt"), level);
    }

    // A store that refuses costs the level its keeping only: the windows
    // still follow it for this run.
    void refusedLevelStillHoldsForThisRun()
    {
        // With a store that refuses the value, the levels still hold it in memory and still signal
        // each change, the return to 100 included.
        RefusingSettingsStore refusing;
        ZoomLevels levels(refusing);
        QSignalSpy changed(&levels, &ZoomLevels::changed);
        levels.setLevel("a.pt", 150);
        QCOMPARE(levels.level("a.pt"), 150);
        levels.setLevel("a.pt", 100);
        QCOMPARE(levels.level("a.pt"), 100);
        QCOMPARE(changed.size(), 2);
    }

    // The browser windows, with the scripted control.

    void keysStepTheZoomAndStopAtTheEnds_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("level");
        // Ctrl++ and Ctrl+= both step up; Ctrl+0 returns to 100 from above or below.
        QTest::newRow("Ctrl++ from 100") << 100 << QKeySequence("Ctrl++") << 110;
        QTest::newRow("Ctrl+= from 100") << 100 << QKeySequence("Ctrl+=") << 110;
        QTest::newRow("Ctrl+- from 100") << 100 << QKeySequence("Ctrl+-") << 90;
        QTest::newRow("Ctrl++ at 500 stays") << 500 << QKeySequence("Ctrl++") << 500;
        QTest::newRow("Ctrl+- at 25 stays") << 25 << QKeySequence("Ctrl+-") << 25;
        QTest::newRow("Ctrl++ from 400") << 400 << QKeySequence("Ctrl++") << 500;
        QTest::newRow("Ctrl+- from 33") << 33 << QKeySequence("Ctrl+-") << 25;
        QTest::newRow("Ctrl+0 from 250") << 250 << QKeySequence("Ctrl+0") << 100;
        QTest::newRow("Ctrl+0 from 25") << 25 << QKeySequence("Ctrl+0") << 100;
    }
    void keysStepTheZoomAndStopAtTheEnds()
    {
        QFETCH(int, start);
        QFETCH(QKeySequence, key);
        QFETCH(int, level);
        frmBrowser *browser = startOn(siteA);
        // A level set through the shared zoom service reaches the open window at once, before any
        // key is pressed.
        m_services->zoom->setLevel("a.pt", start);
        QCOMPARE(control(browser)->zoom, start);
        focus(browser);
        // The keys go to whatever control has the focus inside the browser window, so the
        // shortcuts must work from a child control.
        QTest::keySequence(QApplication::focusWidget(), key);
        QCOMPARE(control(browser)->zoom, level);
        // A fresh ZoomLevels reads the store, which shows that the key press saved the level.
        QCOMPARE(ZoomLevels(*m_services->settings).level("a.pt"), level);
        const auto stored = m_services->settings->list("Ombrano", "Zoom");
        // The store holds an entry exactly when the level is not 100.
        QCOMPARE(stored.isEmpty(), level == 100);
    }

    // A level belongs to the site: every window showing it follows at once,
    // one that goes there later opens at it, another site stays at 100 %.
    void levelFollowsTheSiteInEveryWindow()
    {
        frmBrowser *first = startOn(siteA);
        // A further browser instance beside the default one, loaded on another site.
        auto *second = qobject_cast<frmBrowser *>(m_services->windows->createInstance(WindowNames::frmBrowser));
        QVERIFY(second);
        control(second)->finishLoading(siteB, "B");
        focus(first);
        // Two steps up from 100: first 110, then 125.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl++"));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl++"));
        QCOMPARE(control(first)->zoom, 125);
        QCOMPARE(control(second)->zoom, 100);

        // Going to another page of the same site picks up 125 at once; the caption uses a no-break
        // space before the percent sign.
        control(second)->finishLoading(siteAOtherPage, "A outra");
        QCOMPARE(control(second)->zoom, 125);
        QCOMPARE(second->lblZoom->text(), QString("125\u00a0%"));
        focus(second);
        // Stepping down in the second window moves the first one too, from 125 to 110.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+-"));
        QCOMPARE(control(second)->zoom, 110);
        QCOMPARE(control(first)->zoom, 110);
        QCOMPARE(first->lblZoom->text(), QString("110\u00a0%"));

        // A window that leaves for another site falls back to 100 and hides its label, while the
        // other window stays at 110.
        control(first)->finishLoading(siteB, "B");
        QCOMPARE(control(first)->zoom, 100);
        QVERIFY(first->lblZoom->isHidden());
        QCOMPARE(control(second)->zoom, 110);
    }

    // The label shows a level other than 100 % at the right end of the
    // address row, beside the box, never over it; its click brings the page
    // back to 100 % and forgets the site's level.
    void labelShowsTheLevelBesideTheAddressAndItsClickResets()
    {
        frmBrowser *browser = startOn(siteA);
        // Sized first so that fullWidth is the box's width at this size, with the label hidden.
        browser->resize(900, 600);
        QVERIFY(browser->lblZoom->isHidden());
        const int fullWidth = browser->cboAddress->width();
        m_services->zoom->setLevel("a.pt", 175);
        QVERIFY(browser->lblZoom->isVisible());
        QCOMPARE(browser->lblZoom->text(), QString("175\u00a0%"));
        QCOMPARE(browser->lblZoom->toolTip(), QString("Tamanho normal"));
        const QRect box = browser->cboAddress->geometry();
        const QRect label = browser->lblZoom->geometry();
        // The label sits to the right of the box on the same top edge, inside the window, and is
        // at least as wide as the widest caption (500), so a longer level never clips it.
        QVERIFY(!box.intersects(label));
        QVERIFY(box.width() < fullWidth);
        QCOMPARE(label.top(), box.top());
        QVERIFY(label.left() > box.right());
        QVERIFY(browser->rect().contains(label));
        QVERIFY(label.width() >= browser->lblZoom->fontMetrics().horizontalAdvance(ZoomLabel::caption(500)));

        // A click resets to 100, hides the label, gives the box back its full width and removes
        // the a.pt entry.
        QTest::mouseClick(browser->lblZoom, Qt::LeftButton);
        QCOMPARE(control(browser)->zoom, 100);
        QVERIFY(browser->lblZoom->isHidden());
        QCOMPARE(browser->cboAddress->width(), fullWidth);
        QVERIFY(m_services->settings->list("Ombrano", "Zoom").isEmpty());
    }

    // Ctrl with the wheel steps once a notch, whatever the size of the
    // wheel's parts; the wheel alone does not zoom.
    void ctrlWheelStepsOnceANotch()
    {
        frmBrowser *browser = startOn(siteA);
        FakeWebBrowser *page = control(browser);
        // 120 is one notch, so 100 becomes 110; the plain wheel changes nothing; -240 is two
        // notches, so 110 steps down twice to 90.
        wheel(page, 120, Qt::ControlModifier);
        QCOMPARE(page->zoom, 110);
        wheel(page, 120, Qt::NoModifier);
        QCOMPARE(page->zoom, 110);
        wheel(page, -240, Qt::ControlModifier);
        QCOMPARE(page->zoom, 90);
        // A touchpad's small parts add up to a notch; a turn back starts
        // afresh.
        wheel(page, 60, Qt::ControlModifier);
        // 60 is half a notch, so nothing happens yet; -60 reverses direction and drops that half,
        // the next +60 starts again from zero, and only the final +60 completes a notch, stepping
        // 90 to 100, which the store keeps as no entry.
        QCOMPARE(page->zoom, 90);
        wheel(page, -60, Qt::ControlModifier);
        wheel(page, 60, Qt::ControlModifier);
        QCOMPARE(page->zoom, 90);
        wheel(page, 60, Qt::ControlModifier);
        QCOMPARE(page->zoom, 100);
        QCOMPARE(ZoomLevels(*m_services->settings).level("a.pt"), 100);
    }

    // The program's own pages keep no level: a zoom on one lasts while it
    // is shown, touches no other window, and the next page opens at its
    // site's level.
    void pagesOfNoSiteZoomAloneUntilLeft()
    {
        // A stored 67 for a.pt before any window opens.
        m_services->settings->write("Ombrano", "Zoom", "a.pt", "67");
        // about:Tarvesk has the empty site, so its zoom lives in this window only; the second
        // window on about:blank stays at 100 and the store keeps just the a.pt entry.
        frmBrowser *first = startOn("about:Tarvesk");
        auto *second = qobject_cast<frmBrowser *>(m_services->windows->createInstance(WindowNames::frmBrowser));
        control(second)->finishLoading("about:blank", "");
        focus(first);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl++"));
        QCOMPARE(control(first)->zoom, 110);
        QVERIFY(first->lblZoom->isVisible());
        QCOMPARE(control(second)->zoom, 100);
        QCOMPARE(m_services->settings->list("Ombrano", "Zoom").size(), 1);
        // Moving within the page keeps it.
        control(first)->finishLoading("about:Tarvesk#fim", "");
        QCOMPARE(control(first)->zoom, 110);
        // Leaving for siteA takes the stored 67; about:blank then gives 100 again and hides the
        // label.
        control(first)->finishLoading(siteA, "A");
        QCOMPARE(control(first)->zoom, 67);
        control(first)->finishLoading("about:blank", "");
        QCOMPARE(control(first)->zoom, 100);
        QVERIFY(first->lblZoom->isHidden());
    }

    // The frame's items act on the default browser window, not on the one
    // last opened.
    void menuItemsActOnTheDefaultWindow()
    {
        frmBrowser *browser = startOn(siteA);
        auto *other = qobject_cast<frmBrowser *>(m_services->windows->createInstance(WindowNames::frmBrowser));
        control(other)->finishLoading(siteB, "B");
        // Each level follows from the one before: 100, 110, 125, 110, 100, 90, while the other
        // window stays at 100 throughout.
        const struct {
            const char *item;
            int level;
        } steps[] = {{"zoomin", 110}, {"zoomin", 125}, {"zoomout", 110}, {"zoomreset", 100}, {"zoomout", 90}};
        for (const auto &[item, level] : steps) {
            // The frame's item of that name is triggered, as a menu choice would be.
            m_frame->item(item)->trigger();
            QCOMPARE(control(browser)->zoom, level);
            QCOMPARE(control(other)->zoom, 100);
        }
    }

    // The secondary window has the keys and the label too, and follows the
    // site's level like every other.
    void secondaryWindowZoomsLikeTheOthers()
    {
        // The frame stays on siteB, so the 150 stored for a.pt shows only once the secondary
        // window loads siteA.
        m_services->settings->write("Ombrano", "Zoom", "a.pt", "150");
        startOn(siteB);
        auto *secondary = qobject_cast<Form11 *>(m_services->windows->createInstance(WindowNames::Form11));
        QVERIFY(secondary);
        secondary->show();
        auto *page = qobject_cast<FakeWebBrowser *>(secondary->brwWebBrowser);
        QVERIFY(secondary->lblZoom->isHidden());
        // Loading siteA brings the stored 150 and shows the label, which must not overlap Text1.
        page->finishLoading(siteA, "A");
        QCOMPARE(page->zoom, 150);
        QVERIFY(secondary->lblZoom->isVisible());
        QCOMPARE(secondary->lblZoom->text(), QString("150\u00a0%"));
        QVERIFY(!secondary->lblZoom->geometry().intersects(secondary->Text1->geometry()));
        // The secondary window has to be active for its key to reach it; Ctrl+- from 150 steps to
        // 125.
        secondary->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(secondary));
        secondary->Text1->setFocus();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+-"));
        QCOMPARE(page->zoom, 125);
        QTest::mouseClick(secondary->lblZoom, Qt::LeftButton);
        QCOMPARE(page->zoom, 100);
        QVERIFY(secondary->lblZoom->isHidden());
        secondary->close();
    }

private:
    // Starts the frame and loads the address into its default browser window, which the tests then
    // treat as the default window.
    frmBrowser *startOn(const QString &address)
    {
        startFrame();
        auto *browser = defaultBrowser();
        control(browser)->finishLoading(address, "pagina");
        return browser;
    }
    // Activates the frame and puts the focus on a line edit inside the browser, so key sequences
    // sent to the focus widget go through the window's shortcuts; if activation fails it only
    // warns, and the key checks that follow fail.
    void focus(frmBrowser *browser)
    {
        m_frame->activateWindow();
        if (!QTest::qWaitForWindowActive(m_frame))
            qWarning("the frame did not become active");
        browser->Txtgoogle->setFocus();
    }
};

// Creates the application and runs each private slot, with init and cleanup around each test and
// once for each _data row.
QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
