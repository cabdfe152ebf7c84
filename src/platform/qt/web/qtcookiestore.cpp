// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcookiestore.h"

#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

QtCookieStore::QtCookieStore(QtWebBrowserFactory &browsers, QString profileRoot, QString cookieSubfolder) :
    m_browsers(browsers), m_profileRoot(std::move(profileRoot)), m_cookieSubfolder(std::move(cookieSubfolder))
{ }

void QtCookieStore::deleteAllCookies()
{
    m_browsers.profile()->cookieStore()->deleteAllCookies();
}
