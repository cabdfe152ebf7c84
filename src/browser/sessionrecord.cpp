// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessionrecord.h"

#include <QDataStream>
#include <QIODevice>
#include <QVariantMap>

namespace {

constexpr qint32 format = 1;

QVariantMap toMap(const KeptWindow &window)
{
    return {
        {QStringLiteral("address"), window.address},  {QStringLiteral("title"), window.title},
        {QStringLiteral("history"), window.history},  {QStringLiteral("geometry"), window.geometry},
        {QStringLiteral("state"), int(window.state)}, {QStringLiteral("zoom"), window.zoom},
    };
}

KeptWindow fromMap(const QVariantMap &map)
{
    KeptWindow window;
    window.address = map.value(QStringLiteral("address")).toString();
    window.title = map.value(QStringLiteral("title")).toString();
    window.history = map.value(QStringLiteral("history")).toByteArray();
    window.geometry = map.value(QStringLiteral("geometry")).toRect();
    const int state = map.value(QStringLiteral("state")).toInt();
    if (state >= int(KeptWindow::State::Normal) && state <= int(KeptWindow::State::Minimised))
        window.state = KeptWindow::State(state);
    bool zoomRead = false;
    const double zoom = map.value(QStringLiteral("zoom")).toDouble(&zoomRead);
    if (zoomRead && zoom > 0)
        window.zoom = zoom;
    return window;
}

} // namespace

QByteArray sessionrecord::encode(const KeptSession &session)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    QList<QVariantMap> windows;
    for (const KeptWindow &window : session.windows)
        windows.append(toMap(window));
    out << format << qint32(session.active) << session.restoring << windows;
    return data;
}

std::optional<KeptSession> sessionrecord::decode(const QByteArray &data)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_0);
    qint32 readFormat = 0;
    qint32 active = -1;
    KeptSession session;
    QList<QVariantMap> windows;
    in >> readFormat;
    if (in.status() != QDataStream::Ok || readFormat != format)
        return std::nullopt;
    in >> active >> session.restoring >> windows;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    for (const QVariantMap &map : std::as_const(windows))
        session.windows.append(fromMap(map));
    session.active = active >= 0 && active < session.windows.size() ? int(active) : -1;
    return session;
}
