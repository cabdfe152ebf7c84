// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "beat.h"
#include "e2esupport.h"
#include "form7.h"
#include "frmupdate.h"
#include "desktopservices.h"
#include "qthttpfetch.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "product.h"
#include "shell.h"
#include "versioncheck.h"

#include <QHttpServerResponse>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Timeout in milliseconds for every QTRY wait in this file and for the fetch helper; a run that
// takes longer fails the test.
constexpr int patience = 20000;

QString ownVersion()
{
    // The program's own version in the form the check compares with; the data rows serve it back
    // to get the same-version answer.
    return versioncheck::localText(product::version());
}

} // namespace

// The update check against a web server on 127.0.0.1, the fetch beneath it,
// and a real program started from the antivirus window.
class TestE2EUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The handler reads m_page on each request, so a test sets m_page before it starts a check
        // and the server serves that exact body.
        m_server.http.route("/version.htm", [this] { return QHttpServerResponse("text/html", m_page); });
        m_server.http.route("/ombranoupdate.zip",
                            [] { return QHttpServerResponse("application/zip", QByteArray("PK\x03\x04 arquivo")); });
        // A zero port means the test server did not get a listening socket, and every later test
        // would fail to connect.
        QVERIFY(m_server.port != 0);
        // Takes connections and never answers.
        QVERIFY(m_silent.listen(QHostAddress::LocalHost, 0));
        // Pending connections are taken and parented to m_silent. They stay open and unanswered
        // for as long as m_silent lives, so a client waits until its own timeout.
        connect(&m_silent, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_silent.nextPendingConnection())
                socket->setParent(&m_silent);
        });
    }
    void init()
    {
        // The site points at the test server's root before the program starts.
        // aFailedCheckSaysWhyInTheWindow overrides it per data row.
        qputenv("OMBRANO_SITE", m_server.url("").toUtf8());
        m_services = std::make_unique<EngineServices>();
        // Only the shell and the HTTP fetch are replaced, with the real desktop shell and the real
        // fetch. Everything else still comes from the engine's test services.
        m_real = std::make_unique<Services>(withReplaced(*m_services->services, {.shell = &m_shell, .http = &m_fetch}));
        m_frame = startOmbrano(*m_real);
    }
    void cleanup()
    {
        // Teardown order: the windows go first, then the Services copy they were started with,
        // then the engine services that own both.
        m_services->windows.reset();
        m_real.reset();
        m_services.reset();
        qunsetenv("OMBRANO_SITE");
    }

    void theCheckTellsTheTruthAboutTheServedVersion_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("title");
        const QByteArray own = ownVersion().toLatin1();
        // The served text equals the own version, so the check must report no update.
        QTest::newRow("the same version") << own << "Up To date!";
        // A trailing CR LF must not make the same version look different.
        QTest::newRow("the same with a line break") << own + "\r\n"
                                                    << "Up To date!";
        QTest::newRow("a newer version") << QByteArray("99.0.0") << "Update Available!";
        // 9.0.10 must count as newer, so the parts are not compared as plain text.
        QTest::newRow("a later revision") << QByteArray("9.0.10") << "Update Available!";
        QTest::newRow("an older version") << QByteArray("0.0.1") << "Up To date!";
        // "9.0.2" (5 bytes) plus 32762 spaces is 32767 bytes, one under the size that overflows.
        // Trailing blanks that long must still parse.
        QTest::newRow("32767 bytes") << QByteArray("9.0.2") + QByteArray(32762, ' ') << "Update Available!";
    }
    void theCheckTellsTheTruthAboutTheServedVersion()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, title);
        m_page = page;
        // Answering No stops the check after its one question, so no download starts.
        m_services->messages.answer = QMessageBox::No;
        QPointer<frmupdate> w = startCheck();
        // The check window closes itself once it has shown its verdict.
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), patience);
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown[0].title, title);
    }

    void aFailedCheckSaysWhyInTheWindow_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("status");
        // 32768 bytes is one more than the largest accepted page, so the check reports Overflow
        // instead of a version.
        QTest::newRow("32768 bytes") << ""
                                     << "" << QByteArray(32768, '9') << "An error ocurred. Overflow";
        QTest::newRow("a megabyte") << ""
                                    << "" << QByteArray(1 << 20, '9') << "An error ocurred. Overflow";
        QTest::newRow("a web page") << ""
                                    << "" << QByteArray("<html><body>Em obras</body></html>")
                                    << "An error ocurred. The version page holds no version";
        // The site URL gets a path the server has no route for, so the version page request
        // answers 404.
        QTest::newRow("not found") << ""
                                   << "/ausente" << QByteArray()
                                   << "An error ocurred. The server answered 404 Not Found";
        // closedPort gives a port with nothing listening, so the connection is refused.
        QTest::newRow("nobody listening") << QString("http://127.0.0.1:%1").arg(closedPort()) << "" << QByteArray()
                                          << "An error ocurred. Ligação recusada";
    }
    void aFailedCheckSaysWhyInTheWindow()
    {
        QFETCH(QString, site);
        QFETCH(QString, path);
        QFETCH(QByteArray, page);
        QFETCH(QString, status);
        m_page = page;
        // An empty site means the test server's URL plus the row's path.
        qputenv("OMBRANO_SITE", (site.isEmpty() ? m_server.url(path) : site).toUtf8());
        QPointer<frmupdate> w = startCheck();
        QTRY_COMPARE_WITH_TIMEOUT(w->LblCommStat->text(), status, patience);
        // A failed check keeps its window open with the reason in the label. It shows no message
        // box and logs no error.
        QVERIFY(w->isVisible());
        QVERIFY(m_services->messages.shown.isEmpty());
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void yesDownloadsTheArchiveWhereTheUserSaves()
    {
        // A newer version makes the check offer the download. Yes accepts it, and the save dialog
        // answers with target.
        m_page = "99.0.0";
        m_services->messages.answer = QMessageBox::Yes;
        const QString target = m_services->folder.filePath("update.zip");
        m_services->dialogs.answer = target;
        startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(target).size() > 0, patience);
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("PK\x03\x04 arquivo"));
        // The save dialog was offered a name ending in the archive's file name.
        QVERIFY(m_services->dialogs.asked.last().endsWith("/ombranoupdate.zip"));
    }

    void theFetchReadsNoFurtherThanItsLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("goesOn");
        // fetch asks for at most 100 bytes. Up to 100 bytes the whole body arrives and bodyGoesOn
        // stays false. From 101 the body is cut to 100 and bodyGoesOn is true.
        QTest::newRow("one short of the limit") << 99 << false;
        QTest::newRow("the limit") << 100 << false;
        QTest::newRow("one past the limit") << 101 << true;
        QTest::newRow("ten megabytes") << (10 << 20) << true;
    }
    void theFetchReadsNoFurtherThanItsLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, goesOn);
        m_page = QByteArray(size, 'a');
        const HttpAnswer answer = fetch(m_fetch, m_server.url("/version.htm"));
        QVERIFY(!answer.error);
        QCOMPARE(answer.body, m_page.left(100));
        QCOMPARE(answer.bodyGoesOn, goesOn);
    }

    void aServerThatNeverAnswersTimesOut()
    {
        // A 200 ms fetch against the silent server must end with a timeout error, not hang.
        QtHttpFetch quick(std::chrono::milliseconds(200));
        const HttpAnswer answer = fetch(quick, QString("http://127.0.0.1:%1/version.htm").arg(m_silent.serverPort()));
        QCOMPARE(answer.error, std::optional<QString>("The operation timed out"));
    }

    void aFetchWhoseAskerIsGoneIsDropped()
    {
        bool called = false;
        auto *asker = new QObject;
        m_fetch.get(QUrl(QString("http://127.0.0.1:%1/version.htm").arg(m_silent.serverPort())), 100, asker,
                    [&called](const HttpAnswer &) { called = true; });
        // The asker is deleted while its request is still unanswered.
        delete asker;
        m_page = "9";
        // A second, complete round trip gives the fetch time to deliver the first one. The deleted
        // asker's callback must still not run.
        QVERIFY(!fetch(m_fetch, m_server.url("/version.htm")).error);
        QVERIFY(!called);
    }

    void runStartsTheStoredProgram()
    {
        const QString folder = m_services->folder.filePath("antivirus");
        QDir().mkpath(folder);
        QFile script(folder + "/scan");
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho analisado > deixado.txt\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        // The stored antivirus path is read from these settings keys when the window's button is
        // clicked.
        m_services->settings->write("Zevadori Reduzud", "Anti-Virus", "A-VPath", script.fileName());

        m_frame->item("antivirus")->trigger();
        auto *w = qobject_cast<Form7 *>(m_services->windows->find(WindowNames::Form7));
        QVERIFY(w);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        // The script writes deixado.txt to a relative path, so the file lands in the script's
        // folder only if the program starts it there.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder + "/deixado.txt").size() > 0, patience);
    }

