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
QAction *item(QMenu *menu, ItemName name, const QString &caption, WindowRegistry &windows)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name.toString());
    QObject::connect(action, &QAction::triggered, menu, [&windows, name] { windows.runCommand(name); });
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
    menu->setObjectName(MenuNames::menu.toString());
    WindowRegistry &windows = services.windows;
    new_page = item(menu, ItemNames::new_page, QStringLiteral("Nova página"), windows);
    about = item(menu, ItemNames::about, QStringLiteral("Acerca Ombrano"), windows);
    exit = item(menu, ItemNames::exit, QStringLiteral("Fechar o Ombrano"), windows);

    menu2 = new QMenu(QStringLiteral("Menu2"), this);
    menu2->setObjectName(MenuNames::menu2.toString());
    iehome = item(menu2, ItemNames::iehome, QStringLiteral("Homepage do IE"), windows);
    ombranohomepage = item(menu2, ItemNames::ombranohomepage, QStringLiteral("Homepage do Ombrano"), windows);
}
