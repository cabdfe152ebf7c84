// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formprofile.h"

#include "failure.h"
#include "services.h"
#include "settingsstore.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QHash>

namespace formprofile {

namespace {

struct Row {
    const char *keywords[13];
    const char *key;
};

// Keywords as the page's fields are commonly named, in English and
// Portuguese; a later row wins where one field answers to two keywords.
constexpr Row keywordTable[] = {
    {{"name", "first", "firstname", "first-name", "first name"}, "Name"},
    {{"2name", "secondname", "second-name", "second", "last", "lastname", "last-name", "last name"}, "secondName"},
    {{"nome"}, "Name"},
    {{"user", "username", "member"}, "Username"},
    {{"mail", "email", "e-mail"}, "Email"},
    {{"pass", "password", "palavra passe", "palavrapasse", "palavra-passe", "palavrachave", "palavra chave", "userpass",
      "palavra-chave", "chave", "palavrasecreta", "palavra secreta", "palavra-secreta"},
     "Seted"},
    {{"homepage", "home page", "webpage", "page", "site"}, "Webpage"},
    {{"city", "cidade"}, "Cidade"},
    {{"country", "país", "pais", "origem"}, "País"},
};

} // namespace

QStringList keys()
{
    return {QStringLiteral("Name"),  QStringLiteral("secondName"), QStringLiteral("Email"),  QStringLiteral("Username"),
            QStringLiteral("Seted"), QStringLiteral("Webpage"),    QStringLiteral("Cidade"), QStringLiteral("País")};
}

QString value(const SettingsStore &settings, const QString &key)
{
    return settings.read(application(), section(), key, QString());
}

QList<std::pair<QString, QString>> fillTable(const SettingsStore &settings)
{
    QHash<QString, QString> values;
    for (const QString &key : keys())
        values.insert(key, value(settings, key));
    QList<std::pair<QString, QString>> table;
    for (const Row &row : keywordTable) {
        const QString text = values.value(QString::fromUtf8(row.key));
        for (const char *keyword : row.keywords) {
            if (keyword)
                table.append({QString::fromUtf8(keyword), text});
        }
    }
    return table;
}

void fillForm(Services &services)
{
    // A page that cannot be filled is only logged, whether the failure
    // comes at once (no browser window) or with the page's answer.
    tryStep([&services] {
        const auto table = fillTable(services.settings);
        services.windows.defaultControl().Document().setAllValues(
            table, &services.windows,
            [](const DocumentAnswer<int> &written) { tryStep([&written] { written.value(); }); });
    });
}

} // namespace formprofile
