// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// The looks the small tool windows share.
namespace toolwindow {

// A plain white background behind the window's controls.
void whiteBackground(QWidget *window);

// A window with a fixed single border: it keeps its size, has a title bar
// with a close box, a minimise box only when asked, and no maximise box.
// Works for a child window of the frame as for a top-level window; a child
// window must already have its place in the frame.
void fixedSingleBorder(QWidget *window, bool minimiseButton);

// A push button with a white face, as the old windows' buttons had.
QPushButton *whiteButton(const QString &caption, const char *name, const QRect &place, QWidget *parent);

// A label with its design name and place.
QLabel *label(const QString &text, const char *name, const QRect &place, QWidget *parent);

// The design's widths were measured for a narrower font than the desktop's:
// a control with nothing beside it grows to show its whole text.
void fitToText(QWidget *control);

// A text box that keeps text of any length: a line edit keeps 32,767
// characters unless told otherwise, and cuts a longer text typed or pasted
// into it without a word.
void takeAnyLength(QLineEdit *box);

// Sets a text box's or label's text only when it differs, so that a control
// refreshed many times a second is not repainted for nothing.
template<class Control> void setTextIfChanged(Control *control, const QString &text)
{
    if (control->text() != text)
        control->setText(text);
}

// Sets a progress bar's value with the bar drawn at the window's next paint,
// as other controls are. On its own a bar repaints itself on the spot at
// each change, and in the frame that paints every child window beneath it
// as well: a cost that grew with the number of windows open.
void setProgressValue(QProgressBar *bar, int value);

// An 8-point font for the window and its controls: the design's places
// were made for one, and the texts fit them only in one of that size.
void designFont(QWidget *window);

// How every window builds its controls: each gets its design name, and its
// design place unless a layout places it. A control a user acts on with no
// caption, or label as its buddy, to be read out gets the name a screen
// reader says for it.

// Names an object (a timer, a control a layout places) after its design name.
template<class Object> Object *named(Object *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Names a control after its design name and puts it in its design place.
template<class Control>
Control *placed(Control *control, const char *name, const QRect &place, const QString &spokenName = QString())
{
    named(control, name);
    control->setGeometry(place);
    if (!spokenName.isEmpty())
        control->setAccessibleName(spokenName);
    return control;
}

// A new control with its design name, in its place on the parent.
template<class Control>
Control *placed(const char *name, const QRect &place, QWidget *parent, const QString &spokenName = QString())
{
    return placed(new Control(parent), name, place, spokenName);
}

// The keyboard's buttons of a tool window: Esc presses the cancel button,
// or closes the window as its close box would where it has none; Enter
// presses the push button that has the focus; the default button is drawn
// as the one the window expects. Either button may be null.
void keyboardButtons(QWidget *window, QPushButton *defaultButton = nullptr, QPushButton *cancelButton = nullptr);

// Says the text typed into the window's boxes is kept now, so that Esc may
// close the window again (Esc leaves a window with unsaved typing open).
void markTextSaved(QWidget *window);

// Names the window and gives it its caption, white background, design size
// in twips and the 8-point font the design's places were made for.
void setUpWindow(QWidget *window, const char *name, const QString &caption, int width, int height);

// The design's fonts are Windows fonts; where the font that stands in for
// one is wider, a text made for the design's place would be cut off. This
// gives the control the design's font (the window's own family when none is
// named), made smaller only as far as the text then fits the width.
void setDesignFont(QWidget *control, const QString &family, double pointSize, const QString &text, int width);

// Moves a top-level window to the middle of the screen it is on.
void centreOnScreen(QWidget *window);

// A password box: it shows "*" for each character typed.
void maskWithStars(QLineEdit *box);

} // namespace toolwindow
