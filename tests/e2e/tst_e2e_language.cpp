// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QWebEnginePage>
#include <QtTest>

namespace {

constexpr int patience = 20000;

const QByteArray page = "<html><head><title>Idioma</title></head><body>"
                        "<form><input id='nome' required><input id='data' type='date'>"
                        "<input id='ficheiro' type='file'></form></body></html>";

} // namespace

// The engine speaks Portuguese of Portugal whatever LANG says (the test runs
// under the machine's own, usually C or English).
class TestE2ELanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/idioma.html", [this](const QHttpServerRequest &request) {
            m_acceptLanguage = request.value("Accept-Language");
            return QHttpServerResponse("text/html", page);
        });
        QVERIFY(m_server.port != 0);
        m_services = std::make_unique<EngineServices>();
        m_control.reset(static_cast<QtWebBrowser *>(m_services->engine().create(nullptr)));
        m_control->resize(640, 480);
        m_control->show();
        QVERIFY(loadPage(m_control.get(), m_server.url("/idioma.html"), "Idioma"));
    }
    void cleanupTestCase()
    {
        m_control.reset();
        m_services.reset();
    }

    void serversAreAskedForPortugueseFirst()
    {
        QVERIFY2(m_acceptLanguage.startsWith("pt-PT,pt"), m_acceptLanguage.constData());
    }

    void pagesSeePortugueseOfPortugal_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("navigator.language") << "navigator.language"
                                            << "pt-PT";
        QTest::newRow("first of navigator.languages") << "navigator.languages[0]"
                                                      << "pt-PT";
        QTest::newRow("Intl's locale") << "new Intl.DateTimeFormat().resolvedOptions().locale"
                                       << "pt-PT";
        QTest::newRow("a date in the page's own form") << "new Date(2024, 0, 31).toLocaleDateString()"
                                                       << "31/01/2024";
        QTest::newRow("a decimal number") << "(0.5).toLocaleString()"
                                          << "0,5";
        // The engine's own texts for its form checks come from its
        // Portuguese (Portugal) locale file.
        QTest::newRow("a required field's message") << "document.getElementById('nome').validationMessage"
                                                    << "Preencha este campo.";
    }
    void pagesSeePortugueseOfPortugal()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QVariant result;
        bool done = false;
        m_control->page()->runJavaScript(script, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        QVERIFY(runUntil([&] { return done; }, patience));
        QCOMPARE(result.toString(), expected);
    }

private:
    TestServer m_server;
    QByteArray m_acceptLanguage;
    std::unique_ptr<EngineServices> m_services;
    std::unique_ptr<QtWebBrowser> m_control;
};

OMBRANO_E2E_MAIN(TestE2ELanguage)
#include "tst_e2e_language.moc"
