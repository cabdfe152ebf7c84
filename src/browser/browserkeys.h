// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <initializer_list>

class QObject;
class QWidget;
class WebBrowser;
class WindowRegistry;
class frmBrowser;

// Each key (portable text, "Ctrl+F") runs the action while the focus is in
// the window or one of its children; the action runs only while context
// lives.
void onWindowKeys(QWidget &window, std::initializer_list<const char *> keys, QObject *context,
                  const std::function<void()> &action);

// The usual browser keys on a browser window, each doing what its image or
// box does: Ctrl+L the address box, F5 and Ctrl+R reload, Esc stop,
// Alt+Left and Alt+Right back and forward, Ctrl+F and F3 find in the page
// (see findbar.h). Ctrl+W (and Ctrl+F4) closes the window through its
// frame's own close item.
void addBrowserKeys(frmBrowser &window);

// The zoom keys on a window holding a page: Ctrl and + (or =) one step up,
// Ctrl and - one step down, Ctrl and 0 back to 100 %.
void addZoomKeys(QWidget &window, WebBrowser &control);

// Ctrl+H shows the history window. Inside the frame the key is its menu
// item's; the browser window carries it itself only while it is a window of
// its own.
void addHistoryKey(frmBrowser &window, WindowRegistry &windows);
