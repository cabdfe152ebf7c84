// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "meneu.h"

#include "services.h"
#include "twips.h"
#include "windowregistry.h"

#include <QAction>
#include <QMenu>

namespace {

// Each item runs the command registered under its name.
QAction *item(QMenu *menu, const char *name, const QString &caption, WindowRegistry &windows)
{
    QAction *action = menu->addAction(caption);
    const QString command = QString::fromLatin1(name);
    action->setObjectName(command);
    QObject::connect(action, &QAction::triggered, menu, [&windows, command] { windows.runCommand(command); });
    return action;
}

} // namespace

Meneu::Meneu(Services &services, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Meneu"));
    setWindowTitle(QStringLiteral("Menu"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips::size(4710, 105));

    menu = new QMenu(QStringLiteral("Menu"), this);
    menu->setObjectName(QStringLiteral("menu"));
    WindowRegistry &windows = services.windows;
    new_page = item(menu, "new_page", QStringLiteral("Nova página"), windows);
    about = item(menu, "about", QStringLiteral("Acerca Ombrano"), windows);
    exit = item(menu, "exit", QStringLiteral("Fechar o Ombrano"), windows);

    menu2 = new QMenu(QStringLiteral("Menu2"), this);
    menu2->setObjectName(QStringLiteral("menu2"));
    iehome = item(menu2, "iehome", QStringLiteral("Homepage do IE"), windows);
    ombranohomepage = item(menu2, "ombranohomepage", QStringLiteral("Homepage do Ombrano"), windows);
}
