// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// File names matched as the old file system matched them, and files deleted
// by such a pattern in one folder.
namespace wildcard {

// Case-insensitive; "*" stands for any run of characters, "?" for one. A
// pattern ending in ".*" also matches a name without a dot, so "*.*"
// matches every name.
bool matches(const QString &pattern, const QString &name);

// Several patterns separated by ";", as in "*.exe;*.com".
bool matchesAny(const QString &patterns, const QString &name);

struct Deletion {
    bool folderFound = false;
    int matched = 0;
    int deleted = 0;
};

// Deletes the files directly in the folder whose names match the pattern.
// Subfolders are left alone, and a symbolic link is removed itself, never
// followed out of the folder. A file for whose path keep answers true is
// left as if it did not match.
Deletion deleteMatching(const QString &folder, const QString &pattern,
                        const std::function<bool(const QString &path)> &keep = {});

} // namespace wildcard
