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
    // Only the event's type is read before the handler runs: it may delete
    // the receiver, and reading the receiver itself for every event of the
    // program would cost time on each of them (and some objects the engine
    // hands over cannot be read while they go away).
    const QEvent::Type type = event ? event->type() : QEvent::None;
    const void *const address = receiver;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        qCWarning(lcEscaped).nospace() << "a failure escaped the handler of the object at " << address
                                       << " for the event " << type << ": " << error.what();
    } catch (...) {
        qCWarning(lcEscaped).nospace() << "an exception escaped the handler of the object at " << address
                                       << " for the event " << type;
    }
    return false;
}
