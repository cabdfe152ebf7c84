// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "meneu.h"

#include "services.h"
#include "twips.h"
#include "windowregistry.h"

#include <QAction>
#include <QMenu>

Meneu::Meneu(Services &services, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Meneu"));
    setWindowTitle(QStringLiteral("Menu"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips::size(4710, 105));

    menu = new QMenu(QStringLiteral("Menu"), this);
    menu->setObjectName(MenuNames::menu.toString());
    // Each item runs the command registered under its name.
    WindowRegistry &windows = services.windows;
    new_page = windows.addCommandItem(menu, ItemNames::new_page, QStringLiteral("Nova página"));
    about = windows.addCommandItem(menu, ItemNames::about, QStringLiteral("Acerca Ombrano"));
    exit = windows.addCommandItem(menu, ItemNames::exit, QStringLiteral("Fechar o Ombrano"));

    menu2 = new QMenu(QStringLiteral("Menu2"), this);
    menu2->setObjectName(MenuNames::menu2.toString());
    iehome = windows.addCommandItem(menu2, ItemNames::iehome, QStringLiteral("Homepage do IE"));
    ombranohomepage = windows.addCommandItem(menu2, ItemNames::ombranohomepage, QStringLiteral("Homepage do Ombrano"));
}
