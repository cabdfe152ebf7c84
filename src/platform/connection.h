// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// The computer's internet connection as the system reports it.
class Connection : public QObject
{
    Q_OBJECT
public:
    struct State {
        bool connected = false; // some interface other than loopback is up with an address
        bool modem = false; // one of them is a point-to-point (dial-up) link
        bool lan = false; // one of them is a local network interface

        friend bool operator==(const State &, const State &) = default;
    };

    using QObject::QObject;
    // Cheap enough to ask many times a second.
    virtual State state() = 0;

signals:
    // The answer of state() has changed. Nothing changes it without this
    // signal, so whoever shows the state need not poll.
    void changed();
};
