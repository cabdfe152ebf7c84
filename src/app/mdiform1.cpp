// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mdiform1.h"

#include "failure.h"
#include "notessidebar.h"
#include "pageclosing.h"
#include "recentaddresses.h"
#include "services.h"
#include "soucercode.h"
#include "twips.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A caption's "&" is a plain character here, not a mnemonic mark.
QString plain(const QString &caption)
{
    return QString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

struct Separator {
    const char *name;
};

struct MenuEntry {
    const char *parent; // null: a menu of the menu bar
    const char *name;
    const char *caption; // "-" makes a separator
    bool isMenu = false;
    const ItemName *item = nullptr; // an item's name, null for a menu or a separator
    const char *key = nullptr; // the usual browser key, in portable text
    // Where the key works. A key the browser windows carry themselves, for
    // their own page, is only shown beside the item: live in the whole
    // frame it would make the windows' key ambiguous, and neither would act.
    Qt::ShortcutContext keyContext = Qt::WindowShortcut;

    // A menu of the menu bar.
    constexpr MenuEntry(MenuName menu, const char *caption) :
        parent(nullptr), name(menu.latin1()), caption(caption), isMenu(true)
    { }
    // A menu inside another.
    constexpr MenuEntry(MenuName parent, MenuName menu, const char *caption) :
        parent(parent.latin1()), name(menu.latin1()), caption(caption), isMenu(true)
    { }
    // An item, which runs the command of its name.
    constexpr MenuEntry(MenuName parent, const ItemName &item, const char *caption, const char *key = nullptr,
                        Qt::ShortcutContext keyContext = Qt::WindowShortcut) :
        parent(parent.latin1()),
        name(item.latin1()), caption(caption), item(&item), key(key), keyContext(keyContext)
    { }
    constexpr MenuEntry(MenuName parent, Separator separator) :
        parent(parent.latin1()), name(separator.name), caption("-")
    { }
};

// The menu bar, in order. The favourites menu's recent-address items follow
// its own entries, and the entries after them close it.
constexpr MenuEntry menuBarEntries[] = {
    {MenuNames::file, "Ficheiro"},
    {MenuNames::file, ItemNames::newww, "Nova", "Ctrl+N"},
    {MenuNames::file, ItemNames::open2, "Abrir"},
    {MenuNames::file, Separator {"seeesad"}},
    {MenuNames::file, ItemNames::setup, "Page Setup"},
    {MenuNames::file, ItemNames::savep, "Guardar Página"},
    {MenuNames::file, ItemNames::saveas, "Guardar Página Como..."},
    {MenuNames::file, ItemNames::print, "Imprimir página", "Ctrl+P"},
    {MenuNames::file, ItemNames::source, "Ver código fonte", "Ctrl+U"},
    {MenuNames::file, Separator {"sep"}},
    {MenuNames::file, ItemNames::props, "Propriedades"},
    {MenuNames::file, ItemNames::exit, "Sair", "Ctrl+Q"},
    {MenuNames::edit, "Editar"},
    {MenuNames::edit, ItemNames::cut, "Cortar"},
    {MenuNames::edit, ItemNames::copy, "Copiar"},
    {MenuNames::edit, ItemNames::colar, "Colar"},
    {MenuNames::edit, Separator {"anosep"}},
    {MenuNames::edit, ItemNames::selectall, "Seleccionar Tudo"},
    {MenuNames::edit, Separator {"findsep"}},
    {MenuNames::edit, ItemNames::find, "Procurar na página...", "Ctrl+F", Qt::WidgetShortcut},
    {MenuNames::seeWhat, "Ver"},
    {MenuNames::seeWhat, ItemNames::seenotes, "Notas"},
    {MenuNames::seeWhat, ItemNames::seetonalisbar, "Barra Tonalis"},
    {MenuNames::seeWhat, ItemNames::navenine, "Navegação a 90%"},
    {MenuNames::seeWhat, Separator {"zoomsep"}},
    {MenuNames::seeWhat, ItemNames::zoomin, "Aumentar", "Ctrl++", Qt::WidgetShortcut},
    {MenuNames::seeWhat, ItemNames::zoomout, "Reduzir", "Ctrl+-", Qt::WidgetShortcut},
    {MenuNames::seeWhat, ItemNames::zoomreset, "Tamanho normal", "Ctrl+0", Qt::WidgetShortcut},
    {MenuNames::favoritos, "Favoritos"},
    {MenuNames::favoritos, ItemNames::addd, "Adicionar"},
    {MenuNames::favoritos, Separator {"seeee"}},
    {MenuNames::tools, "Ferramentas"},
    {MenuNames::tools, ItemNames::player, "Tonalis"},
    {MenuNames::tools, ItemNames::notes, "Tomar Notas"},
    {MenuNames::tools, ItemNames::cookies, "Eliminar Cookies"},
    {MenuNames::tools, ItemNames::bloq, "Bloquear Pop-Ups"},
    {MenuNames::tools, ItemNames::encrypt, "Guardar Passwords"},
    {MenuNames::tools, MenuNames::links, "Programas de Segurança"},
    {MenuNames::links, ItemNames::antivirus, "Anti-Virus"},
    {MenuNames::links, ItemNames::hiijackthis, "HiijackThis"},
    {MenuNames::links, ItemNames::adaware, "Ad-Aware 6"},
    {MenuNames::links, ItemNames::spybot, "SpyBot Search & Destroy"},
    {MenuNames::tools, Separator {"seee"}},
    {MenuNames::tools, ItemNames::optionbrow, "Opção de Homepage"},
    {MenuNames::formulario, "Formulário"},
    {MenuNames::formulario, ItemNames::fieldprench, "Preencher"},
    {MenuNames::formulario, Separator {"fgfg"}},
    {MenuNames::formulario, ItemNames::configfields, "Configurar"},
    {MenuNames::help, "Ajuda"},
    {MenuNames::help, ItemNames::day, "Dia e Hora"},
    {MenuNames::help, ItemNames::sit, "Visitar Site"},
    {MenuNames::help, ItemNames::helpofombrano, "Ajuda do Ombrano"},
    {MenuNames::help, ItemNames::checkupdates, "Verificar Updates"},
    {MenuNames::help, ItemNames::about, "Acerca do Ombrano"},
};

// The end of the favourites menu, after its recent addresses.
constexpr MenuEntry afterRecentAddresses[] = {
    {MenuNames::favoritos, Separator {"sephistory"}},
    {MenuNames::favoritos, ItemNames::history, "Histórico", "Ctrl+H"},
};

} // namespace

