// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "commandline.h"
#include "ombrano.h"
#include "programservices.h"
#include "engineenvironment.h"

int main(int argc, char **argv)
{
    if (const std::optional<int> answered = answerCommandLine(argc, argv))
        return *answered;
    prepareWebEngineEnvironment();
    Application app(argc, argv);
    ProgramServices real(ProgramServices::userPlaces());
    Start start {.notices = real.notices()};
    // The first argument that is not an option is an address to open.
    const QStringList arguments = app.arguments().mid(1);
    for (const QString &argument : arguments) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            start.address = addressFromArgument(argument);
            break;
        }
    }
    startOmbrano(real.services(), start);
    return app.exec();
}
