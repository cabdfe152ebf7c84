// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "defaultbrowser.h"
#include "fakeservices.h"
#include "frmbrowser.h"
#include "frmhistory.h"
#include "historymodel.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QtTest>

namespace {

// The fixed instant every test puts on the fake clock, at 15:00. The "Hoje" and "Ontem" headers,
// the last-hour and today ranges, and every relative visit below are measured from it.
const QDateTime now(QDate(2026, 12, 13), QTime(15, 0));

} // namespace

// These are widget tests for three things: how visits are recorded, the history window, and the
// address box's suggestions. They run on the fake services and the frame that WindowFixture
// builds, and they read results back from the fake store.
class TestHistory : public WindowFixture
{
    Q_OBJECT
private slots:
    // The clock is set before startFrame so that anything the frame builds reads the fixed time.
    // The visits are cleared after startFrame, so any visit recorded while the frame starts is not
    // counted by the tests.
    void init()
    {
        makeServices();
        m_services->clock.time = now;
        startFrame();
        history().visits.clear();
    }
    // The fixture is torn down after each test, so the next test's init builds a new frame and new
    // services.
    void cleanup() { tearDown(); }

    // The recording.

    void loadsAndScriptMovesAreVisitsAndTitlesFollow()
    {
        // Visits are read back from the fake store in the order they were recorded.
        FakeWebBrowser *c = control();
        // The load commits the address and ends, leaving one visit stamped with the fake clock's
        // time.
        load(c, "http://127.0.0.1/a", "Primeira");
        QCOMPARE(visited(), QStringList {"http://127.0.0.1/a"});
        QCOMPARE(history().visits.first().second, now);
        // A later title replaces the stored title for the address and adds no visit.
        emit c->TitleChange("Primeira, já com o título final");
        QCOMPARE(history().title("http://127.0.0.1/a"), QString("Primeira, já com o título final"));
        // A script moves the address without a load (pushState), or the
        // user follows an anchor.
        c->locationUrl = "http://127.0.0.1/a/seguinte";
        // The address changes while the control is not busy. That is recorded as a visit of its
        // own.
        emit c->NavigateComplete2(c, c->locationUrl);
        QCOMPARE(visited(), (QStringList {"http://127.0.0.1/a", "http://127.0.0.1/a/seguinte"}));
        // A reload commits no new address: it is no new visit.
        c->busy = true;
        // The load ends with no new address committed, so the count stays at 2.
        emit c->DownloadComplete();
        c->busy = false;
        QCOMPARE(visited().size(), 2);
        // A load that fails is none either.
        c->busy = true;
        c->locationUrl = "http://127.0.0.1/falha";
        emit c->NavigateComplete2(c, c->locationUrl);
        // The error comes between the commit and the end of the load, so the committed address is
        // not counted and the count stays at 2.
        c->raiseNavigateError(c->locationUrl, 404);
        c->busy = false;
        emit c->DownloadComplete();
        QCOMPARE(visited().size(), 2);
        // The next load after it counts again.
        load(c, "http://127.0.0.1/a", "Primeira");
        QCOMPARE(visited().size(), 3);
    }

    // Each row gives an address and whether loading it leaves a visit. http, https and file
    // addresses are kept; the program's own schemes and the empty address are not.
    void programPagesAreLeftOut_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("web page") << "http://127.0.0.1/x" << true;
        QTest::newRow("secure web page") << "https://127.0.0.1/x" << true;
        QTest::newRow("a file of the user") << "file:///tmp/pagina.html" << true;
        QTest::newRow("about:blank") << "about:blank" << false;
        QTest::newRow("about page") << "about:Tabs" << false;
        QTest::newRow("data") << "data:text/html,<p>x</p>" << false;
        QTest::newRow("engine error page") << "chrome-error://chromewebdata/" << false;
        QTest::newRow("view-source") << "view-source:http://127.0.0.1/x" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void programPagesAreLeftOut()
    {
        QFETCH(QString, address);
        QFETCH(bool, recorded);
        load(control(), address, "Título");
        QCOMPARE(history().contains(address), recorded);
    }

