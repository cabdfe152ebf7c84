// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form6.h"

#include "connection.h"
#include "imagebutton.h"
#include "services.h"
#include "toolwindow.h"
#include "twips.h"
#include "windowregistry.h"

#include <QLabel>
#include <QLineEdit>

// Builds the connection check at its design size, with every control placed by twips rectangles;
// "Verificar Connecção!" asks again, while Ok closes the window through the registry.
Form6::Form6(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Verificar Internet"));
    toolwindow::whiteBackground(this);
    resize(twips::size(4695, 2010));

    // Hidden, and kept as the design has it: the line the browser windows
    // read for their status bar is this box's text.
    Text3 = toolwindow::placed<QLineEdit>("Text3", twips::rect(0, 2640, 2055, 285), this);
    Text3->setAlignment(Qt::AlignRight);
    // Text3 stays hidden here, but its text is still set and read while it is hidden.
    Text3->hide();
    Text2 = toolwindow::placed<QLineEdit>("Text2", twips::rect(120, 1080, 4455, 285), this);
    Text2->setReadOnly(true);
    Text1 = toolwindow::placed<QLineEdit>("Text1", twips::rect(120, 360, 4455, 285), this);
    Text1->setReadOnly(true);
    Image2 = toolwindow::placed(new ImageButton(QStringLiteral("Verificar Connecção!"), QStringLiteral("view-refresh"),
                                                QStyle::SP_BrowserReload, this),
                                "Image2", twips::rect(3360, 1440, 480, 480));
    Image1 = toolwindow::placed(
        new ImageButton(QStringLiteral("Ok"), QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton, this), "Image1",
        twips::rect(4080, 1440, 480, 480));
    Label2 = toolwindow::label(QStringLiteral("A sua conecção:"), "Label2", twips::rect(120, 840, 1455, 255), this);
    Label2->setBuddy(Text2);
    Label1 = toolwindow::label(QStringLiteral("Connecção:"), "Label1", twips::rect(120, 120, 2055, 255), this);
    Label1->setBuddy(Text1);
    toolwindow::keyboardButtons(this);

    connect(Image2, &ImageButton::clicked, this, &Form6::showConnected);
    connect(Image1, &ImageButton::clicked, this, [this] { WindowRegistry::closeWindow(this); });
}

void Form6::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Emitted after the base handling, on every show, so a listener can hide the window again.
    emit shown();
}

void Form6::load()
{
    // Text1 and Text2 are filled once on load; after that, only "Verificar Connecção!" rewrites
    // them.
    showConnected();
}

bool Form6::IsConnected()
{
    return m_services.connection.state().connected;
}

bool Form6::IsModemConnection()
{
    return m_services.connection.state().modem;
}

bool Form6::IsLanConnection()
{
    return m_services.connection.state().lan;
}

void Form6::ShowConnectionKind()
{
    // A modem is named before a LAN when the system reports both.
    if (IsModemConnection())
        Text2->setText(QStringLiteral("Modem!"));
    else if (IsLanConnection())
        Text2->setText(QStringLiteral("LAN"));
    else
        Text2->setText(QStringLiteral("Não foi possivel determinar!"));
}

void Form6::showConnected()
{
    // Text1 uses its own wording: when connected it reads "Está conectado!", while go writes
    // "Conectado" into Text3 from the same test.
    Text1->setText(IsConnected() ? QStringLiteral("Está conectado!") : QStringLiteral("Não está conectado!"));
    ShowConnectionKind();
}

void Form6::go()
{
    WindowRegistry::hideWindow(this);
    // Text3 gets one of two fixed phrases, which the browser windows copy into their third status
    // panel, so they see only connected or not, never the kind.
    toolwindow::setTextIfChanged(Text3,
                                 IsConnected() ? QStringLiteral("Conectado") : QStringLiteral("Não há conecção!"));
    WindowRegistry::hideWindow(this);
}
