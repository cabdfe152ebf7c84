// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "connectionsign.h"

#include "frmconnection.h"
#include "programpages.h"
#include "services.h"
#include "webbrowser.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor secureGreen(0x2e, 0x7d, 0x32);
const QColor insecureRed(0xc6, 0x28, 0x28);
const QColor warningAmber(0xf5, 0x9e, 0x0b);
const QColor fileGrey(0x60, 0x60, 0x60);

// A padlock, closed or with its shackle lifted off on one side.
void drawPadlock(QPainter &painter, const QColor &colour, bool open)
{
    painter.setPen(QPen(colour, 6, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    const qreal lift = open ? 10 : 0;
    shackle.moveTo(20, 30);
    shackle.lineTo(20, 20);
    shackle.arcTo(QRectF(20, 6, 24, 26), 180, -180);
    shackle.lineTo(44, 30 - lift);
    if (open)
        painter.translate(0, -lift);
    painter.drawPath(shackle);
    painter.resetTransform();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(12, 30, 40, 30), 4, 4);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(32, 42), 4, 4);
    painter.drawRect(QRectF(30, 42, 4, 10));
}

void drawWarning(QPainter &painter)
{
    QPainterPath triangle;
    triangle.moveTo(32, 4);
    triangle.lineTo(62, 58);
    triangle.lineTo(2, 58);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(0x7a, 0x4f, 0x00), 2));
    painter.setBrush(warningAmber);
    painter.drawPath(triangle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(29, 20, 6, 22));
    painter.drawEllipse(QPointF(32, 49), 3.5, 3.5);
}

void drawDocument(QPainter &painter)
{
    QPainterPath page;
    page.moveTo(12, 4);
    page.lineTo(40, 4);
    page.lineTo(52, 16);
    page.lineTo(52, 60);
    page.lineTo(12, 60);
    page.closeSubpath();
    painter.setPen(QPen(fileGrey, 3));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    painter.drawLine(QPointF(40, 4), QPointF(40, 16));
    painter.drawLine(QPointF(40, 16), QPointF(52, 16));
    for (const int y : {28, 38, 48})
        painter.drawLine(QPointF(20, y), QPointF(44, y));
}

// The picture drawn by the program, for a desktop whose icon theme has none.
QIcon drawnPicture(ConnectionState state)
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (state) {
    case ConnectionState::Secure:
        drawPadlock(painter, secureGreen, false);
        break;
    case ConnectionState::NotSecure:
        drawPadlock(painter, insecureRed, true);
        break;
    case ConnectionState::AcceptedCertificate:
        drawWarning(painter);
        break;
    case ConnectionState::LocalFile:
        drawDocument(painter);
        break;
    case ConnectionState::None:
        break;
    }
    painter.end();
    return QIcon(pixmap);
}

const char *themeName(ConnectionState state)
{
    switch (state) {
    case ConnectionState::Secure:
        return "channel-secure";
    case ConnectionState::NotSecure:
        return "channel-insecure";
    case ConnectionState::AcceptedCertificate:
        return "dialog-warning";
    case ConnectionState::LocalFile:
        return "text-x-generic";
    case ConnectionState::None:
        break;
    }
    return "";
}

QIcon pictureOf(ConnectionState state)
{
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(themeName(state)));
    return themed.isNull() ? drawnPicture(state) : themed;
}

} // namespace

ConnectionSign::ConnectionSign(QWidget *browserWindow, QWidget *parent) :
    ImageButton(QString(), QString(), QStyle::SP_MessageBoxInformation, parent), m_browserWindow(browserWindow)
{
    hide();
    connect(this, &ImageButton::clicked, this, &ConnectionSign::openDetails);
}

QString ConnectionSign::stateName(ConnectionState state)
{
    switch (state) {
    case ConnectionState::Secure:
        return QStringLiteral("Ligação segura");
    case ConnectionState::NotSecure:
        return QStringLiteral("Não seguro");
    case ConnectionState::AcceptedCertificate:
        return QStringLiteral("Certificado não aceite pelo navegador");
    case ConnectionState::LocalFile:
        return QStringLiteral("Ficheiro local");
    case ConnectionState::None:
        break;
    }
    return QString();
}

void ConnectionSign::showConnection(const PageConnection &connection)
{
    m_connection = connection;
    // Looking through the icon theme costs a few milliseconds: the picture
    // is made again only when it changes.
    if (connection.state != m_pictureState && connection.state != ConnectionState::None) {
        setPicture(pictureOf(connection.state));
        m_pictureState = connection.state;
    }
    const QString name = stateName(connection.state);
    setToolTip(name);
    setAccessibleName(name);
    setVisible(connection.state != ConnectionState::None);
    if (m_details)
        m_details->showConnection(connection);
}

frmConnection *ConnectionSign::details() const
{
    return m_details;
}

void ConnectionSign::openDetails()
{
    if (!m_details) {
        m_details = new frmConnection(m_browserWindow);
        m_details->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_details->showConnection(m_connection);
    m_details->show();
    m_details->raise();
    m_details->activateWindow();
}

PageConnection shownConnection(const Services &services, const WebBrowser &browser)
{
    PageConnection connection = browser.connection();
    if (connection.state == ConnectionState::LocalFile && isProgramFile(services, browser.LocationURL()))
        return {};
    return connection;
}
