// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "diaehora.h"
#include "fakeservices.h"
#include "form1.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "product.h"
#include "windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// Tests the About window (Form1) and the clock window (diaehora), each opened through the
// program's own actions; every test gets a fresh frame from setUp and the fake services in
// m_services.
class TestAbout : public WindowFixture
{
    Q_OBJECT
private slots:
    void init()
    {
        setUp();
        // Waits until the frame is on screen, so geometry checks and synthetic clicks in the tests
        // act on a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    }
    void cleanup()
    {
        // The date and time test sets a default locale; resetting it here keeps later tests from
        // inheriting it.
        QLocale::setDefault(QLocale::c());
        tearDown();
    }

    void aboutIsABorderlessTopLevelWindowInTheMiddle_data()
    {
        QTest::addColumn<QString>("owner");
        // Both owners carry an action named "about" that must open the same window; the row name
        // is only a label.
        QTest::newRow("Acerca do Ombrano") << "MDIForm1";
        QTest::newRow("Acerca Ombrano") << "Meneu";
    }
    void aboutIsABorderlessTopLevelWindowInTheMiddle()
    {
        QFETCH(QString, owner);
        Form1 *about = showAbout(owner);
        QVERIFY(about && about->isVisible());
        QVERIFY(about->isWindow());
        // Not a child of the frame: About is a top-level window of its own, not an MDI subwindow.
        QVERIFY(!m_frame->isAncestorOf(about));
        QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(about->windowTitle(), QString("Acerca Ombrano"));
        // Expected size works out to 450 by 372 pixels.
        QCOMPARE(about->size(), QSize(6750 / 15, 5580 / 15));
        const QPoint middle = about->screen()->availableGeometry().center();
        // Allows up to 2 pixels of Manhattan distance between the window's centre and the centre
        // of the screen's available area.
        QVERIFY2((about->geometry().center() - middle).manhattanLength() <= 2,
                 qPrintable(
                     QString("centre %1,%2").arg(about->geometry().center().x()).arg(about->geometry().center().y())));
        QCOMPARE(about->Label6->text(), product::site());
        // A second trigger must return the window already open rather than make a new one.
        QCOMPARE(showAbout("MDIForm1"), about);
    }

    // The program ends when its last window closes; an open About window
    // is one of its windows. Runs the program's own event loop.
    void anOpenAboutWindowKeepsTheProgramAfterTheFrameCloses()
    {
        Form1 *about = showAbout("MDIForm1");
        QVERIFY(QTest::qWaitForWindowExposed(about));
        bool aboutOutlivedTheFrame = false;
        // Order of events: the frame closes at once, About is checked and closed by its Ok image
        // at 200 ms, and the last window closing ends exec with 0.
        QTimer::singleShot(0, m_frame, [this] { m_frame->close(); });
        // The flag is captured by reference; exec does not return before this timer fires, so the
        // flag is still in scope.
        QTimer::singleShot(200, about, [&aboutOutlivedTheFrame, about] {
            aboutOutlivedTheFrame = about->isVisible();
            QTest::mouseClick(about->Image1, Qt::LeftButton);
        });
        // Guard against a hang: if the program is still running after 10 seconds, exec returns 2
        // and the comparison below fails.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(2); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(aboutOutlivedTheFrame);
    }

    void aboutShowsEveryLabelWhole()
    {
        Form1 *about = showAbout("MDIForm1");
        // A label narrower than its size hint would clip its text.
        for (const QLabel *label : {about->Label2, about->Label3, about->Label4, about->Label5, about->Label6})
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        // The link (Label6) sits on the same row as its caption (Label5), does not overlap it, and
        // lies wholly inside the window.
        QVERIFY(!about->Label5->geometry().intersects(about->Label6->geometry()));
        QCOMPARE(about->Label6->y(), about->Label5->y());
        QVERIFY(about->rect().contains(about->Label6->geometry()));
    }

    void aboutClosesOnItsBackgroundAndOk_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("background") << "background";
        QTest::newRow("Ok image") << "Image1";
    }
    void aboutClosesOnItsBackgroundAndOk()
    {
        QFETCH(QString, where);
        // QPointer becomes null when the window is deleted, which is how the close is observed.
        QPointer<Form1> about = showAbout("MDIForm1");
        QVERIFY(QTest::qWaitForWindowExposed(about));
        if (where == "background") {
            // A point 5 pixels in from the bottom-right corner; childAt confirms no child is
            // there, so the click lands on the form itself.
            const QPoint bare(about->width() - 5, about->height() - 5);
            QVERIFY(!about->childAt(bare));
            QTest::mouseClick(about, Qt::LeftButton, {}, bare);
        } else {
            QTest::mouseClick(about->Image1, Qt::LeftButton);
        }
        // QTRY polls, because the close may finish through deferred deletion rather than at once.
        QTRY_VERIFY(about.isNull());
        // Closing must not open the site as a side effect.
        QVERIFY(m_services->shell.opened.isEmpty());
    }

