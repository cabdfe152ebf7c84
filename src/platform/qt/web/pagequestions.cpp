// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagequestions.h"

#include "crashpage.h"
#include "logindialog.h"
#include "messagebox.h"
#include "pagedialogs.h"
#include "pagefullscreen.h"
#include "product.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"
#include "sessionanswers.h"

#include <QAuthenticator>
#include <QPointer>

namespace {

// The site as a user reads it: its host, and its port when it names one.
QString siteName(const QUrl &address)
{
    const QString host = address.host();
    return address.port() == -1 ? host : host + QLatin1Char(':') + QString::number(address.port());
}

QString certificateProblem(QWebEngineCertificateError::Type type)
{
    using E = QWebEngineCertificateError;
    switch (type) {
    case E::SslPinnedKeyNotInCertificateChain:
        return QStringLiteral("o certificado não tem a chave que este site deve apresentar");
    case E::CertificateCommonNameInvalid:
        return QStringLiteral("o certificado pertence a outro site");
    case E::CertificateDateInvalid:
        return QStringLiteral("o certificado expirou ou ainda não é válido");
    case E::CertificateAuthorityInvalid:
        return QStringLiteral("o certificado não foi emitido por uma entidade de confiança");
    case E::CertificateContainsErrors:
        return QStringLiteral("o certificado contém erros");
    case E::CertificateNoRevocationMechanism:
        return QStringLiteral("o certificado não indica como saber se foi revogado");
    case E::CertificateUnableToCheckRevocation:
        return QStringLiteral("não foi possível saber se o certificado foi revogado");
    case E::CertificateRevoked:
        return QStringLiteral("o certificado foi revogado");
    case E::CertificateInvalid:
        return QStringLiteral("o certificado não é válido");
    case E::CertificateWeakSignatureAlgorithm:
        return QStringLiteral("o certificado foi assinado com um algoritmo fraco");
    case E::CertificateNonUniqueName:
        return QStringLiteral("o nome do site no certificado não é único");
    case E::CertificateWeakKey:
        return QStringLiteral("o certificado usa uma chave fraca");
    case E::CertificateNameConstraintViolation:
        return QStringLiteral("o certificado indica nomes que a entidade emissora não pode certificar");
    case E::CertificateValidityTooLong:
        return QStringLiteral("o certificado é válido por tempo demais");
    case E::CertificateTransparencyRequired:
        return QStringLiteral("o certificado não foi tornado público como é exigido");
    case E::CertificateSymantecLegacy:
        return QStringLiteral("o certificado é de uma entidade que deixou de ser de confiança");
    case E::CertificateKnownInterceptionBlocked:
        return QStringLiteral("o certificado é de um programa que interceta as ligações");
    case E::SslObsoleteVersion:
        return QStringLiteral("o site usa uma versão obsoleta do protocolo de segurança");
    }
    return QStringLiteral("o certificado tem um problema (código %1)").arg(int(type));
}

QString featureWanted(QWebEnginePage::Feature feature)
{
    using P = QWebEnginePage;
    switch (feature) {
    case P::Notifications:
        return QStringLiteral("mostrar notificações");
    case P::Geolocation:
        return QStringLiteral("saber a sua localização");
    case P::MediaAudioCapture:
        return QStringLiteral("usar o microfone");
    case P::MediaVideoCapture:
        return QStringLiteral("usar a câmara");
    case P::MediaAudioVideoCapture:
        return QStringLiteral("usar a câmara e o microfone");
    case P::MouseLock:
        return QStringLiteral("prender o ponteiro do rato");
    case P::DesktopVideoCapture:
        return QStringLiteral("capturar o seu ecrã");
    case P::DesktopAudioVideoCapture:
        return QStringLiteral("capturar o seu ecrã e o som");
    }
    return QStringLiteral("usar uma função do computador (%1)").arg(int(feature));
}

} // namespace

PageQuestions::PageQuestions(QtWebBrowser &browser, QtWebBrowserFactory &factory) :
    QObject(&browser), m_browser(browser), m_answers(factory.answers()), m_messages(factory.messages())
{
    QWebEnginePage *page = browser.page();
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        m_lastLogIn.clear();
        m_logInRefused = false;
    });
    connect(page, &QWebEnginePage::authenticationRequired, this,
            [this](const QUrl &address, QAuthenticator *authenticator) { logIn(address, authenticator, QString()); });
    connect(page, &QWebEnginePage::proxyAuthenticationRequired, this, &PageQuestions::logIn);
    connect(page, &QWebEnginePage::certificateError, this, &PageQuestions::onCertificateError);
    connect(page, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl &origin, QWebEnginePage::Feature feature) {
                // Answered once the engine's call has returned, even when the
                // answer is known already.
                QMetaObject::invokeMethod(
                    this, [this, origin, feature] { askPermission(origin, feature); }, Qt::QueuedConnection);
            });
    new CrashPage(browser);
    new PageFullScreen(browser);
}

