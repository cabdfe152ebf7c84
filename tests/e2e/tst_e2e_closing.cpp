// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHttpServerResponse>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QWebEnginePage>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <sys/types.h>

namespace {

constexpr int patience = 20000;

const QByteArray plainPage = "<html><head><title>Simples</title></head><body><p>Ola</p></body></html>";
// A message being written: the page asks before it is left.
const QByteArray draftPage = "<html><head><title>Mensagem</title></head><body>"
                             "<textarea id='texto' style='width:100%;height:200px'></textarea><script>"
                             "window.addEventListener('beforeunload', e => { e.preventDefault(); "
                             "e.returnValue = ''; });</script></body></html>";
// Its button stops the page in a script for ever, once the server has seen
// it get there.
const QByteArray stuckPage = "<html><head><title>Presa</title></head><body>"
                             "<button id='parar' style='width:100%;height:200px' onclick=\"var x = new "
                             "XMLHttpRequest(); x.open('GET', '/marca', false); x.send(); for (;;) {}\">Parar"
                             "</button></body></html>";
// Opens a window of the engine's own on the page of that address.
QByteArray openerPage(const QByteArray &address)
{
    return "<html><head><title>Abridor</title></head><body>"
           "<button id='abrir' style='width:100%;height:200px' onclick=\"window.open('"
        + address + "')\">Abrir</button></body></html>";
}

QtWebBrowser *engine(WebBrowser *control)
{
    return static_cast<QtWebBrowser *>(control);
}

qint64 rendererPid(WebBrowser *control)
{
    QWebEnginePage *page = engine(control)->page();
    runUntil([page] { return page->renderProcessPid() > 0; }, patience);
    return page->renderProcessPid();
}

// Answers the page's leave question, whenever it shows, with the button of
// that text, and keeps what it saw.
class LeaveAnswer : public QObject
{
public:
    explicit LeaveAnswer(const QString &press) : m_press(press)
    {
        connect(&m_poll, &QTimer::timeout, this, &LeaveAnswer::look);
        m_poll.start(20);
    }
    int asked = 0;
    QString title;

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QLatin1String("pageLeave") || box == m_answered)
            return;
        m_answered = box;
        ++asked;
        title = box->windowTitle();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == m_press) {
                button->click();
                return;
            }
        }
        qWarning("no button %s", qPrintable(m_press));
    }

    QString m_press;
    QPointer<QMessageBox> m_answered;
    QTimer m_poll;
};

} // namespace

