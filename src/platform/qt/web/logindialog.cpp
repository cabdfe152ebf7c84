// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logindialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Texts that come from the server are shown as they are, never as markup.
QLabel *plainLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

LoginDialog::LoginDialog(const Request &request, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("Autenticação necessária"));
    setModal(true);
    setMinimumWidth(420);

    lblMessage = plainLabel(
        request.proxy ? QStringLiteral("O proxy %1 pede um nome de utilizador e uma palavra-passe.").arg(request.who)
                      : QStringLiteral("O site %1 pede um nome de utilizador e uma palavra-passe.").arg(request.who),
        QStringLiteral("lblMessage"), this);
    lblRealm = plainLabel(
        (request.proxy ? QStringLiteral("O proxy diz: \u00AB%1\u00BB") : QStringLiteral("O site diz: \u00AB%1\u00BB"))
            .arg(request.realm),
        QStringLiteral("lblRealm"), this);
    lblRealm->setVisible(!request.realm.isEmpty());
    lblAgain = plainLabel(QStringLiteral("O nome de utilizador ou a palavra-passe não foram aceites. Tente de novo."),
                          QStringLiteral("lblAgain"), this);
    lblAgain->setStyleSheet(QStringLiteral("color: #b00000;"));
    lblAgain->setVisible(request.again);

    txtUser = new QLineEdit(this);
    txtUser->setObjectName(QStringLiteral("txtUser"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);

    auto *buttons = new QDialogButtonBox(this);
    cmdOk = buttons->addButton(QStringLiteral("Entrar"), QDialogButtonBox::AcceptRole);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Nome de utilizador:"), txtUser);
    fields->addRow(QStringLiteral("&Palavra-passe:"), txtPassword);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(lblRealm);
    layout->addWidget(lblAgain);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    txtUser->setFocus();
}

QString LoginDialog::user() const
{
    return txtUser->text();
}

QString LoginDialog::password() const
{
    return txtPassword->text();
}
