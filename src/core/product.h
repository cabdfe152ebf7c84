// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace product {

// The program's title: the caption of message boxes that name no other and
// the application name of its own settings.
inline QString title()
{
    return QStringLiteral("Ombrano");
}

// The application name in the settings store under which the home page, the
// notes, the form-filling profile and the antivirus path are kept.
inline QString toolSettings()
{
    return QStringLiteral("Zevadori Reduzud");
}

// The product's web site, without a trailing "/": the environment variable
// OMBRANO_SITE when set (a mirror, a test server), otherwise the address the
// program was built with.
QString site();

// The program's own version, four numbers joined by "." (9.0.0.1).
QString version();

// The quick-search engine: its front page and the address a search text is
// appended to.
inline QString searchFrontPage()
{
    return QStringLiteral("http://www.google.pt/");
}
inline QString searchHost()
{
    return QStringLiteral("www.google.pt");
}

inline QString welcomePage()
{
    return QStringLiteral("Welcome.htm");
}
inline QString errorPage()
{
    return QStringLiteral("Página_não_encontrada.htm");
}

} // namespace product
