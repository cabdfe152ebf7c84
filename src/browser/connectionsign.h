// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagebutton.h"
#include "pageconnection.h"

#include <QPointer>

class WebBrowser;
class frmConnection;
struct Services;

// The sign beside a browser window's address: how safe the page's
// connection is, in a picture, its tool tip and its accessible name. Hidden
// for the program's own pages. Pressed (a click, Space or Enter), it opens
// the connection's window frmConnection over its browser window.
class ConnectionSign : public ImageButton
{
    Q_OBJECT
public:
    // The connection's window belongs to the browser window: it goes with
    // it, even where the browser window sits inside the frame.
    explicit ConnectionSign(QWidget *browserWindow, QWidget *parent = nullptr);

    // Shows this connection, and keeps the connection's window, when open,
    // telling the same.
    void showConnection(const PageConnection &connection);
    const PageConnection &connection() const { return m_connection; }
    // The connection's window, while it is open.
    frmConnection *details() const;

    // The state in the user's words, as the tool tip says it; empty for none.
    static QString stateName(ConnectionState state);

private:
    void openDetails();

    QWidget *m_browserWindow;
    PageConnection m_connection;
    ConnectionState m_pictureState = ConnectionState::None;
    QPointer<frmConnection> m_details;
};

// The connection of the control's page as its window shows it: the program's
// own pages (the welcome and error pages in SysFiles) have none.
PageConnection shownConnection(const Services &services, const WebBrowser &browser);
