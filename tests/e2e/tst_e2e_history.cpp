// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "defaultbrowser.h"
#include "e2esupport.h"
#include "frmbrowser.h"
#include "frmhistory.h"
#include "historymodel.h"
#include "mdiform1.h"
#include "sqlitehistorystore.h"

#include <QHttpServerResponse>
#include <QLineEdit>
#include <QListView>
#include <QtTest>

namespace {

constexpr int patience = 20000;

const QByteArray pageA
    = "<html><head><meta charset=\"utf-8\"><title>Pagina A</title></head><body><p>Ola A</p></body></html>";
const QByteArray pageB
    = "<html><head><meta charset=\"utf-8\"><title>Página do Coração</title></head><body><p>B</p></body></html>";
// The title the page settles on comes from its script, after the load.
const QByteArray renamed = "<html><head><meta charset=\"utf-8\"><title>Primeiro</title></head><body><script>"
                           "setTimeout(function () { document.title = 'Título Final'; }, 200);"
                           "</script></body></html>";
// A page that moves its address by script, with no load.
const QByteArray pushing = "<html><head><meta charset=\"utf-8\"><title>Com pushState</title></head><body><script>"
                           "setTimeout(function () { history.pushState({}, '', '/movida/1'); }, 200);"
                           "</script></body></html>";

} // namespace

class TestE2EHistory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/a.html", [] { return QHttpServerResponse("text/html", pageA); });
        m_server.http.route("/b.html", [] { return QHttpServerResponse("text/html", pageB); });
        m_server.http.route("/renamed.html", [] { return QHttpServerResponse("text/html", renamed); });
        m_server.http.route("/pushing.html", [] { return QHttpServerResponse("text/html", pushing); });
        QVERIFY(m_server.port != 0);
    }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<SqliteHistoryStore>(m_folder->filePath("history.sqlite"));
        m_services = std::make_unique<EngineServices>();
        m_services->history = m_store.get();
        m_services->reopenSettings();
    }
    void cleanup()
    {
        m_services.reset();
        m_store.reset();
        m_folder.reset();
    }

    void realLoadsAreRecordedAndTheProgramsPagesAreNot()
    {
        QVERIFY(startOmbranoOn(*m_services, m_server.url("/a.html"), "Pagina A"));
        QVERIFY(loadPage(control(), m_server.url("/b.html"), "Página do Coração"));
        // The start page before them (the welcome page) and about: pages
        // are the program's own.
        control()->Navigate("about:blank");
        QVERIFY(runUntil([this] { return !control()->Busy(); }, patience));
        QCOMPARE(pages(), (QStringList {m_server.url("/b.html"), m_server.url("/a.html")}));
        const QList<HistoryPage> found = m_store->search("coracao", 0, 10);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().title, QString("Página do Coração"));
        QCOMPARE(found.first().visits, 1);
    }

    void titleSetByTheScriptIsKept()
    {
        QVERIFY(startOmbranoOn(*m_services, m_server.url("/renamed.html"), "Primeiro"));
        QVERIFY(runUntil([this] { return control()->LocationName() == "Título Final"; }, patience));
        QVERIFY(runUntil(
            [this] {
                m_store->flush();
                return m_store->search("titulo final", 0, 10).size() == 1;
            },
            patience));
        QCOMPARE(m_store->search(QString(), 0, 10).first().visits, 1);
    }

    void addressMovedByScriptIsAVisit()
    {
        QVERIFY(startOmbranoOn(*m_services, m_server.url("/pushing.html"), "Com pushState"));
        QVERIFY(runUntil([this] { return control()->LocationURL() == m_server.url("/movida/1"); }, patience));
        m_store->flush();
        QCOMPARE(pages(), (QStringList {m_server.url("/movida/1"), m_server.url("/pushing.html")}));
        QCOMPARE(m_store->search("movida", 0, 1).value(0).title, QString("Com pushState"));
    }

    void pageInTwoWindowsIsCountedTwice()
    {
        QVERIFY(startOmbranoOn(*m_services, m_server.url("/a.html"), "Pagina A"));
        auto *second = qobject_cast<frmBrowser *>(m_services->windows->createInstance(WindowNames::frmBrowser));
        QVERIFY(second);
        QVERIFY(runUntil([second] { return !second->brwWebBrowser->Busy(); }, patience));
        QVERIFY(loadPage(second->brwWebBrowser, m_server.url("/a.html"), "Pagina A"));
        m_store->flush();
        QCOMPARE(pages(), QStringList {m_server.url("/a.html")});
        QCOMPARE(m_store->search("pagina a", 0, 1).value(0).visits, 2);
    }

    void historyWindowOpensThePageInTheDefaultWindow()
    {
        QVERIFY(startOmbranoOn(*m_services, m_server.url("/b.html"), "Página do Coração"));
        QVERIFY(loadPage(control(), m_server.url("/a.html"), "Pagina A"));
        m_store->flush();
        auto *window = qobject_cast<frmHistory *>(m_services->windows->show(WindowNames::frmHistory));
        QVERIFY(window);
        QTest::keyClicks(window->txtSearch, "coracao");
        QCOMPARE(window->lstHistory->model()->rowCount(), 2);
        window->lstHistory->setCurrentIndex(window->lstHistory->model()->index(1, 0));
        QTest::keyClick(window->lstHistory, Qt::Key_Return);
        QVERIFY(runUntil([this] { return control()->LocationName() == "Página do Coração" && !control()->Busy(); },
                         patience));
        QCOMPARE(control()->LocationURL(), m_server.url("/b.html"));
    }

private:
    WebBrowser *control() const { return defaultBrowser(*m_services->windows).brwWebBrowser; }
    QStringList pages() const
    {
        m_store->flush();
        QStringList addresses;
        for (const HistoryPage &page : m_store->search(QString(), 0, 100))
            addresses.append(page.address);
        return addresses;
    }

    TestServer m_server;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<SqliteHistoryStore> m_store;
    std::unique_ptr<EngineServices> m_services;
};

OMBRANO_E2E_MAIN(TestE2EHistory)
#include "tst_e2e_history.moc"
