// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "registrynames.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QMdiSubWindow>
#include <QWidget>

// The window that owns a control: the nearest enclosing widget that is the
// default instance of some window of the program. Controls of a browser
// window shown inside the frame thus belong to it, not to the frame.
inline QWidget *ownerWindow(QWidget *control, const WindowRegistry &windows)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        const std::optional<WindowName> name = windowNamed(w->objectName());
        if (name && windows.find(*name) == w)
            return w;
    }
    return nullptr;
}

// The window's own control of that name, not one of a window inside it.
inline QWidget *windowControl(QWidget *window, const QString &name, const WindowRegistry &windows)
{
    for (QWidget *w : window->findChildren<QWidget *>(name)) {
        if (ownerWindow(w, windows) == window)
            return w;
    }
    return nullptr;
}

// Takes the focus with Tab as Tab itself decides: visible, enabled, a Tab
// focus policy, and no other widget standing in for it. The web control
// counts as a stop: the real one takes the focus through its page view,
// which the fake does not have.
inline bool isTabStop(QWidget *w, QWidget *window)
{
    // A child window's frame is no control of the window around it.
    if (!w->isVisibleTo(window) || !w->isEnabled() || qobject_cast<QMdiSubWindow *>(w))
        return false;
    if (qobject_cast<WebBrowser *>(w))
        return true;
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}
