// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "registrynames.h"
#include "windowregistry.h"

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
