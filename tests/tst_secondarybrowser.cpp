// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "form11.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "twips.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

// The secondary browser window with the whole program around it, since its
// way in is the frame's menu and its way out the default browser window.
class TestSecondaryBrowser : public WindowFixture
{
    Q_OBJECT
private slots:
    // Builds the whole program through the fixture for each test, then empties the default
    // control's record of calls so that the checks below see only the calls each test causes.
    void init()
    {
        setUp("http://casa.pt/");
        defaultControl()->calls.clear();
    }
    void cleanup() { tearDown(); }

    void ninetyPercentOpensOnTheDefaultAddressAndHidesTheFrame_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("an address") << "http://a.pt/x";
        // The control refuses the empty address; the window opens anyway.
        QTest::newRow("empty") << "";
    }
    void ninetyPercentOpensOnTheDefaultAddressAndHidesTheFrame()
    {
        QFETCH(QString, address);
        defaultBrowser()->cboAddress->setEditText(address);
        Form11 *w = openSecondary();
        QVERIFY(w);
        QCOMPARE(w->Text1->text(), address);
        QCOMPARE(control(w)->calls, QStringList({"Navigate2 " + address}));
        QVERIFY(w->isVisible());
        QVERIFY(w->isWindow());
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QVERIFY(!m_frame->isVisible());
        QVERIFY(defaultControl()->calls.isEmpty());
    }

    void laterUsesReuseTheOpenWindow()
    {
        Form11 *first = openSecondary();
        defaultBrowser()->cboAddress->setEditText("http://b.pt/");
        // The first opening hid the frame, so it is shown again before the menu item is triggered
        // a second time.
        m_frame->show();
        QCOMPARE(openSecondary(), first);
        QCOMPARE(control(first)->navigations().last(), QString("http://b.pt/"));
    }

    void windowHasItsToolBarAndLayout()
    {
        Form11 *w = openSecondary();
        QCOMPARE(w->windowTitle(), QString());
        // The size is compared with normalGeometry because the window opens maximized.
        QCOMPARE(w->normalGeometry().size(), twips::size(8250, 4365));
        QCOMPARE(w->Image1.size(), 1);
        QCOMPARE(w->Image1[0]->objectName(), QString("Image1(0)"));
        const QStringList images {"Image1(0)", "Image2", "Image3", "Image5", "Image4", "Image6"};
        for (int i = 0; i < images.size(); ++i) {
            auto *image = w->Picture1->findChild<ImageButton *>(images[i]);
            QVERIFY2(image, qPrintable(images[i]));
            // Each image is 600 twips to the right of the one before it, and the sixth (Image6)
            // has 240 twips more. For example, Image6 lands at 600*5+240 = 3240 twips.
            QCOMPARE(image->geometry(), twips::rect(600 * i + (i == 5 ? 240 : 0), 0, 495, 495));
            QVERIFY(image->toolTip().isEmpty());
        }
        w->setWindowState(Qt::WindowNoState);
        w->resize(600, 400);
        // The toolbar keeps a height of 33 pixels along the bottom edge, so a 600x400 window puts
        // it at y = 400-33 = 367.
        QCOMPARE(w->Picture1->geometry(), QRect(0, 400 - 33, 600, 33));
        // The page takes the width less 4 and the height above the toolbar, so at 600x400 it is
        // 596x367 at the top-left corner.
        QCOMPARE(w->brwWebBrowser->size(), QSize(600 - 4, 400 - 33));
        QCOMPARE(w->brwWebBrowser->pos(), QPoint(0, 0));
        // Too low for the page: only its width follows.
        w->resize(500, 20);
        // The page keeps its last height of 367 rather than taking a height below zero.
        QCOMPARE(w->brwWebBrowser->size(), QSize(500 - 4, 400 - 33));
    }

    void returnHandsTheAddressBackAndShowsTheFrame()
    {
        QPointer<Form11> w = openSecondary();
        w->Text1->setText("http://levado.pt/");
        // Image6 hands the box's text back to the default window, navigates the default control,
        // shows the frame and lets this window go.
        QTest::mouseClick(w->Image6, Qt::LeftButton);
        QCOMPARE(defaultBrowser()->cboAddress->currentText(), QString("http://levado.pt/"));
        QCOMPARE(defaultControl()->calls, QStringList({"Navigate2 http://levado.pt/"}));
        QVERIFY(m_frame->isVisible());
        // QTRY_VERIFY is used because the window is destroyed later from the event loop, not
        // during the click.
        QTRY_VERIFY(w.isNull());
        // The next use starts a fresh window.
        defaultBrowser()->cboAddress->setEditText("http://c.pt/");
        Form11 *fresh = openSecondary();
        QCOMPARE(control(fresh)->calls, QStringList({"Navigate2 http://c.pt/"}));
    }

    void returnWithAnEmptyAddressStillComesBack()
    {
        QPointer<Form11> w = openSecondary();
        w->Text1->clear();
        // The default control is made to fail Navigate2, so this checks that a refused navigation
        // does not stop the return.
        defaultControl()->failing << "Navigate2";
        QTest::mouseClick(w->Image6, Qt::LeftButton);
        QCOMPARE(defaultBrowser()->cboAddress->currentText(), QString());
        QVERIFY(m_frame->isVisible());
        QTRY_VERIFY(w.isNull());
    }

    void closingTheLastSecondaryWindowShowsTheFrame()
    {
        QPointer<Form11> w = openSecondary();
        // Null out-arguments are accepted. The request still adds a second visible window.
        emit control(w)->NewWindow2(nullptr, nullptr);
        QList<Form11 *> all = secondaryWindows();
        QCOMPARE(all.size(), 2);
        QPointer<Form11> extra = all.first() == w ? all.last() : all.first();
        // Each closes once its page has let go.
        extra->close();
        // A closed window may still exist for a moment, hidden, so either outcome counts. The
        // frame stays hidden while another secondary window remains.
        QTRY_VERIFY(extra.isNull() || !extra->isVisible());
        QVERIFY(!m_frame->isVisible());
        w->close();
        QTRY_VERIFY(m_frame->isVisible());
        QTRY_VERIFY(w.isNull());
    }

    void enterNavigatesWithTheTextAsTyped()
    {
        Form11 *w = openSecondary();
        control(w)->calls.clear();
        w->Text1->clear();
        QTest::keyClicks(w->Text1, "  www.x.pt ");
        // Typing alone navigates nothing. Only Return does, and it passes the text with its spaces
        // kept.
        QCOMPARE(control(w)->calls, QStringList());
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QCOMPARE(control(w)->calls, QStringList({"Navigate2   www.x.pt "}));
    }

    void completionsReplaceTheTypedAddress_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("download complete") << true;
        QTest::newRow("navigate complete") << false;
    }
    void completionsReplaceTheTypedAddress()
    {
        QFETCH(bool, download);
        Form11 *w = openSecondary();
        FakeWebBrowser *c = control(w);
        w->Text1->setText("http://a-mei");
        c->locationUrl = "http://feito.pt/";
        if (download)
            emit c->DownloadComplete();
        else
            emit c->NavigateComplete2(c, "http://outra-moldura/");
        // Both events fill the box from the control's locationUrl, not from the address carried by
        // the event.
        QCOMPARE(w->Text1->text(), QString("http://feito.pt/"));
    }

    void titleChangeShowsTheControlsTitle()
    {
        Form11 *w = openSecondary();
        control(w)->locationName = "Título da página";
        emit control(w)->TitleChange("o texto do evento");
        // The title comes from the control's locationName. The text carried by the event is not
        // used.
        QCOMPARE(w->windowTitle(), QString("Título da página"));
    }

    void navigationErrorShowsTheMessagePageOnce()
    {
        Form11 *w = openSecondary();
        FakeWebBrowser *c = control(w);
        c->calls.clear();
        c->raiseNavigateError("http://127.0.0.1:9/");
        // A failed navigation sends the control to the message page once.
        QCOMPARE(c->calls, QStringList({"Navigate2 about:Página não encontrada!"}));
        c->raiseNavigateError("about:Página não encontrada!");
        // An error on the message page itself adds no second navigation, so the count stays at 1
        // and no loop of error pages starts.
        QCOMPARE(c->calls.size(), 1);
    }

    void newWindowRequestAddsAnEmptyWindow()
    {
        Form11 *w = openSecondary();
        QObject *window = nullptr;
        bool cancel = false;
        // The window out-argument stays null and cancel stays false, so the engine is left to go
        // on with its own handling.
        emit control(w)->NewWindow2(&window, &cancel);
        QCOMPARE(window, nullptr);
        QVERIFY(!cancel);
        const QList<Form11 *> all = secondaryWindows();
        QCOMPARE(all.size(), 2);
        Form11 *added = all.first() == w ? all.last() : all.first();
        QVERIFY(added->isVisible());
        QCOMPARE(added->Text1->text(), QString("about:Tarvesk"));
        QVERIFY(control(added)->calls.isEmpty());
        // The registry still finds the first window under the Form11 name, not the one just added.
        QCOMPARE(m_services->windows->find(WindowNames::Form11), w);
    }

    void toolImagesRunTheirCommands_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("back") << "Image1(0)" << QStringList {"GoBack"};
        QTest::newRow("forward") << "Image2" << QStringList {"GoForward"};
        QTest::newRow("stop") << "Image3" << QStringList {"Stop"};
        QTest::newRow("no action") << "Image5" << QStringList {};
    }
    void toolImagesRunTheirCommands()
    {
        QFETCH(QString, image);
        QFETCH(QStringList, calls);
        Form11 *w = openSecondary();
        FakeWebBrowser *c = control(w);
        c->calls.clear();
        c->failing << "GoBack"
                   << "GoForward"
                   << "Stop"; // nothing to go back to: ignored
        QTest::mouseClick(w->findChild<ImageButton *>(image), Qt::LeftButton);
        QCOMPARE(c->calls, calls);
        QVERIFY(w->isVisible());
        // These commands neither close the window nor bring the frame back.
        QVERIFY(!m_frame->isVisible());
    }

    void homeImagePopsUpTheHomePageMenu()
    {
        Form11 *w = openSecondary();
        QMenu *menu2 = m_services->windows->menu(WindowNames::Meneu, MenuNames::menu2);
        QVERIFY(!menu2->isVisible());
        QTest::mouseClick(w->Image4, Qt::LeftButton);
        // The menu is waited for, not checked at once, and is closed afterwards so that it does
        // not stay open into the next test.
        QTRY_VERIFY(menu2->isVisible());
        menu2->close();
    }

private:
    // Opens or reuses the window through the frame's "navenine" menu item, then looks it up in the
    // registry. The result is null if the registry holds no Form11.
    Form11 *openSecondary()
    {
        m_frame->item("navenine")->trigger();
        return qobject_cast<Form11 *>(m_services->windows->find(WindowNames::Form11));
    }
    FakeWebBrowser *defaultControl() const { return control(defaultBrowser()); }
    // Counts only visible top-level Form11 windows, so a closed window that still lingers hidden
    // is left out.
    static QList<Form11 *> secondaryWindows()
    {
        QList<Form11 *> windows;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *secondary = qobject_cast<Form11 *>(w); secondary && secondary->isVisible())
                windows << secondary;
        }
        return windows;
    }
};

QTEST_MAIN(TestSecondaryBrowser)
#include "tst_secondarybrowser.moc"
