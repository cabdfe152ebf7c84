// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player window's controls as the design places them, and its
// background; what they do is in form2.cpp.
#include "form2.h"

#include "beat.h"
#include "filelists.h"
#include "imagebutton.h"
#include "services.h"
#include "toolwindow.h"
#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

namespace {

const QString filePattern = QStringLiteral("*.mpg;*.mpeg;*.mp3;*.wmp;*.wma;*.asf;*.wav;*.avi;*.cda");
const QColor listRed(192, 0, 0);

QLabel *timeLabel(const QString &text, const char *name, int left, int top, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(twips::toPixels(left), twips::toPixels(top));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSizeF(11.25);
    label->setFont(courier);
    QPalette white = label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(white);
    label->adjustSize();
    return label;
}

// White text on the list's red.
void redFace(QWidget *control, qreal pointSize)
{
    control->setAutoFillBackground(true);
    QPalette red = control->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        red.setColor(role, listRed);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        red.setColor(role, Qt::white);
    control->setPalette(red);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(pointSize);
    control->setFont(tahoma);
}

} // namespace

void Form2::createControls()
{
    Check1 = toolwindow::placed(new QCheckBox(QStringLiteral("Guardar Localização Das Musicas Ao Sair"), this),
                                "Check1", twips::rect(120, 4920, 3375, 255));
    Check1->setChecked(true);
    redFace(Check1, 8.25);
    // The design's width fits its own font; a wider one still shows the
    // whole caption.
    Check1->resize(qMax(Check1->width(), Check1->sizeHint().width()), Check1->height());
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    // Enabled from creation; it runs only while a file is opened, plays or
    // scans, or while the window is shown (wakeTimer).
    Timer1 = new BeatTimer(m_services.beat, 60, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    File1 = toolwindow::placed<FileList>("File1", twips::rect(120, 1920, 7335, 2955), this, QStringLiteral("Músicas"));
    File1->setPattern(filePattern);
    redFace(File1, 8.25);

    createImageButtons(this,
                       {
                           {Image8, "Image8", "Ver em modo Barra", "go-bottom", QStyle::SP_ArrowDown,
                            twips::rect(5520, 240, 480, 480)},
                           {label1, "label1", "Seleccionar Pasta", "folder-open", QStyle::SP_DirOpenIcon,
                            twips::rect(6240, 240, 480, 480)},
                           {label2, "label2", "Fechar Tonalis", "application-exit", QStyle::SP_DialogCloseButton,
                            twips::rect(6960, 240, 480, 480)},
                           {Image7, "Image7", "Tocar rápido para a frente", "media-seek-forward",
                            QStyle::SP_MediaSeekForward, twips::rect(4080, 240, 480, 480)},
                           {Image1, "Image1", "Tocar rápido para trás", "media-seek-backward",
                            QStyle::SP_MediaSeekBackward, twips::rect(3360, 240, 480, 480)},
                           {Image2, "Image2", "Musica Anterior", "media-skip-backward", QStyle::SP_MediaSkipBackward,
                            twips::rect(120, 240, 480, 480)},
                           {Image3, "Image3", "Parar Musica", "media-playback-stop", QStyle::SP_MediaStop,
                            twips::rect(1560, 240, 480, 480)},
                           {Image4, "Image4", "Tocar Musica", "media-playback-start", QStyle::SP_MediaPlay,
                            twips::rect(2160, 240, 480, 480)},
                           {Image5, "Image5", "Musica Seguinte", "media-skip-forward", QStyle::SP_MediaSkipForward,
                            twips::rect(840, 240, 480, 480)},
                           {Image6, "Image6", "Pausar Musica", "media-playback-pause", QStyle::SP_MediaPause,
                            twips::rect(2760, 240, 480, 480)},
                       });

    Label4 = timeLabel(QStringLiteral("Tempo Actual:"), "Label4", 4800, 1680, this);
    Label3 = timeLabel(QStringLiteral("Tempo total:"), "Label3", 120, 1680, this);
    posi3 = timeLabel(QString(), "posi3", 1800, 1680, this);
    posi2 = timeLabel(QString(), "posi2", 6600, 1680, this);
}

// The background picture: a light strip behind the buttons, dark below it
// for the white time labels and the red list.
void Form2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int split = twips::toPixels(1560);
    QLinearGradient light(0, 0, 0, split);
    light.setColorAt(0, Qt::white);
    light.setColorAt(1, QColor(214, 214, 214));
    painter.fillRect(QRect(0, 0, width(), split), light);
    QLinearGradient dark(0, split, 0, height());
    dark.setColorAt(0, QColor(48, 48, 48));
    dark.setColorAt(1, Qt::black);
    painter.fillRect(QRect(0, split, width(), height() - split), dark);
}
