// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include "logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool speakPortuguese(QCoreApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));

    // Debian's qt_pt_PT.qm was made for an older Qt: Qt 6 takes its standard
    // buttons from contexts it lacks, and some of its texts have moved. The
    // program's catalogue fills those in; installed last, it is asked first.
    auto *qt = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const bool found = qt->load(QStringLiteral("qt_pt_PT"), folder);
    if (found)
        QCoreApplication::installTranslator(qt);
    else
        qCWarning(lcOmbrano) << "Qt's Portuguese translation is missing from" << folder;

    auto *own = new QTranslator(&app);
    if (own->load(QStringLiteral(":/i18n/ombrano_qt_pt_PT.qm")))
        QCoreApplication::installTranslator(own);
    else
        qCWarning(lcOmbrano) << "the program's own Portuguese catalogue is missing";
    return found;
}
