// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class HistoryStore;
class frmBrowser;

// As the user types into the browser window's address box, the pages of the
// history whose address or title hold what is typed are offered under it
// (the most visited first, then the latest, at most ten), each as its title
// and address; choosing one goes there as Enter in the box would. The box's
// own list of recent addresses stays as it is.
void offerHistoryInAddressBox(frmBrowser &window, HistoryStore &history);
