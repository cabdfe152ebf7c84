// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cookiestore.h"

// A cookie store that counts how often it was cleared, with its folder in a
// place a test chooses.
class FakeCookieStore : public CookieStore
{
public:
    QString root;
    QString subfolder = QStringLiteral("/.local/share/Ombrano/Cookies/");
    int cleared = 0;

    QString profileRoot() const override { return root; }
    QString cookieSubfolder() const override { return subfolder; }
    void deleteAllCookies() override { ++cleared; }
};
