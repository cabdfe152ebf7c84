// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The browser window's list of visited addresses.
namespace addresslist {

// Puts the address at the top of the list once a navigation completes: the
// first entry equal to it (compared exactly) leaves its place, and the
// address goes in front. Returns the index that entry had, or -1 when the
// address was not in the list, so a box showing the list can make the same
// two changes.
qsizetype moveToTop(QStringList &addresses, const QString &address);

} // namespace addresslist
