// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class WindowRegistry;
class frmBrowser;
struct Services;

// The default browser window, the one every command of another window acts
// on; made again (and loaded) if it was closed. Throws Failure when it
// cannot be had.
frmBrowser &defaultBrowser(WindowRegistry &windows);

// The default browser window only if it exists now; null otherwise.
frmBrowser *existingDefaultBrowser(const WindowRegistry &windows);

// Types the address into the default browser window's address box and goes
// there, as Enter in the box would. Throws Failure when the window cannot
// be had.
void openInDefaultBrowser(WindowRegistry &windows, const QString &address);

// A further browser window, as "Nova" makes, going to the address as if it
// had been typed into its address box. Throws Failure when none can be made.
void openInNewBrowserWindow(WindowRegistry &windows, const QString &address);

// Moves browsing into the secondary window on the default browser window's
// address and hides the frame; the secondary window brings it back.
void browseInSecondaryWindow(Services &services);

// Tells the window registry how to make the browser windows and the home
// page and connection windows, and registers the frame items they carry out.
void defineBrowserWindows(Services &services);
