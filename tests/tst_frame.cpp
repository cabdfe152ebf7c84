// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "meneu.h"
#include "ombrano.h"
#include "windowfixture.h"

#include <algorithm>

#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {

using Items = QList<QPair<QString, QString>>;

// Names and captions of a menu's items in order ("-" for a separator).
Items itemsOf(const QMenu *menu)
{
    // Pairs come in the menu's own action order, so a comparison checks order as well as content.
    // A separator keeps its object name, with a dash in place of its text.
    Items items;
    for (const QAction *action : menu->actions())
        items.append({action->objectName(), action->isSeparator() ? QString("-") : action->text()});
    return items;
}

} // namespace

// m_frame, m_services and the helpers used below without being declared here, such as
// defaultBrowser and control, are not defined in this class. setUp and tearDown prepare and
// release them for each test.
class TestFrame : public WindowFixture
{
    Q_OBJECT
private slots:
    // The address given to setUp is expected to be the first and only navigation the default
    // browser window makes at start.
    void init() { setUp("http://casa.pt/"); }
    void cleanup() { tearDown(); }

    void startUpShowsTheDefaultBrowserWindowInTheFrame()
    {
        // A maximised child adds its caption after the frame's, as in any
        // multiple-document frame.
        QVERIFY(m_frame->windowTitle().startsWith("Ombrano Explorer"));
        QVERIFY(m_frame->isVisible());
        frmBrowser *browser = defaultBrowser();
        QVERIFY(browser);
        // At start the frame's area holds exactly one child window, and that child is the default
        // browser.
        QCOMPARE(m_frame->clientArea()->subWindowList().size(), 1);
        QCOMPARE(m_frame->clientArea()->subWindowList().first()->widget(), browser);
        QCOMPARE(control(browser)->navigations(), QStringList({"http://casa.pt/"}));
        // The Meneu window owns the pop-up menus but is not shown itself.
        QVERIFY(!m_services->windows->get(WindowNames::Meneu)->isVisible());
    }

    // The windows' icon comes as pictures drawn beforehand: one left out of
    // the program's resources would leave a size drawn blurred, or none at all.
    void everyWindowShowsTheProgramsIconAtEachSize()
    {
        const QIcon icon = QGuiApplication::windowIcon();
        const QList<QSize> sizes {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
        // The sizes are sorted by width so the comparison does not depend on the order
        // availableSizes returns them in. Every size is square, so width alone orders them.
        QList<QSize> available = icon.availableSizes();
        std::sort(available.begin(), available.end(),
                  [](const QSize &a, const QSize &b) { return a.width() < b.width(); });
        QCOMPARE(available, sizes);
        // pixmap can return a smaller picture than the one asked for, so each size is checked to
        // come back in full.
        for (const QSize &size : sizes)
            QCOMPARE(icon.pixmap(size).size(), size);
        // An equal cache key shows the frame carries the application's icon itself.
        QCOMPARE(m_frame->windowIcon().cacheKey(), icon.cacheKey());
    }

    // Each row gives a menu's object name, its title, and its items as name and caption pairs.
    // favoritos is tested separately because of its hidden history items.
    void menuBarIsCompleteAndInOrder_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Items>("items");
        QTest::newRow("file") << "file"
                              << "Ficheiro"
                              << Items {{"newww", "Nova"},
                                        {"open2", "Abrir"},
                                        {"seeesad", "-"},
                                        {"setup", "Page Setup"},
                                        {"savep", "Guardar Página"},
                                        {"saveas", "Guardar Página Como..."},
                                        {"print", "Imprimir página"},
                                        {"source", "Ver código fonte"},
                                        {"sep", "-"},
                                        {"props", "Propriedades"},
                                        {"exit", "Sair"}};
        QTest::newRow("edit") << "edit"
                              << "Editar"
                              << Items {{"cut", "Cortar"},
                                        {"copy", "Copiar"},
                                        {"colar", "Colar"},
                                        {"anosep", "-"},
                                        {"selectall", "Seleccionar Tudo"},
                                        {"findsep", "-"},
                                        {"find", "Procurar na página..."}};
        QTest::newRow("see") << "seeWhat"
                             << "Ver"
                             << Items {{"seenotes", "Notas"},
                                       {"seetonalisbar", "Barra Tonalis"},
                                       {"navenine", "Navegação a 90%"},
                                       {"zoomsep", "-"},
                                       {"zoomin", "Aumentar"},
                                       {"zoomout", "Reduzir"},
                                       {"zoomreset", "Tamanho normal"}};
        QTest::newRow("tools") << "tools"
                               << "Ferramentas"
                               << Items {{"player", "Tonalis"},
                                         {"notes", "Tomar Notas"},
                                         {"cookies", "Eliminar Cookies"},
                                         {"bloq", "Bloquear Pop-Ups"},
                                         {"encrypt", "Guardar Passwords"},
                                         {"links", "Programas de Segurança"},
                                         {"seee", "-"},
                                         {"optionbrow", "Opção de Homepage"}};
        // findChild searches recursively, so this menu is found wherever it sits under the frame.
        // Inside the caption, a doubled ampersand stands for one literal ampersand rather than
        // marking a shortcut letter.
        QTest::newRow("links") << "links"
                               << "Programas de Segurança"
                               << Items {{"antivirus", "Anti-Virus"},
                                         {"hiijackthis", "HiijackThis"},
                                         {"adaware", "Ad-Aware 6"},
                                         {"spybot", "SpyBot Search && Destroy"}};
        QTest::newRow("form") << "formulario"
                              << "Formulário"
                              << Items {{"fieldprench", "Preencher"}, {"fgfg", "-"}, {"configfields", "Configurar"}};
        QTest::newRow("help") << "help"
                              << "Ajuda"
                              << Items {{"day", "Dia e Hora"},
                                        {"sit", "Visitar Site"},
                                        {"helpofombrano", "Ajuda do Ombrano"},
                                        {"checkupdates", "Verificar Updates"},
                                        {"about", "Acerca do Ombrano"}};
    }
    void menuBarIsCompleteAndInOrder()
    {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(Items, items);
        auto *found = m_frame->findChild<QMenu *>(menu);
        QVERIFY(found);
        QCOMPARE(found->title(), caption);
        QCOMPARE(itemsOf(found), items);
    }

