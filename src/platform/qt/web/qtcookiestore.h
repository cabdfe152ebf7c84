// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cookiestore.h"

class QtWebBrowserFactory;

// The cookies of the one engine profile that the browser controls share.
class QtCookieStore : public CookieStore
{
public:
    QtCookieStore(QtWebBrowserFactory &browsers, QString profileRoot, QString cookieSubfolder);

    QString profileRoot() const override { return m_profileRoot; }
    QString cookieSubfolder() const override { return m_cookieSubfolder; }
    void deleteAllCookies() override;
    // Asks the system which files of the engine's folder the program holds
    // open; a profile that keeps nothing on disk has no files.
    bool isEngineFile(const QString &path) const override;

private:
    QtWebBrowserFactory &m_browsers;
    QString m_profileRoot;
    QString m_cookieSubfolder;
};
