// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>

class MessageBox;
class QAuthenticator;
class QtWebBrowser;
class QtWebBrowserFactory;
class SessionAnswers;

// Answers what the engine asks about a control's page, in the user's words:
// log-in requests of sites and proxies, certificate problems and what a
// site wants to use (notifications, the location, the camera...). Keeps
// the page's full-screen requests and a renderer that died in hand as well.
// Nothing unsafe goes on without the user's "yes"; the answers that stand
// for the session are kept by the factory for every window.
class PageQuestions : public QObject
{
    Q_OBJECT
public:
    PageQuestions(QtWebBrowser &browser, QtWebBrowserFactory &factory);

    // The load that just failed with this status ended on the server's own
    // page because the user chose not to log in: that page is what they
    // see, not an error.
    bool showsServerAnswer(int statusCode) const;

private:
    void logIn(const QUrl &address, QAuthenticator *authenticator, const QString &proxyHost);
    void onCertificateError(QWebEngineCertificateError error);
    void askAboutCertificate(QWebEngineCertificateError error);
    void askPermission(const QUrl &origin, QWebEnginePage::Feature feature);
    void answerPermission(const QUrl &origin, QWebEnginePage::Feature feature, bool granted);

    QtWebBrowser &m_browser;
    SessionAnswers &m_answers;
    MessageBox &m_messages;
    QString m_lastLogIn;
    bool m_logInRefused = false;
};
