// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagebutton.h"

#include "picturecache.h"
#include "toolwindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// Room left around the picture for the focus frame.
constexpr int margin = 2;

} // namespace

ImageButton::ImageButton(const QString &toolTip, const QString &themeIcon, QStyle::StandardPixmap fallback,
                         QWidget *parent) :
    QAbstractButton(parent),
    m_themeIcon(themeIcon), m_fallback(fallback)
{
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    // Never drawn: what the button says, for whatever reads buttons' texts.
    setText(toolTip);
    setCursor(Qt::PointingHandCursor);
    // Tab only: a click on a picture leaves the focus where it was, as the
    // design's pictures did.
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

// The pictures as drawn, for every button and from one run to the next.
PictureCache &drawnPictures()
{
    static PictureCache pictures;
    static const bool clearedAtTheEnd = [] {
        // Pictures go with the application, before the window system does.
        qAddPostRoutine([] { drawnPictures().keepIn(QString()); });
        return true;
    }();
    Q_UNUSED(clearedAtTheEnd);
    return pictures;
}

} // namespace

void ImageButton::keepPicturesIn(const QString &folder, ReadPictures read)
{
    drawnPictures().keepIn(folder, std::move(read));
}

const QIcon &ImageButton::picture() const
{
    if (!m_picture)
        m_picture = sharedIcon(m_themeIcon, m_fallback, style());
    return *m_picture;
}

QPixmap ImageButton::pixmap() const
{
    const int side = qMax(8, qMin(width(), height()) - 2 * margin);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    if (m_ownPicture)
        return picture().pixmap(side, side, mode);
    // Everything the picture is drawn from besides the theme and the style,
    // which the cache adds; the icon draws at the application's pixel ratio.
    const QString key = QStringList {m_themeIcon, QString::number(int(m_fallback)), QString::number(side),
                                     QString::number(int(mode)), QString::number(qGuiApp->devicePixelRatio())}
                            .join(QLatin1Char('\n'));
    const QString styleName = style()->name();
    if (std::optional<QPixmap> kept = drawnPictures().find(styleName, key))
        return *kept;
    const QPixmap drawn = picture().pixmap(side, side, mode);
    drawnPictures().keep(styleName, key, drawn);
    return drawn;
}

QSize ImageButton::sizeHint() const
{
    return QSize(32, 32);
}

// Enter presses the button at once, as it does a push button with the
// focus; Space is the button's own, pressed on its release.
void ImageButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ImageButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    const QPixmap drawn = pixmap();
    const qreal ratio = drawn.devicePixelRatio();
    QRect place(QPoint(), (QSizeF(drawn.size()) / ratio).toSize());
    place.moveCenter(rect().center());
    // Held down, the picture sinks by a pixel to the right and down.
    if (isDown())
        place.translate(1, 1);
    painter.drawPixmap(place, drawn);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void ImageButton::setPicture(const QIcon &picture)
{
    m_picture = picture;
    m_ownPicture = true;
    update();
}

void createImageButtons(QWidget *parent, std::initializer_list<ImageButtonDesign> designs)
{
    for (const ImageButtonDesign &design : designs) {
        design.image
            = toolwindow::placed(new ImageButton(QString::fromUtf8(design.toolTip),
                                                 QString::fromLatin1(design.themeIcon), design.fallback, parent),
                                 design.name, design.place);
    }
}
