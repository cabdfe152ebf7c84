// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagebutton.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

ImageButton::ImageButton(const QString &toolTip, const QString &themeIcon, QStyle::StandardPixmap fallback,
                         QWidget *parent) :
    QLabel(parent),
    m_themeIcon(themeIcon), m_fallback(fallback)
{
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::TabFocus);
}

namespace {

// The pictures of every image button, by the icon theme, the name, the
// style and the fallback: each browser window has the same row of them, and
// looking one up (through the theme, or reading and decoding the style's
// image files) would otherwise be done again for every window. The buttons
// share each picture, and with it the sizes it has already been drawn at.
QHash<QString, QIcon> &lookedUp()
{
    static QHash<QString, QIcon> looked;
    return looked;
}

QIcon sharedIcon(const QString &themeIcon, QStyle::StandardPixmap fallback, const QStyle *style)
{
    QHash<QString, QIcon> &looked = lookedUp();
    // The pictures go with the application, before the window system does.
    if (looked.isEmpty())
        qAddPostRoutine([] { lookedUp().clear(); });
    const QString key = QIcon::themeName() + QLatin1Char('\n') + themeIcon + QLatin1Char('\n') + style->name()
        + QLatin1Char('\n') + QString::number(int(fallback));
    const auto found = looked.constFind(key);
    if (found != looked.cend())
        return *found;
    QIcon icon = QIcon::fromTheme(themeIcon);
    if (icon.isNull())
        icon = style->standardIcon(fallback);
    looked.insert(key, icon);
    return icon;
}

} // namespace

const QIcon &ImageButton::icon()
{
    if (!m_icon)
        m_icon = sharedIcon(m_themeIcon, m_fallback, style());
    return *m_icon;
}

void ImageButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Taken here, so that nothing goes on to the parent; the click
        // comes last, as a handler may close this button's window.
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

// A focused image shows the usual focus frame, so that a keyboard user sees
// which one Space would press.
void ImageButton::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

// The label has its release first and the event is taken, so that it is
// not passed on to the parent: the click comes last, and nothing of the
// button is touched after it, as a handler may close the button's window.
void ImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    QLabel::mouseReleaseEvent(event);
    if (!click)
        return;
    event->accept();
    emit clicked();
}

void ImageButton::resizeEvent(QResizeEvent *event)
{
    drawPicture();
    QLabel::resizeEvent(event);
}

void ImageButton::drawPicture()
{
    const int side = qMax(8, qMin(width(), height()) - 4);
    setPixmap(icon().pixmap(side, side));
}

void ImageButton::setPicture(const QIcon &picture)
{
    m_icon = picture;
    drawPicture();
}

void createImageButtons(QWidget *parent, std::initializer_list<ImageButtonDesign> designs)
{
    for (const ImageButtonDesign &design : designs) {
        design.image = new ImageButton(QString::fromUtf8(design.toolTip), QString::fromLatin1(design.themeIcon),
                                       design.fallback, parent);
        design.image->setObjectName(QString::fromLatin1(design.name));
        design.image->setGeometry(design.place);
    }
}
