// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "networkconnection.h"

#include "logging.h"

#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QTimer>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

Connection::State readInterfaces()
{
    Connection::State state;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning) || interface.addressEntries().isEmpty())
            continue;
        state.connected = true;
        if (flags.testFlag(QNetworkInterface::IsPointToPoint))
            state.modem = true;
        else
            state.lan = true;
    }
    return state;
}

} // namespace

NetworkConnection::NetworkConnection(QObject *parent) : Connection(parent)
{
    if (openChangeReports())
        return;
    qCInfo(lcOmbrano) << "no network change reports; the connection state is read every second";
    // Only here does the connection wake the program while nothing happens:
    // without the kernel's reports a change can only be found by looking.
    m_poll = std::make_unique<QTimer>();
    m_poll->setInterval(pollMs);
    connect(m_poll.get(), &QTimer::timeout, this, &NetworkConnection::reread);
    m_poll->start();
}

NetworkConnection::~NetworkConnection()
{
    m_changes.reset();
    if (m_socket >= 0)
        ::close(m_socket);
}

// The kernel's routing socket tells of every link going up or down and of
// every address added or removed.
bool NetworkConnection::openChangeReports()
{
    m_socket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (m_socket < 0)
        return false;
    sockaddr_nl address {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(m_socket);
        m_socket = -1;
        return false;
    }
    m_changes = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    connect(m_changes.get(), &QSocketNotifier::activated, this, &NetworkConnection::drainChangeReports);
    return true;
}

void NetworkConnection::drainChangeReports()
{
    char buffer[8192];
    while (::recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT) > 0) { }
    reread();
}

void NetworkConnection::reread()
{
    const State now = readInterfaces();
    // Before anybody asked there is nobody to tell.
    const bool differs = m_known && now != m_state;
    m_state = now;
    m_known = true;
    if (differs)
        emit changed();
}

Connection::State NetworkConnection::state()
{
    if (!m_known)
        reread();
    return m_state;
}
