// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cookiestore.h"
#include "failure.h"

#include <QFileInfo>
#include <QStringList>

// A cookie store that counts how often it was cleared, with its folder in a
// place a test chooses.
class FakeCookieStore : public CookieStore
{
public:
    QString root;
    QString subfolder = QStringLiteral("/.local/share/Ombrano/Cookies/");
    int cleared = 0;
    // The names of the files the engine is taken to hold in the folder.
    QStringList engineFiles;
    // The engine cannot be reached: clearing its cookies fails.
    bool fails = false;

    QString profileRoot() const override { return root; }
    QString cookieSubfolder() const override { return subfolder; }
    void deleteAllCookies() override
    {
        if (fails)
            throw Failure(QStringLiteral("O motor não respondeu"));
        ++cleared;
    }
    bool isEngineFile(const QString &path) const override { return engineFiles.contains(QFileInfo(path).fileName()); }
};