    void welcomePageOfTheProgramIsLeftOut()
    {
        // The welcome page is a local file like the "file" row above, yet it leaves no visit. It
        // is told apart by the path sysFile gives, not by its scheme.
        const QString welcome = QUrl::fromLocalFile(m_services->services->sysFile("Welcome.htm")).toString();
        load(control(), welcome, "Bem-vindo");
        QVERIFY(history().visits.isEmpty());
    }

    void everyBrowserControlIsRecorded()
    {
        // A second browser window from the registry, so recording has to reach controls beyond the
        // default window's.
        auto *second = qobject_cast<frmBrowser *>(m_services->windows->createInstance(WindowNames::frmBrowser));
        QVERIFY(second);
        load(qobject_cast<FakeWebBrowser *>(second->brwWebBrowser), "http://127.0.0.1/b", "B");
        load(control(), "http://127.0.0.1/b", "B");
        // A control the engine opens for a page, made after the recorder.
        std::unique_ptr<WebBrowser> popup(m_services->browsers->create(nullptr));
        load(qobject_cast<FakeWebBrowser *>(popup.get()), "http://127.0.0.1/c", "C");
        // The order is second window, default window, then the control made afterwards. The same
        // address loaded twice gives two visits.
        QCOMPARE(visited(), (QStringList {"http://127.0.0.1/b", "http://127.0.0.1/b", "http://127.0.0.1/c"}));
        // A search gives one row per address, and that row counts both visits of /b.
        QCOMPARE(history().search("127.0.0.1/b", 0, 10).value(0).visits, 2);
    }

    // The window.