class TestE2EClosing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/simples.html", [] { return QHttpServerResponse("text/html", plainPage); });
        m_server.http.route("/mensagem.html", [] { return QHttpServerResponse("text/html", draftPage); });
        m_server.http.route("/presa.html", [] { return QHttpServerResponse("text/html", stuckPage); });
        m_server.http.route("/marca", [this] {
            m_stuck = true;
            return QHttpServerResponse("text/plain", QByteArray("ok"));
        });
        m_server.http.route("/abridor.html",
                            [] { return QHttpServerResponse("text/html", openerPage("/simples.html")); });
        m_server.http.route("/abridor-mensagem.html",
                            [] { return QHttpServerResponse("text/html", openerPage("/mensagem.html")); });
        QVERIFY(m_server.port != 0);
    }
    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup()
    {
        m_services.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A message being typed, and each way of closing its window: the
    // engine's leave question in the program's words, "Sair" closes (or
    // ends the program), "Cancelar" keeps the window with what was typed.
    void closingAPageWithTypedTextAsks_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("ends");
        for (const char *press : {"Sair", "Cancelar"}) {
            QTest::addRow("close box, %s", press) << "close box" << press << false;
            QTest::addRow("frame, %s", press) << "frame" << press << false;
            QTest::addRow("Sair, %s", press) << "Sair" << press << true;
            QTest::addRow("Fechar o Ombrano, %s", press) << "Fechar o Ombrano" << press << true;
            QTest::addRow("Fechar Tudo!, %s", press) << "Fechar Tudo!" << press << true;
        }
    }
    void closingAPageWithTypedTextAsks()
    {
        QFETCH(QString, way);
        QFETCH(QString, press);
        QFETCH(bool, ends);
        QVERIFY(start("/mensagem.html", "Mensagem"));
        QPointer<frmBrowser> browser = window();
        WebBrowser *control = browser->brwWebBrowser;
        QVERIFY(typeInto(control, "Caro Ze"));

        LeaveAnswer answer(press);
        close(way);
        QVERIFY(runUntil([&] { return answer.asked > 0; }, patience));
        QCOMPARE(answer.title, QStringLiteral("127.0.0.1:%1").arg(m_server.port));
        if (press == "Cancelar") {
            // Still there, with the text, and a later close asks again.
            runUntil([] { return false; }, 300);
            QVERIFY(!control->closeAgreed());
            QVERIFY(browser && browser->isVisible());
            QVERIFY(m_frame && m_frame->isVisible());
            QCOMPARE(m_services->program.ended, 0);
            QCOMPARE(evaluate(control, "document.getElementById('texto').value").toString(), QString("Caro Ze"));
            close(way);
            QVERIFY(runUntil([&] { return answer.asked == 2; }, patience));
            QVERIFY(browser);
        } else if (ends) {
            QVERIFY(runUntil([&] { return m_services->program.ended == 1; }, patience));
        } else {
            QVERIFY(runUntil([&] { return browser.isNull(); }, patience));
            QCOMPARE(m_frame.isNull(), way == "frame");
        }
        QCOMPARE(answer.asked, press == "Cancelar" ? 2 : 1);
    }

    // A page that asks nothing lets its window go at once; the time from the
    // close to the window gone is printed for the report, not checked.
    void aPageThatDoesNotAskClosesAtOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close box") << "close box";
        QTest::newRow("frame") << "frame";
    }
    void aPageThatDoesNotAskClosesAtOnce()
    {
        QFETCH(QString, way);
        QVERIFY(start("/simples.html", "Simples"));
        QPointer<frmBrowser> browser = window();
        LeaveAnswer answer("Sair");
        QElapsedTimer clock;
        clock.start();
        close(way);
        QVERIFY(runUntil([&] { return browser.isNull(); }, patience));
        qInfo("closed %lld ms after the request", clock.elapsed());
        QCOMPARE(answer.asked, 0);
    }

    // A page that cannot answer, its renderer dead or stuck in a script,
    // does not keep its window open; the time it takes is printed.
    void aPageThatCannotAnswerStillCloses_data()
    {
        QTest::addColumn<bool>("stuck");
        QTest::newRow("renderer dead") << false;
        QTest::newRow("stuck in a script") << true;
    }
    void aPageThatCannotAnswerStillCloses()
    {
        QFETCH(bool, stuck);
        QPointer<frmBrowser> browser;
        qint64 pid = 0;
        if (stuck) {
            QVERIFY(start("/presa.html", "Presa"));
            browser = window();
            WebBrowser *control = browser->brwWebBrowser;
            pid = rendererPid(control);
            const QPoint button = elementCentre(control, "#parar");
            m_stuck = false;
            QVERIFY(runUntil(
                [&] {
                    QTest::mouseClick(pageSurface(control), Qt::LeftButton, {}, button);
                    return runUntil([this] { return m_stuck.load(); }, 500);
                },
                patience));
        } else {
            QVERIFY(start("/mensagem.html", "Mensagem"));
            browser = window();
            QVERIFY(typeInto(browser->brwWebBrowser, "texto"));
            pid = rendererPid(browser->brwWebBrowser);
            QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
        }
        QVERIFY(pid > 0);
        LeaveAnswer answer("Cancelar");
        QElapsedTimer clock;
        clock.start();
        close("close box");
        const bool closed = runUntil([&] { return browser.isNull(); }, patience);
        qInfo("closed after %lld ms", clock.elapsed());
        // A stuck renderer would otherwise spin on after the test.
        ::kill(pid_t(pid), SIGKILL);
        QVERIFY(closed);
        QCOMPARE(answer.asked, 0);
    }

    // Only a window the engine made for a page may be closed by the page's
    // own script; the program's browser windows ignore it.
    void aScriptClosesOnlyAWindowMadeForItsPage()
    {
        QVERIFY(start("/abridor.html", "Abridor"));
        frmBrowser *browser = window();
        WebBrowser *control = browser->brwWebBrowser;
        QPointer<WebBrowser> opened = openEngineWindow(control, "Simples");
        QVERIFY(opened);
        evaluate(control, "window.close(); 1");
        evaluate(opened, "window.close(); 1");
        QVERIFY(runUntil([&] { return opened.isNull(); }, patience));
        // The answer to a script of the same page comes after its close.
        QCOMPARE(evaluate(control, "document.title").toString(), QString("Abridor"));
        QVERIFY(window() == browser && browser->isVisible());
    }

    // A window the engine made for a page asks that page before its own
    // close box closes it.
    void anEngineWindowAsksItsPage_data()
    {
        QTest::addColumn<QString>("press");
        QTest::newRow("Sair") << "Sair";
        QTest::newRow("Cancelar") << "Cancelar";
    }
    void anEngineWindowAsksItsPage()
    {
        QFETCH(QString, press);
        QVERIFY(start("/abridor-mensagem.html", "Abridor"));
        QPointer<WebBrowser> opened = openEngineWindow(window()->brwWebBrowser, "Mensagem");
        QVERIFY(opened);
        QVERIFY(typeInto(opened, "rascunho"));
        LeaveAnswer answer(press);
        opened->close();
        QVERIFY(runUntil([&] { return answer.asked == 1; }, patience));
        if (press == "Sair") {
            QVERIFY(runUntil([&] { return opened.isNull(); }, patience));
        } else {
            runUntil([] { return false; }, 300);
            QVERIFY(opened && opened->isVisible());
            QCOMPARE(evaluate(opened, "document.getElementById('texto').value").toString(), QString("rascunho"));
        }
    }

