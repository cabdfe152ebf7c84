// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "windowregistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHttpServerResponse>
#include <QPrintDialog>
#include <QtTest>

namespace {

constexpr int patience = 20000;

const QByteArray textPage = "<html><head><meta charset=\"utf-8\"><title>Texto</title></head>"
                            "<body><p>Primeira linha do texto</p><p>Segunda linha, com acentuação</p></body></html>";
const QByteArray editablePage = "<html><head><title>Editar</title></head><body>"
                                "<div id=\"ed\" contenteditable=\"true\">cortar isto</div>"
                                "<script>document.getElementById('ed').focus();</script></body></html>";

} // namespace

class TestE2EPageCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/texto.html", [] { return QHttpServerResponse("text/html", textPage); });
        m_server.http.route("/outra.html", [] {
            return QHttpServerResponse("text/html",
                                       QByteArray("<html><head><meta charset=\"utf-8\"><title>Outra</title>"
                                                  "</head><body>Outra página</body></html>"));
        });
        m_server.http.route("/editar.html", [] { return QHttpServerResponse("text/html", editablePage); });
        QVERIFY(m_server.port != 0);
    }
    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup() { m_services.reset(); }

    void selectAllThenCopyPutsThePageTextOnTheClipboard()
    {
        MDIForm1 *frame = startOn("/texto.html", "Texto");
        QVERIFY(frame);
        QGuiApplication::clipboard()->setText("nada");
        frame->item("selectall")->trigger();
        frame->item("copy")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text().contains("Primeira linha do texto"), patience);
        QVERIFY(QGuiApplication::clipboard()->text().contains("Segunda linha, com acentuação"));
    }

    void cutAndPasteWorkInAnEditableField()
    {
        MDIForm1 *frame = startOn("/editar.html", "Editar");
        QVERIFY(frame);
        frame->item("selectall")->trigger();
        frame->item("cut")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), QString("cortar isto"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!markup().contains("cortar isto"), patience);
        QGuiApplication::clipboard()->setText("colado");
        frame->item("colar")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(markup().contains("colado"), patience);
    }

    void saveAsksOnceForAPageAndSaveAsAlways()
    {
        MDIForm1 *frame = startOn("/texto.html", "Texto");
        QVERIFY(frame);
        const QString target = m_services->folder.filePath("guardada.html");
        m_services->dialogs.answer = target;
        frame->item("savep")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(target).size() > 0, patience);
        QCOMPARE(m_services->dialogs.asked.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(contents(target).contains("Primeira linha do texto"), patience);
        QFile::remove(target);
        frame->item("savep")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(target).size() > 0, patience);
        QCOMPARE(m_services->dialogs.asked.size(), 1);

        // Another page is not written over the first one's file.
        WebBrowser *control = browser()->brwWebBrowser;
        control->Navigate(m_server.url("/outra.html"));
        QTRY_COMPARE_WITH_TIMEOUT(control->LocationName(), QString("Outra"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!control->Busy(), patience);
        const QString other = m_services->folder.filePath("outra.html");
        m_services->dialogs.answer = other;
        frame->item("savep")->trigger();
        QCOMPARE(m_services->dialogs.asked.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(contents(other).contains("Outra página"), patience);
        QVERIFY(contents(target).contains("Primeira linha do texto"));

        // Save as asks every time, also for the page just saved.
        const QString copy = m_services->folder.filePath("copia.html");
        m_services->dialogs.answer = copy;
        frame->item("saveas")->trigger();
        QCOMPARE(m_services->dialogs.asked.size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(contents(copy).contains("Outra página"), patience);
    }

    void openLoadsTheChosenFileAndPropertiesDescribeIt()
    {
        MDIForm1 *frame = startOn("/texto.html", "Texto");
        QVERIFY(frame);
        const QByteArray local = "<html><head><title>Local</title></head><body>local</body></html>";
        const QString path = m_services->folder.filePath("local.html");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(local);
        file.close();
        m_services->dialogs.answer = path;
        frame->item("open2")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(browser()->brwWebBrowser->LocationName(), QString("Local"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!browser()->brwWebBrowser->Busy(), patience);

        frame->item("props")->trigger();
        QCOMPARE(m_services->messages.shown.size(), 1);
        const FakeMessageBox::Shown &shown = m_services->messages.shown.first();
        QCOMPARE(shown.title, QString("Propriedades"));
        QVERIFY(shown.text.contains("Título: Local"));
        QVERIFY(shown.text.contains(browser()->brwWebBrowser->LocationURL()));
        QVERIFY(shown.text.contains(QString("Tamanho: %1 bytes").arg(local.size())));
    }

    // The choosers return at once. The browser window can close while one
    // is open; the answer that comes after finds no window to act on, and
    // does not make one.
    void aChooserAnsweredAfterTheWindowClosedDoesNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("open") << "open2";
        QTest::newRow("save") << "savep";
        QTest::newRow("save as") << "saveas";
    }
    void aChooserAnsweredAfterTheWindowClosedDoesNothing()
    {
        QFETCH(QString, item);
        MDIForm1 *frame = startOn("/texto.html", "Texto");
        QVERIFY(frame);
        m_services->dialogs.holdAnswers = true;
        frame->item(item)->trigger();
        QCOMPARE(m_services->dialogs.held(), 1);
        QPointer<frmBrowser> window = browser();
        WindowRegistry::closeWindow(window);
        // The window asks its page before it closes: the close comes a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), patience);
        m_services->dialogs.answerHeld(m_services->folder.filePath("escolhido.html"));
        QVERIFY(!m_services->windows->find(WindowNames::frmBrowser));
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // The print dialog returns at once and goes with the browser window it
    // was opened for: closing the window while it is open prints nothing
    // and leaves no dialog behind.
    void thePrintDialogGoesWithItsWindow()
    {
        MDIForm1 *frame = startOn("/texto.html", "Texto");
        QVERIFY(frame);
        QPointer<frmBrowser> window = browser();
        frame->item("print")->trigger();
        QPointer<QPrintDialog> dialog = window->findChild<QPrintDialog *>();
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), patience);
        WindowRegistry::closeWindow(window);
        // The window asks its page before it closes: the close comes a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), patience);
        QVERIFY(dialog.isNull());
        QVERIFY(m_services->errors.lines.isEmpty());
    }

private:
    // The program started, its default browser window showing a served page.
    MDIForm1 *startOn(const QString &path, const QString &title)
    {
        return startOmbranoOn(*m_services, m_server.url(path), title);
    }
    frmBrowser *browser() const
    {
        return qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
    }
    QString markup() const { return documentMarkup(browser()->brwWebBrowser); }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
};

OMBRANO_E2E_MAIN(TestE2EPageCommands)
#include "tst_e2e_pagecommands.moc"
