// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "optionhomepage.h"
#include "twips.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// The home page choice and the home page menu, in the whole program.
class TestHomePage : public WindowFixture
{
    Q_OBJECT
private slots:
    void init() { setUp("http://casa.pt/"); }
    void cleanup() { tearDown(); }

    void frameItemShowsTheChoiceWithTheStoredHomePage()
    {
        // The frame's "optionbrow" item makes the choice window. The test then fetches it from the
        // window registry by name instead of building it here.
        m_frame->item("optionbrow")->trigger();
        auto *w = qobject_cast<optionhomepage *>(m_services->windows->find(WindowNames::optionhomepage));
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // The window is placed in an MDI subwindow, and that subwindow's area must be the frame's
        // client area.
        QCOMPARE(qobject_cast<QMdiSubWindow *>(w->parentWidget())->mdiArea(), m_frame->clientArea());
        QCOMPARE(w->windowTitle(), QString("Opção de Homepage"));
        QCOMPARE(w->size(), twips::size(4725, 2685));
        QCOMPARE(w->Frame1->title(), QString("Definir HomePage para o Ombrano"));
        QCOMPARE(w->Command1->text(), QString("Página em branco"));
        QCOMPARE(w->Command2->text(), QString("Definido na caixa de texto"));
        QCOMPARE(w->Command3->text(), QString("Cancelar"));
        QCOMPARE(w->Command4->text(), QString("Aplicar"));
        QVERIFY(w->Label1->text().startsWith("É recomendado definir aqui a webpage"));
        QVERIFY(w->Label1->wordWrap());
        // The box is filled from the stored setting when the window is made.
        QCOMPARE(w->Text1->text(), QString("http://casa.pt/"));
    }

    void blankThenApplyStoresItForTheNextBrowserWindow()
    {
        QPointer<optionhomepage> w = choice();
        // Command1 only rewrites the box. Nothing is stored until Command4 (Aplicar) is clicked.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString("about:Ombrano Explorer"));
        QCOMPARE(stored(), QString("http://casa.pt/")); // nothing stored yet
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(stored(), QString("about:Ombrano Explorer"));
        // The window closes and deletes itself later, so the guarded pointer is polled until it
        // turns null.
        QTRY_VERIFY(w.isNull());
        m_frame->item("newww")->trigger();
        const QList<frmBrowser *> browsers = m_frame->findChildren<frmBrowser *>();
        QCOMPARE(browsers.size(), 2);
        // "newww" adds a second browser next to the default one from set-up. The new one is
        // whichever of the two is not the default.
        frmBrowser *added = browsers.first() == defaultBrowser() ? browsers.last() : browsers.first();
        // The new browser navigates exactly once, to the value stored by Apply.
        QCOMPARE(control(added)->navigations(), QStringList({"about:Ombrano Explorer"}));
    }

    void blankThenCancelChangesNothing()
    {
        QPointer<optionhomepage> w = choice();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // Command3 (Cancelar) closes the window and leaves the stored value as it was.
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        QCOMPARE(stored(), QString("http://casa.pt/"));
        // A new creation reads the stored value afresh.
        QCOMPARE(choice()->Text1->text(), QString("http://casa.pt/"));
    }

    void storingFromTheBoxKeepsTheWindowAndItsText()
    {
        // A plain pointer is enough because this window must stay open for the rest of the test.
        optionhomepage *w = choice();
        w->Text1->setText("qualquer texto");
        // Command2 stores the box text at once and keeps the window open.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(stored(), QString("qualquer texto"));
        w->Text1->setText("ainda a escrever");
        // Triggering the item again reuses the open window, so the same object comes back with its
        // unsaved edit still in the box.
        m_frame->item("optionbrow")->trigger();
        QCOMPARE(choice(), w);
        QCOMPARE(w->Text1->text(), QString("ainda a escrever"));
    }

    void aHomePageThatCannotBeStoredIsReportedAndNotLost_data()
    {
        QTest::addColumn<QString>("command");
        // Each row is named after the button text, and its value is the button's object name,
        // which findChild uses to find it.
        QTest::newRow("Definido na caixa de texto") << "Command2";
        QTest::newRow("Aplicar") << "Command4";
    }
    void aHomePageThatCannotBeStoredIsReportedAndNotLost()
    {
        QFETCH(QString, command);
        RefusingSettingsStore refusing;
        // Only the settings are swapped, so the error report still reaches the fixture's errors
        // list that is checked below.
        Services withRefusingStore = withReplaced(*m_services->services, {.settings = &refusing});
        // The window is built directly rather than through the registry, so that it uses the
        // refusing store.
        QPointer<optionhomepage> w = new optionhomepage(withRefusingStore);
        // If the failed store closed the window, deletion on close would null the guarded pointer,
        // and the later check would catch that.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        w->Text1->setText("http://novo.pt/");
        QTest::mouseClick(w->findChild<QPushButton *>(command), Qt::LeftButton);
        QCOMPARE(m_services->errors.lines, QStringList({"Não foi possível guardar"}));
        // Posted deferred deletes are flushed so that a close that had already happened takes
        // effect before visibility is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Text1->text(), QString("http://novo.pt/"));
        delete w;
    }

