// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pageprinter.h"

#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QWebEngineView>

PagePrinter::PagePrinter() = default;
PagePrinter::~PagePrinter() = default;

QPrinter &PagePrinter::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

// The dialogs return at once and go with the window they were opened for;
// the page is printed only if its view is still there when the user says so.
void PagePrinter::print(QWebEngineView *view, QWidget *parent)
{
    auto *dialog = new QPrintDialog(&printer(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, view, [this, view] { view->print(&printer()); });
    dialog->open();
}

// Qt's page set-up dialog on this system hands its choices to the printer
// only when it returns from its own exec(), never through open(). It runs
// from an event of its own, then, once the command has returned: nothing
// of the window that asked is on the stack while it waits, and a window
// closed meanwhile takes the dialog with it, which ends the wait.
void PagePrinter::pageSetup(QWidget *parent)
{
    auto *dialog = new QPageSetupDialog(&printer(), parent);
    QTimer::singleShot(0, dialog, [dialog] {
        const QPointer<QPageSetupDialog> guard(dialog);
        dialog->exec();
        if (guard)
            guard->deleteLater();
    });
}
