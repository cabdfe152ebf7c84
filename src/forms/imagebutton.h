// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QRect>
#include <QStyle>

#include <initializer_list>
#include <optional>

// A picture that acts as a button: a tool tip, a pointing hand over it and a
// click signal. The picture comes from the desktop's icon theme, with one of
// the style's own icons where the theme has none. It takes the keyboard focus
// with Tab and is pressed with Space or Enter; screen readers name it by its
// tool tip.
class ImageButton : public QLabel
{
    Q_OBJECT
public:
    explicit ImageButton(const QString &toolTip, const QString &themeIcon, QStyle::StandardPixmap fallback,
                         QWidget *parent = nullptr);

    // Shows this picture from now on instead of the one named at creation.
    void setPicture(const QIcon &picture);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const QIcon &icon();
    void drawPicture();

    QString m_themeIcon;
    QStyle::StandardPixmap m_fallback;
    // Looked up when the picture is first drawn: looking through the icon
    // theme costs a few milliseconds a name, which a window shown at start
    // would otherwise spend before its page begins to load, and a hidden
    // one would spend for nothing.
    std::optional<QIcon> m_icon;
};

// One image button as a window's design gives it: the member that keeps it,
// its name, tool tip, picture and place.
struct ImageButtonDesign {
    ImageButton *&image;
    const char *name;
    const char *toolTip;
    const char *themeIcon;
    QStyle::StandardPixmap fallback;
    QRect place;
};

// Makes every designed image button on the parent, in the order given.
void createImageButtons(QWidget *parent, std::initializer_list<ImageButtonDesign> designs);