    void aboutLabelsOtherThanTheLinkDoNothing_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("Feito por") << "Label2";
        QTest::newRow("maker") << "Label3";
        QTest::newRow("Update") << "Label4";
        QTest::newRow("Website:") << "Label5";
    }
    void aboutLabelsOtherThanTheLinkDoNothing()
    {
        QFETCH(QString, label);
        Form1 *about = showAbout("MDIForm1");
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTest::mouseClick(about->findChild<QLabel *>(label), Qt::LeftButton);
        // Lets any queued close run before checking that the window is still registered and
        // visible.
        QCoreApplication::processEvents();
        QVERIFY(m_services->windows->find(WindowNames::Form1));
        QVERIFY(about->isVisible());
        QVERIFY(m_services->shell.opened.isEmpty());
    }

    void theLinkOpensTheSiteAndTheWindowStays_data()
    {
        QTest::addColumn<bool>("shellSucceeds");
        QTest::newRow("a browser took it") << true;
        QTest::newRow("nothing took it") << false;
    }
    void theLinkOpensTheSiteAndTheWindowStays()
    {
        QFETCH(bool, shellSucceeds);
        // When the shell fails to open the site, the test still expects no message box, no error
        // line and the window left open.
        m_services->shell.succeeds = shellSucceeds;
        Form1 *about = showAbout("MDIForm1");
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTest::mouseClick(about->Label6, Qt::LeftButton);
        // Exactly one open request, carrying the site address.
        QCOMPARE(m_services->shell.opened, QStringList({product::site()}));
        QCoreApplication::processEvents();
        QVERIFY(m_services->windows->find(WindowNames::Form1));
        QVERIFY(m_services->messages.shown.isEmpty());
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void dateAndTimeKeepTheirFormatsInEveryLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // Every row expects month-day-year with hyphens and a 24-hour time whatever the locale: no
        // localised digits for Arabic and no AM/PM for US English.
        const QDateTime release(QDate(2004, 11, 28), QTime(14, 5, 9));
        QTest::newRow("Portuguese") << QLocale(QLocale::Portuguese, QLocale::Portugal) << release << "11-28-2004"
                                    << "14:05:09";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << release << "11-28-2004"
                                << "14:05:09";
        QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt) << release << "11-28-2004"
                                       << "14:05:09";
        QTest::newRow("US twelve hours") << QLocale(QLocale::English, QLocale::UnitedStates)
                                         << QDateTime(QDate(2005, 1, 2), QTime(23, 59, 59)) << "01-02-2005"
                                         << "23:59:59";
        QTest::newRow("midnight") << QLocale(QLocale::French, QLocale::France)
                                  << QDateTime(QDate(2010, 3, 4), QTime(0, 0, 1)) << "03-04-2010"
                                  << "00:00:01";
    }
    void dateAndTimeKeepTheirFormatsInEveryLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, now);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QLocale::setDefault(locale);
        m_services->clock.time = now;
        diaehora *clock = showClock();
        // One tick of the clock's timer, which fills in the time.
        fireTimer(clock->Timer1);
        QCOMPARE(clock->day->text(), date);
        QCOMPARE(clock->hour->text(), time);
    }

    // On opening, the date is filled at once from the fake clock (2004-11-28 14:05:09) but the
    // time waits for the first tick.
    void theTimeIsEmptyUntilTheFirstTick()
    {
        diaehora *clock = showClock();
        QVERIFY(clock->isVisible());
        QCOMPARE(clock->windowTitle(), QString("Data e Hora"));
        QVERIFY(qobject_cast<QMdiSubWindow *>(clock->parentWidget()));
        // The clock's subwindow offers neither a maximize nor a minimize button.
        QVERIFY(!(clock->parentWidget()->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(clock->parentWidget()->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(clock->day->text(), QString("11-28-2004"));
        QCOMPARE(clock->hour->text(), QString());
        QVERIFY(clock->Timer1->isActive());
        // The first tick comes soon after opening, 60 ms, not a full second.
        QCOMPARE(clock->Timer1->interval(), 60);
        fireTimer(clock->Timer1);
        QCOMPARE(clock->hour->text(), QString("14:05:09"));
    }

    // After its first tick the clock wakes at the turn of the next second,
    // whatever part of a second it woke in.
    void theClockWakesAtTheTurnOfEachSecond_data()
    {
        QTest::addColumn<int>("millisecond");
        QTest::addColumn<int>("wait");
        // The wait is what remains of the second: 250 ms in gives 1000 - 250 = 750. A reading
        // exactly on the turn waits a full 1000 rather than 0.
        QTest::newRow("on the turn") << 0 << 1000;
        QTest::newRow("a quarter in") << 250 << 750;
        QTest::newRow("just before the turn") << 999 << 1;
    }
    void theClockWakesAtTheTurnOfEachSecond()
    {
        QFETCH(int, millisecond);
        QFETCH(int, wait);
        diaehora *clock = showClock();
        m_services->clock.time = QDateTime(QDate(2004, 11, 28), QTime(14, 5, 9, millisecond));
        fireTimer(clock->Timer1);
        QCOMPARE(clock->hour->text(), QString("14:05:09"));
        QVERIFY(clock->Timer1->isActive());
        QCOMPARE(clock->Timer1->interval(), wait);
        // Moves the fake clock by exactly the wait, e.g. 14:05:09.250 + 750 ms = 14:05:10.000, so
        // the next tick lands on the turn and shows the next second.
        m_services->clock.time = m_services->clock.time.addMSecs(wait);
        fireTimer(clock->Timer1);
        QCOMPARE(clock->hour->text(), QString("14:05:10"));
        // Once a tick lands on the turn, the clock keeps a steady 1000 ms interval.
        QCOMPARE(clock->Timer1->interval(), 1000);
    }

    void aClockLeftOpenOverMidnightKeepsYesterdaysDate()
    {
        m_services->clock.time = QDateTime(QDate(2004, 11, 28), QTime(23, 59, 59));
        QPointer<diaehora> clock = showClock();
        fireTimer(clock->Timer1);
        m_services->clock.time = QDateTime(QDate(2004, 11, 29), QTime(0, 0, 2));
        fireTimer(clock->Timer1);
        QCOMPARE(clock->hour->text(), QString("00:00:02"));
        // The date is read only when the window opens; ticks past midnight change the time but not
        // the date.
        QCOMPARE(clock->day->text(), QString("11-28-2004"));
        QTest::mouseClick(clock->Image1, Qt::LeftButton);
        QTRY_VERIFY(clock.isNull());
        // A newly opened clock reads the date again and shows the new day.
        QCOMPARE(showClock()->day->text(), QString("11-29-2004"));
    }

    void neitherBoxCanBeEdited()
    {
        diaehora *clock = showClock();
        fireTimer(clock->Timer1);
        for (QLineEdit *box : {clock->day, clock->hour}) {
            QVERIFY(box->isReadOnly());
            const QString before = box->text();
            box->setFocus();
            // Typed characters and Backspace must both leave the read-only text unchanged.
            QTest::keyClicks(box, "99");
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->text(), before);
        }
    }

    void ticksWithinTheSameSecondLeaveTheTimeBoxAlone()
    {
        diaehora *clock = showClock();
        fireTimer(clock->Timer1);
        // The selection is made before the spy is attached, so only changes caused by ticks are
        // counted.
        clock->hour->selectAll();
        QSignalSpy edits(clock->hour, &QLineEdit::textChanged);
        // Sixteen ticks within the same second must not rewrite the text, because rewriting it
        // would clear the selection.
        for (int i = 0; i < 16; ++i)
            fireTimer(clock->Timer1);
        // A selection the user made to copy the time survives the ticks.
        QVERIFY(clock->hour->hasSelectedText());
        QCOMPARE(edits.size(), 0);
        m_services->clock.time = m_services->clock.time.addSecs(1);
        fireTimer(clock->Timer1);
        QCOMPARE(clock->hour->text(), QString("14:05:10"));
        // Crossing into the next second causes exactly one text change.
        QCOMPARE(edits.size(), 1);
    }

private:
    Form1 *showAbout(const QString &owner)
    {
        // Gets the owner window from the registry and triggers its "about" action.
        m_services->windows->get(knownWindow(owner))->findChild<QAction *>("about")->trigger();
        // The result is null if no Form1 is open or the open window is not a Form1.
        return qobject_cast<Form1 *>(m_services->windows->find(WindowNames::Form1));
    }
    diaehora *showClock()
    {
        // The clock opens through the frame item named "day".
        m_frame->item("day")->trigger();
        return qobject_cast<diaehora *>(m_services->windows->find(WindowNames::diaehora));
    }
};

// Builds a test executable whose main creates the application and runs every private slot of
// TestAbout.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
