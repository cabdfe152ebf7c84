// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QObject;

// The spelling entries of a field's context menu, in plain widgets: the
// corrections of the misspelled word under the mouse and the switch that
// turns checking off and on for the session. Each entry runs its reaction
// while the context object lives; a failure in it is logged and goes no
// further.
namespace spellingentries {

// How many corrections the menu offers at most.
constexpr int mostSuggestions = 5;

// One entry "spellingSuggestion(i)" for each of the first suggestions, in
// their order, which hands its word to replace; a disabled
// "noSpellingSuggestions" when there is none.
void addSuggestions(QMenu &menu, const QStringList &suggestions, QObject *context,
                    std::function<void(const QString &)> replace);

// The checkable entry "checkSpelling", checked while checking is on;
// choosing it hands the other state to turn.
QAction *addSwitch(QMenu &menu, bool checking, QObject *context, std::function<void(bool)> turn);

} // namespace spellingentries
