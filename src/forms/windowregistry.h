// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "names.h"

#include <QHash>
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QBoxLayout;
class QMenu;
class WebBrowser;

// Gives every window its life. A window name stands for its default
// instance: created on first use (its Load runs first), shown without
// blocking, brought to the front when already shown, and kept until it is
// closed, after which the next use creates it again. Windows with several
// instances (browser windows) get further ones from createInstance.
//
// Windows of different subsystems reach each other only through here, by
// name, so that no subsystem depends on another's classes. The same goes for
// menu commands: each subsystem registers the items it carries out under
// the item's name, and the menus run them by that name. The names are the
// ones declared in names.h, so a misspelt one does not build.
class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    // FrameBottom: a bar docked along the bottom of the frame, below its
    // child windows, for the frame's whole life.
    enum class Placement { FrameChild, TopLevel, Hidden, FrameBottom };
    // A fixed border keeps the size the window was made with; its title bar
    // has a close box and the buttons the window's design leaves it.
    // FixedNoMaximise: the design removes only the maximise button, so the
    // minimise button stays. FixedNoMinimiseOrMaximise: it removes both.
    enum class Border { Sizable, FixedNoMaximise, FixedNoMinimiseOrMaximise };
    using Factory = std::function<QWidget *()>;
    using Command = std::function<void()>;

    explicit WindowRegistry(QObject *parent = nullptr);
    ~WindowRegistry() override;

    void define(WindowName name, Placement placement, Factory factory, Border border = Border::Sizable);
    bool isDefined(WindowName name) const;
    // The names of every window defined, sorted.
    QStringList windowNames() const;

    // What a menu item does, registered under the item's name. Items of
    // different menus with the same name do the same thing.
    void defineCommand(ItemName item, Command command);
    // The most common command: the item shows a window (made if need be).
    void defineShowCommand(ItemName item, WindowName window);
    bool hasCommand(ItemName item) const;
    // The items that have a command, sorted.
    QStringList commandNames() const;
    // A command that acts on a given web control (the page a context menu
    // was opened on), registered under the item's name beside the plain
    // command of the same item, which acts on the default browser window.
    using ControlCommand = std::function<void(WebBrowser &)>;
    void defineControlCommand(ItemName item, ControlCommand command);
    // The items that have a command for a given web control, sorted.
    QStringList controlCommandNames() const;
    // Runs the item's command; a failure that reaches here is swallowed and
    // logged, as for any handler the window system calls. An item without a
    // command does nothing and is logged.
    void runCommand(ItemName item);
    // Runs the item's command for that control, as runCommand does.
    void runCommand(ItemName item, WebBrowser &control);
    // A new item at the end of the menu, named after the item, whose choice
    // runs the item's command.
    QAction *addCommandItem(QMenu *menu, ItemName item, const QString &caption);

    // The child windows go into this area, the frame's bottom bars into the
    // box layout of that widget; the frame sets both when it is made.
    void setFrameArea(QMdiArea *area, QWidget *bottom = nullptr);
    QMdiArea *frameArea() const { return m_frameArea; }

    // The default instance, created (and loaded) if needed, but not shown.
    // Null for a name no window is defined for.
    QWidget *get(WindowName name);
    template<class T> T *get(WindowName name) { return qobject_cast<T *>(get(name)); }

    // The default instance if it exists, without creating it.
    QWidget *find(WindowName name) const;

    // Creates if needed, shows and brings to the front.
    QWidget *show(WindowName name);

    // A further instance, created, loaded and shown.
    QWidget *createInstance(WindowName name);

    // Shows a window in its place and brings it to the front.
    static void bringToFront(QWidget *window);

    // Closes a window as its close box would. While a page inside it waits
    // on a question that runs its own event loop (QuestionLoop), the
    // question is refused and the window closes once no such loop is open.
    static void closeWindow(QWidget *window);

    // Hides a window, with its frame inside the main frame; it stays loaded.
    static void hideWindow(QWidget *window);

    // The web control of the default browser window, made (and loaded) if
    // need be: what other subsystems' commands act on. The browser windows
    // say how to reach it. Throws Failure when it cannot be had.
    using ControlLookup = std::function<WebBrowser &()>;
    void setDefaultControl(ControlLookup lookup);
    WebBrowser &defaultControl();
    // What a command says when there is no default browser window to act on.
    static QString noBrowserWindow();

    // A pop-up menu of some window, found by its name, opened at the mouse.
    void popUpMenu(WindowName ownerWindow, MenuName menuName);
    QMenu *menu(WindowName ownerWindow, MenuName menuName);

signals:
    void windowCreated(const QString &name, QWidget *window);

private:
    struct Definition {
        Placement placement;
        Factory factory;
        Border border;
    };

    QWidget *create(WindowName name, bool asDefault);
    void place(QWidget *window, const Definition &definition);

    QHash<QString, Definition> m_definitions;
    QHash<QString, Command> m_commands;
    QHash<QString, ControlCommand> m_controlCommands;
    // The widget whose box layout holds the frame's bottom bars.
    QPointer<QWidget> m_frameBottom;
    QHash<QString, QPointer<QWidget>> m_defaults;
    QList<QPointer<QWidget>> m_unparented;
    QPointer<QMdiArea> m_frameArea;
    ControlLookup m_defaultControl;
};
