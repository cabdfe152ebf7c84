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

struct MenuEntry {
    const char *parent; // null: a menu of the menu bar
    const char *name;
    const char *caption; // "-" makes a separator
    bool isMenu = false;
    const char *key = nullptr; // the usual browser key, in portable text
    // Where the key works. A key the browser windows carry themselves, for
    // their own page, is only shown beside the item: live in the whole
    // frame it would make the windows' key ambiguous, and neither would act.
    Qt::ShortcutContext keyContext = Qt::WindowShortcut;
};

// The menu bar, in order. The favourites menu's recent-address items follow
// its own entries, and the entries after them close it.
constexpr MenuEntry menuBarEntries[] = {
    {nullptr, "file", "Ficheiro", true},
    {"file", "newww", "Nova", false, "Ctrl+N"},
    {"file", "open2", "Abrir"},
    {"file", "seeesad", "-"},
    {"file", "setup", "Page Setup"},
    {"file", "savep", "Guardar Página"},
    {"file", "saveas", "Guardar Página Como..."},
    {"file", "print", "Imprimir página", false, "Ctrl+P"},
    {"file", "source", "Ver código fonte", false, "Ctrl+U"},
    {"file", "sep", "-"},
    {"file", "props", "Propriedades"},
    {"file", "exit", "Sair", false, "Ctrl+Q"},
    {nullptr, "edit", "Editar", true},
    {"edit", "cut", "Cortar"},
    {"edit", "copy", "Copiar"},
    {"edit", "colar", "Colar"},
    {"edit", "anosep", "-"},
    {"edit", "selectall", "Seleccionar Tudo"},
    {"edit", "findsep", "-"},
    {"edit", "find", "Procurar na página...", false, "Ctrl+F", Qt::WidgetShortcut},
    {nullptr, "seeWhat", "Ver", true},
    {"seeWhat", "seenotes", "Notas"},
    {"seeWhat", "seetonalisbar", "Barra Tonalis"},
    {"seeWhat", "navenine", "Navegação a 90%"},
    {"seeWhat", "zoomsep", "-"},
    {"seeWhat", "zoomin", "Aumentar", false, "Ctrl++", Qt::WidgetShortcut},
    {"seeWhat", "zoomout", "Reduzir", false, "Ctrl+-", Qt::WidgetShortcut},
    {"seeWhat", "zoomreset", "Tamanho normal", false, "Ctrl+0", Qt::WidgetShortcut},
    {nullptr, "favoritos", "Favoritos", true},
    {"favoritos", "addd", "Adicionar"},
    {"favoritos", "seeee", "-"},
    {nullptr, "tools", "Ferramentas", true},
    {"tools", "player", "Tonalis"},
    {"tools", "notes", "Tomar Notas"},
    {"tools", "cookies", "Eliminar Cookies"},
    {"tools", "bloq", "Bloquear Pop-Ups"},
    {"tools", "encrypt", "Guardar Passwords"},
    {"tools", "links", "Programas de Segurança", true},
    {"links", "antivirus", "Anti-Virus"},
    {"links", "hiijackthis", "HiijackThis"},
    {"links", "adaware", "Ad-Aware 6"},
    {"links", "spybot", "SpyBot Search & Destroy"},
    {"tools", "seee", "-"},
    {"tools", "optionbrow", "Opção de Homepage"},
    {nullptr, "formulario", "Formulário", true},
    {"formulario", "fieldprench", "Preencher"},
    {"formulario", "fgfg", "-"},
    {"formulario", "configfields", "Configurar"},
    {nullptr, "help", "Ajuda", true},
    {"help", "day", "Dia e Hora"},
    {"help", "sit", "Visitar Site"},
    {"help", "helpofombrano", "Ajuda do Ombrano"},
    {"help", "checkupdates", "Verificar Updates"},
    {"help", "about", "Acerca do Ombrano"},
};

// The end of the favourites menu, after its recent addresses.
constexpr MenuEntry afterRecentAddresses[] = {
    {"favoritos", "sephistory", "-"},
    {"favoritos", "history", "Histórico", false, "Ctrl+H"},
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

    Picture2 = new NotesSideBar(services, this);
    addDockWidget(Qt::RightDockWidgetArea, Picture2);
    Picture2->hide();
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

QAction *MDIForm1::addItem(QMenu *menu, const QString &name, const QString &caption)
{
    if (caption == QLatin1String("-")) {
        QAction *separator = menu->addSeparator();
        separator->setObjectName(name);
        m_items.insert(name, separator);
        return separator;
    }
    QAction *action = menu->addAction(plain(caption));
    action->setObjectName(name);
    m_items.insert(name, action);
    WindowRegistry &windows = m_services.windows;
    connect(action, &QAction::triggered, this, [&windows, name] { windows.runCommand(name); });
    return action;
}

void MDIForm1::createMenus()
{
    const auto add = [this](const MenuEntry &entry) {
        QMenu *parent = entry.parent ? m_menus.value(QString::fromLatin1(entry.parent)) : nullptr;
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = QString::fromUtf8(entry.caption);
        if (entry.isMenu)
            addMenu(parent, name, caption);
        else if (QAction *item = addItem(parent, name, caption); entry.key) {
            item->setShortcut(QKeySequence(QString::fromLatin1(entry.key), QKeySequence::PortableText));
            item->setShortcutContext(entry.keyContext);
        }
    };
    for (const MenuEntry &entry : menuBarEntries)
        add(entry);
    addRecentAddressItems(m_menus.value(QStringLiteral("favoritos")));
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
        [this] { m_services.windows.show(QStringLiteral("frmBrowser")); },
        // The play bar, which restores whether it was hidden.
        [this] { m_services.windows.get(QStringLiteral("Picture1")); },
    });
    showMaximized();
}

void MDIForm1::toggleNotes()
{
    Picture2->setVisible(Picture2->isHidden());
}

void MDIForm1::chk()
{
    m_services.windows.runCommand(QStringLiteral("chk"));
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
            m_services.windows.runCommand(QStringLiteral("newww"));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            const QPoint where = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            if (QMenu *popUp = m_services.windows.menu(QStringLiteral("Meneu"), QStringLiteral("menu")))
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
