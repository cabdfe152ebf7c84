// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "frmbrowser.h"
#include "loginanswers.h"
#include "ombrano.h"

#include <QComboBox>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSslCertificate>
#include <QSslKey>
#include <QtTest>

namespace {

// Milliseconds each wait here allows before the test fails.
constexpr int patience = 20000;

// The server's refusal, with a page of its own that the user sees when
// they give up.
QHttpServerResponse refusal(const QByteArray &challenge)
{
    // The 401 carries its own page titled "Sem acesso". That title is what the tests expect once
    // the user gives up.
    QHttpServerResponse response("text/html", htmlPage("Sem acesso", "<p>Precisa de entrar primeiro.</p>"),
                                 QHttpServerResponse::StatusCode::Unauthorized);
    response.addHeader("WWW-Authenticate", challenge);
    return response;
}

// Shared by the server routes, which check them, and by the right answers given to the dialog.
const QByteArray user = "ana";
const QByteArray password = "segredo";

} // namespace

using Answers = QList<LoginAnswers::Answer>;

class TestE2EQuestions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The plain page loadAnotherPage moves to after each log-in test.
        m_server.http.route("/a.html", [] { return QHttpServerResponse("text/html", htmlPage("Pagina A")); });
        m_server.http.route("/basic.html", [](const QHttpServerRequest &request) {
            // Only the exact Basic header for ana:segredo is accepted. Anything else gets the
            // refusal with its challenge.
            if (request.value("Authorization") != "Basic " + QByteArray(user + ':' + password).toBase64())
                return refusal("Basic realm=\"Zona reservada\"");
            return QHttpServerResponse("text/html", htmlPage("Entrou"));
        });
        m_server.http.route("/digest.html", [](const QHttpServerRequest &request) {
            // digestProves checks the Digest answer against the realm, the user, the password and
            // the path. The challenge fixes the nonce and opaque, with qop auth and MD5.
            if (!digestProves(request.value("Authorization"), "Zona digest", user, password, "/digest.html"))
                return refusal("Digest realm=\"Zona digest\", qop=\"auth\", nonce=\"6f6d6272616e6f\", "
                               "opaque=\"0a1b2c\", algorithm=MD5");
            return QHttpServerResponse("text/html", htmlPage("Entrou"));
        });
        m_server.http.route("/permission.html", [](const QHttpServerRequest &request) {
            // The query item `f` chooses which permission the page's script asks for.
            return QHttpServerResponse("text/html",
                                       htmlPage("Pede", permissionScript(request.query().queryItemValue("f"))));
        });
        QVERIFY(m_server.port != 0);

        // Two separate TLS servers; the second is used to check that a certificate answer is not
        // asked again.
        QVERIFY(m_secure.start());
        QVERIFY(m_another.start("another-127.0.0.1"));
    }

    // A fresh EngineServices per test, so remembered answers and recorded messages start empty.
    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup() { m_services.reset(); }

    // Basic and Digest alike: the site and its realm are named, the password
    // is masked, a refused answer is asked again, and giving up shows the
    // server's own page, not the program's error page.
    void logInRequestsAskForUserAndPassword_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("realm");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<bool>>("again");
        const LoginAnswers::Answer right {user, password};
        const LoginAnswers::Answer wrong {user, "errada"};
        const LoginAnswers::Answer cancel {{}, {}, true};
        // Four rows per scheme, eight in all, named like "basic right".
        for (const auto &[scheme, realm] : {std::pair {"basic", "Zona reservada"}, {"digest", "Zona digest"}}) {
            const QString path = QStringLiteral("/%1.html").arg(scheme);
            QTest::addRow("%s right", scheme) << path << realm << Answers {right} << "Entrou" << QList<bool> {false};
            QTest::addRow("%s wrong then right", scheme)
                << path << realm << Answers {wrong, right} << "Entrou" << QList<bool> {false, true};
            QTest::addRow("%s cancelled", scheme)
                << path << realm << Answers {cancel} << "Sem acesso" << QList<bool> {false};
            // The second dialog is a repeat (again true), and giving up there still ends on the
            // server's page.
            QTest::addRow("%s wrong then cancelled", scheme)
                << path << realm << Answers {wrong, cancel} << "Sem acesso" << QList<bool> {false, true};
        }
    }
    void logInRequestsAskForUserAndPassword()
    {
        QFETCH(QString, path);
        QFETCH(QString, realm);
        QFETCH(Answers, answers);
        QFETCH(QString, title);
        QFETCH(QList<bool>, again);
        // start warns instead of failing, so a start page that never loads shows up in the waits
        // that follow.
        frmBrowser *browser = start();
        bool errorPageShown = false;
        connect(browser->brwWebBrowser, &WebBrowser::DownloadComplete, this,
                [&] { errorPageShown |= browser->brwWebBrowser->LocationURL().endsWith("Página_não_encontrada.htm"); });
        LoginAnswers login(answers);
        const QString address = m_server.url(path);
        browser->brwWebBrowser->Navigate(address);
        QTRY_VERIFY_WITH_TIMEOUT(browser->brwWebBrowser->LocationName() == title && !browser->brwWebBrowser->Busy(),
                                 patience);
        // One dialog per answer consumed; a right first answer asks nothing more.
        QCOMPARE(login.seen.size(), again.size());
        for (int i = 0; i < login.seen.size(); ++i) {
            const LoginAnswers::Seen &seen = login.seen.at(i);
            QCOMPARE(seen.title, QString("Autenticação necessária"));
            QCOMPARE(seen.message,
                     QString("O site 127.0.0.1:%1 pede um nome de utilizador e uma palavra-passe.").arg(m_server.port));
            QVERIFY(seen.realmShown);
            // The realm from the challenge is quoted inside the program's own sentence.
            QCOMPARE(seen.realm, QString("O site diz: «%1»").arg(realm));
            QVERIFY(seen.passwordMasked);
            QCOMPARE(seen.again, again.at(i));
        }
        // Even after giving up, the window stays on the requested address, showing the server's
        // page.
        QCOMPARE(browser->brwWebBrowser->LocationURL(), address);
        // A load that ends on the server's refusal stays there.
        loadAnotherPage(browser);
        QVERIFY(!errorPageShown);
        // A refused log-in is not reported on the error list.
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void certificateProblemIsAQuestionThatRefusesByDefault_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::newRow("yes") << int(QMessageBox::Yes) << "Segura";
        // Refusing ends on the program's not-found page, whose window title is this.
        QTest::newRow("no") << int(QMessageBox::No) << "Ombrano Explorer - Página não encontrada!";
    }
    void certificateProblemIsAQuestionThatRefusesByDefault()
    {
        QFETCH(int, answer);
        QFETCH(QString, title);
        frmBrowser *browser = start();
        m_services->messages.answer = QMessageBox::StandardButton(answer);
        browser->brwWebBrowser->Navigate(m_secure.url("/segura.html"));
        QTRY_VERIFY_WITH_TIMEOUT(browser->brwWebBrowser->LocationName() == title && !browser->brwWebBrowser->Busy(),
                                 patience);
        // Exactly one question was asked for the bad certificate.
        QCOMPARE(m_services->messages.shown.size(), 1);
        const auto &shown = m_services->messages.shown.first();
        const QString site = QString("127.0.0.1:%1").arg(m_secure.port);
        QCOMPARE(shown.text,
                 QString("O certificado de segurança do site %1 tem um problema: o certificado não foi "
                         "emitido por uma entidade de confiança.\n\nSe continuar, outros podem ver ou "
                         "alterar o que troca com este site. Continuar mesmo assim?")
                     .arg(site));
        // No is the default button, so pressing Enter refuses.
        QCOMPARE(shown.defaultButton, QMessageBox::No);
        if (answer == QMessageBox::No) {
            // A refusal adds one line to the error list naming the site and the reason.
            QCOMPARE(m_services->errors.lines,
                     QStringList {QString("Ligação a %1 recusada: o certificado não foi emitido por uma entidade de "
                                          "confiança.")
                                      .arg(site)});
            return;
        }
        QVERIFY(m_services->errors.lines.isEmpty());
        // The answer stands for the site, in every window, for the session,
        // whatever certificate it shows.
        std::unique_ptr<WebBrowser> other(m_services->browsers->create(nullptr));
        QVERIFY(loadPage(other.get(), m_another.url("/segura.html"), "Segura"));
        QCOMPARE(m_services->messages.shown.size(), 1);
    }

    // Nothing is granted without a "yes"; the answer stands for the site
    // and that use for the session.
    void permissionsAreAskedOncePerSiteAndUse_data()
    {
        QTest::addColumn<QString>("feature");
        QTest::addColumn<int>("answer");
        // The words the question uses for the feature.
        QTest::addColumn<QString>("wants");
        // The title the page gives itself with the answer; a location
        // granted finds no position here (2), or none in time (3).
        QTest::addColumn<QString>("title");
        // The standard Notification.requestPermission result becomes the title: "granted" or
        // "denied".
        QTest::newRow("notifications yes") << "notifications" << int(QMessageBox::Yes) << "mostrar notificações"
                                           << "granted";
        QTest::newRow("notifications no") << "notifications" << int(QMessageBox::No) << "mostrar notificações"
                                          << "denied";
        QTest::newRow("location yes") << "geolocation" << int(QMessageBox::Yes) << "saber a sua localização"
                                      << "geo:[23]";
        // Code 1 of the geolocation error is the standard permission-denied code.
        QTest::newRow("location no") << "geolocation" << int(QMessageBox::No) << "saber a sua localização"
                                     << "geo:1";
    }
    void permissionsAreAskedOncePerSiteAndUse()
    {
        QFETCH(QString, feature);
        QFETCH(int, answer);
        QFETCH(QString, wants);
        QFETCH(QString, title);
        frmBrowser *browser = start();
        m_services->messages.answer = QMessageBox::StandardButton(answer);
        // The feature name goes to the server's route as the `f` query item.
        const QString address = m_server.url("/permission.html?f=" + feature);
        QVERIFY(loadAnswered(browser->brwWebBrowser, address, title));
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown.first().text,
                 QString("O site 127.0.0.1:%1 quer %2.\n\nPermitir?").arg(m_server.port).arg(wants));
        // No is the default button here too, so pressing Enter refuses.
        QCOMPARE(m_services->messages.shown.first().defaultButton, QMessageBox::No);
        std::unique_ptr<WebBrowser> other(m_services->browsers->create(nullptr));
        // A page that cannot be seen is not told its location.
        other->show();
        QVERIFY(loadAnswered(other.get(), address, title));
        // Still one question after a second control loads the same page: the answer was
        // remembered.
        QCOMPARE(m_services->messages.shown.size(), 1);
    }