    void menuItemAndKeyShowTheWindowInTheFrame()
    {
        // The frame's "history" item creates the window and shows it inside the frame, which
        // isAncestorOf checks.
        m_frame->item("history")->trigger();
        frmHistory *w = window();
        QVERIFY(w && w->isVisible());
        QVERIFY(m_frame->isAncestorOf(w));
        QCOMPARE(w->windowTitle(), QString("Histórico"));
        // The window may go away only later, so QTRY_VERIFY waits until the registry no longer
        // finds it.
        WindowRegistry::closeWindow(w);
        QTRY_VERIFY(!window());

        // Inside the frame the browser window leaves the key to the frame's
        // item; the key there shows the window.
        frmBrowser *browser = &::defaultBrowser(*m_services->windows);
        // The browser's own historyKey is off while the window sits inside the frame, so only the
        // frame's item answers the key.
        auto *key = browser->findChild<QShortcut *>("historyKey");
        QVERIFY(key);
        QVERIFY(!key->isEnabled());
        // The frame must be the active window before the key click can reach a shortcut.
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        browser->cboAddress->setFocus();
        QTest::keyClick(browser->cboAddress, Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(window() && window()->isVisible());
    }

    void browserWindowOnItsOwnCarriesTheKey()
    {
        frmBrowser *browser = &::defaultBrowser(*m_services->windows);
        auto *key = browser->findChild<QShortcut *>("historyKey");
        // With the browser taken out of the frame, its own key turns on.
        browser->setParent(nullptr);
        QVERIFY(key->isEnabled());
        // Emitting activated directly needs no active window and no key click.
        emit key->activated();
        QVERIFY(window() && window()->isVisible());
        // After setParent(nullptr) the window has no parent, so the test deletes it itself.
        browser->deleteLater();
    }

    // The visits go in out of order. The list shows them newest first under one header per day:
    // the two latest days by name, older ones by weekday and full date, including a day in another
    // year.
    void pagesAreListedUnderTheirDay()
    {
        visit("http://127.0.0.1/ontem", "De ontem", now.addDays(-1));
        // Five hours before 15:00 is 10:00 on the same day, so this page falls under "Hoje", below
        // /tarde from one minute ago.
        visit("http://127.0.0.1/manha", "Da manhã", now.addSecs(-5 * 3600));
        visit("http://127.0.0.1/sexta", "De sexta", now.addDays(-2));
        // A null title shows the address alone. A titled row reads as the title, a newline, then
        // the address.
        visit("http://127.0.0.1/tarde", QString(), now.addSecs(-60));
        visit("http://127.0.0.1/ano", "Do ano passado", QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
        frmHistory *w = show();
        QCOMPARE(rows(w),
                 (QStringList {"Hoje", "http://127.0.0.1/tarde", "Da manhã\nhttp://127.0.0.1/manha", "Ontem",
                               "De ontem\nhttp://127.0.0.1/ontem", "sexta-feira, 11 de dezembro de 2026",
                               "De sexta\nhttp://127.0.0.1/sexta", "quarta-feira, 1 de janeiro de 2025",
                               "Do ano passado\nhttp://127.0.0.1/ano"}));
        // Headers cannot be chosen.
        QVERIFY(!(w->lstHistory->model()->flags(w->lstHistory->model()->index(0, 0)) & Qt::ItemIsSelectable));
    }

    // The expected rows are the header and the last path letter of each page. An empty list means
    // nothing matches, so not even a header is shown. Every typed word must be found in the title
    // or the address.
    void typingFiltersTheList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing") << "" << QStringList {"Hoje", "c", "b", "a"};
        QTest::newRow("without accents") << "coracao" << QStringList {"Hoje", "a"};
        QTest::newRow("capitals") << "LISBOA" << QStringList {"Hoje", "b"};
        QTest::newRow("two words") << "revista 127.0.0.1/b" << QStringList {"Hoje", "b"};
        QTest::newRow("two words, one nowhere") << "revista porto" << QStringList {};
        QTest::newRow("the address") << "127.0.0.1/c" << QStringList {"Hoje", "c"};
    }
    void typingFiltersTheList()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        visit("http://127.0.0.1/a", "O Coração", now.addSecs(-30));
        visit("http://127.0.0.1/b", "Revista de Lisboa", now.addSecs(-20));
        visit("http://127.0.0.1/c", "Outra", now.addSecs(-10));
        frmHistory *w = show();
        // keyClicks types one character at a time, so the filter runs again on each prefix. Only
        // the final list is checked.
        QTest::keyClicks(w->txtSearch, typed);
        QStringList names;
        for (const QString &row : rows(w))
            names.append(row.startsWith("Hoje") ? row : row.section('/', -1));
        QCOMPARE(names, shown);
    }

