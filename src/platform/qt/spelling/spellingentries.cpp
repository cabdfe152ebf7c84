// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spellingentries.h"

#include "failure.h"

#include <QAction>
#include <QMenu>

namespace spellingentries {

void addSuggestions(QMenu &menu, const QStringList &suggestions, QObject *context,
                    std::function<void(const QString &)> replace)
{
    if (suggestions.isEmpty()) {
        QAction *none = menu.addAction(QStringLiteral("Sem sugestões"));
        none->setObjectName(QStringLiteral("noSpellingSuggestions"));
        none->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < suggestions.size() && i < mostSuggestions; ++i) {
        const QString word = suggestions[i];
        // A "&" would mark the next letter as the entry's shortcut.
        QAction *action = menu.addAction(QString(word).replace(QLatin1Char('&'), QLatin1String("&&")));
        action->setObjectName(QStringLiteral("spellingSuggestion(%1)").arg(i));
        QObject::connect(action, &QAction::triggered, context, [replace, word] { tryStep([&] { replace(word); }); });
    }
}

QAction *addSwitch(QMenu &menu, bool checking, QObject *context, std::function<void(bool)> turn)
{
    QAction *action = menu.addAction(QStringLiteral("Verificar ortografia"));
    action->setObjectName(QStringLiteral("checkSpelling"));
    action->setCheckable(true);
    action->setChecked(checking);
    QObject::connect(action, &QAction::triggered, context,
                     [turn = std::move(turn)](bool on) { tryStep([&] { turn(on); }); });
    return action;
}

} // namespace spellingentries
