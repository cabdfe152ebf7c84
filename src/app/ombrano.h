// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picturecache.h"

#include <QImage>
#include <QList>
#include <QStringList>

class MDIForm1;
struct Services;

// Tells the window registry how to make every window of the program.
void defineWindows(Services &services);

// Pictures the first windows draw, read from their files before the windows
// are made (reading them is safe on any thread), so that drawing the first
// windows does not wait for the files.
struct FirstPictures {
    // The image buttons' pictures kept in the folder where they are kept.
    ReadPictures buttons;
    // The program's icon at each size it comes in.
    QList<QImage> windowIcon;
};
FirstPictures readFirstPictures(const QString &pictureFolder);

struct Start {
    // What the user should learn about the services' state; told in the
    // error list once the start page is in.
    QStringList notices = {};
    // An address given on the command line, opened in the default browser
    // window in place of the home page.
    QString address = {};
    // Where the image buttons' pictures are kept from one run to the next;
    // empty keeps them for this run only.
    QString pictureFolder = {};
    // Those pictures already read, if they were; the rest are read when
    // first drawn.
    FirstPictures pictures = {};
};

// The address a command-line argument stands for: a path names a local file
// (relative to the working folder), anything else is taken as an address.
QString addressFromArgument(const QString &argument);

// Start-up: defines the windows and loads the frame, which shows the default
// browser window on the home page.
MDIForm1 *startOmbrano(Services &services, const Start &start = {});
