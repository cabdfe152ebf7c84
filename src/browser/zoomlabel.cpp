// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoomlabel.h"

#include "webbrowser.h"

#include <QMouseEvent>

ZoomLabel::ZoomLabel(WebBrowser &control, QWidget *parent) : QLabel(parent), m_control(&control)
{
    setObjectName(QStringLiteral("lblZoom"));
    setToolTip(QStringLiteral("Tamanho normal"));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // Wide enough for the widest level, so that the row does not move as
    // the level changes.
    setMinimumWidth(fontMetrics().horizontalAdvance(caption(500)) + 2 * fontMetrics().averageCharWidth());
    setHidden(true);
    connect(&control, &WebBrowser::zoomChanged, this, &ZoomLabel::follow);
}

QString ZoomLabel::caption(int percent)
{
    // Number, no-break space, sign, as Portuguese writes it.
    return QString::number(percent) + QChar(0x00A0) + QLatin1Char('%');
}

void ZoomLabel::follow(int percent)
{
    setText(caption(percent));
    const bool shown = percent != 100;
    if (shown == isHidden()) {
        setHidden(!shown);
        emit shownChanged();
    }
}

void ZoomLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_control)
        m_control->zoomReset();
    QLabel::mouseReleaseEvent(event);
}
