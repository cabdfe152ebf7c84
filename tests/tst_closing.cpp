// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "form11.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "windowfixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

// Every way of closing a browser window asks its page first: a page that
// asks before it is left keeps its window until the user answers "Sair",
// "Cancelar" keeps everything open, and a page that asks nothing lets its
// window go at once.
class TestClosing : public WindowFixture
{
    Q_OBJECT
private slots:
    void init()
    {
        setUp("http://casa.pt/");
        m_frameGuard = m_frame;
    }
    void cleanup() { tearDown(); }

    void aPageThatAsksIsClosedOnlyOnSair_data()
    {
        waysColumns();
        QTest::addColumn<bool>("leave");
        for (const Way &way : ways) {
            for (const bool leave : {true, false})
                QTest::addRow("%s, %s", way.row, leave ? "Sair" : "Cancelar")
                    << QString(way.way) << way.ends << way.frame << leave;
        }
    }
    void aPageThatAsksIsClosedOnlyOnSair()
    {
        QFETCH(QString, way);
        QFETCH(bool, ends);
        QFETCH(bool, frame);
        QFETCH(bool, leave);
        QPointer<frmBrowser> browser = defaultBrowser();
        FakeWebBrowser *page = control(browser);
        page->asksBeforeClose = true;
        page->calls.clear();

        close(way);
        QVERIFY(page->leaveQuestionOpen());
        QCOMPARE(page->leaveQuestions, 1);
        // Nothing goes while the question waits.
        QCoreApplication::processEvents();
        QCOMPARE(m_services->program.ended, 0);
        QVERIFY(browser && m_frameGuard);

        page->answerLeave(leave);
        if (!leave) {
            QCoreApplication::processEvents();
            QCOMPARE(m_services->program.ended, 0);
            QVERIFY(browser && browser->isVisible());
            QVERIFY(m_frameGuard && m_frame->isVisible());
            // Kept, it asks again the next time.
            QVERIFY(!page->closeAgreed());
            close(way);
            QVERIFY(page->leaveQuestionOpen());
            QCOMPARE(page->leaveQuestions, 2);
            return;
        }
        if (ends) {
            QTRY_COMPARE(m_services->program.ended, 1);
        } else {
            QTRY_VERIFY(browser.isNull());
            QCOMPARE(m_frameGuard.isNull(), frame);
            QCOMPARE(m_services->program.ended, 0);
        }
    }

    void aPageThatDoesNotAskLetsGoAtOnce_data()
    {
        waysColumns();
        for (const Way &way : ways)
            QTest::newRow(way.row) << QString(way.way) << way.ends << way.frame;
    }
    void aPageThatDoesNotAskLetsGoAtOnce()
    {
        QFETCH(QString, way);
        QFETCH(bool, ends);
        QFETCH(bool, frame);
        QPointer<frmBrowser> browser = defaultBrowser();
        FakeWebBrowser *page = control(browser);
        page->calls.clear();
        close(way);
        QVERIFY(!page->leaveQuestionOpen());
        if (ends) {
            QTRY_COMPARE(m_services->program.ended, 1);
        } else {
            QTRY_VERIFY(browser.isNull());
            QCOMPARE(m_frameGuard.isNull(), frame);
        }
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    // Closed again while its question is open (the close box clicked again,
    // the frame closed meanwhile), a page asks the user once, and the one
    // answer serves every close.
    void closingAgainWhileAskedAsksOnce()
    {
        QPointer<frmBrowser> browser = defaultBrowser();
        FakeWebBrowser *page = control(browser);
        page->asksBeforeClose = true;
        close("close box");
        close("close box");
        close("frame");
        QCOMPARE(page->leaveQuestions, 1);
        page->answerLeave(true);
        QTRY_VERIFY(browser.isNull());
        QTRY_VERIFY(m_frameGuard.isNull());
    }

    // The pages of three windows are asked one after the other, each once
    // the one before has answered. One kept stops the whole close: every
    // window stays, and a page that had let go asks again next time.
    void severalPagesAreAskedInTurn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QList<bool>>("answers"); // of the first and the third page
        QTest::addColumn<bool>("ends");
        QTest::newRow("frame, both leave") << "frame" << QList<bool> {true, true} << false;
        QTest::newRow("frame, the last kept") << "frame" << QList<bool> {true, false} << false;
        QTest::newRow("frame, the first kept") << "frame" << QList<bool> {false} << false;
        QTest::newRow("Fechar Tudo!, both leave") << "Fechar Tudo!" << QList<bool> {true, true} << true;
        QTest::newRow("Fechar Tudo!, the last kept") << "Fechar Tudo!" << QList<bool> {true, false} << true;
        QTest::newRow("Sair, the first kept") << "Sair" << QList<bool> {false} << true;
    }
    void severalPagesAreAskedInTurn()
    {
        QFETCH(QString, way);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, ends);
        m_frame->item("newww")->trigger();
        m_frame->item("newww")->trigger();
        const QList<frmBrowser *> windows = browserWindows();
        QCOMPARE(windows.size(), 3);
        QList<QPointer<frmBrowser>> open;
        QList<FakeWebBrowser *> pages;
        for (frmBrowser *w : windows) {
            open.append(w);
            pages.append(control(w));
            pages.last()->calls.clear();
        }
        pages[0]->asksBeforeClose = true;
        pages[2]->asksBeforeClose = true;

        close(way);
        QVERIFY(pages[0]->leaveQuestionOpen());
        QCoreApplication::processEvents();
        QVERIFY(!pages[1]->calls.contains("requestClose"));
        QVERIFY(!pages[2]->calls.contains("requestClose"));