    void ieHomeActsOnTheDefaultWindowWhoeverPoppedTheMenu()
    {
        frmBrowser *first = defaultBrowser();
        auto *second = qobject_cast<frmBrowser *>(m_services->windows->createInstance(WindowNames::frmBrowser));
        // The timer is stopped first, so that its being active afterwards shows the menu action
        // restarted it.
        first->timTimer->stop();
        control(first)->calls.clear();
        control(second)->calls.clear();
        // The menu is popped from the second browser, but the action must still act on the default
        // one.
        QTest::mouseClick(second->Image4, Qt::LeftButton);
        QMenu *menu2 = m_services->windows->menu(WindowNames::Meneu, MenuNames::menu2);
        QTRY_VERIFY(menu2->isVisible());
        menu2->close();
        menu2->findChild<QAction *>("iehome")->trigger();
        QCOMPARE(control(first)->calls, QStringList({"GoHome"}));
        QVERIFY(first->timTimer->isActive());
        QVERIFY(control(second)->calls.isEmpty());
    }

    void ombranoHomeLeavesCopiesAtTheEndOfTheList()
    {
        // "casa.pt" is written under the same section and key that stored() reads.
        m_services->settings->write("Zevadori Reduzud", "HomePage0", "Home Page", "casa.pt");
        frmBrowser *w = defaultBrowser();
        FakeWebBrowser *c = control(w);
        c->calls.clear();
        const int before = w->cboAddress->count();
        // Each use appends one entry to the address list. Starting from N entries, two uses give
        // N+2.
        for (int use = 0; use < 2; ++use) {
            // The timer is stopped each round, so that its being active shows this use restarted
            // it.
            w->timTimer->stop();
            ombranoHome()->trigger();
            QVERIFY(w->timTimer->isActive());
            QCOMPARE(w->cboAddress->currentText(), QString("casa.pt"));
            // The control reports the address in its own form.
            c->finishLoading("http://casa.pt/", "Casa");
        }
        QCOMPARE(c->navigations(), QStringList({"casa.pt", "casa.pt"}));
        // Entry 0 shows the form reported by the control, not the typed "casa.pt".
        QCOMPARE(w->cboAddress->itemText(0), QString("http://casa.pt/"));
        QCOMPARE(w->cboAddress->count(), before + 2);
        // Both copies are appended at the end and are not merged with each other or with entry 0.
        QCOMPARE(w->cboAddress->itemText(before), QString("casa.pt"));
        QCOMPARE(w->cboAddress->itemText(before + 1), QString("casa.pt"));
    }

    void ombranoHomeWithNothingStoredAsksForTheEmptyAddress()
    {
        m_services->settings->write("Zevadori Reduzud", "HomePage0", "Home Page", "");
        frmBrowser *w = defaultBrowser();
        control(w)->calls.clear();
        const int before = w->cboAddress->count();
        ombranoHome()->trigger();
        // The trailing space after "Navigate" shows that an empty address was passed on.
        QCOMPARE(control(w)->calls, QStringList({"Navigate "}));
        QCOMPARE(w->cboAddress->count(), before + 1);
        // The empty address is still appended as an entry, and no error is reported.
        QCOMPARE(w->cboAddress->itemText(before), QString());
        QVERIFY(m_services->errors.lines.isEmpty());
    }

private:
    // If the window is open, the open one comes back (as the reuse test shows). Otherwise a new
    // one is made that reads the stored value.
    optionhomepage *choice() { return m_services->windows->get<optionhomepage>(WindowNames::optionhomepage); }
    QString stored() const { return m_services->settings->read("Zevadori Reduzud", "HomePage0", "Home Page"); }
    QAction *ombranoHome() const
    {
        // The action is found by object name in menu2 of the Meneu menu set.
        return m_services->windows->menu(WindowNames::Meneu, MenuNames::menu2)->findChild<QAction *>("ombranohomepage");
    }
};

QTEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
