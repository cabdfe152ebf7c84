// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The login name of the user running the program; empty when the system
// does not know the user.
QString loginName();

// The user's cookie folder, where the web engine keeps its profile, built
// from three parts: profileRoot(), the folder that holds the home folder
// ("/home/"); the login name; and cookieSubfolder(), the program's own part
// ("/.local/share/Ombrano/Cookies/"). E.g. "/home/ana/.local/share/Ombrano/Cookies/".
QString cookieFolder();
QString profileRoot();
QString cookieSubfolder();

// The folder for the files the program writes for the user: programFolder
// when a file can be made in it, else userFolder, made if missing.
QString dataFolderFor(const QString &programFolder, const QString &userFolder);

// The folder of the running executable; the program's data files lie there.
QString executableFolder();

// Where the image buttons' pictures are kept between runs: "pictures" in the
// user's cache folder for the program; empty when the system names none.
QString pictureCacheFolder();
