// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picturecache.h"

#include <QAbstractButton>
#include <QIcon>
#include <QRect>
#include <QStyle>

#include <initializer_list>
#include <optional>

// A button drawn as a picture, with no face of its own: a tool tip, a
// pointing hand over it, a focus frame while it has the keyboard focus and
// the picture pushed in while it is held down. The picture comes from the
// desktop's icon theme, with one of the style's own icons where the theme has
// none. It takes the keyboard focus with Tab and is pressed with Space (on
// its release, as any button) or Enter; screen readers hear a button named by
// its tool tip. The click is the button's last act, so that a handler may
// close the button's window.
class ImageButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ImageButton(const QString &toolTip, const QString &themeIcon, QStyle::StandardPixmap fallback,
                         QWidget *parent = nullptr);

    // Shows this picture from now on instead of the one named at creation.
    void setPicture(const QIcon &picture);
    // The picture as the button draws it at its present size.
    QPixmap pixmap() const;

    // Where the pictures the buttons draw are kept from one run to the
    // next; empty (as at first) keeps them for this run only. The pictures
    // of that folder read already (readKeptPictures) are drawn from there.
    static void keepPicturesIn(const QString &folder, ReadPictures read = {});

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const QIcon &picture() const;

    QString m_themeIcon;
    QStyle::StandardPixmap m_fallback;
    // Looked up when the picture is first drawn: looking through the icon
    // theme costs a few milliseconds a name, which a window shown at start
    // would otherwise spend before its page begins to load, and a hidden
    // one would spend for nothing.
    mutable std::optional<QIcon> m_picture;
    // Given by setPicture: drawn as it is, not kept.
    bool m_ownPicture = false;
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
