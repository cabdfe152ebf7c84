// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "designfont.h"

#include <QFontMetricsF>
#include <QWidget>

void setDesignFont(QWidget *control, const QString &family, double pointSize, const QString &text, int width)
{
    QFont font = control->font();
    if (!family.isEmpty())
        font.setFamilies({family});
    font.setPointSizeF(pointSize);
    constexpr double smallest = 6;
    while (font.pointSizeF() > smallest && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    control->setFont(font);
}
