// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "frmbrowser.h"
#include "frmrestore.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "session.h"
#include "sessionrecord.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace {

const QString home = "http://casa.pt/";

KeptWindow kept(const QString &address, const QByteArray &history, const QRect &geometry = {},
                KeptWindow::State state = KeptWindow::State::Normal)
{
    KeptWindow window;
    window.address = address;
    window.title = address.section('/', -1);
    window.history = history;
    window.geometry = geometry;
    window.state = state;
    return window;
}

KeptSession threeWindows(bool restoring = false)
{
    return {{kept("http://127.0.0.1/a", "a", QRect(10, 20, 300, 200)),
             kept("http://127.0.0.1/b", "a|b", QRect(40, 50, 320, 210)),
             kept("http://127.0.0.1/c", "c|a", QRect(70, 80, 330, 220), KeptWindow::State::Maximised)},
            1,
            restoring};
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_services = std::make_unique<TestServices>();
        m_services->settings->write("Zevadori Reduzud", "HomePage0", "Home Page", home);
    }
    void cleanup() { m_services.reset(); }

    void keptSessionSurvivesTheWayThroughTheStore_data()
    {
        QTest::addColumn<KeptSession>("session");
        QTest::newRow("none") << KeptSession {};
        QTest::newRow("three, restoring") << threeWindows(true);
        KeptSession zoomed {{kept("file:///tmp/p á.htm", QByteArray("\0\1\2", 3))}, 0, false};
        zoomed.windows[0].zoom = 1.5;
        zoomed.windows[0].state = KeptWindow::State::Minimised;
        QTest::newRow("zoomed, minimised, binary list") << zoomed;
    }
    void keptSessionSurvivesTheWayThroughTheStore()
    {
        QFETCH(KeptSession, session);
        QCOMPARE(sessionrecord::decode(sessionrecord::encode(session)), std::optional<KeptSession>(session));
    }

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
        start();
        // Windows open and pages come, but the start page never does.
        openWindow("http://127.0.0.1/x", "x");
        QVERIFY(!writeTimer()->isActive());
        QVERIFY(m_services->messages.shown.isEmpty());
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
        fireTimer(writeTimer());
        QMdiSubWindow *frame = qobject_cast<QMdiSubWindow *>(second->parentWidget());
        const QRect before = frame->geometry();

        if (change == "navigation") {
            control(second)->history = "a|b|c";
            control(second)->finishLoading("http://127.0.0.1/c", "c");
        } else if (change == "opened") {
            openWindow("http://127.0.0.1/n", "n");
        } else if (change == "closed") {
            frame->close();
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
            m_frame->clientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(defaultBrowser()->parentWidget()));
        }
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
            QCOMPARE(QString("state=%1").arg(int(session.windows.at(1).state)) + active, expected);
            // The place it had before comes back with it.
            QCOMPARE(session.windows.at(1).geometry, before);
        } else
            QCOMPARE(describe(session) + active, expected);
    }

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
        QCOMPARE(stored().windows.at(1).address, QString("http://127.0.0.1/4"));
    }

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
        m_services->messages.holdAnswers = true;
        startAndBegin();
        if (question.isEmpty()) {
            QVERIFY(m_services->messages.shown.isEmpty());
            // Nothing to offer: the keeping starts at once.
            QVERIFY(writeTimer()->isActive());
            fireTimer(writeTimer());
            QCOMPARE(describe(stored()), home);
            return;
        }
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown.first().text, question);
        QCOMPARE(m_services->messages.shown.first().buttons, QMessageBox::Yes | QMessageBox::No);
        // Until the user answers, the kept session stays as it was.
        QVERIFY(!writeTimer()->isActive());
        openWindow("http://127.0.0.1/x", "x");
        QVERIFY(!writeTimer()->isActive());
        QCOMPARE(m_services->session.data, kept);
    }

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
        KeptSession now = stored();
        QVERIFY(now.restoring);
        now.restoring = false;
        QCOMPARE(now, old);
    }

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
        control(windows.at(0))->finishLoading("http://127.0.0.1/outra", "p");
        QCOMPARE(area->currentSubWindow()->widget(), windows.at(0));
    }

    void restoreIsMarkedBeforeAnyPageOpens()
    {
        m_services->session.data = sessionrecord::encode(threeWindows());
        m_services->messages.answer = QMessageBox::Yes;
        QList<qsizetype> windowsAtFlush;
        m_services->session.onFlush = [&] { windowsAtFlush.append(browsers().size()); };
        startAndBegin();
        // On the disk before the first restored window is made.
        QCOMPARE(windowsAtFlush, QList<qsizetype>({1}));
        QVERIFY(writeTimer()->isActive());
        QCOMPARE(sessionrecord::decode(m_services->session.data), std::optional<KeptSession>(threeWindows(true)));
        fireTimer(settleTimer());
        fireTimer(writeTimer());
        QVERIFY(!stored().restoring);
    }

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
        QTRY_VERIFY(!restoreList());
    }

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

    void failingWritesAreToldOnce()
    {
        m_services->session.refuses = true;
        startAndBegin();
        fireTimer(writeTimer());
        openWindow("http://127.0.0.1/b", "b");
        fireTimer(writeTimer());
        QCOMPARE(m_services->errors.lines.size(), 1);
        QVERIFY(m_services->errors.lines.first().contains("janelas abertas"));
    }

