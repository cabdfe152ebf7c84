// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "beat.h"
#include "defaultbrowser.h"
#include "e2esupport.h"
#include "form8.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "questionloop.h"
#include "windowregistry.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QSslCertificate>
#include <QSslKey>
#include <QWebEngineView>
#include <QtTest>

#include <csignal>

namespace {

constexpr int patience = 20000;

// The questions a page can put while the program is running, each with the
// way to raise it.
enum class Question { Alert, Confirm, Prompt, Leave, LogIn, Certificate, Permission };
// Who takes the window away while the question is open.
enum class Closer { Registry, CloseBox, Frame };

// Looks for the page's question from a timer, so that it sees the dialogs
// that wait in their own event loop, and acts once when one shows.
class QuestionWatch : public QObject
{
public:
    QuestionWatch(std::function<bool()> open, std::function<void()> act) :
        m_open(std::move(open)), m_act(std::move(act))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (m_acted || !m_open())
                return;
            m_acted = true;
            m_poll.stop();
            m_act();
        });
        m_poll.start(20);
    }
    bool acted() const { return m_acted; }

private:
    std::function<bool()> m_open;
    std::function<void()> m_act;
    QTimer m_poll;
    bool m_acted = false;
};

// A page's dialog that waits in its own event loop, by its name.
QDialog *openDialog(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog->isVisible() && dialog->objectName() == name)
            return dialog;
    }
    return nullptr;
}

QString dialogName(Question question)
{
    switch (question) {
    case Question::Alert:
        return QStringLiteral("pageAlert");
    case Question::Confirm:
        return QStringLiteral("pageConfirm");
    case Question::Prompt:
        return QStringLiteral("pagePrompt");
    case Question::Leave:
        return QStringLiteral("pageLeave");
    case Question::LogIn:
        return QStringLiteral("LoginDialog");
    default:
        return QString();
    }
}

QtWebBrowser *engine(WebBrowser *control)
{
    return static_cast<QtWebBrowser *>(control);
}

} // namespace

Q_DECLARE_METATYPE(Question)
Q_DECLARE_METATYPE(Closer)

