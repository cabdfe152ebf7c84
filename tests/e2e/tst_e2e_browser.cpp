// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloadswindow.h"
#include "e2esupport.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"

#include <QComboBox>
#include <QDir>
#include <QHttpServerResponse>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QtTest>

namespace {

constexpr int patience = 20000;

const QByteArray pageA = "<html><head><title>Pagina A</title></head><body><p>Ola A</p></body></html>";
const QByteArray opener
    = "<html><head><title>Abre</title></head><body><script>window.open('/b.html');</script></body></html>";
const QByteArray pageB = "<html><head><title>Pagina B</title></head><body>B</body></html>";

} // namespace

class TestE2EBrowser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/a.html", [] { return QHttpServerResponse("text/html", pageA); });
        m_server.http.route("/opener.html", [] { return QHttpServerResponse("text/html", opener); });
        // The script in the opener page requests this route, so the second window has something to
        // load and its title "Pagina B" can be awaited.
        m_server.http.route("/b.html", [] { return QHttpServerResponse("text/html", pageB); });
        // The Content-Disposition header marks the response as an attachment named file.bin, so
        // navigating to it starts a download instead of showing a page; the 200000 bytes of 'x'
        // are the size the download tests wait for on disk.
        m_server.http.route("/file.bin", [] {
            QHttpServerResponse response("application/octet-stream", QByteArray(200000, 'x'));
            response.addHeader("Content-Disposition", "attachment; filename=\"file.bin\"");
            return response;
        });
        // The routes are registered once for the whole class; if the port is 0, initTestCase fails
        // and Qt Test runs none of the test functions.
        QVERIFY(m_server.port != 0);
    }

    // Every test function, and every data row of one, gets a fresh EngineServices, and cleanup()
    // destroys it, so windows, held dialog answers and files in its folder never carry over from
    // one test to the next.
    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup() { m_services.reset(); }

    void startUpShowsTheWelcomePage()
    {
        frmBrowser *browser = start();
        QTRY_COMPARE_WITH_TIMEOUT(browser->brwWebBrowser->LocationName(), QString("Ombrano Explorer - Bem Vindo"),
                                  patience);
        // The URL is only checked once the welcome page has stopped loading, so the check does not
        // see an address taken mid-load.
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        QVERIFY(browser->brwWebBrowser->LocationURL().endsWith("/SysFiles/Welcome.htm"));
        // The address list's first item must match the loaded URL, so the start page itself is
        // recorded in the list.
        QCOMPARE(browser->cboAddress->itemText(0), browser->brwWebBrowser->LocationURL());
    }

    void typedAddressLoadsAndGoesToTheTopOfTheList()
    {
        frmBrowser *browser = start();
        // Waiting for the welcome page to finish keeps its load from mixing with the typed
        // navigation that follows.
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        const QString address = m_server.url("/a.html");
        browser->cboAddress->lineEdit()->setText(address);
        QTest::keyClick(browser->cboAddress, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(browser->brwWebBrowser->LocationName(), QString("Pagina A"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        // The typed address must be both item 0 of the list and the box's current text, so it has
        // moved to the top of the list.
        QCOMPARE(browser->cboAddress->itemText(0), address);
        QCOMPARE(browser->cboAddress->currentText(), address);
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QString("Pagina A"), patience);
        // documentMarkup reads the loaded page's markup, which confirms that the body was shown
        // and not just the title.
        QVERIFY(documentMarkup(browser->brwWebBrowser).contains("Ola A"));
    }

    // A local file's address keeps its query and its anchor, in the box as
    // in the list.
    void localFileAddressIsKeptWhole_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("query") << "?n=11";
        // The anchor has non-ASCII letters; the exact comparisons below need them back as typed.
        QTest::newRow("anchor") << "#secção";
        QTest::newRow("both") << "?a=1&b=2#fim";
    }
    void localFileAddressIsKeptWhole()
    {
        QFETCH(QString, suffix);
        // The file name has a space and an accented letter, so the address has to come through the
        // engine unchanged for the exact QCOMPARE to pass.
        const QString path = m_services->folder.filePath("página b.html");
        QFile page(path);
        QVERIFY(page.open(QIODevice::WriteOnly));
        // The paragraph's id matches the "#fim" anchor in the "both" row, so that anchor points at
        // a real element.
        page.write("<html><head><title>B</title></head><body><p id='fim'>b</p></body></html>");
        page.close();
        frmBrowser *browser = start();
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        // The suffix is appended to the text of the file URL; with the "both" row the address ends
        // in "página b.html?a=1&b=2#fim".
        const QString address = QUrl::fromLocalFile(path).toString() + suffix;
        browser->cboAddress->lineEdit()->setText(address);
        QTest::keyClick(browser->cboAddress, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(browser->brwWebBrowser->LocationName(), QString("B"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        QCOMPARE(browser->brwWebBrowser->LocationURL(), address);
        // The box's text is polled because it may change after the load has already finished.
        QTRY_COMPARE_WITH_TIMEOUT(browser->cboAddress->currentText(), address, patience);
        QCOMPARE(browser->cboAddress->itemText(0), address);
    }

    void failedLoadsShowTheErrorPageOnce_data()
    {
        QTest::addColumn<QString>("address");
        // The test server has no route for this path, so the request gets a not-found answer.
        QTest::newRow("not found") << m_server.url("/nothing-here.html");
        // Per the row's name, nothing listens on closedPort(), so the connection itself fails.
        QTest::newRow("nothing listening") << QString("http://127.0.0.1:%1/").arg(closedPort());
    }
    void failedLoadsShowTheErrorPageOnce()
    {
        QFETCH(QString, address);
        frmBrowser *browser = start();
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        // A bool adds as 0 or 1, so this counts only the DownloadComplete signals whose location
        // is the error page.
        int errorPageLoads = 0;
        connect(browser->brwWebBrowser, &WebBrowser::DownloadComplete, this,
                [&] { errorPageLoads += browser->brwWebBrowser->LocationURL().endsWith("Página_não_encontrada.htm"); });
        browser->brwWebBrowser->Navigate(address);
        QTRY_COMPARE_WITH_TIMEOUT(errorPageLoads, 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        QCOMPARE(browser->brwWebBrowser->LocationName(), QString("Ombrano Explorer - Página não encontrada!"));
        // A second load of the error page, if one were queued, would have happened by the time
        // page A is in, so the count is checked only after that.
        loadAnotherPage(browser);
        QCOMPARE(errorPageLoads, 1);
    }

    // Typed text that is no address fails as any navigation does: the error
    // handling runs and the error page shows.
    void textThatIsNoAddressShowsTheErrorPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << "fado lisboa";
        QTest::newRow("scheme alone") << "http://";
        QTest::newRow("secure scheme alone") << "https://";
        QTest::newRow("ftp alone") << "ftp://";
        // With a closed port, this row fails whether or not the engine handles ftp.
        QTest::newRow("ftp, which the engine no longer speaks") << QString("ftp://127.0.0.1:%1/a").arg(closedPort());
    }
    void textThatIsNoAddressShowsTheErrorPage()
    {
        QFETCH(QString, text);
        frmBrowser *browser = start();
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        QSignalSpy errors(browser->brwWebBrowser, &WebBrowser::NavigateError);
        browser->cboAddress->lineEdit()->setText(text);
        QTest::keyClick(browser->cboAddress, Qt::Key_Return);
        // Busy must already be true right after Return, as it would be for a real load, before the
        // failure arrives.
        QVERIFY(browser->brwWebBrowser->Busy());
        QTRY_VERIFY_WITH_TIMEOUT(browser->brwWebBrowser->LocationURL().endsWith("Página_não_encontrada.htm")
                                     && !browser->brwWebBrowser->Busy(),
                                 patience);
        QCOMPARE(errors.size(), 1);
        // Argument 1 of NavigateError carries the text exactly as it was typed.
        QCOMPARE(errors.first().at(1).toString(), text);
    }

    void aNavigationRightAfterTextThatIsNoAddressReplacesItsFailure()
    {
        frmBrowser *browser = start();
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        QSignalSpy errors(browser->brwWebBrowser, &WebBrowser::NavigateError);
        // The failing text and a good address are navigated back to back; page A must win and the
        // failure must never be reported.
        browser->brwWebBrowser->Navigate("fado lisboa");
        loadAnotherPage(browser);
        QCOMPARE(browser->brwWebBrowser->LocationName(), QString("Pagina A"));
        QCOMPARE(errors.size(), 0);
    }

    // Addresses typed without a scheme still load.
    void typedAddressesLoad_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("host and port") << QString("127.0.0.1:%1/a.html").arg(m_server.port) << "Pagina A";
        // An empty text marks the file row; the test builds that path itself in the per-test
        // folder of m_services.
        QTest::newRow("file path") << QString() << "Ficheiro";
    }
    void typedAddressesLoad()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        if (text.isEmpty()) {
            text = m_services->folder.filePath("ficheiro.html");
            // The QFile is closed when it leaves this block, so the bytes are written before the
            // browser reads the file.
            QFile file(text);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><head><title>Ficheiro</title></head><body>f</body></html>");
        }
        frmBrowser *browser = start();
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        QSignalSpy errors(browser->brwWebBrowser, &WebBrowser::NavigateError);
        browser->cboAddress->lineEdit()->setText(text);
        QTest::keyClick(browser->cboAddress, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(browser->brwWebBrowser->LocationName() == title && !browser->brwWebBrowser->Busy(),
                                 patience);
        QCOMPARE(errors.size(), 0);
    }

    void aMissingErrorPageIsNotRequestedForever()
    {
        // With the error page removed, loading it fails too, which gives the two errors below: the
        // original failure and the failed load of the error page.
        QFile::remove(m_services->programFolder() + "/SysFiles/Página_não_encontrada.htm");
        frmBrowser *browser = start();
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        QSignalSpy errors(browser->brwWebBrowser, &WebBrowser::NavigateError);
        browser->brwWebBrowser->Navigate(m_server.url("/nothing-here.html"));
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 2, patience);
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        // The count is still 2 after another full load, so the missing error page was not
        // requested again.
        loadAnotherPage(browser);
        QCOMPARE(errors.size(), 2);
    }

    void scriptOpenedWindowIsAnEngineWindow()
    {
        frmBrowser *browser = start();
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        browser->brwWebBrowser->Navigate(m_server.url("/opener.html"));
        // Running the page's window.open adds a second entry to openBrowsers.
        QTRY_COMPARE_WITH_TIMEOUT(m_services->openBrowsers.list().size(), 2, patience);
        WebBrowser *opened = m_services->openBrowsers.list().last();
        QCOMPARE(opened->objectName(), QString("engineWindow"));
        QTRY_COMPARE_WITH_TIMEOUT(opened->LocationName(), QString("Pagina B"), patience);
        QVERIFY(opened->isWindow());
        // The lambda passes askDocument's context and reply to parentWindowHasOpener, and .value()
        // takes the answer that comes back.
        const auto hasOpener = [](WebBrowser *control) {
            return askDocument<bool>([control](QObject *context, WebDocument::Reply<bool> reply) {
                       control->Document().parentWindowHasOpener(context, std::move(reply));
                   })
                .value();
        };
        QVERIFY(hasOpener(opened));
        // The main window was not opened by a script, so its page reports no opener.
        QVERIFY(!hasOpener(browser->brwWebBrowser));
        // The page that asked stays where it was.
        QCOMPARE(browser->brwWebBrowser->LocationURL(), m_server.url("/opener.html"));
    }

    void fileLinkStartsADownloadThatCompletes()
    {
        frmBrowser *browser = start();
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        const QString target = m_services->folder.filePath("recebido.bin");
        // The preset answer makes the save dialog return the target path without anyone answering
        // it.
        m_services->dialogs.answer = target;
        browser->brwWebBrowser->Navigate(m_server.url("/file.bin"));
        QTRY_COMPARE_WITH_TIMEOUT(m_services->dialogs.asked.size(), 1, patience);
        // The dialog was offered a name ending in file.bin, which comes from the
        // Content-Disposition header.
        QVERIFY(m_services->dialogs.asked.first().endsWith("file.bin"));
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(target).size(), qint64(200000), patience);
        DownloadsWindow *downloads = m_services->engine().downloads();
        QTRY_VERIFY_WITH_TIMEOUT(!downloads->findChildren<QLabel *>().isEmpty(), patience);
        // The downloads window shows labels only once a download exists; "Concluído" appears when
        // this one has finished.
        QTRY_VERIFY_WITH_TIMEOUT(labelTexts(downloads).contains("Concluído"), patience);
    }

    // The download starts while the user chooses where it goes, and reaches
    // that place whether the user answers before or after it has ended; a
    // cancelled one leaves no file anywhere.
    void aDownloadGoesWhereTheUserChoseOrNowhere_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("afterItEnded");
        QTest::newRow("chosen at once") << true << false;
        QTest::newRow("chosen after it ended") << true << true;
        QTest::newRow("cancelled at once") << false << false;
        QTest::newRow("cancelled after it ended") << false << true;
    }
    void aDownloadGoesWhereTheUserChoseOrNowhere()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, afterItEnded);
        frmBrowser *browser = start();
        QTRY_VERIFY_WITH_TIMEOUT(!browser->brwWebBrowser->Busy(), patience);
        // Partial downloads are written to this cache folder while the dialog waits; the pattern
        // matches their names, for example "<something>-file.bin.part".
        const QString waiting = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/transferencias";
        const auto partials = [waiting] { return QDir(waiting).entryList({"*-file.bin.part"}, QDir::Files); };
        // Leftovers from earlier rows are removed so the counts below start from zero.
        for (const QString &left : partials())
            QFile::remove(waiting + '/' + left);
        const QString target = m_services->folder.filePath("recebido.bin");
        // Holding answers keeps the save dialog pending, so the transfer can run before the user
        // has chosen.
        m_services->dialogs.holdAnswers = true;
        browser->brwWebBrowser->Navigate(m_server.url("/file.bin"));
        QTRY_COMPARE_WITH_TIMEOUT(m_services->dialogs.held(), 1, patience);
        if (afterItEnded) {
            QTRY_COMPARE_WITH_TIMEOUT(partials().size(), 1, patience);
            // In the "after it ended" rows, the partial must reach the full 200000 bytes before
            // the dialog is answered.
            QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(waiting + '/' + partials().first()).size(), qint64(200000), patience);
        }
        // An empty answer stands for a cancelled dialog.
        m_services->dialogs.answerHeld(chosen ? target : QString());
        if (chosen)
            QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(target).size(), qint64(200000), patience);
        // In every row the partial goes away: it is moved to the target or deleted.
        QTRY_VERIFY_WITH_TIMEOUT(partials().isEmpty(), patience);
        QCOMPARE(QFileInfo::exists(target), chosen);
    }

private:
    // Loads a page and waits for it: whatever an earlier load left to do
    // (a further request, a posted event) has happened by the time it is in.
    void loadAnotherPage(frmBrowser *browser)
    {
        const QString address = m_server.url("/a.html");
        browser->brwWebBrowser->Navigate(address);
        // URL and Busy are checked in one condition, so an older page that is not busy cannot
        // satisfy the wait.
        QTRY_VERIFY_WITH_TIMEOUT(browser->brwWebBrowser->LocationURL() == address && !browser->brwWebBrowser->Busy(),
                                 patience);
    }

    frmBrowser *start()
    {
        // Each call starts the program on the current test's services; qobject_cast gives null if
        // the window found is not a frmBrowser.
        startOmbrano(*m_services->services);
        return qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
    }
    // findChildren searches all descendants, so labels nested deep inside the downloads window are
    // included.
    static QStringList labelTexts(QWidget *w)
    {
        QStringList texts;
        for (const QLabel *label : w->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
};

OMBRANO_E2E_MAIN(TestE2EBrowser)
#include "tst_e2e_browser.moc"
