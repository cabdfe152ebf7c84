// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "language.h"
#include "logging.h"

#include <exception>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Ombrano"));
    setDesktopFileName(QStringLiteral("ombrano"));
    speakPortuguese(*this);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Taken before the handler runs: it may have deleted the receiver by the
    // time its failure arrives here.
    const char *const kind = receiver ? receiver->metaObject()->className() : "nothing";
    const QString name = receiver ? receiver->objectName() : QString();
    const QEvent::Type type = event ? event->type() : QEvent::None;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        qCWarning(lcEscaped).nospace() << "a failure escaped the handler of " << kind << " " << name
                                       << " for the event " << type << ": " << error.what();
    } catch (...) {
        qCWarning(lcEscaped).nospace() << "an exception escaped the handler of " << kind << " " << name
                                       << " for the event " << type;
    }
    return false;
}