    void enterOrDoubleClickOpensInTheDefaultWindow_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("double click") << true;
    }
    void enterOrDoubleClickOpensInTheDefaultWindow()
    {
        QFETCH(bool, doubleClick);
        visit("http://127.0.0.1/a", "A", now.addSecs(-20));
        visit("http://127.0.0.1/b", "B", now.addSecs(-10));
        frmHistory *w = show();
        // The rows are Hoje, /b (the newest) and /a, so row 2 is /a.
        const QModelIndex second = w->lstHistory->model()->index(2, 0);
        w->lstHistory->setCurrentIndex(second);
        // Earlier calls are cleared so that navigations() holds only the one opening.
        control()->calls.clear();
        if (doubleClick) {
            const QPoint middle = w->lstHistory->visualRect(second).center();
            QTest::mouseClick(w->lstHistory->viewport(), Qt::LeftButton, {}, middle);
            QTest::mouseDClick(w->lstHistory->viewport(), Qt::LeftButton, {}, middle);
        } else {
            QTest::keyClick(w->lstHistory, Qt::Key_Return);
        }
        QCOMPARE(control()->navigations(), QStringList {"http://127.0.0.1/a"});
        // The default window's address box also shows the opened address.
        QCOMPARE(::defaultBrowser(*m_services->windows).cboAddress->currentText(), QString("http://127.0.0.1/a"));
    }

    void deleteRemovesTheChosenPages()
    {
        visit("http://127.0.0.1/a", "A", now.addSecs(-30));
        visit("http://127.0.0.1/b", "B", now.addSecs(-20));
        visit("http://127.0.0.1/c", "C", now.addSecs(-10));
        frmHistory *w = show();
        QItemSelectionModel *selection = w->lstHistory->selectionModel();
        const QAbstractItemModel *model = w->lstHistory->model();
        // Two pages and the header: only pages are taken.
        w->lstHistory->setCurrentIndex(model->index(3, 0));
        selection->select(QItemSelection(model->index(0, 0), model->index(1, 0)), QItemSelectionModel::Select);
        QTest::keyClick(w->lstHistory, Qt::Key_Delete);
        QCOMPARE(visited(), QStringList {"http://127.0.0.1/b"});
        QCOMPARE(rows(w), (QStringList {"Hoje", "B\nhttp://127.0.0.1/b"}));
        // forgotten lists what the store was told to drop. It is sorted because the order of
        // removal is not part of what is checked.
        QStringList forgotten = history().forgotten;
        forgotten.sort();
        QCOMPARE(forgotten, (QStringList {"http://127.0.0.1/a", "http://127.0.0.1/c"}));
        // The next Delete takes the page that took their place.
        QTest::keyClick(w->lstHistory, Qt::Key_Delete);
        QVERIFY(visited().isEmpty());
    }

    void removalThatFailsIsReported()
    {
        visit("http://127.0.0.1/a", "A", now.addSecs(-30));
        // refuses makes the fake store fail removals. The window then reports one error line and
        // keeps both of its rows: the header and /a.
        history().refuses = true;
        frmHistory *w = show();
        w->lstHistory->setCurrentIndex(w->lstHistory->model()->index(1, 0));
        QTest::keyClick(w->lstHistory, Qt::Key_Delete);
        QCOMPARE(m_services->errors.lines, QStringList {"O histórico não pôde ser alterado"});
        QCOMPARE(rows(w).size(), 2);
    }

    void clearingAsksFirst_data()
    {
        // range is the objectName of an action in the clear menu.
        QTest::addColumn<QString>("range");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QStringList>("left");
        const QStringList all {"recente", "manha", "ontem"};
        // The last hour before 15:00 holds only /recente (10 minutes ago). Today also holds /manha
        // (11:00). /ontem is outside both.
        QTest::newRow("last hour, yes") << "mnuClearHour" << QMessageBox::Yes << QStringList {"manha", "ontem"};
        QTest::newRow("today, yes") << "mnuClearToday" << QMessageBox::Yes << QStringList {"ontem"};
        QTest::newRow("everything, yes") << "mnuClearAll" << QMessageBox::Yes << QStringList {};
        // Answering No removes nothing, so all three pages stay, newest first.
        QTest::newRow("last hour, no") << "mnuClearHour" << QMessageBox::No << all;
        QTest::newRow("everything, no") << "mnuClearAll" << QMessageBox::No << all;
    }
    void clearingAsksFirst()
    {
        QFETCH(QString, range);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QStringList, left);
        visit("http://127.0.0.1/ontem", "ontem", now.addDays(-1));
        visit("http://127.0.0.1/manha", "manha", now.addSecs(-4 * 3600));
        visit("http://127.0.0.1/recente", "recente", now.addSecs(-600));
        frmHistory *w = show();
        m_services->messages.answer = answer;
        QCOMPARE(w->cmdClear->text(), QString("Limpar histórico..."));
        w->mnuClear->findChild<QAction *>(range)->trigger();
        // Exactly one question is asked, with Yes and No, whichever range is chosen.
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown.first().buttons, QMessageBox::Yes | QMessageBox::No);
        QStringList shown;
        for (const QString &row : rows(w)) {
            // Only page rows contain a newline. Headers are skipped, and the titles are kept in
            // list order.
            if (row.contains('\n'))
                shown.append(row.section('\n', 0, 0));
        }
        QCOMPARE(shown, left);
    }

    void questionOutlivingTheWindowClearsNothing()
    {
        visit("http://127.0.0.1/a", "A", now.addSecs(-30));
        frmHistory *w = show();
        // holdAnswers keeps the question open. The window closes before Yes arrives, and the late
        // Yes must remove nothing.
        m_services->messages.holdAnswers = true;
        w->mnuClearAll->trigger();
        WindowRegistry::closeWindow(w);
        QTRY_VERIFY(!window());
        m_services->messages.answerHeld(QMessageBox::Yes);
        QCOMPARE(visited(), QStringList {"http://127.0.0.1/a"});
    }

    void longHistoryIsAskedForAsTheListScrolls()
    {
        // The visits are one second apart, so /0 is the newest and /999 the oldest.
        for (int i = 0; i < 1000; ++i)
            visit(QString("http://127.0.0.1/%1").arg(i), QString("Página %1").arg(i), now.addSecs(-i));
        frmHistory *w = show();
        QAbstractItemModel *model = w->lstHistory->model();
        // At first the model holds only part of the history. More comes with each fetchMore, as a
        // view asks while it scrolls.
        QVERIFY(model->rowCount() < 1000);
        while (model->canFetchMore({}))
            model->fetchMore({});
        // The total is 1000 pages plus one "Hoje" header. The oldest visit, at 15:00 minus 999 s,
        // is 14:43:21 on the same day.
        QCOMPARE(model->rowCount(), 1001);
        QCOMPARE(model->index(1000, 0).data(HistoryModel::AddressRole).toString(), QString("http://127.0.0.1/999"));
    }

    // The address box.

    void addressBoxOffersTheMostVisitedMatchingPages()
    {
        // Each of these pages has one visit except /tres, which has three.
        visit("http://127.0.0.1/uma", "Uma vez no Coração", now.addSecs(-10));
        for (int i = 0; i < 3; ++i)
            visit("http://127.0.0.1/tres", "Três vezes", now.addSecs(-100 - i));
        visit("http://127.0.0.1/outra", "Outra coisa", now.addSecs(-5));
        for (int i = 0; i < 12; ++i)
            visit(QString("http://127.0.0.1/coracao/%1").arg(i), "Antiga", now.addDays(-3).addSecs(i));
        frmBrowser *browser = &::defaultBrowser(*m_services->windows);
        auto *suggestions = browser->findChild<QCompleter *>("historySuggestions");
        QVERIFY(suggestions);
        // What the window puts in the box itself offers nothing.
        load(control(), "http://127.0.0.1/tres", "Três vezes");
        QVERIFY(!suggestions->popup()->isVisible());

        browser->cboAddress->lineEdit()->clear();
        // "coracao" matches /uma by its folded title and the twelve /coracao/N by their address,
        // 13 in all.
        QTest::keyClicks(browser->cboAddress->lineEdit(), "coracao");
        QVERIFY(suggestions->popup()->isVisible());
        QStringList offered;
        for (int row = 0; row < suggestions->completionModel()->rowCount(); ++row)
            offered.append(suggestions->completionModel()->index(row, 0).data().toString());
        // The list is capped at 10. Ties at one visit go to the latest visit, so /uma (10 s ago)
        // leads, then /coracao/11, the newest of the older pages.
        QCOMPARE(offered.size(), 10);
        QCOMPARE(offered.first(), QString("Uma vez no Coração — http://127.0.0.1/uma"));
        QCOMPARE(offered.at(1), QString("Antiga — http://127.0.0.1/coracao/11"));
        // The recent addresses of the box stay as they were.
        QCOMPARE(browser->cboAddress->itemText(0), QString("http://127.0.0.1/tres"));

        // Typing on narrows them; the most visited come first.
        browser->cboAddress->lineEdit()->clear();
        // "vez" matches "Uma vez" and "Três vezes". /tres has three visits, so it comes first.
        QTest::keyClicks(browser->cboAddress->lineEdit(), "vez");
        QCOMPARE(suggestions->completionModel()->rowCount(), 2);
        QCOMPARE(suggestions->completionModel()->index(0, 0).data().toString(),
                 QString("Três vezes — http://127.0.0.1/tres"));
        // Text that nothing matches closes them.
        QTest::keyClicks(browser->cboAddress->lineEdit(), "xyz");
        QVERIFY(!suggestions->popup()->isVisible());
    }

    void choosingASuggestionGoesThere_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("expected");
        // With no suggestion chosen, Enter goes to the typed text "revi" as it stands, not to the
        // first suggestion.
        QTest::newRow("a suggestion chosen") << true << "http://127.0.0.1/revista";
        QTest::newRow("Enter with none chosen") << false << "revi";
    }
    void choosingASuggestionGoesThere()
    {
        QFETCH(bool, choose);
        QFETCH(QString, expected);
        visit("http://127.0.0.1/revista", "Revista", now.addSecs(-10));
        frmBrowser *browser = &::defaultBrowser(*m_services->windows);
        auto *suggestions = browser->findChild<QCompleter *>("historySuggestions");
        browser->cboAddress->lineEdit()->clear();
        control()->calls.clear();
        QTest::keyClicks(browser->cboAddress->lineEdit(), "revi");
        QVERIFY(suggestions->popup()->isVisible());
        if (choose)
            suggestions->popup()->setCurrentIndex(suggestions->completionModel()->index(0, 0));
        // In both rows, Return on the popup causes exactly one navigation and closes the popup.
        QTest::keyClick(suggestions->popup(), Qt::Key_Return);
        QCOMPARE(control()->navigations(), QStringList {expected});
        QCOMPARE(browser->cboAddress->currentText(), expected);
        QVERIFY(!suggestions->popup()->isVisible());
    }

