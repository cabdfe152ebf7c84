// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "commandline.h"
#include "ombrano.h"
#include "programservices.h"
#include "engineenvironment.h"
#include "starttimeline.h"

int main(int argc, char **argv)
{
    starttimeline::mark(QStringLiteral("main"));
    if (const std::optional<int> answered = answerCommandLine(argc, argv))
        return *answered;
    prepareWebEngineEnvironment();
    Application app(argc, argv);
    starttimeline::mark(QStringLiteral("application made"));
    const ProgramServices::Places places = ProgramServices::userPlaces();
    ProgramServices real(places);
    starttimeline::mark(QStringLiteral("services made"));
    Start start {.notices = real.notices(), .pictureFolder = places.pictureFolder, .pictures = real.firstPictures()};
    // The first argument that is not an option is an address to open.
    const QStringList arguments = app.arguments().mid(1);
    for (const QString &argument : arguments) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            start.address = addressFromArgument(argument);
            break;
        }
    }
    startOmbrano(real.services(), start);
    starttimeline::mark(QStringLiteral("frame started"));
    return app.exec();
}
