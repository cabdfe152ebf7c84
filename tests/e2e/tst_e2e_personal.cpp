// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "frmbrowser.h"
#include "frmcookies.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "userfolders.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QLineEdit>
#include <QWebEnginePage>
#include <QtTest>

namespace {

constexpr int patience = 20000;

const QString hostile = QStringLiteral("a\"b'c</script><script>window.pwned=1</script>\\n\\`${1}");

// Every element marked with data-k, by that mark: its value, or null for an
// element without one.
const QByteArray formPage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Formulario</title></head><body>
<form>
<input data-k="email" name="email" value="x">
<input data-k="user" name="user">
<input data-k="site" name="site">
<input data-k="email_address" name="email_address" value="antes">
<input data-k="username-mail" name="username" id="mail">
<input data-k="lastname" name="lastname" value="digitado">
<input data-k="pt" type="radio" name="country" value="pt"><input data-k="es" type="radio" name="country" value="es">
<div data-k="city" id="city">Lisboa</div>
<input data-k="password" type="password" name="password">
<textarea data-k="nome" name="nome"></textarea>
</form>
<iframe id="quadro" srcdoc="<input name='pass' value='vazio'>"></iframe>
</body></html>)";

const char *stateScript
    = "JSON.stringify({"
      "  fields: Array.from(document.querySelectorAll('[data-k]')).map("
      "      function (e) { return [e.dataset.k, 'value' in e ? e.value : (e.value === undefined ? null : 'expando')]; "
      "}),"
      "  framed: document.getElementById('quadro').contentDocument.getElementsByName('pass')[0].value,"
      "  pwned: window.pwned === undefined ? 'no' : 'yes'"
      "})";

} // namespace

