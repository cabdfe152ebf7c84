// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessionfixture.h"

// What is kept of the open browser windows, and when.
class TestSession : public SessionFixture
{
    Q_OBJECT
private slots:
    // Each test starts from freshly made services built around the home address, so counts such as
    // session.writes, messages.shown and errors.lines begin from nothing.
    void init() { makeServices(home); }
    void cleanup() { tearDown(); }

    // The round trip must give back an equal session for each of three cases: an empty session,
    // three windows marked as restoring, and one window whose address has non-ASCII characters and
    // whose list is raw bytes.
    void keptSessionSurvivesTheWayThroughTheStore_data()
    {
        QTest::addColumn<KeptSession>("session");
        QTest::newRow("none") << KeptSession {};
        QTest::newRow("three, restoring") << threeWindows(true);
        // The explicit length of 3 keeps the leading zero byte. Built from the bare literal, the
        // array would stop at that zero and be empty.
        KeptSession zoomed {{kept("file:///tmp/p á.htm", QByteArray("\0\1\2", 3))}, 0, false};
        zoomed.windows[0].zoom = 1.5;
        zoomed.windows[0].state = KeptWindow::State::Minimised;
        QTest::newRow("zoomed, minimised, binary list") << zoomed;
    }
    void keptSessionSurvivesTheWayThroughTheStore()
    {
        QFETCH(KeptSession, session);
        // decode yields an optional. Comparing it with a filled optional fails both when decoding
        // refuses the bytes and when any field comes back different.
        QCOMPARE(sessionrecord::decode(sessionrecord::encode(session)), std::optional<KeptSession>(session));
    }

