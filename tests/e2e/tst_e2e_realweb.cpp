// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "frmbrowser.h"
#include "ombrano.h"

#include <QApplication>
#include <QComboBox>
#include <QHttpServerResponse>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int patience = 20000;
const QString crashTitle = QStringLiteral("A página deixou de funcionar");

// A button filling the page asks for full screen; the title follows.
const QByteArray fullScreenPage
    = htmlPage("normal",
           "<button id=\"alvo\" style=\"position:fixed;inset:0;width:100%;height:100%\""
           " onclick=\"document.documentElement.requestFullscreen()\">Ecrã inteiro</button>"
           "<script>document.onfullscreenchange = () => {"
           " document.title = document.fullscreenElement ? 'cheio' : 'normal'; };</script>");

QtWebBrowser *engine(WebBrowser *control)
{
    return static_cast<QtWebBrowser *>(control);
}

// Kills the process that renders the control's page, as the system does
// when memory runs out.
bool killRenderer(WebBrowser *control)
{
    QWebEnginePage *page = engine(control)->page();
    if (!runUntil([page] { return page->renderProcessPid() > 0; }, patience))
        return false;
    return ::kill(pid_t(page->renderProcessPid()), SIGKILL) == 0;
}

} // namespace

class TestE2ERealWeb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const char *name : {"a", "b", "c"}) {
            const QByteArray title = QByteArray("Pagina ") + char(name[0] - 'a' + 'A');
            m_server.http.route(QString("/%1.html").arg(name),
                                [title] { return QHttpServerResponse("text/html", htmlPage(title)); });
        }
        m_server.http.route("/full.html", [] { return QHttpServerResponse("text/html", fullScreenPage); });
        QVERIFY(m_server.port != 0);
    }

    void init() { m_services = std::make_unique<EngineServices>(); }
    void cleanup() { m_services.reset(); }

    // The window says the page died, under its address, and offers to load
    // it again; the error list has the line; the other windows live on.
    void deadRendererShowsAPageThatReloads()
    {
        const QString address = m_server.url("/a.html");
        QVERIFY(startOmbranoOn(*m_services, address, "Pagina A"));
        frmBrowser *browser = window();
        std::unique_ptr<WebBrowser> other(m_services->browsers->create(nullptr));
        other->show();
        QVERIFY(loadPage(other.get(), m_server.url("/b.html"), "Pagina B"));

        QVERIFY(killRenderer(browser->brwWebBrowser));
        QTRY_VERIFY_WITH_TIMEOUT(
            browser->brwWebBrowser->LocationName() == crashTitle && !browser->brwWebBrowser->Busy(), patience);
        QCOMPARE(browser->brwWebBrowser->LocationURL(), address);
        QTRY_COMPARE_WITH_TIMEOUT(browser->cboAddress->currentText(), address, patience);
        QCOMPARE(m_services->errors.lines,
                 QStringList {QString("A página %1 deixou de funcionar: o processo que a mostrava foi terminado (por "
                                      "exemplo, por falta de memória).")
                                  .arg(address)});
        QVERIFY(loadPage(other.get(), m_server.url("/c.html"), "Pagina C"));

        engine(browser->brwWebBrowser)->page()->runJavaScript("document.getElementById('recarregar').click();");
        QTRY_VERIFY_WITH_TIMEOUT(
            browser->brwWebBrowser->LocationName() == "Pagina A" && !browser->brwWebBrowser->Busy(), patience);
        QCOMPARE(browser->brwWebBrowser->LocationURL(), address);
    }

    // The message's own renderer dying is reported, and nothing more is
    // loaded until the user goes somewhere; a death after that is shown
    // again.
    void secondDeathInARowIsLeftAlone()
    {
        const QString address = m_server.url("/a.html");
        QVERIFY(startOmbranoOn(*m_services, address, "Pagina A"));
        WebBrowser *control = window()->brwWebBrowser;
        QVERIFY(killRenderer(control));
        QTRY_VERIFY_WITH_TIMEOUT(control->LocationName() == crashTitle && !control->Busy(), patience);

        QSignalSpy loads(engine(control)->page(), &QWebEnginePage::loadStarted);
        QVERIFY(killRenderer(control));
        QTRY_COMPARE_WITH_TIMEOUT(m_services->errors.lines.size(), 2, patience);
        QCOMPARE(m_services->errors.lines.at(1), m_services->errors.lines.at(0));
        // Whatever the death set off has happened once another page is in.
        std::unique_ptr<WebBrowser> other(m_services->browsers->create(nullptr));
        QVERIFY(loadPage(other.get(), m_server.url("/b.html"), "Pagina B"));
        QCOMPARE(loads.size(), 0);
        QCOMPARE(engine(control)->page()->renderProcessPid(), 0);

        QVERIFY(loadPage(control, m_server.url("/c.html"), "Pagina C"));
        QVERIFY(killRenderer(control));
        QTRY_VERIFY_WITH_TIMEOUT(control->LocationName() == crashTitle && !control->Busy(), patience);
        QCOMPARE(m_services->errors.lines.size(), 3);
        QVERIFY(m_services->errors.lines.at(2).contains(m_server.url("/c.html")));
    }

    // A page's request for full screen is granted: its view fills the
    // screen in a window of its own, and comes back to its place when the
    // page leaves full screen, by Escape or by the page's own wish.
    void pageFillsTheScreenUntilItLeaves_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("page leaves") << false;
    }
    void pageFillsTheScreenUntilItLeaves()
    {
        QFETCH(bool, escape);
        QVERIFY(startOmbranoOn(*m_services, m_server.url("/full.html"), "normal"));
        frmBrowser *browser = window();
        QtWebBrowser *control = engine(browser->brwWebBrowser);
        QWebEngineView *view = control->view();
        QWidget *proxy = view->focusProxy();
        QVERIFY(proxy);
        // A click that comes before the page takes input is lost: the user
        // would click again.
        const auto inFullScreen = [control] { return control->LocationName() == QString("cheio"); };
        for (int tries = 0; tries < 20 && !inFullScreen(); ++tries) {
            QTest::mouseClick(proxy, Qt::LeftButton, {}, proxy->rect().center());
            runUntil(inFullScreen, 500);
        }
        QVERIFY(inFullScreen());
        QWidget *full = view->window();
        QCOMPARE(full->objectName(), QString("FullScreenWindow"));
        QVERIFY(full->isFullScreen());
        QVERIFY(full->isVisible());
        QVERIFY(browser->isVisible());

        if (escape)
            QTest::keyClick(view->focusProxy(), Qt::Key_Escape);
        else
            control->page()->runJavaScript("document.exitFullscreen();");
        QTRY_COMPARE_WITH_TIMEOUT(control->LocationName(), QString("normal"), patience);
        QTRY_COMPARE_WITH_TIMEOUT(view->parentWidget(), control, patience);
        QVERIFY(view->isVisible());
        QCOMPARE(view->geometry(), control->rect());
        QTRY_VERIFY_WITH_TIMEOUT(findFullScreenWindow() == nullptr, patience);
    }

private:
    frmBrowser *window() const
    {
        return qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
    }
    static QWidget *findFullScreenWindow()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("FullScreenWindow"))
                return w;
        }
        return nullptr;
    }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
};

OMBRANO_E2E_MAIN(TestE2ERealWeb)
#include "tst_e2e_realweb.moc"
