// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "crashcontent.h"

#include "sessionrecord.h"

namespace crashcontent {

QString storePath(const QString &folder)
{
    return folder + QStringLiteral("/settings.sqlite");
}

QString sessionPath(const QString &folder)
{
    return folder + QStringLiteral("/session.dat");
}

QString historyPath(const QString &folder)
{
    return folder + QStringLiteral("/history.sqlite");
}

QByteArray session(int version)
{
    KeptSession kept;
    const int windows = version == 0 ? 20 : 14;
    for (int i = 0; i < windows; ++i) {
        KeptWindow window;
        window.address = QStringLiteral("http://127.0.0.1/v%1/janela-%2").arg(version).arg(i);
        window.history = QByteArray(version == 0 ? 12000 : 9000, char('a' + i));
        window.geometry = QRect(i * 10, i * 10, 400 + version, 300);
        kept.windows.append(window);
    }
    kept.active = windows - 1;
    return sessionrecord::encode(kept);
}

QStringList whiteList(int version)
{
    QStringList entries;
    const int count = version == 0 ? 3000 : 2000;
    for (int i = 0; i < count; ++i)
        entries.append(version == 0 ? QStringLiteral("http://antigo-%1.pt/").arg(i)
                                    : QStringLiteral("http://www.novo-%1.com.br/caminho").arg(i));
    return entries;
}

QString passwords(int version)
{
    const QString record = version == 0 ? QStringLiteral("Site: a.pt\r\nUsername: ana\r\nPassword: x1\r\n")
                                        : QStringLiteral("Site: www.b.com\r\nUsername: bruno\r\nPassword: çõ\r\n");
    return record.repeated(version == 0 ? 4000 : 2500);
}

QString setting(int version)
{
    return version == 0 ? QStringLiteral("antigo").repeated(20000) : QStringLiteral("novo valor").repeated(9000);
}

QString notes(int version)
{
    return version == 0 ? QStringLiteral("Nota antiga.\n").repeated(9000)
                        : QStringLiteral("Nota nova, maior.\r\n").repeated(7000);
}

QString application()
{
    return QStringLiteral("Ombrano");
}

QString settingSection()
{
    return QStringLiteral("Opcoes");
}

QString settingKey()
{
    return QStringLiteral("Valor");
}

QString notesSection()
{
    return QStringLiteral("Notas");
}

QString notesKey()
{
    return QStringLiteral("Nota");
}

} // namespace crashcontent
