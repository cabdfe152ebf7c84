// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcherwindows.h"

#include "failure.h"
#include "form10.h"
#include "form7.h"
#include "messagebox.h"
#include "product.h"
#include "services.h"
#include "shell.h"
#include "windowregistry.h"

namespace {

// Starts a program at a fixed place; one that cannot be started, for
// whatever reason, gets the same plain message.
void startProgram(Services &services, const QString &path, const QString &missing)
{
    const bool started = tryStep([&services, &path] {
        if (!services.shell.open(path))
            throw Failure(QStringLiteral("O programa não arrancou: ") + path);
    });
    if (!started)
        services.messages.tell(product::title(), missing);
}

} // namespace

void defineLauncherWindows(Services &services)
{
    using Placement = WindowRegistry::Placement;
    using Border = WindowRegistry::Border;
    WindowRegistry &windows = services.windows;
    windows.define(
        WindowNames::Form7, Placement::FrameChild, [&services] { return new Form7(services); },
        Border::FixedNoMaximise);
    windows.define(
        WindowNames::Form10, Placement::FrameChild, [&services] { return new Form10(services); },
        Border::FixedNoMaximise);

    windows.defineShowCommand(ItemNames::antivirus, WindowNames::Form7);
    const QString notFound = QStringLiteral("Programa não encontrado!");
    windows.defineCommand(ItemNames::hiijackthis, [&services, notFound] {
        startProgram(services, services.programFolder + QStringLiteral("/Progs/HijackThis/HijackThis.exe"), notFound);
    });
    // Both paths are the Windows ones, kept as they are.
    windows.defineCommand(ItemNames::adaware, [&services, notFound] {
        startProgram(services, QStringLiteral("C:\\Programas\\Lavasoft\\Ad-aware 6\\Ad-aware.exe"), notFound);
    });
    windows.defineCommand(ItemNames::spybot, [&services] {
        startProgram(services, QStringLiteral("C:\\Programas\\Spybot - Search & Destroy\\SpybotSD.exe"),
                     QStringLiteral("Programa não instalado!"));
    });
}
