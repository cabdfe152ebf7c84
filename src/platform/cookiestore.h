// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The web engine's cookies: the folder where it keeps them on disk and the
// store it holds them in while it runs.
class CookieStore
{
public:
    virtual ~CookieStore() = default;

    // The folder of the engine's persistent data, in the parts the old
    // program built the cookie folder from: the folder that holds the users'
    // home folders, ending in "/" ("/home/"); the login name goes between it
    // and the part after it ("/.local/share/Ombrano/Cookies/").
    virtual QString profileRoot() const = 0;
    virtual QString cookieSubfolder() const = 0;

    // Makes the running engine forget every cookie it holds, so that pages
    // loaded from now on see none; the engine writes the deletion to its
    // database in its own time.
    virtual void deleteAllCookies() = 0;

    // The file (a path) is one the running engine keeps in its folder and
    // holds open, or the journal of such a database: deleting it would take
    // the file from under the engine, which would go on writing into
    // nothing. Such files are left to the engine; deleteAllCookies clears
    // what they hold.
    virtual bool isEngineFile(const QString &path) const = 0;
};
