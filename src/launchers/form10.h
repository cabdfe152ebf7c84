// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class DirList;
class DriveList;
class FileList;
class QLineEdit;
class QPushButton;
struct Services;

// "Seleccionar Anti-Virus...": picks a program from the drive, folder and
// file lists and writes its path into the antivirus window's set-up box.
class Form10 : public QWidget
{
    Q_OBJECT
public:
    explicit Form10(Services &services, QWidget *parent = nullptr);

    QPushButton *Command2;
    QPushButton *Command1;
    QLineEdit *Text1;
    FileList *File1;
    DirList *Dir1;
    DriveList *Drive1;

private:
    void driveChanged(const QString &drive);
    void choose();

    Services &m_services;
};
