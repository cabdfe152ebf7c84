// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// One browser window as it is kept.
struct KeptWindow {
    enum class State { Normal, Maximised, Minimised };

    QString address;
    QString title;
    // The control's back-and-forward list, as saveHistory gives it.
    QByteArray history;
    // Its place in the frame when neither maximised nor minimised.
    QRect geometry;
    State state = State::Normal;
    // The page's zoom factor; 1 is the page's own size.
    double zoom = 1.0;

    bool operator==(const KeptWindow &) const = default;
};

// The open browser windows, in the order they were opened.
struct KeptSession {
    QList<KeptWindow> windows;
    // The window that was active, an index into windows; -1 for none.
    int active = -1;
    // Written by a start that restored these windows, until it has run for
    // a while: found on the next start, it tells of a crash soon after a
    // restore, which must not be repeated blindly.
    bool restoring = false;

    bool operator==(const KeptSession &) const = default;
};

namespace sessionrecord {

QByteArray encode(const KeptSession &session);
// Nothing for data that is not a kept session. Each window's fields are
// named in the data, so a field an older program did not write takes its
// default and one it does not know is passed over.
std::optional<KeptSession> decode(const QByteArray &data);

} // namespace sessionrecord
