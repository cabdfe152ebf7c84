// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// How typed words are matched against text the user has seen (a page's title
// and address): without regard to letter case or accents, so that
// "coracao" finds "Coração". Every store that answers a search folds its
// text with these, so that all of them agree on what matches.
namespace searchtext {

// The text in lower case with its accents and other combining marks taken
// off ("Ação" gives "acao"; "ß" gives "ss").
QString fold(const QString &text);

// The folded words of what the user typed, split at white space; empty
// when nothing but spaces was typed.
QStringList words(const QString &typed);

// Every one of the folded words appears somewhere in the folded text.
bool containsAll(const QString &foldedText, const QStringList &words);

} // namespace searchtext
