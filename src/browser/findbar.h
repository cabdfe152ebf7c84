// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;
class WebBrowser;

// Find in the page: a bar along the bottom of a web control's page with the
// text box, where the current place is and how many places match ("2 de 5",
// or "Sem resultados" with the box marked red), and buttons for the previous
// place, the next one and closing. Typing searches from the start; Enter
// goes to the next place, Shift+Enter to the previous one; Esc closes the
// bar and clears the marks. The bar is a child of the control, part of its
// window's focus chain: it stays open while the user clicks in the page.
// A page loaded while it is open is searched afresh. Closed, it keeps its
// text for the next search.
class FindBar : public QWidget
{
    Q_OBJECT
public:
    explicit FindBar(WebBrowser &control);

    // Shows the bar with the focus in its box and the box's text selected;
    // a text kept from before is searched again.
    void open();
    // Goes to the next (or the previous) place of the text last searched,
    // showing the bar with it; with no text searched yet, opens the bar.
    void findAgain(bool backwards);

    QLineEdit *findBox;
    QLabel *findCount;
    QToolButton *findPrevious;
    QToolButton *findNext;
    QToolButton *findClose;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void find(const QString &text, bool backwards);
    void showResult(int active, int total);
    void markNoResult(bool marked);
    void placeOverPage();

    WebBrowser &m_control;
    QString m_lastText;
    QPalette m_boxPalette;
    // The control lays out its page in a column the bar joins; otherwise
    // the bar lies over the bottom of the control.
    bool m_inColumn = false;
};

// Gives the window find in the page of its control: Ctrl+F opens the bar
// (on an open bar, selects its text), F3 and Shift+F3 go to the next and
// the previous place, also while the bar is closed. Returns the bar, named
// findBar.
FindBar *addFindKeys(QWidget &window, WebBrowser &control);
