// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "defaultbrowser.h"
#include "e2esupport.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "product.h"
#include "session.h"
#include "sessionrecord.h"

#include <QComboBox>
#include <QHttpServerResponse>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

namespace {

constexpr int patience = 20000;

// Builds a page whose title is "Pagina " and the name, which the tests wait for as LocationName;
// page("B") gives the title "Pagina B" and the body "Ola B".
QByteArray page(const QString &name)
{
    return QString("<html><head><title>Pagina %1</title></head><body><p>Ola %1</p></body></html>").arg(name).toUtf8();
}

} // namespace

// Checks that a kept session brings the browser windows back after the program ends without
// forgetting it: their addresses, their back and forward lists, their places and which one was
// active, and a window whose server has gone away.
class TestE2ESession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Each letter gets its own route, "/a.html" to "/e.html". The name is captured by value so
        // each handler keeps its own letter, and "/b.html" answers with page("B").
        for (const QString name : {"A", "B", "C", "D", "E"})
            m_server.http.route("/" + name.toLower() + ".html",
                                [name] { return QHttpServerResponse("text/html", page(name)); });
        QVERIFY(m_server.port != 0);
    }

    // The first window ends with the history A, B, C and stands on B. The second has D, E and a
    // set geometry. The session is then written, decoded and started on again.
    void windowsComeBackWithTheirBackAndForwardLists()
    {
        QByteArray kept;
        QRect secondPlace(30, 40, 500, 350);
        {
            EngineServices services;
            MDIForm1 *frame = startOmbranoOn(services, m_server.url("/a.html"), "Pagina A");
            QVERIFY(frame);
            WebBrowser *first = defaultBrowser(*services.windows).brwWebBrowser;
            QVERIFY(loadPage(first, m_server.url("/b.html"), "Pagina B"));
            QVERIFY(loadPage(first, m_server.url("/c.html"), "Pagina C"));
            first->GoBack();
            // Going back leaves C as a forward entry, which the second program must still reach.
            QVERIFY(runUntil([first] { return first->LocationName() == "Pagina B" && !first->Busy(); }, patience));

            auto *second = qobject_cast<frmBrowser *>(services.windows->createInstance(WindowNames::frmBrowser));
            QVERIFY(second);
            QVERIFY(runUntil([second] { return !second->brwWebBrowser->Busy(); }, patience));
            QVERIFY(loadPage(second->brwWebBrowser, m_server.url("/d.html"), "Pagina D"));
            QVERIFY(loadPage(second->brwWebBrowser, m_server.url("/e.html"), "Pagina E"));
            // The place is set on the sub-window, not the browser form, so that the restored
            // geometry can be compared with it later.
            qobject_cast<QMdiSubWindow *>(second->parentWidget())->setGeometry(secondPlace);
            // Making the first window active is what makes the kept session's active index 0
            // rather than 1.
            frame->clientArea()->setActiveSubWindow(
                qobject_cast<QMdiSubWindow *>(defaultBrowser(*services.windows).parentWidget()));

            QTimer *write = keeper(services)->findChild<QTimer *>("sessionWrite");
            // The page loads have already scheduled a write. Firing the timer writes the session
            // now instead of waiting for its interval.
            QVERIFY(write->isActive());
            fireTimer(write);
            kept = services.session.data;
            // Ends as a crash would: nothing forgets the session.
        }
        const std::optional<KeptSession> session = sessionrecord::decode(kept);
        QVERIFY(session);
        QCOMPARE(session->windows.size(), 2);
        // Windows are kept in creation order. The first one's address is B, where it stood after
        // going back, not C, the last page it loaded.
        QCOMPARE(session->windows.at(0).address, m_server.url("/b.html"));
        QCOMPARE(session->windows.at(1).address, m_server.url("/e.html"));
        QCOMPARE(session->active, 0);

        EngineServices services;
        services.session.data = kept;
        services.messages.answer = QMessageBox::Yes;
        MDIForm1 *frame = startOmbrano(*services.services);
        // The restored windows appear some time after start returns, so the test waits for both of
        // them.
        QVERIFY(runUntil([&] { return browsers(frame).size() == 2; }, patience));
        QCOMPARE(services.messages.shown.size(), 1);
        WebBrowser *first = browsers(frame).at(0)->brwWebBrowser;
        WebBrowser *second = browsers(frame).at(1)->brwWebBrowser;
        QVERIFY(runUntil([&] { return first->LocationName() == "Pagina B" && !first->Busy(); }, patience));
        QVERIFY(runUntil([&] { return second->LocationName() == "Pagina E" && !second->Busy(); }, patience));
        QCOMPARE(qobject_cast<QMdiSubWindow *>(browsers(frame).at(1)->parentWidget())->geometry(), secondPlace);
        // The active window is restored too: the first browser, as kept in session->active.
        QCOMPARE(frame->clientArea()->currentSubWindow()->widget(), browsers(frame).at(0));

        // Back and forward prove the whole history came back: A behind B, and C still ahead of B
        // even though the kept address was B.
        first->GoBack();
        QVERIFY(runUntil([&] { return first->LocationName() == "Pagina A" && !first->Busy(); }, patience));
        first->GoForward();
        QVERIFY(runUntil([&] { return first->LocationName() == "Pagina B" && !first->Busy(); }, patience));
        first->GoForward();
        QVERIFY(runUntil([&] { return first->LocationName() == "Pagina C" && !first->Busy(); }, patience));
        second->GoBack();
        QVERIFY(runUntil([&] { return second->LocationName() == "Pagina D" && !second->Busy(); }, patience));
        // The address box follows history moves, not only typed or kept addresses.
        QCOMPARE(browsers(frame).at(1)->cboAddress->currentText(), m_server.url("/d.html"));
    }

    // A window is kept on a server that is destroyed with the first program, so on restore its
    // address no longer answers.
    void windowWhoseServerIsGoneOpensOnTheErrorPage()
    {
        QByteArray kept;
        {
            // The server is held by a unique_ptr inside the block, so it stops when the block
            // ends, before the second start.
            auto gone = std::make_unique<TestServer>();
            gone->http.route("/x.html", [] { return QHttpServerResponse("text/html", page("X")); });
            EngineServices services;
            QVERIFY(startOmbranoOn(services, m_server.url("/a.html"), "Pagina A"));
            auto *second = qobject_cast<frmBrowser *>(services.windows->createInstance(WindowNames::frmBrowser));
            QVERIFY(runUntil([second] { return !second->brwWebBrowser->Busy(); }, patience));
            QVERIFY(loadPage(second->brwWebBrowser, gone->url("/x.html"), "Pagina X"));
            fireTimer(keeper(services)->findChild<QTimer *>("sessionWrite"));
            kept = services.session.data;
        }
        EngineServices services;
        services.session.data = kept;
        services.messages.answer = QMessageBox::Yes;
        MDIForm1 *frame = startOmbrano(*services.services);
        QVERIFY(runUntil([&] { return browsers(frame).size() == 2; }, patience));
        WebBrowser *first = browsers(frame).at(0)->brwWebBrowser;
        WebBrowser *second = browsers(frame).at(1)->brwWebBrowser;
        QVERIFY(runUntil([&] { return first->LocationName() == "Pagina A" && !first->Busy(); }, patience));
        // The failed load lands on the program's error page rather than leaving the window empty
        // or busy.
        QVERIFY(runUntil([&] { return second->LocationURL().contains(product::errorPage()) && !second->Busy(); },
                         patience));
    }

private:
    static SessionKeeper *keeper(TestServices &services)
    {
        // Found by its object name among the window manager's children; null if it is not there.
        return services.windows->findChild<SessionKeeper *>("sessionKeeper");
    }
    static QList<frmBrowser *> browsers(MDIForm1 *frame)
    {
        QList<frmBrowser *> windows;
        // Creation order makes index 0 the first window opened. Sub-windows holding anything other
        // than a browser form are skipped.
        for (QMdiSubWindow *sub : frame->clientArea()->subWindowList(QMdiArea::CreationOrder)) {
            if (auto *browser = qobject_cast<frmBrowser *>(sub->widget()))
                windows.append(browser);
        }
        return windows;
    }

    TestServer m_server;
};

OMBRANO_E2E_MAIN(TestE2ESession)
#include "tst_e2e_session.moc"
