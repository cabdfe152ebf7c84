// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QLineEdit;

// What the personal data windows share in making their designed controls.
namespace designcontrols {

// Names the window and gives it its caption, white background, design size
// in twips and the 8-point font the design's places were made for.
void setUpWindow(QWidget *window, const char *name, const QString &caption, int width, int height);

// A control with its design name, in its place on the parent.
template<class Control> Control *placed(const char *name, const QRect &place, QWidget *parent)
{
    auto *control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// The design's fonts are Windows fonts; where the font that stands in for
// one is wider, a text made for the design's place would be cut off. This
// gives the control the design's font (the window's own family when none is
// named), made smaller only as far as the text then fits the width.
void setDesignFont(QWidget *control, const QString &family, double pointSize, const QString &text, int width);

// A password box: it shows "*" for each character typed.
void maskWithStars(QLineEdit *box);

} // namespace designcontrols