        pages[0]->answerLeave(answers[0]);
        if (answers[0]) {
            // The second asks nothing and lets go; then the third is asked.
            QTRY_VERIFY(pages[2]->leaveQuestionOpen());
            QVERIFY(pages[1]->closeAgreed());
            pages[2]->answerLeave(answers[1]);
        }
        const bool allLeave = !answers.contains(false);
        if (allLeave) {
            if (ends)
                QTRY_COMPARE(m_services->program.ended, 1);
            else
                QTRY_VERIFY(m_frameGuard.isNull());
            return;
        }
        QCoreApplication::processEvents();
        QCOMPARE(m_services->program.ended, 0);
        QVERIFY(m_frameGuard && m_frame->isVisible());
        for (const QPointer<frmBrowser> &w : std::as_const(open))
            QVERIFY(w);
        for (FakeWebBrowser *page : std::as_const(pages))
            QVERIFY(!page->closeAgreed());
        if (!answers[0])
            QVERIFY(!pages[2]->calls.contains("requestClose"));
        // A window closed on its own afterwards asks its page again.
        pages[0]->calls.clear();
        WindowRegistry::closeWindow(open[0]);
        QVERIFY(pages[0]->leaveQuestionOpen());
    }

    // A window that goes during the round, the one being asked or one yet
    // to be asked, counts as letting go; the round goes on without it.
    void aWindowGoneDuringTheRoundDoesNotStopIt_data()
    {
        QTest::addColumn<bool>("theAskedOne");
        QTest::newRow("the one being asked") << true;
        QTest::newRow("one yet to be asked") << false;
    }
    void aWindowGoneDuringTheRoundDoesNotStopIt()
    {
        QFETCH(bool, theAskedOne);
        m_frame->item("newww")->trigger();
        m_frame->item("newww")->trigger();
        const QList<frmBrowser *> windows = browserWindows();
        QCOMPARE(windows.size(), 3);
        for (frmBrowser *w : windows)
            control(w)->asksBeforeClose = true;
        close("frame");
        QVERIFY(control(windows[0])->leaveQuestionOpen());
        if (theAskedOne) {
            delete windows[0]->parentWidget();
            QTRY_VERIFY(control(windows[1])->leaveQuestionOpen());
            control(windows[1])->answerLeave(true);
        } else {
            delete windows[1]->parentWidget();
            control(windows[0])->answerLeave(true);
        }
        FakeWebBrowser *last = control(windows[2]);
        QTRY_VERIFY(last->leaveQuestionOpen());
        last->answerLeave(true);
        QTRY_VERIFY(m_frameGuard.isNull());
    }

    // The secondary window's page is asked as well, by its close box and by
    // its return to the frame; kept, the window stays open.
    void theSecondaryWindowAsksItsPage_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("leave");
        QTest::newRow("close box, Sair") << "close box" << true;
        QTest::newRow("close box, Cancelar") << "close box" << false;
        QTest::newRow("return to the frame, Sair") << "return" << true;
        QTest::newRow("return to the frame, Cancelar") << "return" << false;
    }
    void theSecondaryWindowAsksItsPage()
    {
        QFETCH(QString, way);
        QFETCH(bool, leave);
        m_frame->item("navenine")->trigger();
        QPointer<Form11> secondary = qobject_cast<Form11 *>(m_services->windows->find(WindowNames::Form11));
        QVERIFY(secondary && secondary->isVisible());
        auto *page = qobject_cast<FakeWebBrowser *>(secondary->brwWebBrowser);
        page->asksBeforeClose = true;
        if (way == "return")
            emit secondary->Image6->clicked();
        else
            secondary->close();
        QVERIFY(page->leaveQuestionOpen());
        QVERIFY(secondary->isVisible());
        page->answerLeave(leave);
        if (leave) {
            QTRY_VERIFY(!secondary || !secondary->isVisible());
            // The last secondary window gone, the frame shows again.
            QVERIFY(m_frame->isVisible());
        } else {
            QCoreApplication::processEvents();
            QVERIFY(secondary && secondary->isVisible());
        }
    }

private:
    // Each way of closing the default browser window. The ways that end
    // the program close nothing (the program is gone); the others close
    // the window, and the frame with it where said.
    struct Way {
        const char *row;
        const char *way;
        bool ends;
        bool frame;
    };
    static constexpr Way ways[] = {
        {"the window's close box", "close box", false, false},
        {"closing the frame", "frame", false, true},
        {"Sair", "Sair", true, false},
        {"Fechar o Ombrano", "Fechar o Ombrano", true, false},
        {"Sair while loading", "Sair loading", false, true},
        {"Fechar Tudo!", "Fechar Tudo!", true, false},
    };
    static void waysColumns()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("frame");
    }

    void close(const QString &way)
    {
        frmBrowser *browser = defaultBrowser();
        if (way == "close box") {
            qobject_cast<QMdiSubWindow *>(browser->parentWidget())->close();
        } else if (way == "frame") {
            m_frame->close();
        } else if (way == "Sair" || way == "Sair loading") {
            control(browser)->busy = way == "Sair loading";
            m_frame->item("exit")->trigger();
        } else if (way == "Fechar o Ombrano") {
            m_services->windows->get(WindowNames::Meneu)->findChild<QAction *>("exit")->trigger();
        } else if (way == "Fechar Tudo!") {
            QTest::mouseClick(browser->findChild<ImageButton *>("Image10"), Qt::LeftButton);
        } else {
            QFAIL(qPrintable("no way " + way));
        }
    }
    // In the order they were made.
    QList<frmBrowser *> browserWindows() const
    {
        QList<frmBrowser *> windows;
        for (WebBrowser *page : m_services->openBrowsers.list()) {
            if (auto *w = qobject_cast<frmBrowser *>(page->hostWindow()))
                windows.append(w);
        }
        return windows;
    }

    QPointer<MDIForm1> m_frameGuard;
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
