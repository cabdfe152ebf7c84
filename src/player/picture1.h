// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designwindow.h"

#include <QWidget>

class Form2;
class ImageButton;
class QCheckBox;
class QLabel;
struct Services;

// The play bar along the bottom of the frame: drives the player window
// without showing it, and shows what plays with its two times. Its check box
// hides it; whether it is hidden is stored and restored at the next start.
class Picture1 : public QWidget, public DesignWindow
{
    Q_OBJECT
public:
    explicit Picture1(Services &services, QWidget *parent = nullptr);

    // Restores the stored state: a stored "1" hides the bar at once.
    void load() override;

    // Shows the bar and stores that it is shown.
    void chk();
    // Hides a shown bar, shows a hidden one ("Barra Tonalis").
    void toggle();

    ImageButton *Imagestop;
    ImageButton *imgplay;
    ImageButton *imgpause;
    ImageButton *imgback;
    ImageButton *imgnext;
    QLabel *lbltitulo;
    QLabel *lbltmpactual;
    QLabel *Label1;
    QLabel *lbltmptotal;
    ImageButton *Image1;
    QCheckBox *Check1;

private:
    // Shows the bar exactly when Check1 is cleared and stores Check1.
    void hideRule();
    void setCheck(bool checked);
    void drivePlayer(void (Form2::*procedure)());
    void showPlayer();

    Services &m_services;
};
