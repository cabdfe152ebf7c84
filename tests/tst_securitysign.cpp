// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "connectionsign.h"
#include "fakeservices.h"
#include "form11.h"
#include "frmbrowser.h"
#include "frmconnection.h"
#include "pageconnection.h"
#include "product.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Declaring the metatype lets ConnectionState be used as a data column with addColumn and QFETCH.
Q_DECLARE_METATYPE(ConnectionState)

namespace {

// A chain of one certificate whose issuer is its subject. The tests store it as the user's
// accepted answer for a host.
const QList<CertificateFacts> selfSignedChain {
    {"127.0.0.1", "127.0.0.1", "01/01/2026 00:00 UTC", "01/01/2036 00:00 UTC"},
};
// A chain with the site's certificate first and its issuer's second. Each entry holds issued to,
// issued by, valid from and valid to, in the order the connection window lists them.
const QList<CertificateFacts> twoCertificates {
    {"loja.pt", "Autoridade Exemplar", "01/02/2026 00:00 UTC", "01/02/2027 00:00 UTC"},
    {"Autoridade Exemplar", "Autoridade Exemplar", "01/01/2020 00:00 UTC", "01/01/2040 00:00 UTC"},
};

} // namespace

// The sign of a page's connection at the left of each browser window's
// address, and the window it opens, against the scripted control.
class TestSecuritySign : public WindowFixture
{
    Q_OBJECT
private slots:
    void init()
    {
        // Creates only the services and registers the two browser windows, both top-level, built
        // from those services on demand. The frame and its menus are not involved.
        makeServices();
        m_services->windows->define(WindowNames::frmBrowser, WindowRegistry::Placement::TopLevel,
                                    [this] { return new frmBrowser(*m_services->services); });
        m_services->windows->define(WindowNames::Form11, WindowRegistry::Placement::TopLevel,
                                    [this] { return new Form11(*m_services->services); });
    }
    void cleanup() { tearDown(); }

