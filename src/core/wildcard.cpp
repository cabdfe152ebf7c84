// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wildcard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace wildcard {

namespace {

// Matches from the given positions on; "*" tries the shortest run first and
// backtracks only to the last star, which keeps the cost linear in practice.
bool matchFrom(QStringView pattern, QStringView name)
{
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            star = p++;
            resume = n;
        } else if (p < pattern.size()
                   && (pattern[p] == QLatin1Char('?') || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace

bool matches(const QString &pattern, const QString &name)
{
    if (matchFrom(pattern, name))
        return true;
    // "name.*" also takes a name without any dot ("*.*" takes every name).
    if (pattern.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.')))
        return matchFrom(QStringView(pattern).chopped(2), name);
    return false;
}

bool matchesAny(const QString &patterns, const QString &name)
{
    const QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return std::any_of(list.cbegin(), list.cend(),
                       [&name](const QString &pattern) { return matches(pattern.trimmed(), name); });
}

Deletion deleteMatching(const QString &folder, const QString &pattern,
                        const std::function<bool(const QString &path)> &keep)
{
    Deletion result;
    const QFileInfo place(folder);
    result.folderFound = place.isDir();
    if (!result.folderFound)
        return result;
    const QList<QFileInfo> entries
        = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link, to a file or a folder, is removed as a link; subfolders
        // stay with everything in them.
        if (!(entry.isSymLink() || entry.isFile()) || !matches(pattern, entry.fileName()))
            continue;
        if (keep && keep(entry.absoluteFilePath()))
            continue;
        ++result.matched;
        if (QFile::remove(entry.absoluteFilePath()))
            ++result.deleted;
    }
    return result;
}

} // namespace wildcard