class TestE2ELifetimes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/a.html", [] { return QHttpServerResponse("text/html", htmlPage("Pagina A")); });
        m_server.http.route("/b.html", [] { return QHttpServerResponse("text/html", htmlPage("Pagina B")); });
        m_server.http.route("/formulario.html", [] {
            return QHttpServerResponse("text/html",
                                       htmlPage("Formulario",
                                            "<textarea style='width:100%;height:300px'></textarea>"
                                            "<script>window.addEventListener('beforeunload', e => {"
                                            " e.preventDefault(); e.returnValue = ''; });</script>"));
        });
        m_server.http.route("/entrar.html", [](const QHttpServerRequest &) {
            QHttpServerResponse response("text/html", htmlPage("Sem acesso"),
                                         QHttpServerResponse::StatusCode::Unauthorized);
            response.addHeader("WWW-Authenticate", "Basic realm=\"Zona\"");
            return response;
        });
        m_server.http.route("/notificar.html", [] {
            return QHttpServerResponse("text/html",
                                       htmlPage("Pede",
                                            "<script>Notification.requestPermission().then(p => {"
                                            " document.title = p; });</script>"));
        });
        m_server.http.route("/abre.html", [] {
            return QHttpServerResponse("text/html", htmlPage("Abre", "<script>window.open('/b.html');</script>"));
        });
        QVERIFY(m_server.port != 0);

        QVERIFY(m_secure.start());
    }

    void init()
    {
        m_services = std::make_unique<EngineServices>();
        // The certificate and permission questions wait for the test.
        m_services->messages.holdAnswers = true;
        m_frame = startOmbranoOn(*m_services, m_server.url("/a.html"), "Pagina A");
        QVERIFY(m_frame);
        m_browser = &defaultBrowser(*m_services->windows);
    }
    void cleanup()
    {
        m_services->messages.answerHeld(QMessageBox::No);
        m_services.reset();
    }

    // The browser window, or the whole frame, taken away while its page
    // waits on a question: the program goes on, the window goes, and the
    // question with it. Answers that come afterwards touch nothing.
    void closingWhileAQuestionIsOpen_data()
    {
        QTest::addColumn<Question>("question");
        QTest::addColumn<Closer>("closer");
        const std::pair<const char *, Question> questions[] = {
            {"alert", Question::Alert},           {"confirm", Question::Confirm},
            {"prompt", Question::Prompt},         {"leave", Question::Leave},
            {"log-in", Question::LogIn},          {"certificate", Question::Certificate},
            {"permission", Question::Permission},
        };
        const std::pair<const char *, Closer> closers[] = {
            {"the registry closes the window", Closer::Registry},
            {"the window's close box", Closer::CloseBox},
            {"the frame closes", Closer::Frame},
        };
        for (const auto &[questionName, question] : questions) {
            for (const auto &[closerName, closer] : closers)
                QTest::addRow("%s, %s", questionName, closerName) << question << closer;
        }
    }
    void closingWhileAQuestionIsOpen()
    {
        QFETCH(Question, question);
        QFETCH(Closer, closer);
        QPointer<frmBrowser> browser = m_browser;
        QPointer<MDIForm1> frame = m_frame;
        QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(browser->parentWidget());
        QVERIFY(sub);
        QPointer<QDialog> dialog;
        const QString name = dialogName(question);
        QuestionWatch watch(
            [&] {
                if (name.isEmpty())
                    return m_services->messages.held() > 0;
                dialog = openDialog(name);
                return !dialog.isNull();
            },
            [&] {
                switch (closer) {
                case Closer::Registry:
                    WindowRegistry::closeWindow(browser);
                    break;
                case Closer::CloseBox:
                    sub->close();
                    break;
                case Closer::Frame:
                    frame->close();
                    break;
                }
            });
        ask(question, browser->brwWebBrowser);
        QVERIFY2(runUntil([&] { return watch.acted(); }, patience), "the question did not show");
        QVERIFY(runUntil([&] { return browser.isNull() && sub.isNull(); }, patience));
        QVERIFY(dialog.isNull());
        if (closer == Closer::Frame)
            QVERIFY(runUntil([&] { return frame.isNull(); }, patience));
        // What the user answers afterwards reaches nothing that is gone.
        m_services->messages.answerHeld(QMessageBox::Yes);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QuestionLoop::openCount(), 0);
        if (closer != Closer::Frame) {
            // The program goes on: another browser window browses.
            openInNewBrowserWindow(*m_services->windows, m_server.url("/b.html"));
            QVERIFY(runUntil(
                [&] {
                    const QList<WebBrowser *> open = m_services->openBrowsers.list();
                    return !open.isEmpty() && open.last()->LocationName() == QLatin1String("Pagina B");
                },
                patience));
        }
    }

    // The page's renderer dies while its script waits on a question: the
    // question ends, and the window can browse on.
    void aRendererDyingEndsItsQuestion_data()
    {
        QTest::addColumn<Question>("question");
        QTest::newRow("alert") << Question::Alert;
        QTest::newRow("confirm") << Question::Confirm;
        QTest::newRow("prompt") << Question::Prompt;
        QTest::newRow("log-in") << Question::LogIn;
    }
    void aRendererDyingEndsItsQuestion()
    {
        QFETCH(Question, question);
        QPointer<QDialog> dialog;
        QtWebBrowser *control = engine(m_browser->brwWebBrowser);
        QuestionWatch watch(
            [&] {
                dialog = openDialog(dialogName(question));
                return !dialog.isNull();
            },
            [&] {
                const qint64 renderer = control->page()->renderProcessPid();
                QVERIFY(renderer > 0);
                QCOMPARE(::kill(pid_t(renderer), SIGKILL), 0);
            });
        ask(question, control);
        QVERIFY2(runUntil([&] { return watch.acted(); }, patience), "the question did not show");
        QVERIFY(runUntil([&] { return dialog.isNull() || !dialog->isVisible(); }, patience));
        QCOMPARE(QuestionLoop::openCount(), 0);
        // The engine learns of the death once the question has returned, and
        // the window says what happened; then it browses on.
        QVERIFY2(
            runUntil([control] { return control->LocationName() == QStringLiteral("A página deixou de funcionar"); },
                     patience),
            qPrintable(control->LocationName()));
        QVERIFY(loadPage(control, m_server.url("/b.html"), "Pagina B"));
    }

    // A pop-up whose page is too busy to answer the blocker: the blocker's
    // tick returns at once, the keys the user types meanwhile reach their
    // box, the window is not asked again while it owes an answer, and it is
    // closed once its time to answer has run out.
    void aPopUpThatNeverAnswersLeavesTheKeyboardFree()
    {
        m_browser->brwWebBrowser->Navigate(m_server.url("/abre.html"));
        QVERIFY(runUntil([&] { return engineWindows(*m_services).size() == 1; }, patience));
        QPointer<WebBrowser> popUp = engineWindows(*m_services).constFirst();
        QVERIFY(runUntil([&] { return popUp && popUp->LocationName() == QLatin1String("Pagina B"); }, patience));
        // The page's scripts run in the order sent: this one keeps it busy
        // before the blocker's question reaches it.
        engine(popUp)->page()->runJavaScript("var t = Date.now(); while (Date.now() - t < 30000);");

        auto *blocker = m_services->windows->get<Form8>(WindowNames::Form8);
        QVERIFY(blocker);
        blocker->show();
        QTest::mouseClick(blocker->Image1, Qt::LeftButton);
        emit blocker->Timer1->timeout();
        emit blocker->Timer1->timeout();
        // The page has not answered: the window is still there, and the
        // program takes the user's keys.
        QVERIFY(popUp);
        QLineEdit *box = m_browser->cboAddress->lineEdit();
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, "escrito");
        QCOMPARE(box->text(), QString("escrito"));
        QVERIFY(popUp);
        QCOMPARE(blocker->lstBlockedUrls->count(), 0);

        // A page that cannot say whether it has an opener is taken for a
        // pop-up once its time has run out.
        QVERIFY(runUntil([&] { return popUp.isNull(); }, patience));
        QCOMPARE(blocker->lstBlockedUrls->count(), 1);
        QCOMPARE(blocker->lstBlockedUrls->item(0)->text(), m_server.url("/b.html"));
    }