    // The state an address has, before the window's own pages are set apart.
    void stateFollowsTheSchemeAndTheUsersAnswers_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("insecureContent");
        QTest::addColumn<ConnectionState>("state");
        QTest::newRow("https") << "https://a.pt/" << false << false << ConnectionState::Secure;
        // A scheme in capitals still counts as https, so the scheme is compared without regard to
        // case.
        QTest::newRow("https in capitals") << "HTTPS://A.PT/" << false << false << ConnectionState::Secure;
        QTest::newRow("https, accepted") << "https://a.pt/" << true << false << ConnectionState::AcceptedCertificate;
        QTest::newRow("https, insecure content") << "https://a.pt/" << false << true << ConnectionState::NotSecure;
        // Both problems: the worse one shows.
        QTest::newRow("https, accepted, insecure content")
            << "https://a.pt/" << true << true << ConnectionState::NotSecure;
        QTest::newRow("http") << "http://a.pt/" << false << false << ConnectionState::NotSecure;
        // An answer kept for the host does not make plain http anything else.
        QTest::newRow("http of an accepted host") << "http://a.pt/" << true << false << ConnectionState::NotSecure;
        QTest::newRow("ftp") << "ftp://a.pt/f.txt" << false << false << ConnectionState::NotSecure;
        // Only file gives LocalFile. The about, data and empty addresses below fall to None.
        QTest::newRow("file") << "file:///tmp/p.htm" << false << false << ConnectionState::LocalFile;
        QTest::newRow("about") << "about:blank" << false << false << ConnectionState::None;
        QTest::newRow("data") << "data:text/html,ola" << false << false << ConnectionState::None;
        QTest::newRow("nothing") << "" << false << false << ConnectionState::None;
    }
    void stateFollowsTheSchemeAndTheUsersAnswers()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QFETCH(bool, insecureContent);
        QFETCH(ConnectionState, state);
        // Calls the function directly with the two answers, with no window involved.
        QCOMPARE(connectionStateOf(QUrl(address), accepted, insecureContent), state);
    }

    void insecureContentIsTheEnginesWarningOfLoadedContent_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("insecure");
        QTest::newRow("image shown") << "Mixed Content: The page at 'https://a.pt/' was loaded over HTTPS, but "
                                        "requested an insecure image 'http://b.pt/i.png'. This content should also "
                                        "be served over HTTPS."
                                     << true;
        QTest::newRow("form to http") << "Mixed Content: The page at 'https://a.pt/' was loaded over a secure "
                                         "connection, but contains a form that targets an insecure endpoint "
                                         "'http://b.pt/'. This endpoint should be made available over a secure "
                                         "connection."
                                      << true;
        QTest::newRow("script blocked") << "Mixed Content: The page at 'https://a.pt/' was loaded over HTTPS, but "
                                           "requested an insecure script 'http://b.pt/s.js'. This request has been "
                                           "blocked; the content must be served over HTTPS."
                                        << false;
        QTest::newRow("upgraded") << "Mixed Content: The page at 'https://a.pt/' was loaded over HTTPS, but "
                                     "requested an insecure element 'http://b.pt/i.png'. This request was "
                                     "automatically upgraded to HTTPS, For more information see ..."
                                  << false;
        // The marker text is not at the start of the message, so a page's own log line that
        // contains it is not taken as the engine's warning.
        QTest::newRow("a page's own log") << "carregado: Mixed Content: nada" << false;
        QTest::newRow("empty") << "" << false;
    }
    void insecureContentIsTheEnginesWarningOfLoadedContent()
    {
        QFETCH(QString, message);
        QFETCH(bool, insecure);
        QCOMPARE(isInsecureContentMessage(message), insecure);
    }

    // Each state says its name to the eye (tool tip) and to a screen reader;
    // the program's own pages show no sign.
    void signNamesEachStateAndHidesForTheProgramsPages_data()
    {
        QTest::addColumn<QString>("address"); // "SysFiles/..." in the program folder
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("insecureContent");
        QTest::addColumn<QString>("name"); // empty: no sign
        QTest::newRow("trusted https") << "https://a.pt/" << false << false << "Ligação segura";
        QTest::newRow("http") << "http://a.pt/" << false << false << "Não seguro";
        QTest::newRow("ftp") << "ftp://a.pt/" << false << false << "Não seguro";
        QTest::newRow("https with insecure content") << "https://a.pt/" << false << true << "Não seguro";
        QTest::newRow("accepted certificate")
            << "https://a.pt/" << true << false << "Certificado não aceite pelo navegador";
        QTest::newRow("local file") << "file:///tmp/pagina.htm" << false << false << "Ficheiro local";
        QTest::newRow("about") << "about:blank" << false << false << "";
        QTest::newRow("own about page") << "about:Página não encontrada!" << false << false << "";
        QTest::newRow("data") << "data:text/html,ola" << false << false << "";
        QTest::newRow("welcome page") << "SysFiles/" + product::welcomePage() << false << false << "";
        QTest::newRow("error page") << "SysFiles/" + product::errorPage() << false << false << "";
        // Only the program's own folder holds its pages.
        QTest::newRow("a welcome page elsewhere") << "file:///tmp/" + product::welcomePage() << false << false
                                                  << "Ficheiro local";
    }
    void signNamesEachStateAndHidesForTheProgramsPages()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QFETCH(bool, insecureContent);
        QFETCH(QString, name);
        if (address.startsWith("SysFiles/"))
            address = QUrl::fromLocalFile(m_services->services->sysFile(address.mid(9))).toString();
        // The same checks run on both browser windows, since each has its own sign and control.
        for (QWidget *w : {static_cast<QWidget *>(browserWindow()), static_cast<QWidget *>(secondaryWindow())}) {
            FakeWebBrowser *c = control(w);
            // Each row first loads an http page, whose sign shows, so a hidden sign afterwards
            // comes from this row's address and not from a first load.
            c->finishLoading("http://antes.pt/", "Antes");
            if (accepted)
                c->acceptedCertificates.insert(QUrl(address).host(), selfSignedChain);
            c->insecureContent = insecureContent;
            c->finishLoading(address, "Página");
            ConnectionSign *s = sign(w);
            // The sign is hidden exactly when the row expects no name.
            QCOMPARE(s->isHidden(), name.isEmpty());
            if (!name.isEmpty()) {
                QCOMPARE(s->toolTip(), name);
                QCOMPARE(s->accessibleName(), name);
            }
        }
    }

    // The difference is seen without reading: each state has its picture.
    void eachStateHasAPictureOfItsOwn()
    {
        frmBrowser *w = browserWindow();
        FakeWebBrowser *c = control(w);
        c->acceptedCertificates.insert("aceite.pt", selfSignedChain);
        QList<QImage> pictures;
        for (const char *address : {"https://a.pt/", "http://a.pt/", "https://aceite.pt/", "file:///tmp/p.htm"}) {
            c->finishLoading(QString::fromLatin1(address), "Página");
            const QImage picture = w->imgSecurity->pixmap().toImage();
            QVERIFY2(!picture.isNull(), address);
            // Each of the four states (secure, not secure, accepted certificate, local file) must
            // give a picture unlike every one seen before it.
            QVERIFY2(!pictures.contains(picture), address);
            pictures.append(picture);
        }
        // Coming back to a state shows its picture again.
        c->finishLoading("https://a.pt/", "Página");
        QCOMPARE(w->imgSecurity->pixmap().toImage(), pictures.first());
    }

    // Back, forward and moves within the page change the address without
    // a new load: the sign tells of the address the box shows as soon as
    // the box shows it.
    void signChangesWithTheAddressBoxOnEveryNavigation()
    {
        frmBrowser *w = browserWindow();
        Form11 *secondary = secondaryWindow();
        // A single navigation. loadEnds tells whether DownloadComplete follows it, and name is the
        // tool tip expected both at NavigateComplete2 and after the load ends.
        struct Step {
            const char *what;
            const char *address;
            bool loadEnds;
            const char *name;
        };
        const QList<Step> steps {
            {"http page", "http://a.pt/", true, "Não seguro"},
            {"accepted https page", "https://aceite.pt/", true, "Certificado não aceite pelo navegador"},
            {"anchor within it", "https://aceite.pt/#parte", false, "Certificado não aceite pelo navegador"},
            {"back to http", "http://a.pt/", false, "Não seguro"},
            {"forward", "https://aceite.pt/#parte", false, "Certificado não aceite pelo navegador"},
            {"script moves to http address", "http://a.pt/outra", false, "Não seguro"},
            {"trusted https", "https://b.pt/", true, "Ligação segura"},
            {"back to a file", "file:///tmp/p.htm", false, "Ficheiro local"},
        };
        for (QWidget *window : {static_cast<QWidget *>(w), static_cast<QWidget *>(secondary)}) {
            FakeWebBrowser *c = control(window);
            c->acceptedCertificates.insert("aceite.pt", selfSignedChain);
            // What the sign says at the moment the window has put the
            // address in its box.
            QString named;
            QString boxed;
            const QMetaObject::Connection watch
                = connect(c, &WebBrowser::NavigateComplete2, window, [&] {
                      named = sign(window)->toolTip();
                      boxed = window == w ? w->cboAddress->currentText() : secondary->Text1->text();
                  });
            for (const Step &step : steps) {
                c->locationUrl = QString::fromLatin1(step.address);
                emit c->NavigateComplete2(c, c->locationUrl);
                QCOMPARE(boxed, c->locationUrl);
                // The sign already names the new address when the box shows it, before any
                // DownloadComplete.
                QVERIFY2(named == QString::fromUtf8(step.name), step.what);
                if (step.loadEnds)
                    emit c->DownloadComplete();
                // Ending the load, or not ending it, leaves the name the navigation gave.
                QVERIFY2(sign(window)->toolTip() == QString::fromUtf8(step.name), step.what);
            }
            // The connection is tied to the window, which outlives this pass, so it must be
            // removed before named and boxed go out of scope and the next window emits the signal.
            disconnect(watch);
        }
    }

    // Insecure content the engine tells of later changes a secure page's
    // sign without a new address.
    void laterInsecureContentTurnsTheSignToNotSecure()
    {
        for (QWidget *w : {static_cast<QWidget *>(browserWindow()), static_cast<QWidget *>(secondaryWindow())}) {
            FakeWebBrowser *c = control(w);
            c->finishLoading("https://a.pt/", "A");
            QCOMPARE(sign(w)->toolTip(), QString("Ligação segura"));
            c->insecureContent = true;
            // The state is re-read from the control on this signal alone, with no navigation and
            // no change of address.
            emit c->connectionChanged();
            QCOMPARE(sign(w)->toolTip(), QString("Não seguro"));
        }
    }

    // The connection's window: the site, the state in words and what the
    // engine told of the certificate; pressed by the mouse or the keyboard.
    void pressingTheSignOpensTheConnectionWindow_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("insecureContent");
        QTest::addColumn<int>("key"); // 0: a click
        QTest::addColumn<QStringList>("texts"); // host, state, certificate lines ("" none)
        QTest::newRow("accepted, clicked")
            << "https://loja.pt/" << true << false << 0
            << QStringList {"Site: loja.pt",
                            "Certificado não aceite pelo navegador",
                            "Certificado aceite por si: sim, nesta sessão.\n\nCertificado do site\n"
                            "Emitido para: loja.pt\nEmitido por: Autoridade Exemplar\n"
                            "Válido desde: 01/02/2026 00:00 UTC\nVálido até: 01/02/2027 00:00 UTC\n\n"
                            "Certificado da entidade emissora\nEmitido para: Autoridade Exemplar\n"
                            "Emitido por: Autoridade Exemplar\nVálido desde: 01/01/2020 00:00 UTC\n"
                            "Válido até: 01/01/2040 00:00 UTC"};
        QTest::newRow("trusted, Space") << "https://loja.pt/" << false << false << int(Qt::Key_Space)
                                        << QStringList {"Site: loja.pt", "Ligação segura",
                                                        "Certificado aceite por si: não.\nO motor não dá o "
                                                        "certificado de uma ligação sem erros."};
        QTest::newRow("insecure content, Enter")
            << "https://loja.pt/" << false << true << int(Qt::Key_Return)
            << QStringList {"Site: loja.pt", "carregou conteúdo por uma ligação sem cifra",
                            "Certificado aceite por si: não.\nO motor não dá o certificado de uma ligação sem "
                            "erros."};
        // The site line shows the host without its port. No certificate text is given, so that
        // label is expected hidden.
        QTest::newRow("http, keypad Enter") << "http://loja.pt:8080/" << false << false << int(Qt::Key_Enter)
                                            << QStringList {"Site: loja.pt", "Não seguro", ""};
        QTest::newRow("file") << "file:///tmp/p.htm" << false << false << 0
                              << QStringList {"Site: este computador", "Ficheiro local", ""};
    }
    void pressingTheSignOpensTheConnectionWindow()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QFETCH(bool, insecureContent);
        QFETCH(int, key);
        QFETCH(QStringList, texts);
        for (QWidget *w : {static_cast<QWidget *>(browserWindow()), static_cast<QWidget *>(secondaryWindow())}) {
            FakeWebBrowser *c = control(w);
            if (accepted)
                c->acceptedCertificates.insert("loja.pt", twoCertificates);
            c->insecureContent = insecureContent;
            c->finishLoading(address, "Loja");
            // No connection window exists before the sign is pressed.
            QVERIFY(!w->findChild<frmConnection *>("frmConnection"));
            if (key == 0)
                QTest::mouseClick(sign(w), Qt::LeftButton);
            else
                QTest::keyClick(sign(w), Qt::Key(key));
            auto *details = w->findChild<frmConnection *>("frmConnection");
            QVERIFY(details);
            QVERIFY(details->isVisible());
            QCOMPARE(details->lblHost->text(), texts[0]);
            // The state label is checked with contains because it may hold more than the state's
            // name.
            QVERIFY2(details->lblState->text().contains(texts[1]), qPrintable(details->lblState->text()));
            QCOMPARE(details->lblCertificate->text(), texts[2]);
            // The certificate label hides exactly when it has no text.
            QCOMPARE(details->lblCertificate->isHidden(), texts[2].isEmpty());
            // Pressed again, the same window comes forward.
            QTest::mouseClick(sign(w), Qt::LeftButton);
            QCOMPARE(w->findChildren<frmConnection *>().size(), 1);
            QTest::mouseClick(details->cmdClose, Qt::LeftButton);
            // The window is waited for because it goes after the close button's click has
            // returned.
            QTRY_VERIFY(!w->findChild<frmConnection *>("frmConnection"));
        }
    }

    // An open connection window follows the page, as the sign does.
    void openConnectionWindowFollowsTheNextPage()
    {
        frmBrowser *w = browserWindow();
        FakeWebBrowser *c = control(w);
        c->acceptedCertificates.insert("loja.pt", twoCertificates);
        c->finishLoading("https://loja.pt/", "Loja");
        QTest::mouseClick(w->imgSecurity, Qt::LeftButton);
        auto *details = w->findChild<frmConnection *>("frmConnection");
        QVERIFY(details);
        c->finishLoading("http://outra.pt/", "Outra");
        // The open window is refreshed on the next load without being pressed again. Plain http
        // hides the certificate label.
        QCOMPARE(details->lblHost->text(), QString("Site: outra.pt"));
        QVERIFY(details->lblState->text().startsWith("Não seguro"));
        QVERIFY(details->lblCertificate->isHidden());
        // The program's own page: the sign goes, the window says so.
        c->finishLoading("about:blank", "");
        QVERIFY(w->imgSecurity->isHidden());
        // For the program's own page the site line hides and the state label says so, while the
        // window itself stays open.
        QVERIFY(details->lblHost->isHidden());
        QCOMPARE(details->lblState->text(), QString("Esta página é do próprio programa."));
    }

    // Tab reaches the sign just before the address box; a hidden sign is
    // passed by.
    void tabReachesTheSignBeforeTheAddressBox()
    {
        frmBrowser *w = browserWindow();
        w->show();
        // The window must be active for Tab to move keyboard focus, so the test waits for
        // activation before pressing keys.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        FakeWebBrowser *c = control(w);
        c->finishLoading("http://a.pt/", "A");
        w->Txtgoogle->setFocus();
        QTest::keyClick(w->Txtgoogle, Qt::Key_Tab);
        // Tab from Txtgoogle lands on the sign, so the sign comes right after it in the focus
        // chain.
        QCOMPARE(QApplication::focusWidget(), w->imgSecurity);
        c->finishLoading("about:blank", "");
        w->Txtgoogle->setFocus();
        QTest::keyClick(w->Txtgoogle, Qt::Key_Tab);
        // With the sign hidden, Tab goes past it.
        QVERIFY(QApplication::focusWidget() != w->imgSecurity);
    }

    // The sign sits at the left of the address box, which keeps its right
    // end where the window puts it, whether the sign shows or not.
    void signSitsAtTheLeftOfTheAddressBox()
    {
        frmBrowser *w = browserWindow();
        w->resize(800, 600);
        // The box's place is taken before any page, while the sign is still hidden, so the
        // comparison after the load shows that the sign does not push the box.
        const QRect box = w->cboAddress->geometry();
        QCOMPARE(w->imgSecurity->y(), box.y());
        QCOMPARE(w->imgSecurity->height(), box.height());
        QVERIFY(w->imgSecurity->geometry().right() < box.left());
        control(w)->finishLoading("http://a.pt/", "A");
        QCOMPARE(w->cboAddress->geometry(), box);
        Form11 *secondary = secondaryWindow();
        const QRect place = secondary->imgSecurity->geometry();
        QVERIFY(place.right() < secondary->Text1->x());
        // In the secondary window the sign sits between Image6 and Text1, in the same parent as
        // the box.
        QVERIFY(place.left() > secondary->Image6->geometry().right());
        QCOMPARE(secondary->imgSecurity->parentWidget(), secondary->Text1->parentWidget());
    }

private:
    frmBrowser *browserWindow() { return m_services->windows->get<frmBrowser>(WindowNames::frmBrowser); }
    Form11 *secondaryWindow() { return m_services->windows->get<Form11>(WindowNames::Form11); }
    // Returns the fake control of either window. Any window that is not a frmBrowser is taken to
    // be a Form11.
    static FakeWebBrowser *control(QWidget *w)
    {
        if (auto *b = qobject_cast<frmBrowser *>(w))
            return qobject_cast<FakeWebBrowser *>(b->brwWebBrowser);
        return qobject_cast<FakeWebBrowser *>(qobject_cast<Form11 *>(w)->brwWebBrowser);
    }
    // Returns the sign of either window, in the same way as control.
    static ConnectionSign *sign(QWidget *w)
    {
        if (auto *b = qobject_cast<frmBrowser *>(w))
            return b->imgSecurity;
        return qobject_cast<Form11 *>(w)->imgSecurity;
    }
};

QTEST_MAIN(TestSecuritySign)
#include "tst_securitysign.moc"
