// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the crash writer stores, and where: two versions of each piece of
// data, of different lengths so that a cut-short or mixed file shows.
namespace crashcontent {

// The kinds of write, in the order the writer does them; each announces
// itself on the writer's output with its letter before it starts, and with
// the letter in lower case once done.
inline constexpr char kinds[] = {'S', 'W', 'P', 'N', 'K', 'H'};

QString storePath(const QString &folder);
QString sessionPath(const QString &folder);
QString historyPath(const QString &folder);

// How many visits one write of the history records.
inline constexpr int visitsPerWrite = 40;

// The white list's entries.
QStringList whiteList(int version);
// The password list's text.
QString passwords(int version);
// A value of the settings store.
QString setting(int version);
// The notes, kept in the settings store.
QString notes(int version);
// The open browser windows, as the program keeps them.
QByteArray session(int version);

// Where the setting and the notes live in the store.
QString application();
QString settingSection();
QString settingKey();
QString notesSection();
QString notesKey();

} // namespace crashcontent
