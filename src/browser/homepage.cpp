// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "homepage.h"

#include "defaultbrowser.h"
#include "failure.h"
#include "frmbrowser.h"
#include "product.h"
#include "services.h"
#include "settingsstore.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QComboBox>
#include <QTimer>

namespace {

const QString section = QStringLiteral("HomePage0");
const QString key = QStringLiteral("Home Page");

} // namespace

namespace homepage {

QString stored(SettingsStore &settings)
{
    return settings.read(product::toolSettings(), section, key);
}

void store(SettingsStore &settings, const QString &address)
{
    settings.write(product::toolSettings(), section, key, address);
}

void openControlsHome(Services &services)
{
    resumeNext({
        [&] { defaultBrowser(services.windows).timTimer->start(); },
        [&] { defaultBrowser(services.windows).brwWebBrowser->GoHome(); },
    });
}

void openStoredHome(Services &services)
{
    QString home;
    resumeNext({
        [&] { home = stored(services.settings); },
        [&] { defaultBrowser(services.windows).cboAddress->setEditText(home); },
        [&] {
            QComboBox *box = defaultBrowser(services.windows).cboAddress;
            box->addItem(box->currentText());
        },
        [&] { defaultBrowser(services.windows).timTimer->start(); },
        [&] { defaultBrowser(services.windows).los(); },
    });
}

} // namespace homepage