MDIForm1::MDIForm1(Services &services, QWidget *parent) :
    QMainWindow(parent), m_services(services), m_area(new QMdiArea(this)), m_bottomBars(nullptr)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Ombrano Explorer"));
    // The main window's own menu lists its dock bars; the notes side bar
    // cannot be closed or moved, so a right click on the menu bar would open
    // an empty menu. The frame has no menu of its own there.
    setContextMenuPolicy(Qt::NoContextMenu);
    m_area->setObjectName(QStringLiteral("clientArea"));
    m_area->setBackground(Qt::white);
    // A maximised browser window must not maximise every tool window shown
    // after it.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // When a child window closes, the one active before it becomes active
    // again, as on the desktop the program was made for.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_area->viewport()->installEventFilter(this);
    setCentralWidget(makeCentre());
    resize(twips::size(7755, 5040));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    services.windows.setFrameArea(m_area, m_bottomBars);
    createMenus();
    connect(m_area, &QMdiArea::subWindowActivated, this, &MDIForm1::showActiveChildMenus);
}

MDIForm1::~MDIForm1()
{
    // The area's child windows go after this part of the frame; their last
    // activations must not reach it.
    disconnect(m_area, nullptr, this, nullptr);
}

// The child windows' area, with the place for docked bars below it.
QWidget *MDIForm1::makeCentre()
{
    auto *centre = new QWidget(this);
    auto *column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_area, 1);
    m_bottomBars = new QWidget(centre);
    m_bottomBars->setObjectName(QStringLiteral("bottomBars"));
    auto *bars = new QVBoxLayout(m_bottomBars);
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(0);
    column->addWidget(m_bottomBars);
    return centre;
}

QMenu *MDIForm1::addMenu(QMenu *parent, const QString &name, const QString &caption)
{
    QMenu *menu = parent ? parent->addMenu(plain(caption)) : menuBar()->addMenu(plain(caption));
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    m_menus.insert(name, menu);
    m_items.insert(name, menu->menuAction());
    return menu;
}

QAction *MDIForm1::addItem(QMenu *menu, ItemName item, const QString &caption)
{
    QAction *action = m_services.windows.addCommandItem(menu, item, plain(caption));
    m_items.insert(action->objectName(), action);
    return action;
}

QAction *MDIForm1::addSeparator(QMenu *menu, const QString &name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(name);
    m_items.insert(name, separator);
    return separator;
}