bool PageQuestions::showsServerAnswer(int statusCode) const
{
    return m_logInRefused && (statusCode == 401 || statusCode == 407);
}

void PageQuestions::logIn(const QUrl &address, QAuthenticator *authenticator, const QString &proxyHost)
{
    const bool proxy = !proxyHost.isEmpty();
    const QString who = proxy ? proxyHost : siteName(address);
    const QString request = who + QLatin1Char('\n') + authenticator->realm();
    // The engine asks again, within the same load, when the server refused
    // the last answer.
    const bool again = request == m_lastLogIn;
    m_lastLogIn = request;
    // On the heap: a window deleted while the dialog waits takes it along
    // instead of the dialog being destroyed a second time when this call
    // returns. The engine wants the answer on return: the dialog runs its
    // own loop, which a close of the window ends as a refusal.
    auto *dialog = new LoginDialog({who, authenticator->realm(), proxy, again}, m_browser.hostWindow());
    QString user;
    QString password;
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &user, &password] {
        user = dialog->user();
        password = dialog->password();
    });
    const QPointer<PageQuestions> self(this);
    const bool accepted = pagedialogs::waitFor(dialog, m_browser.page()) == QDialog::Accepted;
    // The page went away with its window: nothing of it is touched.
    if (!self)
        return;
    if (!accepted) {
        // A null authenticator tells the engine to give up: it then shows
        // the page the server sent with its refusal.
        *authenticator = QAuthenticator();
        m_logInRefused = true;
        return;
    }
    authenticator->setUser(user);
    authenticator->setPassword(password);
}

void PageQuestions::onCertificateError(QWebEngineCertificateError error)
{
    const QString host = error.url().host();
    if (error.isOverridable() && m_answers.certificateAccepted(host)) {
        error.acceptCertificate();
        return;
    }
    if (!error.isOverridable()) {
        m_browser.certificateRefused(error.url());
        error.rejectCertificate();
        emit m_browser.problemReported(
            QStringLiteral("Ligação a %1 recusada: %2.").arg(siteName(error.url()), certificateProblem(error.type())));
        return;
    }
    error.defer();
    QMetaObject::invokeMethod(
        this, [this, error] { askAboutCertificate(error); }, Qt::QueuedConnection);
}

void PageQuestions::askAboutCertificate(QWebEngineCertificateError error)
{
    const QString host = error.url().host();
    // Another request of the same site may have been answered meanwhile.
    if (m_answers.certificateAccepted(host)) {
        error.acceptCertificate();
        return;
    }
    const QString problem = certificateProblem(error.type());
    const QString site = siteName(error.url());
    // Answered later: the request stays deferred meanwhile, and a page (or
    // window) gone by then is not touched.
    m_messages.ask({product::title(),
                    QStringLiteral("O certificado de segurança do site %1 tem um problema: %2.\n\n"
                                   "Se continuar, outros podem ver ou alterar o que troca com este site. "
                                   "Continuar mesmo assim?")
                        .arg(site, problem),
                    QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
                   this, [this, error, host, site, problem](QMessageBox::StandardButton answer) mutable {
                       if (answer != QMessageBox::Yes) {
                           m_browser.certificateRefused(error.url());
                           error.rejectCertificate();
                           emit m_browser.problemReported(
                               QStringLiteral("Ligação a %1 recusada: %2.").arg(site, problem));
                           return;
                       }
                       m_answers.acceptCertificates(host, error.certificateChain());
                       error.acceptCertificate();
                   });
}

void PageQuestions::askPermission(const QUrl &origin, QWebEnginePage::Feature feature)
{
    if (const std::optional<bool> granted = m_answers.permission(origin, feature)) {
        answerPermission(origin, feature, *granted);
        return;
    }
    m_messages.ask({product::title(),
                    QStringLiteral("O site %1 quer %2.\n\nPermitir?").arg(siteName(origin), featureWanted(feature)),
                    QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
                   this, [this, origin, feature](QMessageBox::StandardButton answer) {
                       const bool granted = answer == QMessageBox::Yes;
                       m_answers.rememberPermission(origin, feature, granted);
                       answerPermission(origin, feature, granted);
                   });
}

void PageQuestions::answerPermission(const QUrl &origin, QWebEnginePage::Feature feature, bool granted)
{
    m_browser.page()->setFeaturePermission(
        origin, feature, granted ? QWebEnginePage::PermissionGrantedByUser : QWebEnginePage::PermissionDeniedByUser);
}
