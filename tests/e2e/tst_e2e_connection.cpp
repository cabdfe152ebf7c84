// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "connectionsign.h"
#include "e2esupport.h"
#include "frmbrowser.h"
#include "frmconnection.h"
#include "ombrano.h"

#include <QComboBox>
#include <QFile>
#include <QHttpServerResponse>
#include <QLabel>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int patience = 20000;

// Pages over TLS on 127.0.0.1, with a certificate the server signed itself.
const QString acceptedName = QStringLiteral("Certificado não aceite pelo navegador");

} // namespace

// The sign of the page's connection in the default browser window, with
// the real engine on loopback pages: http, a site with a certificate the
// engine does not trust (refused and accepted), a local file and the
// program's own pages.
class TestE2EConnection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/a.html", [] { return QHttpServerResponse("text/html", htmlPage("Pagina A")); });
        QVERIFY(m_server.port != 0);
        QVERIFY(m_secure.start());
        QVERIFY(m_folder.isValid());
    }

    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup()
    {
        m_services.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The start page is the program's own: no sign. A plain http page is
    // not secure, and its window names the site.
    void httpIsNotSecureAndTheProgramsPageHasNoSign()
    {
        frmBrowser *browser = start();
        QVERIFY(browser->brwWebBrowser->LocationURL().endsWith("Welcome.htm"));
        QVERIFY(browser->imgSecurity->isHidden());
        go(browser, m_server.url("/a.html"));
        QCOMPARE(browser->imgSecurity->toolTip(), QString("Não seguro"));
        QVERIFY(browser->imgSecurity->isVisible());
        QTest::keyClick(browser->imgSecurity, Qt::Key_Space);
        auto *details = browser->findChild<frmConnection *>("frmConnection");
        QVERIFY(details);
        QCOMPARE(details->lblHost->text(), QString("Site: 127.0.0.1"));
        QVERIFY(details->lblState->text().startsWith("Não seguro"));
        QVERIFY(details->lblCertificate->isHidden());
    }

    // Refused, the site's page never shows and neither does a secure sign:
    // the window goes to its error page, which has none. So for a secure
    // address whose server does not answer.
    void failedSecureLoadEndsOnTheErrorPageWithoutASign_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("certificate refused") << false;
        QTest::newRow("nothing listening") << true;
    }
    void failedSecureLoadEndsOnTheErrorPageWithoutASign()
    {
        QFETCH(bool, closed);
        frmBrowser *browser = start();
        m_services->messages.answer = QMessageBox::No;
        watchSign(browser);
        browser->brwWebBrowser->Navigate(closed ? QString("https://127.0.0.1:%1/segura.html").arg(closedPort())
                                                : m_secure.url("/segura.html"));
        QTRY_VERIFY_WITH_TIMEOUT(browser->brwWebBrowser->LocationURL().endsWith("Página_não_encontrada.htm")
                                     && !browser->brwWebBrowser->Busy(),
                                 patience);
        QCOMPARE(m_services->messages.shown.size(), closed ? 0 : 1);
        QVERIFY(browser->imgSecurity->isHidden());
        QVERIFY2(!m_seen.contains("Ligação segura"), qPrintable(m_seen.join('|')));
    }

    // Accepted, the site is so marked on its first load and after a reload,
    // a move within the page, back and forward, though the engine asks
    // nothing again; back on the http page, that one is not secure.
    void acceptedCertificateStaysMarkedThroughReloadBackAndForward()
    {
        frmBrowser *browser = start();
        WebBrowser *control = browser->brwWebBrowser;
        m_services->messages.answer = QMessageBox::Yes;
        watchSign(browser);
        go(browser, m_server.url("/a.html"));
        const QString secure = m_secure.url("/segura.html");
        go(browser, secure);
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(browser->imgSecurity->toolTip(), acceptedName);
        QCOMPARE(browser->imgSecurity->accessibleName(), acceptedName);

        QTest::mouseClick(browser->imgSecurity, Qt::LeftButton);
        auto *details = browser->findChild<frmConnection *>("frmConnection");
        QVERIFY(details);
        QCOMPARE(details->lblHost->text(), QString("Site: 127.0.0.1"));
        const QString certificate = details->lblCertificate->text();
        QVERIFY2(certificate.startsWith("Certificado aceite por si: sim"), qPrintable(certificate));
        QVERIFY2(certificate.contains("Emitido para: 127.0.0.1"), qPrintable(certificate));
        QVERIFY2(certificate.contains("Emitido por: 127.0.0.1"), qPrintable(certificate));
        QVERIFY2(certificate.contains("Válido desde: 13/12/2026 13:06 UTC"), qPrintable(certificate));
        QVERIFY2(certificate.contains("Válido até: 19/11/2126 13:06 UTC"), qPrintable(certificate));
        details->close();

        control->Refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!control->Busy() && control->LocationName() == "Segura", patience);
        QCOMPARE(browser->imgSecurity->toolTip(), acceptedName);

        control->GoBack();
        QTRY_VERIFY_WITH_TIMEOUT(browser->cboAddress->currentText() == m_server.url("/a.html") && !control->Busy(),
                                 patience);
        QCOMPARE(browser->imgSecurity->toolTip(), QString("Não seguro"));
        control->GoForward();
        QTRY_VERIFY_WITH_TIMEOUT(browser->cboAddress->currentText() == secure && !control->Busy(), patience);
        QCOMPARE(browser->imgSecurity->toolTip(), acceptedName);

        // A page's script moves its own address: no load, the same sign.
        QCOMPARE(evaluate(control, "history.pushState({}, '', 'outra.html'); location.href").toString(),
                 m_secure.url("/outra.html"));
        QTRY_COMPARE_WITH_TIMEOUT(browser->cboAddress->currentText(), m_secure.url("/outra.html"), patience);
        QCOMPARE(browser->imgSecurity->toolTip(), acceptedName);
        // Back from there (the engine passes by entries a script added
        // without the user) ends on the http page, not secure.
        control->GoBack();
        QTRY_VERIFY_WITH_TIMEOUT(browser->cboAddress->currentText() == m_server.url("/a.html") && !control->Busy(),
                                 patience);
        QCOMPARE(browser->imgSecurity->toolTip(), QString("Não seguro"));
        QCOMPARE(m_services->messages.shown.size(), 1);
        QVERIFY2(!m_seen.contains("Ligação segura"), qPrintable(m_seen.join('|')));
    }

    void localFileIsLocalFile()
    {
        const QString path = m_folder.filePath("pagina.html");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(htmlPage("Local"));
        file.close();
        frmBrowser *browser = start();
        go(browser, QUrl::fromLocalFile(path).toString());
        QCOMPARE(browser->imgSecurity->toolTip(), QString("Ficheiro local"));
        QVERIFY(browser->imgSecurity->isVisible());
        // The program's about: pages have none.
        browser->brwWebBrowser->Navigate("about:Tarvesk");
        QTRY_VERIFY_WITH_TIMEOUT(browser->cboAddress->currentText() == "about:Tarvesk"
                                     && !browser->brwWebBrowser->Busy(),
                                 patience);
        QVERIFY(browser->imgSecurity->isHidden());
    }

