// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a browser window does with the requests of its page's context menu.
#include "fakeservices.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "soucercode.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QtTest>

class TestBrowserMenu : public WindowFixture
{
    Q_OBJECT
private slots:
    void init()
    {
        setUp();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    }
    void cleanup() { tearDown(); }

    // A new window is a further browser window of the program going to the
    // address as if typed; the asking window keeps its page. From the
    // default window or from another, the same.
    void newWindowRequestOpensABrowserWindowOnTheAddress_data()
    {
        QTest::addColumn<bool>("fromAnother");
        QTest::newRow("default window") << false;
        QTest::newRow("another window") << true;
    }
    void newWindowRequestOpensABrowserWindowOnTheAddress()
    {
        QFETCH(bool, fromAnother);
        frmBrowser *asking = defaultBrowser();
        if (fromAnother) {
            m_frame->item("newww")->trigger();
            asking = browserWindows().last();
        }
        const qsizetype before = browserWindows().size();
        const QStringList askingCalls = control(asking)->calls;
        const QString address = QStringLiteral("http://fado.pt/casa?a=1&b=dois#fim");

        emit control(asking)->NewWindowRequested(address);

        QCOMPARE(browserWindows().size(), before + 1);
        frmBrowser *opened = browserWindows().last();
        QCOMPARE(opened->cboAddress->currentText(), address);
        QCOMPARE(control(opened)->navigations().last(), address);
        QVERIFY(opened->timTimer->isActive());
        QCOMPARE(m_frame->clientArea()->activeSubWindow()->widget(), opened);
        QCOMPARE(control(asking)->calls, askingCalls);
        QCOMPARE(defaultBrowser(), browserWindows().first());
    }

    void sourceRequestShowsTheSourceViewer()
    {
        FakeWebBrowser *page = control(defaultBrowser());
        page->document.innerHtml = QStringLiteral("<body><p>Olá</p></body>");
        page->locationName = QStringLiteral("Pagina");
        emit page->SourceRequested();
        auto *viewer = qobject_cast<soucercode *>(m_services->windows->find(WindowNames::soucercode));
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->Text1->toPlainText(), page->document.innerHtml);
        QCOMPARE(viewer->windowTitle(), QString("Código Fonte De: Pagina"));
    }

    // The page the menu was opened on, not the default window's.
    void sourceRequestShowsTheAskingWindowsPage()
    {
        control(defaultBrowser())->document.innerHtml = QStringLiteral("<p>predefinida</p>");
        m_frame->item("newww")->trigger();
        FakeWebBrowser *asking = control(browserWindows().last());
        QVERIFY(asking != control(defaultBrowser()));
        asking->document.innerHtml = QStringLiteral("<p>esta</p>");
        asking->locationName = QStringLiteral("Esta");
        emit asking->SourceRequested();
        auto *viewer = qobject_cast<soucercode *>(m_services->windows->find(WindowNames::soucercode));
        QVERIFY(viewer);
        QCOMPARE(viewer->Text1->toPlainText(), asking->document.innerHtml);
        QCOMPARE(viewer->windowTitle(), QString("Código Fonte De: Esta"));
    }

    void sourceRequestWithoutADocumentReportsIt()
    {
        FakeWebBrowser *page = control(defaultBrowser());
        page->document.available = false;
        emit page->SourceRequested();
        QVERIFY(!m_services->windows->find(WindowNames::soucercode));
        QCOMPARE(m_services->errors.lines, QStringList {"A página não tem documento"});
    }

    // The selection goes to the quick search of the asking window.
    void searchRequestSearchesInTheAskingWindow()
    {
        m_frame->item("newww")->trigger();
        frmBrowser *asking = browserWindows().last();
        const qsizetype before = browserWindows().size();
        const QString text = QStringLiteral("fado & guitarra");
        emit control(asking)->SearchRequested(text);
        QCOMPARE(control(asking)->navigations().last(), frmBrowser::quickSearchAddress(text));
        QVERIFY(!control(defaultBrowser())->navigations().contains(frmBrowser::quickSearchAddress(text)));
        QCOMPARE(browserWindows().size(), before);
    }

private:
    frmBrowser *defaultBrowser() const { return m_services->windows->get<frmBrowser>(WindowNames::frmBrowser); }
    QList<frmBrowser *> browserWindows() const
    {
        QList<frmBrowser *> windows;
        for (WebBrowser *browser : m_services->openBrowsers.list()) {
            if (auto *window = qobject_cast<frmBrowser *>(browser->hostWindow()))
                windows.append(window);
        }
        return windows;
    }
};

QTEST_MAIN(TestBrowserMenu)
#include "tst_browsermenu.moc"
