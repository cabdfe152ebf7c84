// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "defaultbrowser.h"

#include "failure.h"
#include "form11.h"
#include "frmbrowser.h"
#include "services.h"
#include "windowregistry.h"

#include <QComboBox>
#include <QLineEdit>

frmBrowser &defaultBrowser(WindowRegistry &windows)
{
    auto *browser = windows.get<frmBrowser>(WindowNames::frmBrowser);
    if (!browser)
        throw Failure(WindowRegistry::noBrowserWindow());
    return *browser;
}

frmBrowser *existingDefaultBrowser(const WindowRegistry &windows)
{
    return qobject_cast<frmBrowser *>(windows.find(WindowNames::frmBrowser));
}

void openInDefaultBrowser(WindowRegistry &windows, const QString &address)
{
    frmBrowser &browser = defaultBrowser(windows);
    browser.cboAddress->setEditText(address);
    browser.los();
}

void openInNewBrowserWindow(WindowRegistry &windows, const QString &address)
{
    auto *window = qobject_cast<frmBrowser *>(windows.createInstance(WindowNames::frmBrowser));
    if (!window)
        throw Failure(QStringLiteral("Não foi possível abrir uma nova janela"));
    window->cboAddress->setEditText(address);
    window->los();
}

void browseInSecondaryWindow(Services &services)
{
    frmBrowser &browser = defaultBrowser(services.windows);
    auto *secondary = services.windows.get<Form11>(WindowNames::Form11);
    if (!secondary)
        throw Failure(QStringLiteral("A janela de navegação secundária não está disponível"));
    secondary->Text1->setText(browser.cboAddress->currentText());
    // The control refuses an empty address; the window opens all the same.
    tryStep([secondary] { secondary->go(); });
    services.windows.show(WindowNames::Form11);
    if (QWidget *frame = services.windows.find(WindowNames::MDIForm1))
        frame->hide();
}
