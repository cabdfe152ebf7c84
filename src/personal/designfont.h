// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The design's fonts are Windows fonts; where the font that stands in for
// one is wider, a text made for the design's place would be cut off. This
// gives the control the design's font, made smaller only as far as the text
// then fits the width.
void setDesignFont(QWidget *control, const QString &family, double pointSize, const QString &text, int width);