private:
    // Makes the page of the control put the question.
    void ask(Question question, WebBrowser *control)
    {
        QtWebBrowser *web = engine(control);
        switch (question) {
        case Question::Alert:
            web->page()->runJavaScript("alert('Olá')");
            return;
        case Question::Confirm:
            web->page()->runJavaScript("confirm('Continuar?')");
            return;
        case Question::Prompt:
            web->page()->runJavaScript("prompt('Nome?', 'Ana')");
            return;
        case Question::Leave:
            askToLeave(web);
            return;
        case Question::LogIn:
            control->Navigate(m_server.url("/entrar.html"));
            return;
        case Question::Certificate:
            control->Navigate(m_secure.url("/segura.html"));
            return;
        case Question::Permission:
            control->Navigate(m_server.url("/notificar.html"));
            return;
        }
    }

    // The engine asks before leaving a page only when the user has used it.
    void askToLeave(QtWebBrowser *control)
    {
        QVERIFY(loadPage(control, m_server.url("/formulario.html"), "Formulario"));
        QWidget *view = control->view()->focusProxy();
        QVERIFY(view);
        // Shared: an answer may come after this has returned.
        const auto active = std::make_shared<bool>(false);
        QVERIFY(runUntil(
            [&] {
                QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(50, 50));
                control->page()->runJavaScript("navigator.userActivation.hasBeenActive",
                                               [active](const QVariant &value) { *active = value.toBool(); });
                return *active;
            },
            patience));
        control->Navigate(m_server.url("/b.html"));
    }

    TestServer m_server;
    SecureServer m_secure;
    std::unique_ptr<EngineServices> m_services;
    MDIForm1 *m_frame = nullptr;
    frmBrowser *m_browser = nullptr;
};

OMBRANO_E2E_MAIN(TestE2ELifetimes)
#include "tst_e2e_lifetimes.moc"
