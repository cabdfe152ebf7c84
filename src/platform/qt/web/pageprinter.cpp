// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pageprinter.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineView>

PagePrinter::PagePrinter() = default;
PagePrinter::~PagePrinter() = default;

QPrinter &PagePrinter::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void PagePrinter::print(QWebEngineView *view, QWidget *parent)
{
    QPrintDialog dialog(&printer(), parent);
    if (dialog.exec() == QDialog::Accepted)
        view->print(&printer());
}

void PagePrinter::pageSetup(QWidget *parent)
{
    QPageSetupDialog dialog(&printer(), parent);
    dialog.exec();
}
