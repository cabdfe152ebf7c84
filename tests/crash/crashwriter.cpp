// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the settings store, the white list, the password list, the notes,
// the kept browser windows and the history over and over, through the program's own code, alternating two
// versions of each, until it is killed.
//
//   crashwriter FOLDER FIRST [once]
//
// FIRST is the version (0 or 1) of the first round; with "once" it writes
// one round and ends.
#include "crashcontent.h"
#include "filesessionstore.h"
#include "passwordfile.h"
#include "sqlitehistorystore.h"
#include "sqlitesettingsstore.h"
#include "whitelist.h"

#include <QCoreApplication>

#include <unistd.h>

namespace {

void announce(char letter)
{
    // Unbuffered, so what the parent reads is what was reached.
    if (::write(STDOUT_FILENO, &letter, 1) != 1)
        ::_exit(3);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString folder = args.at(1);
    int version = args.at(2).toInt();
    const bool once = args.size() > 3 && args.at(3) == QLatin1String("once");

    SqliteSettingsStore store(crashcontent::storePath(folder));
    if (!store.isOpen())
        return 4;
    FileSessionStore session(crashcontent::sessionPath(folder));
    if (!session.isOwn())
        return 5;
    SqliteHistoryStore history(crashcontent::historyPath(folder));
    if (!history.isOpen())
        return 6;
    int visit = 0;
    do {
        for (const char kind : crashcontent::kinds) {
            announce(kind);
            switch (kind) {
            case 'S':
                store.write(crashcontent::application(), crashcontent::settingSection(), crashcontent::settingKey(),
                            crashcontent::setting(version));
                break;
            case 'W':
                whitelist::write(whitelist::path(folder), crashcontent::whiteList(version));
                break;
            case 'P':
                passwordfile::write(passwordfile::path(folder), crashcontent::passwords(version));
                break;
            case 'K':
                session.write(crashcontent::session(version));
                session.flush();
                break;
            case 'H':
                // Visits to a few pages, new ones and known ones, and titles
                // that change, as the worker thread writes them.
                for (int i = 0; i < crashcontent::visitsPerWrite; ++i, ++visit) {
                    const QString address = QStringLiteral("http://127.0.0.1/%1").arg(visit % 97);
                    history.recordVisit(address, QStringLiteral("Página nº %1").arg(visit),
                                        QDateTime::currentDateTime());
                    history.updateTitle(address, QStringLiteral("Título %1 de Coração").arg(visit));
                }
                history.flush();
                break;
            case 'N':
                store.write(crashcontent::application(), crashcontent::notesSection(), crashcontent::notesKey(),
                            crashcontent::notes(version));
                break;
            }
            announce(char(kind - 'A' + 'a'));
        }
        version = 1 - version;
    } while (!once);
    return 0;
}
