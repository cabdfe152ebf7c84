// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "pagedialogs.h"

#include <QAbstractButton>
#include <QHttpServerResponse>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {

constexpr int patience = 20000;

const QByteArray plainPage = "<html><head><title>Simples</title></head><body><p>Ola</p></body></html>";
const QByteArray leavingPage = "<html><head><title>Formulario</title></head><body>"
                               "<textarea id='texto' style='width:100%;height:300px'></textarea><script>"
                               "window.addEventListener('beforeunload', e => { e.preventDefault(); "
                               "e.returnValue = ''; });</script></body></html>";

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// What a page's dialog showed while it waited.
struct Seen {
    QString name, title, text, field;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget *owner = nullptr;
};

// Watches for the dialog a page opens: the test waits on the page while the
// dialog runs its own event loop, so the watch reads it from a timer, then
// answers it through `answer`.
class DialogWatch : public QObject
{
public:
    explicit DialogWatch(std::function<void(QWidget *)> answer) : m_answer(std::move(answer))
    {
        connect(&m_poll, &QTimer::timeout, this, &DialogWatch::look);
        m_poll.start(20);
    }
    std::optional<Seen> seen;

private:
    void look()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || seen)
            return;
        Seen what {dialog->objectName(),
                   dialog->windowTitle(),
                   {},
                   {},
                   {},
                   dialog->windowModality(),
                   dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr};
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            what.text = box->text();
            QCOMPARE(box->textFormat(), Qt::PlainText);
        } else if (auto *label = dialog->findChild<QLabel *>("lblMessage")) {
            what.text = label->text();
        }
        if (auto *field = dialog->findChild<QLineEdit *>("txtAnswer"))
            what.field = field->text();
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->isVisible())
                what.buttons << plain(button->text());
        }
        seen = what;
        m_poll.stop();
        m_answer(dialog);
    }

    std::function<void(QWidget *)> m_answer;
    QTimer m_poll;
};

void click(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (plain(button->text()) == text) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable("no button " + text));
}

} // namespace

