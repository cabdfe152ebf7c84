// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchtext.h"

#include <QRegularExpression>

namespace searchtext {

QString fold(const QString &text)
{
    // Case folding first: it can give letters that decompose further.
    const QString decomposed = text.toCaseFolded().normalized(QString::NormalizationForm_KD);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const auto category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
            && category != QChar::Mark_Enclosing)
            result.append(c);
    }
    return result;
}

QStringList words(const QString &typed)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return fold(typed).split(space, Qt::SkipEmptyParts);
}

bool containsAll(const QString &foldedText, const QStringList &words)
{
    for (const QString &word : words) {
        if (!foldedText.contains(word))
            return false;
    }
    return true;
}

} // namespace searchtext
