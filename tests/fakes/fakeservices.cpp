// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QTimerEvent>

TestServices::TestServices(std::function<std::unique_ptr<WebBrowserFactory>(TestServices &)> makeBrowsers)
{
    // mkpath creates the program folder and SysFiles beneath it inside the temporary folder.
    QDir().mkpath(programFolder() + QStringLiteral("/SysFiles"));
    // The trailing slash makes the root "<temp>/home/".
    cookies.root = folder.filePath(QStringLiteral("home")) + QLatin1Char('/');
    // The maker receives *this, so it can use members that are already built, such as
    // openBrowsers, folder or engineCookies.
    if (makeBrowsers)
        browsers = makeBrowsers(*this);
    else
        browsers = std::make_unique<FakeWebBrowserFactory>(openBrowsers);
    // windows must exist before reopenSettings, because Services binds *windows and *browsers as
    // references.
    windows = std::make_unique<WindowRegistry>();
    reopenSettings();
}

TestServices::~TestServices()
{
    // Windows go before the services they were handed, controls before the
    // factory (and its engine profile) that made them.
    windows.reset();
    engineCookies.reset();
    for (WebBrowser *browser : openBrowsers.list())
        delete browser;
    browsers.reset();
}

void TestServices::reopenSettings()
{
    // Each call builds a new store, zoom and Services. It also reads history and mediaPlayer
    // afresh, so a test's change to either takes effect only after this call.
    settings = std::make_unique<SqliteSettingsStore>(settingsPath());
    zoom = std::make_unique<ZoomLevels>(*settings);
    services = std::make_unique<Services>(Services {
        .settings = *settings,
        .session = session,
        .messages = messages,
        .shell = shell,
        .dialogs = dialogs,
        .browsers = *browsers,
        .openBrowsers = openBrowsers,
        .program = program,
        .windows = *windows,
        .errors = errors,
        .clock = clock,
        .connection = connection,
        .http = http,
        .cookies = engineCookies ? *engineCookies : static_cast<CookieStore &>(cookies),
        .history = *history,
        .beat = beat,
        .beep = beep,
        .player = *mediaPlayer,
        .zoom = *zoom,
        .programFolder = programFolder(),
        .dataFolder = programFolder(),
    });
}

Services withReplaced(const Services &services, const Replacements &replacements)
{
    // Each null replacement keeps the reference from services. Only settings, shell and http can
    // be replaced; every other member is passed through unchanged.
    return Services {
        .settings = replacements.settings ? *replacements.settings : services.settings,
        .session = services.session,
        .messages = services.messages,
        .shell = replacements.shell ? *replacements.shell : services.shell,
        .dialogs = services.dialogs,
        .browsers = services.browsers,
        .openBrowsers = services.openBrowsers,
        .program = services.program,
        .windows = services.windows,
        .errors = services.errors,
        .clock = services.clock,
        .connection = services.connection,
        .http = replacements.http ? *replacements.http : services.http,
        .cookies = services.cookies,
        .history = services.history,
        .beat = services.beat,
        .beep = services.beep,
        .player = services.player,
        .zoom = services.zoom,
        .programFolder = services.programFolder,
        .dataFolder = services.dataFolder,
    };
}

void fireTimer(QTimer *timer)
{
    // The timer event, carrying the timer's own id, is delivered synchronously, so the timeout
    // handlers run inside this call whatever the interval. Firing an inactive timer trips the
    // assertion.
    Q_ASSERT(timer->isActive());
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
}

void fireTimer(BeatTimer *timer)
{
    // Emitting timeout directly runs the handlers now, without consulting the beat or the fake
    // clock.
    Q_ASSERT(timer->isActive());
    emit timer->timeout();
}