class TestE2EPageDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/simples.html", [] { return QHttpServerResponse("text/html", plainPage); });
        m_server.http.route("/formulario.html", [] { return QHttpServerResponse("text/html", leavingPage); });
        QVERIFY(m_server.port != 0);
    }
    void init()
    {
        m_services = std::make_unique<EngineServices>();
        // The control sits in a window with a field of its own beside it.
        m_window = std::make_unique<QWidget>();
        m_control = static_cast<QtWebBrowser *>(m_services->engine().create(m_window.get()));
        m_field = new QLineEdit(m_window.get());
        auto *layout = new QVBoxLayout(m_window.get());
        layout->addWidget(m_field);
        layout->addWidget(m_control);
        m_window->resize(640, 480);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_services.reset();
    }

    void scriptDialogsAskInPortuguese_data()
    {
        QTest::addColumn<bool>("localFile");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("result");
        const QStringList ok {"OK"};
        const QStringList okCancel {"OK", "Cancelar"};
        QTest::newRow("alert") << false << "alert('Olá, mundo'); 'fechado'"
                               << "pageAlert"
                               << "Olá, mundo" << QString() << ok << QString() << "OK"
                               << "fechado";
        QTest::newRow("alert, markup shown as written") << false << "alert('<b>negrito</b>'); 'fechado'"
                                                        << "pageAlert"
                                                        << "<b>negrito</b>" << QString() << ok << QString() << "OK"
                                                        << "fechado";
        QTest::newRow("alert on a local file") << true << "alert('Local'); 'fechado'"
                                               << "pageAlert"
                                               << "Local" << QString() << ok << QString() << "OK"
                                               << "fechado";
        QTest::newRow("confirm, OK") << false << "String(confirm('Continuar?'))"
                                     << "pageConfirm"
                                     << "Continuar?" << QString() << okCancel << QString() << "OK"
                                     << "true";
        QTest::newRow("confirm, Cancelar") << false << "String(confirm('Continuar?'))"
                                           << "pageConfirm"
                                           << "Continuar?" << QString() << okCancel << QString() << "Cancelar"
                                           << "false";
        QTest::newRow("prompt, an answer typed") << false << "String(prompt('O seu nome?', 'Ana'))"
                                                 << "pagePrompt"
                                                 << "O seu nome?"
                                                 << "Ana" << okCancel << "Rui"
                                                 << "OK"
                                                 << "Rui";
        QTest::newRow("prompt, the value offered") << false << "String(prompt('O seu nome?', 'Ana'))"
                                                   << "pagePrompt"
                                                   << "O seu nome?"
                                                   << "Ana" << okCancel << QString() << "OK"
                                                   << "Ana";
        QTest::newRow("prompt, Cancelar") << false << "String(prompt('O seu nome?', 'Ana'))"
                                          << "pagePrompt"
                                          << "O seu nome?"
                                          << "Ana" << okCancel << "Rui"
                                          << "Cancelar"
                                          << "null";
    }
    void scriptDialogsAskInPortuguese()
    {
        QFETCH(bool, localFile);
        QFETCH(QString, script);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(QStringList, buttons);
        QFETCH(QString, typed);
        QFETCH(QString, press);
        QFETCH(QString, result);
        QString address = m_server.url("/simples.html");
        QString title = QStringLiteral("127.0.0.1:%1").arg(m_server.port);
        if (localFile) {
            QFile file(m_services->folder.filePath("simples.html"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(plainPage);
            file.close();
            address = QUrl::fromLocalFile(file.fileName()).toString();
            title = QStringLiteral("Ficheiro local");
        }
        QVERIFY(loadPage(m_control, address, "Simples"));

        QString otherWindowGot, ownWindowGot;
        DialogWatch watch([&](QWidget *dialog) {
            // Another window of the program still takes input; the page's
            // own window waits for the answer.
            QLineEdit other;
            other.show();
            QTest::keyClick(other.windowHandle(), Qt::Key_X);
            otherWindowGot = other.text();
            m_field->setFocus();
            QTest::keyClick(m_window->windowHandle(), Qt::Key_Y);
            ownWindowGot = m_field->text();
            if (!typed.isNull())
                dialog->findChild<QLineEdit *>("txtAnswer")->setText(typed);
            click(dialog, press);
        });
        QVariant value;
        bool done = false;
        m_control->page()->runJavaScript(script, [&](const QVariant &answer) {
            value = answer;
            done = true;
        });
        QVERIFY(runUntil([&] { return done; }, patience));
        QVERIFY(watch.seen);
        QCOMPARE(watch.seen->name, name);
        QCOMPARE(watch.seen->title, title);
        QCOMPARE(watch.seen->text, text);
        QCOMPARE(watch.seen->field, field);
        QCOMPARE(watch.seen->buttons, buttons);
        QCOMPARE(watch.seen->modality, Qt::WindowModal);
        QCOMPARE(watch.seen->owner, m_window.get());
        QCOMPARE(otherWindowGot, QString("x"));
        QCOMPARE(ownWindowGot, QString());
        QCOMPARE(value.toString(), result);
    }

    // A page that asks before it is left (beforeunload, after the user has
    // touched it) gets the question in Portuguese; "Cancelar" keeps it and
    // leaves the control idle, "Sair" goes on.
    void leavingAPageThatAsksAsksInPortuguese_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("title");
        QTest::newRow("Cancelar stays") << "Cancelar"
                                        << "Formulario";
        QTest::newRow("Sair leaves") << "Sair"
                                     << "Simples";
    }
    void leavingAPageThatAsksAsksInPortuguese()
    {
        QFETCH(QString, press);
        QFETCH(QString, title);
        QVERIFY(loadPage(m_control, m_server.url("/formulario.html"), "Formulario"));
        // The engine asks only on a page the user has used.
        QWidget *view = m_control->findChild<QWebEngineView *>()->focusProxy();
        QVERIFY(view);
        bool active = false;
        QVERIFY(runUntil(
            [&] {
                QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(50, 50));
                m_control->page()->runJavaScript("navigator.userActivation.hasBeenActive",
                                                 [&](const QVariant &value) { active = value.toBool(); });
                return active;
            },
            patience));

        DialogWatch watch([&](QWidget *dialog) { click(dialog, press); });
        m_control->Navigate(m_server.url("/simples.html"));
        QVERIFY(runUntil([&] { return watch.seen.has_value(); }, patience));
        QCOMPARE(watch.seen->name, QString("pageLeave"));
        QCOMPARE(watch.seen->title, QStringLiteral("127.0.0.1:%1").arg(m_server.port));
        QCOMPARE(watch.seen->text,
                 QString("Tem a certeza de que quer sair desta página? As alterações que fez "
                         "podem não ser guardadas."));
        QCOMPARE(watch.seen->buttons, QStringList({"Sair", "Cancelar"}));
        QCOMPARE(watch.seen->modality, Qt::WindowModal);
        QVERIFY(runUntil([&] { return !m_control->Busy() && m_control->LocationName() == title; }, patience));
        QCOMPARE(m_control->LocationURL().endsWith(title == "Simples" ? "/simples.html" : "/formulario.html"), true);
    }

    void sitesNameTheirDialogs_data()
    {
        QTest::addColumn<QUrl>("origin");
        QTest::addColumn<QString>("title");
        QTest::newRow("host") << QUrl("https://www.exemplo.pt/") << "www.exemplo.pt";
        QTest::newRow("host and port") << QUrl("http://127.0.0.1:8080/") << "127.0.0.1:8080";
        QTest::newRow("local file") << QUrl("file:///home/ana/pagina.html") << "Ficheiro local";
        QTest::newRow("no address") << QUrl() << "Esta página";
        QTest::newRow("data address") << QUrl("data:text/html,<p>x</p>") << "Esta página";
    }
    void sitesNameTheirDialogs()
    {
        QFETCH(QUrl, origin);
        QFETCH(QString, title);
        QCOMPARE(pagedialogs::siteTitle(origin), title);
    }

private:
    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
    std::unique_ptr<QWidget> m_window;
    QtWebBrowser *m_control = nullptr;
    QLineEdit *m_field = nullptr;
};

OMBRANO_E2E_MAIN(TestE2EPageDialogs)
#include "tst_e2e_pagedialogs.moc"
