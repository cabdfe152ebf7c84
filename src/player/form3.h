// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class DirList;
class DriveList;
class ImageButton;
class QGroupBox;
class QLineEdit;
struct Services;

// The folder chooser of the player window: a drive, a folder in it, and Ok
// to list that folder's music in the player.
class Form3 : public QWidget
{
    Q_OBJECT
public:
    explicit Form3(Services &services, QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QLineEdit *Text1;
    DirList *Dir1;
    DriveList *Drive1;
    ImageButton *Image1;

private:
    void driveChanged(const QString &drive);
    void ok();

    Services &m_services;
};
