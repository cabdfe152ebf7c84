// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"

#include <QHttpServerResponse>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWebEngineView>
#include <QtTest>

#include <utility>

namespace {

constexpr int patience = 20000;

// "fado" five times: the first in the page's first line, two in one
// paragraph, two far below the first screen; "fadista" holds none.
const QByteArray page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Procura</title></head><body>"
                        "<p>fado de Lisboa</p><p>uma fadista canta</p><p>o fado e o fado</p>"
                        "<div style=\"margin-top: 3000px\">mais fado</div><p>fim do fado</p></body></html>";

const QByteArray otherPage = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Outra</title></head>"
                             "<body><p>fado, fado e fado</p></body></html>";

} // namespace

class TestE2EFind : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/procura.html", [] { return QHttpServerResponse("text/html; charset=utf-8", page); });
        m_server.http.route("/outra.html", [] { return QHttpServerResponse("text/html; charset=utf-8", otherPage); });
        QVERIFY(m_server.port != 0);
    }
    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup() { m_services.reset(); }

    void countsNextPreviousAndNoMatchOnAServedPage()
    {
        frmBrowser *browser = start();
        QVERIFY(browser);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+F"));
        QLineEdit *box = browser->findChild<QLineEdit *>("findBox");
        QLabel *count = browser->findChild<QLabel *>("findCount");
        QVERIFY(box && count && box->isVisible());
        // The bar takes its own height below the page, which gives it up
        // rather than being covered.
        auto *bar = browser->findChild<QWidget *>("findBar");
        // Taller than the page asks for, so that there is room to share.
        browser->brwWebBrowser->resize(browser->brwWebBrowser->width(), 1200);
        const auto *view = qobject_cast<QtWebBrowser *>(browser->brwWebBrowser)->view();
        QTRY_COMPARE_WITH_TIMEOUT(bar->height(), bar->sizeHint().height(), patience);
        QCOMPARE(bar->geometry().bottom(), browser->brwWebBrowser->rect().bottom());
        QCOMPARE(view->geometry().top(), 0);
        QVERIFY(view->geometry().bottom() < bar->y());
        QTest::keyClicks(box, "fado");
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("1 de 5"), patience);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("2 de 5"), patience);
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("1 de 5"), patience);
        // Both ends wrap round.
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("5 de 5"), patience);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("1 de 5"), patience);
        QTest::keySequence(box, QKeySequence("F3"));
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("2 de 5"), patience);

        QTest::keyClicks(box, "x");
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("Sem resultados"), patience);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTRY_VERIFY_WITH_TIMEOUT(count->text().endsWith(" de 5"), patience);
        box->clear();
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString(), patience);
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // F3 with the bar closed searches the window's last text again, moving
    // on one place each time.
    void f3WithTheBarClosedSearchesTheLastTextAgain()
    {
        frmBrowser *browser = start();
        QVERIFY(browser);
        const auto [box, count] = searchFado(browser);
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("1 de 5"), patience);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString(), patience);

        browser->Txtgoogle->setFocus();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("F3"));
        QVERIFY(box->isVisible());
        const int first = place(count);
        QVERIFY2(first >= 1 && first <= 5, qPrintable(count->text()));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("F3"));
        QTRY_COMPARE_WITH_TIMEOUT(place(count), first % 5 + 1, patience);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Shift+F3"));
        QTRY_COMPARE_WITH_TIMEOUT(place(count), first, patience);
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void aPageLoadedUnderTheOpenBarIsCountedAfresh()
    {
        frmBrowser *browser = start();
        QVERIFY(browser);
        const auto [box, count] = searchFado(browser);
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("1 de 5"), patience);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("2 de 5"), patience);
        QVERIFY(loadPage(browser->brwWebBrowser, m_server.url("/outra.html"), "Outra"));
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("1 de 3"), patience);
        QVERIFY(box->isVisible());
    }

private:
    // Opens the window's find bar with Ctrl+F and types "fado" into its box;
    // answers the box and the count beside it.
    std::pair<QLineEdit *, QLabel *> searchFado(frmBrowser *browser)
    {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+F"));
        auto *box = browser->findChild<QLineEdit *>("findBox");
        QTest::keyClicks(box, "fado");
        return {box, browser->findChild<QLabel *>("findCount")};
    }
    // The program on the served page, its frame active and the keyboard in
    // the default browser window's quick-search box.
    frmBrowser *start()
    {
        MDIForm1 *frame = startOmbranoOn(*m_services, m_server.url("/procura.html"), "Procura");
        if (!frame)
            return nullptr;
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame))
            qWarning("the frame did not become active");
        auto *browser = qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
        browser->Txtgoogle->setFocus();
        return browser;
    }
    // The place "N de 5" shows, once the engine has answered; 0 when it has
    // not in time.
    static int place(const QLabel *count)
    {
        static const QRegularExpression shown(QStringLiteral("^(\\d+) de 5$"));
        runUntil([count] { return shown.match(count->text()).hasMatch(); }, patience);
        return shown.match(count->text()).captured(1).toInt();
    }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
};

OMBRANO_E2E_MAIN(TestE2EFind)
#include "tst_e2e_find.moc"