private:
    bool start(const QString &path, const QString &title)
    {
        m_frame = startOmbranoOn(*m_services, m_server.url(path), title);
        return m_frame;
    }
    frmBrowser *window() const
    {
        return qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
    }

    // Clicks the opener page's button until the engine's window shows the
    // page of that title; null when it does not in time.
    WebBrowser *openEngineWindow(WebBrowser *opener, const QString &title)
    {
        const QPoint button = elementCentre(opener, "#abrir");
        const bool opened = runUntil(
            [&] {
                if (engineWindows(*m_services).isEmpty())
                    QTest::mouseClick(pageSurface(opener), Qt::LeftButton, {}, button);
                return !engineWindows(*m_services).isEmpty()
                    && engineWindows(*m_services).first()->LocationName() == title
                    && !engineWindows(*m_services).first()->Busy();
            },
            patience);
        return opened ? engineWindows(*m_services).first() : nullptr;
    }

    // Clicks into the page's text box and types: the page then counts as
    // used, which the engine wants before it lets a page ask.
    bool typeInto(WebBrowser *control, const QString &text)
    {
        const QPoint box = elementCentre(control, "#texto");
        QWidget *surface = pageSurface(control);
        const bool focused = runUntil(
            [&] {
                QTest::mouseClick(surface, Qt::LeftButton, {}, box);
                return evaluate(control, "document.activeElement.id + navigator.userActivation.hasBeenActive")
                    == QString("textotrue");
            },
            patience);
        if (!focused)
            return false;
        QTest::keyClicks(surface, text);
        return runUntil([&] { return evaluate(control, "document.getElementById('texto').value") == text; },
                        patience);
    }

    void close(const QString &way)
    {
        frmBrowser *browser = window();
        if (way == "close box")
            qobject_cast<QMdiSubWindow *>(browser->parentWidget())->close();
        else if (way == "frame")
            m_frame->close();
        else if (way == "Sair")
            m_frame->item("exit")->trigger();
        else if (way == "Fechar o Ombrano")
            m_services->windows->get(WindowNames::Meneu)->findChild<QAction *>("exit")->trigger();
        else if (way == "Fechar Tudo!")
            QTest::mouseClick(browser->findChild<ImageButton *>("Image10"), Qt::LeftButton);
        else
            QFAIL(qPrintable("no way " + way));
    }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
    QPointer<MDIForm1> m_frame;
    std::atomic<bool> m_stuck = false;
};

OMBRANO_E2E_MAIN(TestE2EClosing)
#include "tst_e2e_closing.moc"
