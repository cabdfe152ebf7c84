// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture1.h"

#include "failure.h"
#include "form2.h"
#include "imagebutton.h"
#include "product.h"
#include "services.h"
#include "settingsstore.h"
#include "toolwindow.h"
#include "twips.h"
#include "windowregistry.h"

#include <QCheckBox>
#include <QLabel>

namespace {

const QString optionsSection = QStringLiteral("Options");
const QString barKey = QStringLiteral("MusicBar");

QLabel *barLabel(const QString &text, const char *name, const QRect &place, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

} // namespace

Picture1::Picture1(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("Picture1"));
    setAutoFillBackground(true);
    setFixedHeight(twips::toPixels(330));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(9.75);
    setFont(tahoma);

    createImageButtons(this,
                       {
                           {Imagestop, "Imagestop", "Parar Musica", "media-playback-stop", QStyle::SP_MediaStop,
                            twips::rect(120, 0, 255, 255)},
                           {imgplay, "imgplay", "Tocar Musica", "media-playback-start", QStyle::SP_MediaPlay,
                            twips::rect(600, 0, 255, 255)},
                           {imgpause, "imgpause", "Pausar Musica", "media-playback-pause", QStyle::SP_MediaPause,
                            twips::rect(1080, 0, 255, 255)},
                           {imgback, "imgback(0)", "Musica Anterior", "media-skip-backward",
                            QStyle::SP_MediaSkipBackward, twips::rect(1560, 0, 255, 255)},
                           {imgnext, "imgnext", "Próxima Musica", "media-skip-forward", QStyle::SP_MediaSkipForward,
                            twips::rect(2040, 0, 255, 255)},
                       });
    lbltitulo = barLabel(QStringLiteral("Nada a tocar..."), "lbltitulo", twips::rect(2520, 0, 5655, 255), this);
    // The times reach to the next control, so that they show whole in a
    // font wider than the design's.
    lbltmpactual = barLabel(QStringLiteral("00:00"), "lbltmpactual", twips::rect(8400, 0, 600, 255), this);
    Label1 = barLabel(QStringLiteral("/ "), "Label1", twips::rect(9000, 0, 135, 255), this);
    lbltmptotal = barLabel(QStringLiteral("00:00"), "lbltmptotal", twips::rect(9240, 0, 600, 255), this);
    createImageButtons(this,
                       {
                           {Image1, "Image1", "Ver em modo Normal", "view-restore", QStyle::SP_TitleBarNormalButton,
                            twips::rect(9840, 0, 255, 255)},
                       });
    Check1 = toolwindow::placed(new QCheckBox(QStringLiteral("Esconder Barra"), this), "Check1",
                                twips::rect(10200, 0, 1695, 255));
    Check1->resize(qMax(Check1->width(), Check1->sizeHint().width()), Check1->height());

    // A store that cannot be written leaves the bar as the user set it.
    connect(Check1, &QCheckBox::clicked, this, [this] { tryStep([this] { hideRule(); }); });
    connect(Imagestop, &ImageButton::clicked, this, [this] { drivePlayer(&Form2::pstop); });
    connect(imgplay, &ImageButton::clicked, this, [this] { drivePlayer(&Form2::pplay); });
    connect(imgpause, &ImageButton::clicked, this, [this] { drivePlayer(&Form2::ppause); });
    connect(imgback, &ImageButton::clicked, this, [this] { drivePlayer(&Form2::pback); });
    connect(imgnext, &ImageButton::clicked, this, [this] { drivePlayer(&Form2::pnext); });
    connect(Image1, &ImageButton::clicked, this, &Picture1::showPlayer);
}

void Picture1::load()
{
    tryStep([this] {
        bool converts = false;
        const int stored = m_services.settings.read(product::title(), optionsSection, barKey, QStringLiteral("0"))
                               .trimmed()
                               .toInt(&converts);
        // Only the check box's own values set it; anything else leaves the
        // bar shown.
        if (converts && (stored == 0 || stored == 1) && Check1->isChecked() != (stored == 1)) {
            Check1->setChecked(stored == 1);
            hideRule();
        }
    });
}

void Picture1::hideRule()
{
    setVisible(!Check1->isChecked());
    m_services.settings.write(product::title(), optionsSection, barKey,
                              Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void Picture1::setCheck(bool checked)
{
    Check1->setChecked(checked);
    hideRule();
}

void Picture1::chk()
{
    tryStep([this] { setCheck(false); });
}

void Picture1::toggle()
{
    tryStep([this] { setCheck(!Check1->isChecked()); });
}

// The player window is made if it does not exist yet, and stays hidden: it
// goes on playing behind the bar.
void Picture1::drivePlayer(void (Form2::*procedure)())
{
    auto *player = m_services.windows.get<Form2>(WindowNames::Form2);
    if (!player)
        return;
    (player->*procedure)();
    player->hideWindow();
}

void Picture1::showPlayer()
{
    resumeNext({
        [this] { setCheck(true); },
        [this] { m_services.windows.show(WindowNames::Form2); },
    });
}
