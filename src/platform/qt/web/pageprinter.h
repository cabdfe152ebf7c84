// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QPrinter;
class QWebEngineView;
class QWidget;

// The printer every control prints on, so that the page set-up chosen once
// holds for every later print. Made when first used: asking the system for
// its printers takes time the start should not spend.
class PagePrinter
{
public:
    PagePrinter();
    ~PagePrinter();

    // The print dialog, then the view's page on the chosen printer. Both
    // return at once; the dialogs go with the parent window.
    void print(QWebEngineView *view, QWidget *parent);
    void pageSetup(QWidget *parent);

private:
    QPrinter &printer();

    std::unique_ptr<QPrinter> m_printer;
};