    // Empty input, plain text and a real record with its last nine bytes chopped off must each be
    // refused.
    void dataThatIsNoSessionIsRefused_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("não é uma sessão");
        QTest::newRow("cut short") << sessionrecord::encode(threeWindows()).chopped(9);
    }
    void dataThatIsNoSessionIsRefused()
    {
        QFETCH(QByteArray, data);
        QVERIFY(!sessionrecord::decode(data));
    }

    void aStartThatDiesBeforeItsFirstPageKeepsTheOldSession()
    {
        const QByteArray old = sessionrecord::encode(threeWindows());
        m_services->session.data = old;
        // Unlike startAndBegin, start leaves the start short of its first page.
        start();
        // Windows open and pages come, but the start page never does.
        openWindow("http://127.0.0.1/x", "x");
        QVERIFY(!writeTimer()->isActive());
        QVERIFY(m_services->messages.shown.isEmpty());
        // Dropping the windows must not write either, so the write count stays 0 and the stored
        // bytes stay equal to the old record.
        m_services->windows.reset();
        QCOMPARE(m_services->session.writes, 0);
        QCOMPARE(m_services->session.data, old);
    }

    void eachKindOfChangeIsKept_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expected");
        QTest::newRow("navigation") << "navigation"
                                    << "http://casa.pt/ http://127.0.0.1/c|a|b|c active=1";
        QTest::newRow("window opened") << "opened"
                                       << "http://casa.pt/ http://127.0.0.1/b|a|b http://127.0.0.1/n active=2";
        QTest::newRow("window closed") << "closed"
                                       << "http://casa.pt/ active=0";
        QTest::newRow("moved") << "moved"
                               << "geometry=40,30 active=1";
        QTest::newRow("resized") << "resized"
                                 << "size=333x222 active=1";
        QTest::newRow("maximised") << "maximised"
                                   << "state=1 active=1";
        QTest::newRow("minimised") << "minimised"
                                   << "state=2 active=1";
        QTest::newRow("activated") << "activated"
                                   << "http://casa.pt/ http://127.0.0.1/b|a|b active=0";
    }
    void eachKindOfChangeIsKept()
    {
        QFETCH(QString, change);
        QFETCH(QString, expected);
        startAndBegin();
        frmBrowser *second = openWindow("http://127.0.0.1/b", "a|b");
        // This first write settles the two-window session, so any later activity of the write
        // timer comes only from the change under test.
        fireTimer(writeTimer());
        QMdiSubWindow *frame = qobject_cast<QMdiSubWindow *>(second->parentWidget());
        // The geometry is taken before the change so maximising or minimising can be shown to keep
        // the earlier place.
        const QRect before = frame->geometry();

        if (change == "navigation") {
            control(second)->history = "a|b|c";
            control(second)->finishLoading("http://127.0.0.1/c", "c");
        } else if (change == "opened") {
            openWindow("http://127.0.0.1/n", "n");
        } else if (change == "closed") {
            frame->close();
            // Closing the frame may take effect only after events are processed, so the test waits
            // until one browser is left.
            QTRY_VERIFY(browsers().size() == 1);
        } else if (change == "moved") {
            frame->move(40, 30);
        } else if (change == "resized") {
            frame->resize(333, 222);
        } else if (change == "maximised") {
            frame->showMaximized();
        } else if (change == "minimised") {
            frame->showMinimized();
        } else if (change == "activated") {
            // Activating the default browser's frame moves active from 1 to 0, as the activated
            // row expects.
            m_frame->clientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(defaultBrowser()->parentWidget()));
        }
        // A change must arm the write timer rather than write at once.
        QVERIFY(writeTimer()->isActive());
        fireTimer(writeTimer());
        const KeptSession session = stored();
        const QString active = QString(" active=%1").arg(session.active);
        if (change == "moved")
            QCOMPARE(QString("geometry=%1,%2")
                             .arg(session.windows.at(1).geometry.x())
                             .arg(session.windows.at(1).geometry.y())
                         + active,
                     expected);
        else if (change == "resized")
            QCOMPARE(QString("size=%1x%2")
                             .arg(session.windows.at(1).geometry.width())
                             .arg(session.windows.at(1).geometry.height())
                         + active,
                     expected);
        else if (change == "maximised" || change == "minimised") {
            // The state is compared as an integer: the rows expect 1 for maximised and 2 for
            // minimised.
            QCOMPARE(QString("state=%1").arg(int(session.windows.at(1).state)) + active, expected);
            // The place it had before comes back with it.
            QCOMPARE(session.windows.at(1).geometry, before);
        } else
            QCOMPARE(describe(session) + active, expected);
    }

    // Five navigations and a move in a row must leave the write count unchanged until the timer
    // fires. After that there must be exactly one more write, and the timer must be idle.
    void changesComingTogetherMakeOneWrite()
    {
        startAndBegin();
        fireTimer(writeTimer());
        const int writes = m_services->session.writes;
        frmBrowser *second = openWindow("http://127.0.0.1/b", "b");
        for (int i = 0; i < 5; ++i)
            control(second)->finishLoading(QString("http://127.0.0.1/%1").arg(i), "p");
        qobject_cast<QMdiSubWindow *>(second->parentWidget())->move(12, 34);
        QCOMPARE(m_services->session.writes, writes);
        fireTimer(writeTimer());
        QCOMPARE(m_services->session.writes, writes + 1);
        QVERIFY(!writeTimer()->isActive());
        // The single write holds the loop's last page, i = 4, so the earlier addresses were
        // replaced before writing.
        QCOMPARE(stored().windows.at(1).address, QString("http://127.0.0.1/4"));
    }

    // After programEnded the stored data is empty. Later windows arm nothing and cause no write,
    // even when the windows are dropped afterwards.
    void normalEndForgetsTheWindowsAndWritesNothingAfter()
    {
        SessionKeeper *keeper = startAndBegin();
        openWindow("http://127.0.0.1/b", "b");
        fireTimer(writeTimer());
        QVERIFY(!m_services->session.data.isEmpty());
        keeper->programEnded();
        QVERIFY(m_services->session.data.isEmpty());
        const int writes = m_services->session.writes;
        openWindow("http://127.0.0.1/c", "c");
        QVERIFY(!writeTimer()->isActive());
        m_services->windows.reset();
        QCOMPARE(m_services->session.writes, writes);
        QVERIFY(m_services->session.data.isEmpty());
    }

    void failingWritesAreToldOnce()
    {
        // With the store refusing, both timed writes fail, yet the error log must hold only one
        // line containing the given phrase.
        m_services->session.refuses = true;
        startAndBegin();
        fireTimer(writeTimer());
        openWindow("http://127.0.0.1/b", "b");
        fireTimer(writeTimer());
        QCOMPARE(m_services->errors.lines.size(), 1);
        QVERIFY(m_services->errors.lines.first().contains("janelas abertas"));
    }
};

// The tests drive widgets, so a full application object is made for them.
QTEST_MAIN(TestSession)
#include "tst_session.moc"
