// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmconnection.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds a word-wrapping label that the mouse can select from but not edit, owned by parent. The
// object name set from name lets findChild find the label.
QLabel *textLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Certificate names come from the site: they are shown as written,
    // never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// NotSecure has two texts, chosen by insecureContent. None falls through to the host check after
// the switch: a host means the page is still loading, and no host means one of the program's own
// pages.
QString stateText(const PageConnection &connection)
{
    switch (connection.state) {
    case ConnectionState::Secure:
        return QStringLiteral("Ligação segura: o que troca com este site vai cifrado, e o navegador confia no "
                              "certificado do site.");
    case ConnectionState::NotSecure:
        if (connection.insecureContent)
            return QStringLiteral("Não seguro: esta página segura carregou conteúdo por uma ligação sem cifra, "
                                  "que outros podem ver ou alterar.");
        return QStringLiteral("Não seguro: o que troca com este site vai sem cifra e pode ser visto ou alterado "
                              "por outros.");
    case ConnectionState::AcceptedCertificate:
        return QStringLiteral("Certificado não aceite pelo navegador: a ligação é cifrada, mas o navegador não "
                              "confia no certificado do site. Aceitou-o nesta sessão.");
    case ConnectionState::LocalFile:
        return QStringLiteral("Ficheiro local: esta página é um ficheiro deste computador.");
    case ConnectionState::None:
        break;
    }
    if (!connection.host.isEmpty())
        return QStringLiteral("A página ainda está a carregar.");
    return QStringLiteral("Esta página é do próprio programa.");
}

// True when the address itself was secure: Secure, AcceptedCertificate, or NotSecure caused only
// by insecure content. NotSecure without insecure content gives false, so no certificate text is
// shown.
bool isSecureAddress(const PageConnection &connection)
{
    return connection.state == ConnectionState::Secure || connection.state == ConnectionState::AcceptedCertificate
        || (connection.state == ConnectionState::NotSecure && connection.insecureContent);
}

// An empty string here makes showConnection hide the certificate label. When the user accepted no
// certificate, only that is said; otherwise each certificate in the chain is listed.
QString certificateText(const PageConnection &connection)
{
    if (!isSecureAddress(connection))
        return QString();
    if (!connection.certificateAccepted)
        return QStringLiteral("Certificado aceite por si: não.\nO motor não dá o certificado de uma ligação sem "
                              "erros.");
    QStringList lines {QStringLiteral("Certificado aceite por si: sim, nesta sessão.")};
    if (connection.chain.isEmpty())
        lines << QStringLiteral("O motor não deu o certificado.");
    // The first entry is the site's certificate, and each later entry is an issuer's. An empty
    // string before each block leaves a blank line after the join. A chain of two gives 13 lines:
    // 1 + 2 × (blank, title, four fields).
    for (qsizetype i = 0; i < connection.chain.size(); ++i) {
        const CertificateFacts &facts = connection.chain.at(i);
        lines << QString()
              << (i == 0 ? QStringLiteral("Certificado do site") : QStringLiteral("Certificado da entidade emissora"))
              << QStringLiteral("Emitido para: %1").arg(facts.subject)
              << QStringLiteral("Emitido por: %1").arg(facts.issuer)
              << QStringLiteral("Válido desde: %1").arg(facts.validFrom)
              << QStringLiteral("Válido até: %1").arg(facts.validUntil);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The labels stack as host, state, certificate, with the close button on the right. As the default
// button, it closes the dialog on Enter.
frmConnection::frmConnection(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConnection"));
    setWindowTitle(QStringLiteral("Informações da ligação"));
    lblHost = textLabel("lblHost", this);
    lblState = textLabel("lblState", this);
    lblCertificate = textLabel("lblCertificate", this);
    cmdClose = new QPushButton(QStringLiteral("Fechar"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblHost);
    layout->addWidget(lblState);
    layout->addWidget(lblCertificate);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    // The minimum width gives the word-wrapped labels room to wrap.
    setMinimumWidth(360);
}

// Fills the three labels and hides the host and certificate labels when their text is empty.
// adjustSize refits the dialog, since hiding or showing a label and rewrapping its text change the
// height; it can be called again to refresh an open dialog.
void frmConnection::showConnection(const PageConnection &connection)
{
    // A local file shows "este computador" in place of the host.
    const QString site = connection.state == ConnectionState::LocalFile
        ? QStringLiteral("este computador")
        : connection.host;
    lblHost->setText(site.isEmpty() ? QString() : QStringLiteral("Site: %1").arg(site));
    lblHost->setVisible(!site.isEmpty());
    lblState->setText(stateText(connection));
    const QString certificate = certificateText(connection);
    lblCertificate->setText(certificate);
    lblCertificate->setVisible(!certificate.isEmpty());
    adjustSize();
}
