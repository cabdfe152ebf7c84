// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagedialogs.h"

#include "questionloop.h"
#include "rendererwatch.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEnginePage>

namespace {

// Qt's own text for the leave-page question (QWebEnginePage), which the
// program's catalogue translates.
const char leaveQuestion[] = "Are you sure you want to leave this page? Changes that you made may not be saved.";

// Window-modal: the page's window waits, the program's other windows do not.
// The dialog lives on the heap with the control as parent, so that a window
// deleted while it waits takes it along instead of leaving it dangling.
int ask(QDialog *dialog, const QWebEnginePage *page)
{
    dialog->setWindowModality(Qt::WindowModal);
    return pagedialogs::waitFor(dialog, page);
}

QMessageBox *messageBox(QWidget *control, const QUrl &origin, const QString &name, QMessageBox::Icon icon,
                        const QString &text)
{
    auto *box = new QMessageBox(icon, pagedialogs::siteTitle(origin), text, QMessageBox::NoButton, control);
    box->setObjectName(name);
    // A page's text is shown as written, never as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace

namespace pagedialogs {

// Closes that arrive meanwhile refuse the question and wait for its loop to
// return (QuestionLoop); a renderer that dies refuses it too, since the
// engine hears of the death only once the question has returned.
int waitFor(QDialog *dialog, const QWebEnginePage *page)
{
    QPointer<QDialog> guard(dialog);
    const auto refuse = [guard] {
        if (guard && guard->isVisible())
            guard->reject();
    };
    int result = QDialog::Rejected;
    {
        const QuestionLoop loop(page, refuse);
        const RendererWatch watch(page, refuse);
        result = dialog->exec();
    }
    if (!guard)
        return QDialog::Rejected;
    delete dialog;
    return result;
}

QString siteTitle(const QUrl &origin)
{
    if (origin.isLocalFile() || origin.scheme() == QLatin1String("file"))
        return QStringLiteral("Ficheiro local");
    if (origin.host().isEmpty())
        return QStringLiteral("Esta página");
    return origin.port() == -1 ? origin.host() : QStringLiteral("%1:%2").arg(origin.host()).arg(origin.port());
}

void alert(QWidget *control, const QWebEnginePage *page, const QUrl &origin, const QString &text)
{
    QMessageBox *box = messageBox(control, origin, QStringLiteral("pageAlert"), QMessageBox::Information, text);
    box->setStandardButtons(QMessageBox::Ok);
    ask(box, page);
}

bool confirm(QWidget *control, const QWebEnginePage *page, const QUrl &origin, const QString &text)
{
    QMessageBox *box = messageBox(control, origin, QStringLiteral("pageConfirm"), QMessageBox::Question, text);
    box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Ok);
    return ask(box, page) == QMessageBox::Ok;
}

bool prompt(QWidget *control, const QWebEnginePage *page, const QUrl &origin, const QString &text, const QString &value,
            QString *answer)
{
    auto *dialog = new PagePrompt(siteTitle(origin), text, value, control);
    QPointer<QLineEdit> field = dialog->txtAnswer;
    QString typed;
    QObject::connect(dialog, &QDialog::accepted, dialog, [&typed, field] { typed = field->text(); });
    if (ask(dialog, page) != QDialog::Accepted)
        return false;
    *answer = typed;
    return true;
}

bool leave(QWidget *control, const QWebEnginePage *page, const QUrl &origin, const QString &text)
{
    QMessageBox *box = messageBox(control, origin, QStringLiteral("pageLeave"), QMessageBox::Warning, text);
    QPushButton *go = box->addButton(QStringLiteral("Sair"), QMessageBox::AcceptRole);
    go->setObjectName(QStringLiteral("btnLeave"));
    box->addButton(QMessageBox::Cancel)->setObjectName(QStringLiteral("btnStay"));
    // Staying keeps what the user typed: Enter does not throw it away.
    box->setDefaultButton(QMessageBox::Cancel);
    QPointer<QPushButton> leaveButton = go;
    bool left = false;
    QObject::connect(box, &QMessageBox::buttonClicked, box,
                     [&left, leaveButton](QAbstractButton *clicked) { left = clicked == leaveButton; });
    ask(box, page);
    return left;
}

bool isLeaveQuestion(const QString &text)
{
    return text == QCoreApplication::translate("QWebEnginePage", leaveQuestion);
}

} // namespace pagedialogs

PagePrompt::PagePrompt(const QString &title, const QString &text, const QString &value, QWidget *parent) :
    QDialog(parent)
{
    setObjectName(QStringLiteral("pagePrompt"));
    setWindowTitle(title);
    lblMessage = new QLabel(text, this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setWordWrap(true);
    txtAnswer = new QLineEdit(value, this);
    txtAnswer->setObjectName(QStringLiteral("txtAnswer"));
    txtAnswer->selectAll();
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(txtAnswer);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}
