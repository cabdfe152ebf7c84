// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSqlDatabase;

// The history's database: its tables, and how a connection to it is made.
namespace historyschema {

// Opens a connection of that name to the file, with the journal and sync
// settings every connection to the history uses. False (with the reason)
// when it cannot be opened; damaged, when given, says whether the file is
// damaged.
bool connect(const QString &connection, const QString &path, QString *error, bool *damaged = nullptr);

// Checks the file and creates the tables where they are missing. False when
// the file is damaged (damaged is then set) or cannot be used.
bool prepare(QSqlDatabase &db, bool *damaged, QString *error);

// Drops the connection of that name.
void disconnect(const QString &connection);

// Makes a file readable by its owner only (with its journal beside it).
void restrictPermissions(const QString &path);

// A page's title and address as one folded text, for matching.
QString foldedText(const QString &title, const QString &address);

} // namespace historyschema
