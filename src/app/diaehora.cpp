// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "diaehora.h"

#include "clock.h"
#include "failure.h"
#include "imagebutton.h"
#include "services.h"
#include "toolwindow.h"
#include "twips.h"
#include "windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

QString diaehora::dateText(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("MM-dd-yyyy"));
}

QString diaehora::timeText(const QTime &time)
{
    return QLocale::c().toString(time, QStringLiteral("HH:mm:ss"));
}

diaehora::diaehora(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("diaehora"));
    setWindowTitle(QStringLiteral("Data e Hora"));
    toolwindow::whiteBackground(this);
    resize(twips::size(3180, 1875));

    // The first tick comes 60 ms after the window opens; after that the clock
    // wakes at the turn of each second, the only time its text can change,
    // until the window closes.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // Not woken early: a tick just before the turn would show the old second.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(60);
    hour = toolwindow::placed<QLineEdit>("hour", twips::rect(120, 960, 2895, 285), this);
    hour->setReadOnly(true);
    day = toolwindow::placed<QLineEdit>("day", twips::rect(120, 360, 2895, 285), this);
    day->setReadOnly(true);
    Image1 = toolwindow::placed(
        new ImageButton(QStringLiteral("Ok"), QStringLiteral("emblem-default"), QStyle::SP_DialogApplyButton, this),
        "Image1", twips::rect(1320, 1320, 480, 480));
    Label2 = toolwindow::label(QStringLiteral("Hora:"), "Label2", twips::rect(120, 720, 735, 255), this);
    Label2->setBuddy(hour);
    Label1 = toolwindow::label(QStringLiteral("Data:"), "Label1", twips::rect(120, 120, 615, 255), this);
    Label1->setBuddy(day);
    toolwindow::keyboardButtons(this);

    connect(Timer1, &QTimer::timeout, this, &diaehora::tick);
    connect(Image1, &ImageButton::clicked, this, [this] { WindowRegistry::closeWindow(this); });
    Timer1->start();
}

void diaehora::load()
{
    day->setText(dateText(m_services.clock.now().date()));
}

void diaehora::tick()
{
    const QTime now = m_services.clock.now().time();
    // A tick that shows the same second (the clock set back, or woken a hair
    // early) leaves the box alone, which keeps a selection in it alive.
    const QString text = timeText(now);
    if (hour->text() != text)
        hour->setText(text);
    Timer1->start(1000 - now.msec());
}