private:
    SessionKeeper *start()
    {
        m_frame = startOmbrano(*m_services->services);
        return keeper();
    }
    // Starts and lets the start page come in.
    SessionKeeper *startAndBegin()
    {
        SessionKeeper *started = start();
        control(defaultBrowser())->history = "casa";
        control(defaultBrowser())->finishLoading(home, "Casa");
        return started;
    }
    SessionKeeper *keeper() const { return m_services->windows->findChild<SessionKeeper *>("sessionKeeper"); }
    QTimer *writeTimer() const { return keeper()->findChild<QTimer *>("sessionWrite"); }
    QTimer *settleTimer() const { return keeper()->findChild<QTimer *>("sessionSettle"); }
    frmRestore *restoreList() const { return qobject_cast<frmRestore *>(m_services->windows->find("frmRestore")); }
    frmBrowser *defaultBrowser() const { return qobject_cast<frmBrowser *>(m_services->windows->find("frmBrowser")); }
    static FakeWebBrowser *control(frmBrowser *w) { return qobject_cast<FakeWebBrowser *>(w->brwWebBrowser); }
    // The browser windows in the frame, in the order they were made.
    QList<frmBrowser *> browsers() const
    {
        QList<frmBrowser *> windows;
        for (QMdiSubWindow *sub : m_frame->clientArea()->subWindowList(QMdiArea::CreationOrder)) {
            if (auto *browser = qobject_cast<frmBrowser *>(sub->widget()))
                windows.append(browser);
        }
        return windows;
    }
    frmBrowser *openWindow(const QString &address, const QByteArray &history)
    {
        auto *window = qobject_cast<frmBrowser *>(m_services->windows->createInstance("frmBrowser"));
        control(window)->history = history;
        control(window)->finishLoading(address, address.section('/', -1));
        return window;
    }
    KeptSession stored() const
    {
        const std::optional<KeptSession> session = sessionrecord::decode(m_services->session.data);
        return session.value_or(KeptSession {});
    }
    // Each window's address and list, with the list past "|" when it has
    // more than the current entry.
    static QString describe(const KeptSession &session)
    {
        QStringList parts;
        for (const KeptWindow &window : session.windows)
            parts.append(window.history.contains('|') ? window.address + '|' + QString::fromUtf8(window.history)
                                                      : window.address);
        return parts.join(' ');
    }

    std::unique_ptr<TestServices> m_services;
    MDIForm1 *m_frame = nullptr;
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