private:
    frmBrowser *start()
    {
        startOmbrano(*m_services->services);
        auto *browser = qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
        if (!runUntil([browser] { return !browser->brwWebBrowser->Busy(); }, patience))
            qWarning("the start page did not load");
        return browser;
    }
    // Goes to the address and waits until the window shows it, loaded.
    void go(frmBrowser *browser, const QString &address)
    {
        browser->brwWebBrowser->Navigate(address);
        QVERIFY(runUntil(
            [&] { return browser->cboAddress->currentText() == address && !browser->brwWebBrowser->Busy(); },
            patience));
    }
    // Keeps every state the sign shows after each event of the control, the
    // window's own handlers having run first.
    void watchSign(frmBrowser *browser)
    {
        m_seen.clear();
        const auto note = [this, browser] {
            if (!browser->imgSecurity->isHidden())
                m_seen.append(browser->imgSecurity->toolTip());
        };
        connect(browser->brwWebBrowser, &WebBrowser::NavigateComplete2, this, note);
        connect(browser->brwWebBrowser, &WebBrowser::DownloadComplete, this, note);
        connect(browser->brwWebBrowser, &WebBrowser::connectionChanged, this, note);
    }

    TestServer m_server;
    SecureServer m_secure;
    QTemporaryDir m_folder;
    QStringList m_seen;
    std::unique_ptr<EngineServices> m_services;
};

OMBRANO_E2E_MAIN(TestE2EConnection)
#include "tst_e2e_connection.moc"