private:
    // The title is matched as a whole regular expression, so "geo:[23]" accepts exactly "geo:2" or
    // "geo:3". runUntil returns a bool, which the caller can wrap in QVERIFY; a QTRY macro could
    // not return it.
    static bool loadAnswered(WebBrowser *control, const QString &address, const QString &title)
    {
        const QRegularExpression answered(QRegularExpression::anchoredPattern(title));
        control->Navigate(address);
        return runUntil([&] { return answered.match(control->LocationName()).hasMatch() && !control->Busy(); },
                        patience);
    }

    static QByteArray permissionScript(const QString &feature)
    {
        // Any feature other than "notifications" gets the geolocation script.
        if (feature == "notifications")
            return "<script>Notification.requestPermission().then(p => { document.title = p; });</script>";
        // The 3000 ms timeout lets a granted request with no position end in error code 3. The
        // success title "geo:ok" matches no row.
        return "<script>navigator.geolocation.getCurrentPosition(() => { document.title = 'geo:ok'; },"
               " e => { document.title = 'geo:' + e.code; }, { timeout: 3000 });</script>";
    }

    // Returns a pointer, so QVERIFY, which returns void, cannot be used here; a slow start page
    // only logs a warning.
    frmBrowser *start()
    {
        startOmbrano(*m_services->services);
        auto *browser = qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
        if (!runUntil([browser] { return !browser->brwWebBrowser->Busy(); }, patience))
            qWarning("the start page did not load");
        return browser;
    }
    void loadAnotherPage(frmBrowser *browser)
    {
        const QString address = m_server.url("/a.html");
        browser->brwWebBrowser->Navigate(address);
        // Waits for the new address and the end of loading, so the page after a refusal is shown
        // to give way to ordinary navigation.
        QTRY_VERIFY_WITH_TIMEOUT(browser->brwWebBrowser->LocationURL() == address && !browser->brwWebBrowser->Busy(),
                                 patience);
    }

    TestServer m_server;
    SecureServer m_secure;
    SecureServer m_another;
    std::unique_ptr<EngineServices> m_services;
};

OMBRANO_E2E_MAIN(TestE2EQuestions)
#include "tst_e2e_questions.moc"