private:
    // This is the fake store inside the fake services. Tests fill it directly and read it back.
    FakeHistoryStore &history() { return m_services->fakeHistory; }
    FakeWebBrowser *control()
    {
        // The cast gives null if the default window's control is not the fake one.
        return qobject_cast<FakeWebBrowser *>(::defaultBrowser(*m_services->windows).brwWebBrowser);
    }
    // A load as the real control makes it: busy from the request, the
    // address commits, the loading ends.
    static void load(FakeWebBrowser *c, const QString &address, const QString &title)
    {
        // busy is set first, so the end of loading is seen as a load. The first test shows that a
        // move made while not busy also counts, and a failed load does not.
        c->busy = true;
        c->finishLoading(address, title);
    }
    void visit(const QString &address, const QString &title, const QDateTime &when)
    {
        // Writes straight into the store with a given time, without going through any browser.
        history().recordVisit(address, title, when);
    }
    QStringList visited() const
    {
        // Gives the address of every recorded visit in the order held, duplicates kept.
        QStringList addresses;
        for (const auto &visit : std::as_const(m_services->fakeHistory.visits))
            addresses.append(visit.first);
        return addresses;
    }
    frmHistory *window() const
    {
        // Gives null while the registry holds no history window.
        return qobject_cast<frmHistory *>(m_services->windows->find(WindowNames::frmHistory));
    }
    frmHistory *show() { return qobject_cast<frmHistory *>(m_services->windows->show(WindowNames::frmHistory)); }
    static QStringList rows(const frmHistory *w)
    {
        QStringList texts;
        const QAbstractItemModel *model = w->lstHistory->model();
        // Returns the display text of every row, headers included, but only the rows the model has
        // fetched so far.
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, 0).data().toString());
        return texts;
    }
};

// QTEST_MAIN builds a QApplication, since these tests drive widgets.
QTEST_MAIN(TestHistory)
#include "tst_history.moc"