private:
    // Opens the update window from the frame's menu item. It fires Timer3 twice by hand instead of
    // waiting for it, and returns the window.
    frmupdate *startCheck()
    {
        m_frame->item("checkupdates")->trigger();
        auto *w = qobject_cast<frmupdate *>(m_services->windows->find(WindowNames::frmupdate));
        fireTimer(w->Timer3);
        fireTimer(w->Timer3);
        return w;
    }
    // Runs one fetch with a 100-byte limit and waits for its answer. The asker lives on the stack
    // until the answer has come or the wait has timed out.
    static HttpAnswer fetch(HttpFetch &fetcher, const QString &address)
    {
        std::optional<HttpAnswer> answer;
        QObject asker;
        fetcher.get(QUrl(address), 100, &asker, [&answer](const HttpAnswer &a) { answer = a; });
        // QTRY_VERIFY returns void on failure, so it runs inside a lambda. On a timeout this
        // function returns an empty HttpAnswer.
        [&answer] { QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), patience); }();
        return answer.value_or(HttpAnswer {});
    }

    TestServer m_server;
    QTcpServer m_silent;
    QByteArray m_page;
    DesktopShell m_shell;
    QtHttpFetch m_fetch;
    // Recreated by init for each test and released by cleanup, so no settings or windows carry
    // over between tests.
    std::unique_ptr<EngineServices> m_services;
    // A copy of the engine services with the shell and fetch replaced. It must outlive the windows
    // started with it.
    std::unique_ptr<Services> m_real;
    MDIForm1 *m_frame = nullptr;
};

OMBRANO_E2E_MAIN(TestE2EUpdate)
#include "tst_e2e_update.moc"
