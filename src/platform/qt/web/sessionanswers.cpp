// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessionanswers.h"

std::optional<bool> SessionAnswers::permission(const QUrl &origin, QWebEnginePage::Feature feature) const
{
    const auto found = m_permissions.constFind(permissionKey(origin, feature));
    if (found == m_permissions.constEnd())
        return std::nullopt;
    return *found;
}

void SessionAnswers::rememberPermission(const QUrl &origin, QWebEnginePage::Feature feature, bool granted)
{
    m_permissions.insert(permissionKey(origin, feature), granted);
}

QString SessionAnswers::permissionKey(const QUrl &origin, QWebEnginePage::Feature feature)
{
    // The origin is scheme, host and port: the same site on another port or
    // over another scheme is asked again.
    const QString site
        = origin.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
              .toString();
    return site + QLatin1Char(' ') + QString::number(int(feature));
}
