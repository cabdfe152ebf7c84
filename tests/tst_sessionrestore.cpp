// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessionfixture.h"

// What a start after an abnormal end offers, and what it restores.
class TestSessionRestore : public SessionFixture
{
    Q_OBJECT
private slots:
    // Fresh services per test. Each test puts into session.data what a previous run is taken to
    // have left.
    void init() { makeServices(home); }
    void cleanup() { tearDown(); }

    // Only a record that decodes and holds at least one window leads to a question. Empty data,
    // bytes that do not decode and a record without windows ask nothing. The question is worded
    // for one window, and with the count for three.
    void questionOnlyAfterAnAbnormalEnd_data()
    {
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QString>("question");
        QTest::newRow("normal end") << QByteArray() << QString();
        QTest::newRow("damaged") << QByteArray("lixo") << QString();
        QTest::newRow("no windows") << sessionrecord::encode(KeptSession {}) << QString();
        QTest::newRow("one window") << sessionrecord::encode(KeptSession {{kept("http://127.0.0.1/a", "a")}, 0, false})
                                    << "O Ombrano não foi fechado corretamente. Restaurar a janela que estava aberta?";
        QTest::newRow("three windows") << sessionrecord::encode(
            threeWindows()) << "O Ombrano não foi fechado corretamente. Restaurar as 3 janelas que estavam abertas?";
    }
    void questionOnlyAfterAnAbnormalEnd()
    {
        QFETCH(QByteArray, kept);
        QFETCH(QString, question);
        m_services->session.data = kept;
        // With answers held, the question stays open for the rest of the test, so the waiting
        // state can be checked.
        m_services->messages.holdAnswers = true;
        startAndBegin();
        if (question.isEmpty()) {
            QVERIFY(m_services->messages.shown.isEmpty());
            // Nothing to offer: the keeping starts at once.
            QVERIFY(writeTimer()->isActive());
            fireTimer(writeTimer());
            // The first write holds only the home window, replacing whatever was kept before.
            QCOMPARE(describe(stored()), home);
            return;
        }
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown.first().text, question);
        QCOMPARE(m_services->messages.shown.first().buttons, QMessageBox::Yes | QMessageBox::No);
        // Until the user answers, the kept session stays as it was.
        QVERIFY(!writeTimer()->isActive());
        // Even a new window opened while the question waits must not arm the timer or change the
        // kept bytes.
        openWindow("http://127.0.0.1/x", "x");
        QVERIFY(!writeTimer()->isActive());
        QCOMPARE(m_services->session.data, kept);
    }

    // Answering yes rebuilds the three kept windows. Each gets its list back and shows its kept
    // address, the first two take their kept geometry, the third is maximised and the second is
    // current.
    void yesRestoresEachWindowWhereItWas()
    {
        m_services->session.data = sessionrecord::encode(threeWindows());
        m_services->messages.answer = QMessageBox::Yes;
        startAndBegin();
        const QList<frmBrowser *> windows = browsers();
        QCOMPARE(windows.size(), 3);
        // The default browser window takes the first window's part.
        QCOMPARE(windows.first(), defaultBrowser());
        const KeptSession old = threeWindows();
        for (int i = 0; i < 3; ++i) {
            // The control records calls as text. On failure its whole call list is printed to show
            // what was asked instead.
            QVERIFY2(control(windows.at(i))->calls.contains("RestoreHistory " + old.windows.at(i).history),
                     qPrintable(control(windows.at(i))->calls.join(", ")));
            QCOMPARE(windows.at(i)->cboAddress->currentText(), old.windows.at(i).address);
        }
        const auto frame = [&](int i) { return qobject_cast<QMdiSubWindow *>(windows.at(i)->parentWidget()); };
        QCOMPARE(frame(0)->geometry(), old.windows.at(0).geometry);
        QVERIFY(!frame(0)->isMaximized());
        QCOMPARE(frame(1)->geometry(), old.windows.at(1).geometry);
        QVERIFY(frame(2)->isMaximized());
        QCOMPARE(m_frame->clientArea()->currentSubWindow(), frame(1));

        // Kept as they were until their pages come, the maximised one with
        // its place from before.
        fireTimer(writeTimer());
        // Apart from the restoring flag, which is set while pages are still coming, the first
        // write must equal the old session. The flag is cleared here only so the rest can be
        // compared whole.
        KeptSession now = stored();
        QVERIFY(now.restoring);
        now.restoring = false;
        QCOMPARE(now, old);
    }

    // The kept active window, index 1, must stay current while the restored pages arrive in the
    // order 1, 0, 2, even though each arriving page activates its own window first.
    void activeWindowStaysActiveWhileTheRestoredPagesCome()
    {
        m_services->session.data = sessionrecord::encode(threeWindows());
        m_services->messages.answer = QMessageBox::Yes;
        startAndBegin();
        const QList<frmBrowser *> windows = browsers();
        QCOMPARE(windows.size(), 3);
        QMdiArea *area = m_frame->clientArea();
        for (int i : {1, 0, 2}) {
            // A page that comes takes the focus, and with it its window.
            area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(windows.at(i)->parentWidget()));
            control(windows.at(i))->finishLoading(threeWindows().windows.at(i).address, "p");
        }
        QCOMPARE(area->currentSubWindow()->widget(), windows.at(1));
        // Once every page has come, the user's choice stands.
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(windows.at(0)->parentWidget()));
        // A page arriving after all restored pages have come no longer pulls the focus back, so
        // the user's pick of window 0 holds.
        control(windows.at(0))->finishLoading("http://127.0.0.1/outra", "p");
        QCOMPARE(area->currentSubWindow()->widget(), windows.at(0));
    }

    void restoreIsMarkedBeforeAnyPageOpens()
    {
        m_services->session.data = sessionrecord::encode(threeWindows());
        m_services->messages.answer = QMessageBox::Yes;
        QList<qsizetype> windowsAtFlush;
        // onFlush records how many browser windows exist at each flush, so the single entry of 1
        // shows one flush happened while only the default window existed.
        m_services->session.onFlush = [&] { windowsAtFlush.append(browsers().size()); };
        startAndBegin();
        // On the disk before the first restored window is made.
        QCOMPARE(windowsAtFlush, QList<qsizetype>({1}));
        QVERIFY(writeTimer()->isActive());
        // Compared through decode, the stored bytes are the old session with restoring set, while
        // a later write is still pending.
        QCOMPARE(sessionrecord::decode(m_services->session.data), std::optional<KeptSession>(threeWindows(true)));
        // Firing the settle timer before the write lets that write drop the restoring mark.
        fireTimer(settleTimer());
        fireTimer(writeTimer());
        QVERIFY(!stored().restoring);
    }

    // The first window's list is the text unreadable. It must open by navigating to its address,
    // while the second window still gets its list restored.
    void windowWhoseListCannotBeReadOpensOnItsAddress()
    {
        m_services->session.data = sessionrecord::encode(
            KeptSession {{kept("http://127.0.0.1/a", "unreadable"), kept("http://127.0.0.1/b", "b")}, 0, false});
        m_services->messages.answer = QMessageBox::Yes;
        startAndBegin();
        const QList<frmBrowser *> windows = browsers();
        QCOMPARE(windows.size(), 2);
        QCOMPARE(control(windows.at(0))->navigations().last(), QString("http://127.0.0.1/a"));
        QVERIFY(control(windows.at(1))->calls.contains("RestoreHistory b"));
    }

    // Answering no empties the stored data at once and leaves only the default window, whose home
    // address is what the next write keeps.
    void noForgetsTheWindows()
    {
        m_services->session.data = sessionrecord::encode(threeWindows());
        m_services->messages.answer = QMessageBox::No;
        startAndBegin();
        QCOMPARE(browsers().size(), 1);
        QVERIFY(m_services->session.data.isEmpty());
        fireTimer(writeTimer());
        QCOMPARE(describe(stored()), home);
    }

    // A record still marked restoring asks no question. Instead, a list of its windows appears
    // with every item unchecked, restore disabled and no extra window opened.
    void endSoonAfterARestoreListsTheWindowsInstead()
    {
        m_services->session.data = sessionrecord::encode(threeWindows(true));
        startAndBegin();
        QVERIFY(m_services->messages.shown.isEmpty());
        frmRestore *list = restoreList();
        QVERIFY(list);
        QVERIFY(list->isVisible());
        QCOMPARE(list->lstWindows->count(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(list->lstWindows->item(i)->text(), threeWindows().windows.at(i).address);
            QCOMPARE(list->lstWindows->item(i)->checkState(), Qt::Unchecked);
        }
        QVERIFY(!list->cmdRestore->isEnabled());
        QCOMPARE(browsers().size(), 1);

        // Checking items 1 and 2 enables restore. Those two windows then reopen in that order with
        // their own lists.
        list->lstWindows->item(1)->setCheckState(Qt::Checked);
        list->lstWindows->item(2)->setCheckState(Qt::Checked);
        QVERIFY(list->cmdRestore->isEnabled());
        QTest::mouseClick(list->cmdRestore, Qt::LeftButton);
        const QList<frmBrowser *> windows = browsers();
        QCOMPARE(windows.size(), 2);
        QVERIFY(control(windows.at(0))->calls.contains("RestoreHistory a|b"));
        QVERIFY(control(windows.at(1))->calls.contains("RestoreHistory c|a"));
        // Still marked: ending again soon lists the two once more.
        const KeptSession marked = stored();
        QVERIFY(marked.restoring);
        QCOMPARE(marked.windows.size(), 2);
        QCOMPARE(marked.active, 0);
        // The list closes only after events are processed, so the test waits for it to go.
        QTRY_VERIFY(!restoreList());
    }

    // Both the skip button and the list's close box must start with only the default window and
    // empty the kept data, even with an item checked.
    void listStartsWithoutTheWindows_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Começar sem elas") << false;
        QTest::newRow("close box") << true;
    }
    void listStartsWithoutTheWindows()
    {
        QFETCH(bool, closeBox);
        m_services->session.data = sessionrecord::encode(threeWindows(true));
        startAndBegin();
        frmRestore *list = restoreList();
        QVERIFY(list);
        // A checked item shows that skipping ignores the checks.
        list->lstWindows->item(0)->setCheckState(Qt::Checked);
        if (closeBox)
            qobject_cast<QMdiSubWindow *>(list->parentWidget())->close();
        else
            QTest::mouseClick(list->cmdSkip, Qt::LeftButton);
        QTRY_VERIFY(!restoreList());
        QCOMPARE(browsers().size(), 1);
        QVERIFY(m_services->session.data.isEmpty());
        QVERIFY(writeTimer()->isActive());
        fireTimer(writeTimer());
        QCOMPARE(describe(stored()), home);
    }

    // Copy puts the three addresses on the clipboard, one per line in window order. The list stays
    // open and the stored bytes stay marked as before.
    void listCopiesTheAddresses()
    {
        m_services->session.data = sessionrecord::encode(threeWindows(true));
        startAndBegin();
        frmRestore *list = restoreList();
        QVERIFY(list);
        QTest::mouseClick(list->cmdCopy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("http://127.0.0.1/a\nhttp://127.0.0.1/b\nhttp://127.0.0.1/c"));
        // Copying decides nothing.
        QVERIFY(list->isVisible());
        QCOMPARE(m_services->session.data, sessionrecord::encode(threeWindows(true)));
    }
};

// The restore list and browser windows are widgets, so a full application object is made.
QTEST_MAIN(TestSessionRestore)
#include "tst_sessionrestore.moc"
