// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "designcontrols.h"

#include "toolwindow.h"
#include "twips.h"

#include <QFontMetricsF>
#include <QLineEdit>

namespace designcontrols {

void setUpWindow(QWidget *window, const char *name, const QString &caption, int width, int height)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    toolwindow::whiteBackground(window);
    window->resize(twips::size(width, height));
    QFont small = window->font();
    small.setPointSizeF(8);
    window->setFont(small);
}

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

void maskWithStars(QLineEdit *box)
{
    box->setEchoMode(QLineEdit::Password);
    // The style's own mask is a dot; the design's is "*".
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

} // namespace designcontrols