    // Each entry on the bar is expected to carry its menu's object name, so this list checks the
    // order of the menus on the bar.
    void menuBarMenusInOrder()
    {
        QStringList menus;
        for (const QAction *action : m_frame->menuBar()->actions())
            menus << action->objectName();
        QCOMPARE(menus, QStringList({"file", "edit", "seeWhat", "favoritos", "tools", "formulario", "help"}));
    }

    void favouritesHoldThirtyOneHiddenHistoryItems()
    {
        const Items items = itemsOf(m_frame->findChild<QMenu *>("favoritos"));
        // Adicionar and a separator, the recent addresses, then a separator
        // and Histórico at the end.
        QCOMPARE(items.size(), 2 + 31 + 2);
        QCOMPARE(items[0], qMakePair(QString("addd"), QString("Adicionar")));
        QCOMPARE(items[1].second, QString("-"));
        QCOMPARE(items[2 + 31].second, QString("-"));
        QCOMPARE(items[2 + 31 + 1], qMakePair(QString("history"), QString("Histórico")));
        // Items 0 to 30 make up the 31 history items. Item 0 has no number in its caption; the
        // others carry theirs, so mnuURLHistory(5) reads URLHistory5.
        for (int i = 0; i <= 30; ++i) {
            auto *item = m_frame->findChild<QAction *>(QString("mnuURLHistory(%1)").arg(i));
            QVERIFY(item);
            QCOMPARE(item->text(), i == 0 ? QString("URLHistory") : QString("URLHistory%1").arg(i));
            QVERIFY(!item->isVisible());
        }
    }

    void popUpMenuOwnerHoldsBothMenus()
    {
        auto *owner = qobject_cast<Meneu *>(m_services->windows->get(WindowNames::Meneu));
        QVERIFY(owner);
        QCOMPARE(owner->windowTitle(), QString("Menu"));
        QCOMPARE(itemsOf(owner->findChild<QMenu *>("menu")),
                 (Items {{"new_page", "Nova página"}, {"about", "Acerca Ombrano"}, {"exit", "Fechar o Ombrano"}}));
        QCOMPARE(itemsOf(owner->findChild<QMenu *>("menu2")),
                 (Items {{"iehome", "Homepage do IE"}, {"ombranohomepage", "Homepage do Ombrano"}}));
    }

