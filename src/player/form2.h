// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designwindow.h"

#include <QWidget>

#include <functional>

class BeatTimer;
class FileList;
class ImageButton;
class MediaPlayer;
class Picture1;
class QCheckBox;
class QLabel;
class QLineEdit;
struct Services;

// The player window, Tonalis: plays the matching files of one folder one
// after the other through the hidden media player, and mirrors what plays
// into the play bar. The selection of File1 drives everything: previous,
// next and the automatic advance only move it, and a new selection plays.
class Form2 : public QWidget, public DesignWindow
{
    Q_OBJECT
public:
    explicit Form2(Services &services, QWidget *parent = nullptr);
    ~Form2() override;

    // The player's failures go to the error list behind this.
    static inline const QString errorPrefix = QStringLiteral("Erro: ");

    // Lists the stored folder; the captions read "Tonalis - Sem Musica...".
    void load() override;

    // What the play bar's buttons run: the clicks of Image3, Image4, Image6,
    // Image5 and Image2. None fails.
    void pstop();
    void pplay();
    void ppause();
    void pnext();
    void pback();

    // Hides the window, which goes on playing; shown again by the registry.
    void hideWindow();

    // Whether Timer1 is enabled. Enabled, it still sleeps while its tick
    // could change nothing; Timer1->isActive() tells whether it runs.
    bool timerEnabled() const { return m_timerEnabled; }

    QCheckBox *Check1;
    QLineEdit *Text1;
    BeatTimer *Timer1;
    FileList *File1;
    ImageButton *Image8;
    ImageButton *label1;
    ImageButton *label2;
    QLabel *Label4;
    QLabel *Label3;
    ImageButton *Image7;
    ImageButton *Image1;
    QLabel *posi3;
    QLabel *posi2;
    ImageButton *Image2;
    ImageButton *Image3;
    ImageButton *Image4;
    ImageButton *Image5;
    ImageButton *Image6;
    MediaPlayer &wmp;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void connectControls();
    void playSelected();
    void tick();
    void showTimes();
    void barMode();
    void unload();
    void enableTimer();
    void disableTimer();
    void wakeTimer();
    bool tickMayChangeSomething() const;
    // The window caption and the play bar's title.
    void showCaptions(const QString &caption, const QString &barTitle);
    void showFileName();
    // Runs a handler that stops at its first failure and reports it.
    Picture1 &bar();

    Services &m_services;
    bool m_timerEnabled = false;
};
