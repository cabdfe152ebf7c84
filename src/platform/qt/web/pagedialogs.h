// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QUrl>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QWebEnginePage;

// The questions a page's scripts ask (alert, confirm, prompt) and the
// question before leaving a page that asks for it (beforeunload), in
// Portuguese. Each is titled with the page's site and is modal to the
// window of the page's control only: other top-level windows go on. Each
// waits for the answer, as the engine needs it, in an event loop of its own
// that counts as an open QuestionLoop of the asking page: a close of its
// window, or the death of its renderer, refuses it. A dialog whose window
// goes away meanwhile counts as refused.
namespace pagedialogs {

// Runs a question the engine wants answered on return (the dialog made on
// the heap by the caller) and waits for it, guarded as above; the dialog is
// deleted afterwards. Returns its result, Rejected when it was taken away.
// The dialog's modality is the caller's.
int waitFor(QDialog *dialog, const QWebEnginePage *page);

// The title of a page's dialog: its host (and port, when the address gives
// one), "Ficheiro local" for a file page, "Esta página" for a page without
// an address of its own.
QString siteTitle(const QUrl &origin);

// objectName "pageAlert": the text and "OK".
void alert(QWidget *control, const QWebEnginePage *page, const QUrl &origin, const QString &text);
// objectName "pageConfirm": the text, "OK" and "Cancelar".
bool confirm(QWidget *control, const QWebEnginePage *page, const QUrl &origin, const QString &text);
// objectName "pagePrompt" (PagePrompt): the text, a field with the value
// offered, "OK" and "Cancelar"; the answer goes to *answer.
bool prompt(QWidget *control, const QWebEnginePage *page, const QUrl &origin, const QString &text, const QString &value,
            QString *answer);
// objectName "pageLeave": the engine's question (Qt's text, translated
// by the program's catalogue), "Sair" and "Cancelar", which is the default.
bool leave(QWidget *control, const QWebEnginePage *page, const QUrl &origin, const QString &text);

// Whether a confirmation the engine asks for is its leave-page question.
bool isLeaveQuestion(const QString &text);

} // namespace pagedialogs

// The prompt() box of a page.
class PagePrompt : public QDialog
{
    Q_OBJECT
public:
    PagePrompt(const QString &title, const QString &text, const QString &value, QWidget *parent);

    QLabel *lblMessage;
    QLineEdit *txtAnswer;
    QDialogButtonBox *buttons;
};