    void onlyARightClickOnTheEmptyAreaOpensTheMenu()
    {
        // Clicks go to the area's viewport, the widget under the empty space between child
        // windows.
        QWidget *area = m_frame->clientArea()->viewport();
        auto *popUp = m_services->windows->menu(WindowNames::Meneu, MenuNames::menu);
        // Left and middle clicks at the same point (5, 5) must leave the menu closed before the
        // right click is tried.
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(area, Qt::MiddleButton, {}, QPoint(5, 5));
        QVERIFY(!popUp->isVisible());
        QTest::mouseClick(area, Qt::RightButton, {}, QPoint(5, 5));
        // QTRY_VERIFY keeps processing events until the pop-up shows or the wait runs out.
        QTRY_VERIFY(popUp->isVisible());
        popUp->close();
        // The pop-up is closed again, and the right click must not have added a browser window.
        QCOMPARE(browserWindows(), 1);
    }

    // A right click on the menu bar, or on the notes side bar, opens no menu.
    void aRightClickOnTheMenuBarOpensNothing_data()
    {
        QTest::addColumn<bool>("notesShown");
        QTest::newRow("notes hidden") << false;
        QTest::newRow("notes shown") << true;
    }
    void aRightClickOnTheMenuBarOpensNothing()
    {
        QFETCH(bool, notesShown);
        // With notes shown, the side bar is present too, and the click on the bar must still open
        // nothing.
        if (notesShown)
            m_frame->item("seenotes")->trigger();
        QMenuBar *bar = m_frame->menuBar();
        // The point is 5 pixels from the bar's right end, halfway down its height.
        const QPoint onBar(bar->width() - 5, bar->height() / 2);
        // A context-menu event, as a right click produces, is sent straight to the bar.
        QContextMenuEvent click(QContextMenuEvent::Mouse, onBar, bar->mapToGlobal(onBar));
        QApplication::sendEvent(bar, &click);
        // Pending events are processed so that any menu the handler queued would already be open
        // when checked.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        // Besides the active pop-up, no menu that is a direct child of the frame may be visible.
        const QList<QMenu *> menus = m_frame->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
        QVERIFY(std::none_of(menus.cbegin(), menus.cend(), [](QMenu *menu) { return menu->isVisible(); }));
    }

