// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowregistry.h"

#include "designwindow.h"
#include "failure.h"
#include "logging.h"
#include "questionloop.h"
#include "toolwindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// Child windows cascade down from the area's top left corner, one title bar
// further each, and start again at the corner where the next one would
// reach past the area's edge; a window is never placed out of sight.
QPoint cascadePosition(const QMdiArea *area, const QMdiSubWindow *sub)
{
    const int step = qMax(sub->contentsMargins().top(), 1);
    const QSize room = area->viewport()->size() - sub->size();
    const int others = int(area->subWindowList().size()) - 1;
    const int fitting = qMax(1, qMin(room.width(), room.height()) / step + 1);
    const int place = room.width() < 0 || room.height() < 0 ? 0 : others % fitting;
    return QPoint(place * step, place * step);
}

} // namespace

WindowRegistry::WindowRegistry(QObject *parent) : QObject(parent)
{ }

WindowRegistry::~WindowRegistry()
{
    // Top-level windows have no parent to delete them; hidden ones (the menu
    // owner, windows only used for their controls) would otherwise leak.
    for (const QPointer<QWidget> &window : std::as_const(m_unparented))
        delete window.data();
}

void WindowRegistry::define(WindowName name, Placement placement, Factory factory, Border border)
{
    m_definitions.insert(name.toString(), {placement, std::move(factory), border});
}

bool WindowRegistry::isDefined(WindowName name) const
{
    return m_definitions.contains(name.toString());
}

namespace {

template<class Hash> QStringList sortedKeys(const Hash &hash)
{
    QStringList keys = hash.keys();
    keys.sort();
    return keys;
}

} // namespace

QStringList WindowRegistry::windowNames() const
{
    return sortedKeys(m_definitions);
}

QStringList WindowRegistry::commandNames() const
{
    return sortedKeys(m_commands);
}

QStringList WindowRegistry::controlCommandNames() const
{
    return sortedKeys(m_controlCommands);
}

void WindowRegistry::defineCommand(ItemName item, Command command)
{
    m_commands.insert(item.toString(), std::move(command));
}

void WindowRegistry::defineShowCommand(ItemName item, WindowName window)
{
    defineCommand(item, [this, window] { show(window); });
}

bool WindowRegistry::hasCommand(ItemName item) const
{
    return m_commands.contains(item.toString());
}

void WindowRegistry::runCommand(ItemName item)
{
    const auto command = m_commands.constFind(item.toString());
    if (command == m_commands.cend()) {
        qCWarning(lcOmbrano) << "no command is defined for the item" << item.latin1();
        return;
    }
    // A copy: the command may close the window whose item ran it.
    const Command step = *command;
    tryStep(step);
}

QAction *WindowRegistry::addCommandItem(QMenu *menu, ItemName item, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(item.toString());
    connect(action, &QAction::triggered, menu, [this, item] { runCommand(item); });
    return action;
}

void WindowRegistry::defineControlCommand(ItemName item, ControlCommand command)
{
    m_controlCommands.insert(item.toString(), std::move(command));
}

void WindowRegistry::runCommand(ItemName item, WebBrowser &control)
{
    const auto command = m_controlCommands.constFind(item.toString());
    if (command == m_controlCommands.cend()) {
        qCWarning(lcOmbrano) << "no command for a web control is defined for the item" << item.latin1();
        return;
    }
    const ControlCommand step = *command;
    tryStep([&step, &control] { step(control); });
}

void WindowRegistry::setFrameArea(QMdiArea *area, QWidget *bottom)
{
    m_frameArea = area;
    m_frameBottom = bottom;
}

QWidget *WindowRegistry::find(WindowName name) const
{
    return m_defaults.value(name.toString()).data();
}

QWidget *WindowRegistry::get(WindowName name)
{
    if (QWidget *existing = find(name))
        return existing;
    return create(name, true);
}

QWidget *WindowRegistry::show(WindowName name)
{
    QWidget *window = get(name);
    if (window)
        bringToFront(window);
    return window;
}

QWidget *WindowRegistry::createInstance(WindowName name)
{
    QWidget *window = create(name, false);
    if (window)
        bringToFront(window);
    return window;
}

QWidget *WindowRegistry::create(WindowName name, bool asDefault)
{
    const auto definition = m_definitions.constFind(name.toString());
    if (definition == m_definitions.cend()) {
        qCWarning(lcOmbrano) << "no window is defined as" << name.latin1();
        return nullptr;
    }
    QWidget *window = definition->factory();
    if (!window)
        return nullptr;
    place(window, *definition);
    // Known before its Load runs, so that the Load (or anything it calls)
    // finds this window instead of making another.
    if (asDefault)
        m_defaults.insert(name.toString(), window);
    emit windowCreated(name.toString(), window);
    if (auto *loadable = dynamic_cast<DesignWindow *>(window))
        loadable->load();
    return window;
}

void WindowRegistry::place(QWidget *window, const Definition &definition)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (definition.placement == Placement::FrameBottom && m_frameBottom) {
        if (auto *bars = qobject_cast<QBoxLayout *>(m_frameBottom->layout())) {
            bars->addWidget(window);
            return;
        }
    }
    if (definition.placement == Placement::FrameChild && m_frameArea) {
        const QSize designed = window->size();
        const bool sized = window->testAttribute(Qt::WA_Resized);
        QMdiSubWindow *sub = m_frameArea->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
        // The area sizes a child window by its contents' size hint, which a
        // window placing its controls by hand does not have: without this
        // it opens as a bare title bar.
        if (sized)
            sub->resize(designed.grownBy(sub->contentsMargins()));
        sub->move(cascadePosition(m_frameArea, sub));
    } else if (!window->parent()) {
        m_unparented.append(window);
    }
    if (definition.border != Border::Sizable)
        toolwindow::fixedSingleBorder(window, definition.border == Border::FixedNoMaximise);
}

void WindowRegistry::bringToFront(QWidget *window)
{
    if (!window)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (window->isHidden())
            window->show();
        sub->show();
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowRegistry::closeWindow(QWidget *window)
{
    if (!window)
        return;
    // A page of the window may be waiting on a question inside a call of
    // the engine: the question is refused and the window closes once its
    // loop has returned, so that the engine's call never returns into a
    // page that was freed under it.
    QuestionLoop::endWithin(window);
    QuestionLoop::whenNoneOpen(window, [window] {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
            sub->close();
        else
            window->close();
    });
}

void WindowRegistry::hideWindow(QWidget *window)
{
    if (!window)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->hide();
    else
        window->hide();
}

QMenu *WindowRegistry::menu(WindowName ownerWindow, MenuName menuName)
{
    QWidget *owner = get(ownerWindow);
    return owner ? owner->findChild<QMenu *>(menuName.toString()) : nullptr;
}

void WindowRegistry::popUpMenu(WindowName ownerWindow, MenuName menuName)
{
    if (QMenu *popUp = menu(ownerWindow, menuName))
        popUp->popup(QCursor::pos());
}

void WindowRegistry::setDefaultControl(ControlLookup lookup)
{
    m_defaultControl = std::move(lookup);
}

WebBrowser &WindowRegistry::defaultControl()
{
    if (!m_defaultControl)
        throw Failure(noBrowserWindow());
    return m_defaultControl();
}

QString WindowRegistry::noBrowserWindow()
{
    return QStringLiteral("A janela de navegação não está disponível");
}
