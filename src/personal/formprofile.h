// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class SettingsStore;
struct Services;

// The form-filling profile: eight personal values in the settings store,
// written into the fields of a page by "Preencher".
namespace formprofile {

inline QString application()
{
    return QStringLiteral("Zevadori Reduzud");
}
inline QString section()
{
    return QStringLiteral("Forms");
}

// The eight keys in the order they are read and stored: first name, second
// name, e-mail, user name, password, web page, city, country.
QStringList keys();

// The value of one key, empty when it was never stored.
QString value(const SettingsStore &settings, const QString &key);

// The 44 keywords, in the order they are applied, each with the profile
// value it stands for.
QList<std::pair<QString, QString>> fillTable(const SettingsStore &settings);

// Writes the profile into the fields of the default browser window's page,
// the whole table in one call; nothing is reported when it fails.
void fillForm(Services &services);

} // namespace formprofile