    // A fixed window never has a maximise button; it keeps its minimise
    // button unless its design removes that too.
    void fixedWindowsKeepTheButtonsTheirDesignLeaves_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("minimise");
        // These windows keep their minimise button; the rows in the second loop have none.
        for (const char *name : {"Form2", "Form4", "Form7", "Form8", "Form9", "Form10", "ConfigForms", "Frmcookies",
                                 "frmupdate", "soucercode"})
            QTest::newRow(name) << name << true;
        for (const char *name : {"Form3", "Form5", "Form6", "diaehora", "optionhomepage"})
            QTest::newRow(name) << name << false;
    }
    void fixedWindowsKeepTheButtonsTheirDesignLeaves()
    {
        QFETCH(QString, window);
        QFETCH(bool, minimise);
        // A window placed inside the frame is wrapped in a QMdiSubWindow, whose flags hold the
        // title-bar buttons. A top-level window carries the flags itself.
        QWidget *w = m_services->windows->show(knownWindow(window));
        QVERIFY(w);
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        const Qt::WindowFlags flags = sub ? sub->windowFlags() : w->windowFlags();
        QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimise);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

    void everyNewWindowCommandAddsABrowserWindow()
    {
        frmBrowser *first = defaultBrowser();
        // Each left double click on the empty area adds one window. The Nova item and the pop-up's
        // new_page item add one more each, so 1 + 4 = 5.
        QTest::mouseDClick(m_frame->clientArea()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(browserWindows(), 2);
        QTest::mouseDClick(m_frame->clientArea()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(browserWindows(), 3);
        m_frame->item("newww")->trigger();
        QCOMPARE(browserWindows(), 4);
        m_services->windows->menu(WindowNames::Meneu, MenuNames::menu)->findChild<QAction *>("new_page")->trigger();
        QCOMPARE(browserWindows(), 5);
        // The default window stays the first one, and the new windows do not navigate it again.
        QCOMPARE(defaultBrowser(), first);
        QCOMPARE(control(first)->navigations(), QStringList({"http://casa.pt/"}));
        // Each further window opens at its design size with its page in
        // view, above the maximised first one.
        for (QMdiSubWindow *sub : m_frame->clientArea()->subWindowList()) {
            // Only the added windows are checked; the first one is skipped.
            auto *browser = qobject_cast<frmBrowser *>(sub->widget());
            if (browser == first)
                continue;
            QVERIFY(!sub->isMaximized());
            // Where the area is smaller than the window, its corner is in view.
            QVERIFY(m_frame->clientArea()->viewport()->rect().contains(sub->pos()));
            // 668 by 342 is the browser window's design size.
            QCOMPARE(browser->size(), QSize(668, 342));
            QVERIFY(browser->brwWebBrowser->isVisible());
            // The page control must be shown and take up more than 100 pixels of height, not
            // collapse inside the window.
            QVERIFY(browser->brwWebBrowser->height() > 100);
        }
    }

    void startUpNoticesGoToTheErrorList()
    {
        // A second, separate set of services and a second frame, so their error list is checked
        // apart from the fixture's.
        TestServices other;
        // A notice passed in at start is not listed straight away: the error list stays empty
        // until the browser reports a completed download.
        MDIForm1 *frame = startOmbrano(*other.services, {.notices = {"O registo de definições estava danificado"}});
        QVERIFY(other.errors.lines.isEmpty());
        auto *browser = frame->findChild<frmBrowser *>();
        // There are two completed downloads, yet the notice is listed once. It is passed on at the
        // first and not repeated at the second.
        emit browser->brwWebBrowser->DownloadComplete();
        emit browser->brwWebBrowser->DownloadComplete();
        QCOMPARE(other.errors.lines, QStringList({"O registo de definições estava danificado"}));
        // The fixture's own error list receives nothing from the other frame.
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void anAddressFromTheCommandLineOpensInTheDefaultBrowserWindow()
    {
        TestServices other;
        // A stored home page makes the default window go there first, before the command-line
        // address.
        other.settings->write("Zevadori Reduzud", "HomePage0", "Home Page", "http://casa.pt/");
        // An empty file with a non-ASCII name is created in the services' folder.
        const QString page = other.folder.filePath("página.html");
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString working = QDir::currentPath();
        // The argument is resolved with that folder as the current directory, so the bare file
        // name is found there. The working directory is restored straight after, before anything
        // can fail.
        QDir::setCurrent(other.folder.path());
        const QString argument = addressFromArgument("página.html");
        QDir::setCurrent(working);
        MDIForm1 *frame = startOmbrano(*other.services, {.address = argument});
        auto *browser = frame->findChild<frmBrowser *>();
        const QString address = QUrl::fromLocalFile(page).toString();
        // The local file opens as a file URL after the home page, and the address box shows it.
        QCOMPARE(control(browser)->navigations(), QStringList({"http://casa.pt/", address}));
        QCOMPARE(browser->cboAddress->currentText(), address);
        // An argument that names no existing file comes back unchanged.
        QCOMPARE(addressFromArgument("www.sapo.pt"), QString("www.sapo.pt"));
    }

    void usualKeysAreShownOnTheirItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Nova") << "newww" << QKeySequence("Ctrl+N");
        QTest::newRow("Imprimir página") << "print" << QKeySequence("Ctrl+P");
        QTest::newRow("Ver código fonte") << "source" << QKeySequence("Ctrl+U");
        QTest::newRow("Sair") << "exit" << QKeySequence("Ctrl+Q");
        QTest::newRow("Procurar na página...") << "find" << QKeySequence("Ctrl+F");
        QTest::newRow("Aumentar") << "zoomin" << QKeySequence("Ctrl++");
        QTest::newRow("Reduzir") << "zoomout" << QKeySequence("Ctrl+-");
        QTest::newRow("Tamanho normal") << "zoomreset" << QKeySequence("Ctrl+0");
    }
    void usualKeysAreShownOnTheirItems()
    {
        QFETCH(QString, item);
        QFETCH(QKeySequence, key);
        // Each item must carry its usual key combination.
        QCOMPARE(m_frame->item(item)->shortcut(), key);
    }

    // Closing a child, and going to the previous one, lead to the window
    // that was active before, not to its neighbour in creation order.
    void childWindowsFollowTheOrderTheyWereActiveIn()
    {
        // subs holds the default window at index 0 and the three registry-created windows at 1 to
        // 3, each taken from its QMdiSubWindow parent.
        QList<QMdiSubWindow *> subs {m_frame->clientArea()->subWindowList().first()};
        for (int i = 0; i < 3; ++i) {
            QWidget *window = m_services->windows->createInstance(WindowNames::frmBrowser);
            subs.append(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
        }
        QVERIFY(!subs.contains(nullptr));
        // Activating in the order 1, 3, 0, 2 leaves 2 active. Closing 2 must go back to 0, the one
        // active just before, not to a neighbour in creation order.
        for (int i : {1, 3, 0, 2})
            m_frame->clientArea()->setActiveSubWindow(subs[i]);
        QCOMPARE(m_frame->clientArea()->activeSubWindow(), subs[2]);
        subs[2]->close();
        QTRY_COMPARE(m_frame->clientArea()->activeSubWindow(), subs[0]);
        // Tracing the history: going back from 0 gives 3, which was active before 0, and going
        // back from 3 gives 0 again.
        m_frame->clientArea()->activatePreviousSubWindow();
        QCOMPARE(m_frame->clientArea()->activeSubWindow(), subs[3]);
        m_frame->clientArea()->activatePreviousSubWindow();
        QCOMPARE(m_frame->clientArea()->activeSubWindow(), subs[0]);
    }

    void ctrlNOpensABrowserWindow()
    {
        // Keys only reach the frame's shortcuts once the frame is the active window.
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        QTest::keyClick(m_frame, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(browserWindows(), 2);
    }

    void browserKeysDoWhatTheirImagesDo_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("call");
        QTest::newRow("F5") << QKeySequence("F5") << "Refresh";
        QTest::newRow("Ctrl+R") << QKeySequence("Ctrl+R") << "Refresh";
        QTest::newRow("Esc") << QKeySequence("Esc") << "Stop";
        QTest::newRow("Alt+Left") << QKeySequence("Alt+Left") << "GoBack";
        QTest::newRow("Alt+Right") << QKeySequence("Alt+Right") << "GoForward";
    }
    void browserKeysDoWhatTheirImagesDo()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, call);
        frmBrowser *browser = focusedBrowser();
        // The calls are cleared so that the only recorded call is the one made by the key.
        control(browser)->calls.clear();
        // The key is sent to whatever has focus, which is the quick-search box, so the key must
        // also work while the user is typing there.
        QTest::keySequence(QApplication::focusWidget(), key);
        QCOMPARE(control(browser)->calls, QStringList({call}));
    }

    void ctrlLTakesTheAddressAndCtrlWClosesTheWindow()
    {
        frmBrowser *browser = focusedBrowser();
        // Ctrl+L, pressed from the search box, must select the address box's whole text.
        browser->cboAddress->setEditText("http://casa.pt/");
        browser->Txtgoogle->setFocus();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+L"));
        QVERIFY(browser->cboAddress->lineEdit()->hasSelectedText());
        QCOMPARE(browser->cboAddress->lineEdit()->selectedText(), QString("http://casa.pt/"));
        QPointer<frmBrowser> closing(browser);
        // Focus goes back to the search box before Ctrl+W. The QPointer turns null once the window
        // is deleted.
        browser->Txtgoogle->setFocus();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+W"));
        QTRY_VERIFY(!closing);
    }

    void ctrlFFindsInThePage()
    {
        frmBrowser *browser = focusedBrowser();
        control(browser)->calls.clear();
        // Ctrl+F shows a find box named findBox inside the browser window.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+F"));
        auto *box = browser->findChild<QLineEdit *>("findBox");
        QVERIFY(box && box->isVisible());
        // Typing records a "Find fado" call along the way. Shift+Return searches backwards, so
        // "FindBack fado" is the last call.
        QTest::keyClicks(box, "fado");
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(control(browser)->calls.last(), QString("FindBack fado"));
        QVERIFY(control(browser)->calls.contains("Find fado"));
        // Escape hides the box and ends with SetFocus on the page. A Find with empty text is also
        // recorded.
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QCOMPARE(control(browser)->calls.last(), QString("SetFocus"));
        QVERIFY(control(browser)->calls.contains("Find "));
    }

    void onlyALeftDoubleClickOpensABrowserWindow()
    {
        // Right and middle double clicks must not add a browser window.
        QTest::mouseDClick(m_frame->clientArea()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseDClick(m_frame->clientArea()->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
        QCOMPARE(browserWindows(), 1);
    }

    void leavingWhileIdleEndsAtOnce_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("Sair") << "MDIForm1";
        QTest::newRow("Fechar o Ombrano") << "Meneu";
    }
    void leavingWhileIdleEndsAtOnce()
    {
        QFETCH(QString, owner);
        // With busy false, the control reports that no page is loading.
        control(defaultBrowser())->busy = false;
        // exitItem looks up the item named exit under either the frame or the Meneu window, so
        // both exit items are covered.
        exitItem(owner)->trigger();
        // Once the page has answered that it may close.
        QTRY_COMPARE(m_services->program.ended, 1);
        // Ending at once closes no window, so none runs its closing handler.
        QVERIFY(m_frame->isVisible());
        QVERIFY(defaultBrowser());
    }

    // Uses the same two rows: the frame's Sair and the pop-up's Fechar o Ombrano.
    void leavingWhileLoadingClosesTheFrameOnly_data() { leavingWhileIdleEndsAtOnce_data(); }
    void leavingWhileLoadingClosesTheFrameOnly()
    {
        QFETCH(QString, owner);
        // An unrelated top-level widget, deleted on close, shows that leaving closes only the
        // frame and what it holds, not every top-level window.
        auto *notes = new QWidget;
        notes->setAttribute(Qt::WA_DeleteOnClose);
        notes->show();
        QPointer<QWidget> topLevel = notes;
        QPointer<frmBrowser> browser = defaultBrowser();
        QPointer<MDIForm1> frame = m_frame;
        // While a page is loading, the program is not ended at once. The browser window and then
        // the frame are closed instead.
        control(browser)->busy = true;
        exitItem(owner)->trigger();
        QCOMPARE(m_services->program.ended, 0);
        QTRY_VERIFY(browser.isNull());
        QTRY_VERIFY(frame.isNull());
        QVERIFY(topLevel && topLevel->isVisible());
        // The widget is deleted by hand, because leaving did not close it.
        delete notes;
    }

    void visitSiteShowsTheLocalWelcomePage()
    {
        frmBrowser *browser = defaultBrowser();
        control(browser)->calls.clear();
        m_frame->item("sit")->trigger();
        // Visitar Site loads Welcome.htm from SysFiles in the program folder into the default
        // browser window.
        QCOMPARE(control(browser)->navigations(), QStringList({m_services->programFolder() + "/SysFiles/Welcome.htm"}));
    }

    void frameCommandsRecreateAClosedDefaultBrowserWindow()
    {
        QPointer<frmBrowser> closed = defaultBrowser();
        // The default window is closed through the registry. The next frame command must build a
        // new default window instead of failing.
        WindowRegistry::closeWindow(closed);
        QTRY_VERIFY(closed.isNull());
        m_frame->item("sit")->trigger();
        frmBrowser *again = defaultBrowser();
        QVERIFY(again);
        QCOMPARE(control(again)->navigations().last(), m_services->programFolder() + "/SysFiles/Welcome.htm");
        QVERIFY(again->isVisible());
    }

    void helpOpensTheHelpFileAndIgnoresFailure()
    {
        // The shell is set to report failure, yet the help item must show no message.
        m_services->shell.succeeds = false;
        m_frame->item("helpofombrano")->trigger();
        QCOMPARE(m_services->shell.opened,
                 QStringList({m_services->programFolder() + "/SysFiles/Ajuda do Ombrano.chm"}));
        QVERIFY(m_services->messages.shown.isEmpty());
    }

private:
    // The default browser window with the keyboard in its quick-search box,
    // in the active frame: where its keys apply.
    frmBrowser *focusedBrowser()
    {
        m_frame->activateWindow();
        // A failed activation only produces a warning, so the test goes on and fails on its own
        // checks if the keys never arrive.
        if (!QTest::qWaitForWindowActive(m_frame))
            qWarning("the frame did not become active");
        frmBrowser *browser = defaultBrowser();
        browser->Txtgoogle->setFocus();
        return browser;
    }
    // Counts browser windows anywhere under the frame, including those wrapped in subwindows.
    int browserWindows() const { return m_frame->findChildren<frmBrowser *>().size(); }
    QAction *exitItem(const QString &owner) const
    {
        // knownWindow maps the name to a registered window, and the exit item is found under that
        // window by its object name.
        return m_services->windows->get(knownWindow(owner))->findChild<QAction *>("exit");
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