class TestE2EPersonal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/form.html", [] { return QHttpServerResponse("text/html", formPage); });
        m_server.http.route("/biscoito.html", [] {
            QHttpServerResponse response("text/html",
                                         QByteArray("<html><head><title>Biscoito</title></head>"
                                                    "<body>biscoito</body></html>"));
            response.setHeader("Set-Cookie", "sabor=chocolate; Max-Age=3600; Path=/");
            return response;
        });
        m_server.http.route("/novo.html", [] {
            QHttpServerResponse response("text/html",
                                         QByteArray("<html><head><title>Novo</title></head><body>novo</body></html>"));
            response.setHeader("Set-Cookie", "novo=1; Max-Age=3600; Path=/");
            return response;
        });
        m_server.http.route("/ver.html", [](const QHttpServerRequest &request) {
            return QHttpServerResponse("text/html",
                                       "<html><head><title>Ver</title></head><body>cookies: [" + request.value("Cookie")
                                           + "]</body></html>");
        });
        QVERIFY(m_server.port != 0);
    }
    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup() { m_services.reset(); }

    // Whole names and ids only, in table order; several elements under one
    // keyword, elements without a value and fields in frames stay; values
    // land as typed and run nothing.
    void preencherFillsTheFieldsTheKeywordsName()
    {
        const QStringList values
            = {"Ana", "", "ana@correio.pt", "ana77", hostile, "http://ana.pt/", "Porto", "Portugal"};
        const QStringList keys = {"Name", "secondName", "Email", "Username", "Seted", "Webpage", "Cidade", "País"};
        for (int i = 0; i < 8; ++i)
            m_services->settings->write("Zevadori Reduzud", "Forms", keys[i], values[i]);
        MDIForm1 *frame = startOn("/form.html", "Formulario");
        QVERIFY(frame);
        frame->item("fieldprench")->trigger();
        const QJsonObject expected
            = QJsonDocument::fromJson(
                  QJsonDocument(
                      QJsonObject {
                          {"fields",
                           QJsonArray {QJsonArray {"email", "ana@correio.pt"}, QJsonArray {"user", "ana77"},
                                       QJsonArray {"site", "http://ana.pt/"}, QJsonArray {"email_address", "antes"},
                                       QJsonArray {"username-mail", "ana@correio.pt"}, QJsonArray {"lastname", ""},
                                       QJsonArray {"pt", "pt"}, QJsonArray {"es", "es"},
                                       QJsonArray {"city", QJsonValue::Null}, QJsonArray {"password", hostile},
                                       QJsonArray {"nome", "Ana"}}},
                          {"framed", "vazio"},
                          {"pwned", "no"}})
                      .toJson())
                  .object();
        QCOMPARE(state(), expected);
        // Once more, the same page.
        frame->item("fieldprench")->trigger();
        QCOMPARE(state(), expected);
    }

    void apagarCookiesMakesTheRunningBrowserForgetThem()
    {
        MDIForm1 *frame = startOn("/biscoito.html", "Biscoito");
        QVERIFY(frame);
        QCOMPARE(evaluate("document.cookie").toString(), QString("sabor=chocolate"));
        QVERIFY(load("/ver.html", "Ver"));
        QVERIFY(markup().contains("cookies: [sabor=chocolate]"));

        const QString folder = m_services->cookies.root + loginName() + m_services->cookies.subfolder;
        QDir().mkpath(folder);
        QFile file(folder + "Cookies");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        frame->item("cookies")->trigger();
        auto *deleter = qobject_cast<Frmcookies *>(m_services->windows->find(WindowNames::Frmcookies));
        QCOMPARE(deleter->Text1->text(), folder);
        QTest::mouseClick(deleter->Image1, Qt::LeftButton);
        QCOMPARE(deleter->status->text(), QString("Cookies Eliminados!"));
        QVERIFY(!QFile::exists(folder + "Cookies"));

        QTRY_COMPARE_WITH_TIMEOUT(evaluate("document.cookie").toString(), QString(), patience);
        QVERIFY(load("/ver.html", "Ver"));
        QVERIFY(markup().contains("cookies: []"));
    }

    // The engine's profile lives in the cookie folder: the deletion leaves
    // the files the engine holds open to it and deletes the others; what
    // the engine stores after it is there when the program starts again.
    void cookiesSetAfterADeletionOutliveARestart()
    {
        QTemporaryDir home;
        m_services = std::make_unique<EngineServices>(home.path() + "/");
        MDIForm1 *frame = startOn("/biscoito.html", "Biscoito");
        QVERIFY(frame);
        const QString folder = m_services->cookies.root + loginName() + m_services->cookies.subfolder;
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + "Cookies"), patience);
        QFile stray(folder + "lixo.txt");
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.close();

        frame->item("cookies")->trigger();
        auto *deleter = qobject_cast<Frmcookies *>(m_services->windows->find(WindowNames::Frmcookies));
        QCOMPARE(deleter->Text1->text(), folder);
        QTest::mouseClick(deleter->Image1, Qt::LeftButton);
        QCOMPARE(deleter->status->text(), QString("Cookies Eliminados!"));
        QVERIFY(!QFile::exists(folder + "lixo.txt"));
        QVERIFY(QFile::exists(folder + "Cookies"));
        QVERIFY(load("/ver.html", "Ver"));
        QVERIFY2(markup().contains("cookies: []"), qPrintable(markup()));

        QVERIFY(load("/novo.html", "Novo"));
        QVERIFY(load("/ver.html", "Ver"));
        QVERIFY(markup().contains("cookies: [novo=1]"));

        // Ended normally, then started again on the same folder.
        m_services.reset();
        m_services = std::make_unique<EngineServices>(home.path() + "/");
        QVERIFY(startOn("/ver.html", "Ver"));
        QVERIFY2(markup().contains("cookies: [novo=1]"), qPrintable(markup()));
        m_services.reset();
    }

private:
    // The program started, its default browser window showing a served page.
    MDIForm1 *startOn(const QString &path, const QString &title)
    {
        return startOmbranoOn(*m_services, m_server.url(path), title);
    }
    bool load(const QString &path, const QString &title)
    {
        return loadPage(browser()->brwWebBrowser, m_server.url(path), title);
    }
    frmBrowser *browser() const
    {
        return qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
    }
    QString markup() const { return documentMarkup(browser()->brwWebBrowser); }
    QVariant evaluate(const char *script) const
    {
        auto *control = static_cast<QtWebBrowser *>(browser()->brwWebBrowser);
        QVariant result;
        bool done = false;
        control->page()->runJavaScript(QString::fromUtf8(script), [&](const QVariant &value) {
            result = value;
            done = true;
        });
        if (!QTest::qWaitFor([&done] { return done; }, patience))
            qWarning("the page did not answer");
        return result;
    }
    QJsonObject state() const { return QJsonDocument::fromJson(evaluate(stateScript).toString().toUtf8()).object(); }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
};

OMBRANO_E2E_MAIN(TestE2EPersonal)
#include "tst_e2e_personal.moc"
