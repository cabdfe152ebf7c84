// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "connection.h"

#include <memory>

class QSocketNotifier;
class QTimer;

// The connection state read from the network interfaces: connected when an
// interface other than loopback is up and running with an address; a
// point-to-point interface counts as a modem, any other as a LAN.
//
// The interfaces are read again when the kernel reports a change of a link or
// an address, and changed() is emitted when the answer differs. Where those
// reports cannot be had, the interfaces are read once a second instead.
class NetworkConnection : public Connection
{
    Q_OBJECT
public:
    explicit NetworkConnection(QObject *parent = nullptr);
    ~NetworkConnection() override;

    State state() override;

    static constexpr int pollMs = 1000;

private:
    bool openChangeReports();
    void drainChangeReports();
    void reread();

    State m_state;
    bool m_known = false;
    int m_socket = -1;
    std::unique_ptr<QSocketNotifier> m_changes;
    std::unique_ptr<QTimer> m_poll;
};
