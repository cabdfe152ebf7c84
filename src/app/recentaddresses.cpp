// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recentaddresses.h"

#include "defaultbrowser.h"
#include "errorreporter.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "product.h"
#include "services.h"
#include "settingsstore.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QComboBox>

#include <algorithm>

namespace {

const QString favouritesSection = QStringLiteral("Favoritos");

QString historyKey(int n)
{
    return QStringLiteral("URLHistory%1").arg(n);
}

// Only spaces make an address blank; anything else in the box is kept.
bool isBlank(const QString &address)
{
    return std::all_of(address.cbegin(), address.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

} // namespace

void storeRecentAddress(SettingsStore &settings, const QString &address)
{
    if (isBlank(address))
        return;
    const QString application = product::title();
    // A gap (an empty key) is not closed up: the key after it keeps its value.
    for (int n = 9; n >= 1; --n) {
        const QString older = settings.read(application, favouritesSection, historyKey(n));
        if (!older.isEmpty())
            settings.write(application, favouritesSection, historyKey(n + 1), older);
    }
    settings.write(application, favouritesSection, historyKey(1), address);
}

QStringList storedRecentAddresses(const SettingsStore &settings)
{
    if (settings.read(product::title(), favouritesSection, historyKey(1)).isEmpty())
        return {};
    // The store's own order (first creation) decides the menu's order, not
    // the number in the key.
    QStringList addresses;
    for (const SettingsStore::Entry &entry : settings.list(product::title(), favouritesSection))
        addresses.append(entry.second);
    return addresses;
}

void addCurrentAddress(Services &services)
{
    reportFailure(services.errors, [&services] {
        storeRecentAddress(services.settings, defaultBrowser(services.windows).cboAddress->currentText());
        if (auto *frame = services.windows.get<MDIForm1>(WindowNames::MDIForm1))
            frame->LoadRecentURLs();
    });
}

void openRecentAddress(Services &services, const QString &address)
{
    reportFailure(services.errors, [&services, &address] {
        frmBrowser &browser = defaultBrowser(services.windows);
        browser.cboAddress->setEditText(address);
        browser.brwWebBrowser->Navigate(browser.cboAddress->currentText());
        browser.cboAddress->setFocus(Qt::OtherFocusReason);
    });
}