void MDIForm1::createMenus()
{
    const auto add = [this](const MenuEntry &entry) {
        QMenu *parent = entry.parent ? m_menus.value(QString::fromLatin1(entry.parent)) : nullptr;
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = QString::fromUtf8(entry.caption);
        if (entry.isMenu)
            addMenu(parent, name, caption);
        else if (!entry.item)
            addSeparator(parent, name);
        else if (QAction *item = addItem(parent, *entry.item, caption); entry.key) {
            item->setShortcut(QKeySequence(QString::fromLatin1(entry.key), QKeySequence::PortableText));
            item->setShortcutContext(entry.keyContext);
        }
    };
    for (const MenuEntry &entry : menuBarEntries)
        add(entry);
    addRecentAddressItems(m_menus.value(MenuNames::favoritos.toString()));
    for (const MenuEntry &entry : afterRecentAddresses)
        add(entry);
    m_ownMenus = menuBar()->actions();
}

// The items mnuURLHistory(0) to mnuURLHistory(30), hidden until addresses
// are stored; each opens its address in the default browser window.
void MDIForm1::addRecentAddressItems(QMenu *favourites)
{
    for (int i = 0; i <= 30; ++i) {
        const QString caption = i == 0 ? QStringLiteral("URLHistory") : QStringLiteral("URLHistory%1").arg(i);
        QAction *history = favourites->addAction(caption);
        history->setObjectName(QStringLiteral("mnuURLHistory(%1)").arg(i));
        history->setVisible(false);
        m_items.insert(history->objectName(), history);
        mnuURLHistory.append(history);
        connect(history, &QAction::triggered, this,
                [this, history] { openRecentAddress(m_services, history->data().toString()); });
    }
}

void MDIForm1::load()
{
    resumeNext({
        [this] { LoadRecentURLs(); },
        [this] { m_services.windows.show(WindowNames::frmBrowser); },
        // The play bar, which restores whether it was hidden.
        [this] { m_services.windows.get(WindowNames::Picture1); },
    });
    showMaximized();
}

NotesSideBar *MDIForm1::notesSideBar()
{
    if (!m_notes) {
        m_notes = new NotesSideBar(m_services, this);
        m_notes->hide();
        addDockWidget(Qt::RightDockWidgetArea, m_notes);
    }
    return m_notes;
}

void MDIForm1::toggleNotes()
{
    NotesSideBar *notes = notesSideBar();
    notes->setVisible(notes->isHidden());
}

void MDIForm1::chk()
{
    m_services.windows.runCommand(ItemNames::chk);
}

void MDIForm1::WriteRecentURLs(const QString &address)
{
    storeRecentAddress(m_services.settings, address);
}

void MDIForm1::LoadRecentURLs()
{
    const QStringList addresses = storedRecentAddresses(m_services.settings);
    for (qsizetype i = 0; i < addresses.size() && i < mnuURLHistory.size(); ++i) {
        QAction *history = mnuURLHistory.at(i);
        history->setText(plain(addresses.at(i)));
        history->setData(addresses.at(i));
        history->setVisible(true);
    }
}

// A child window with menus of its own (the source viewer) shows them in the
// menu bar in place of the frame's while it is the current child window.
void MDIForm1::showActiveChildMenus()
{
    // The current child, not the signal's: a frame that loses the focus to
    // another window keeps its current child and so its menus.
    const QMdiSubWindow *current = m_area->currentSubWindow();
    const auto *viewer = current ? qobject_cast<const soucercode *>(current->widget()) : nullptr;
    const QList<QMenu *> childMenus = viewer ? viewer->menus() : QList<QMenu *>();
    for (const QPointer<QAction> &borrowed : std::as_const(m_childMenus)) {
        if (borrowed)
            menuBar()->removeAction(borrowed);
    }
    m_childMenus.clear();
    for (QMenu *menu : childMenus) {
        menuBar()->addAction(menu->menuAction());
        m_childMenus.append(menu->menuAction());
    }
    for (QAction *own : std::as_const(m_ownMenus))
        own->setVisible(childMenus.isEmpty());
}

bool MDIForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_services.windows.runCommand(ItemNames::newww);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            const QPoint where = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            if (QMenu *popUp = m_services.windows.menu(WindowNames::Meneu, MenuNames::menu))
                popUp->popup(where);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    // The pages inside the frame are asked first, in turn; the frame closes
    // once all have let go, and stays as it is if one is kept.
    QList<WebBrowser *> pages = m_services.openBrowsers.list();
    pages.removeIf([this](const WebBrowser *page) { return !isAncestorOf(page); });
    if (!allPagesAgreed(pages)) {
        event->ignore();
        QPointer<MDIForm1> frame = this;
        askPagesInTurn(pages, m_services.openBrowsers, [frame] {
            if (frame)
                frame->close();
        });
        return;
    }
    // Each child window runs its own closing handler first.
    m_area->closeAllSubWindows();
    event->accept();
}
