// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "form11.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QtTest>

// Find in the page, in the frame's browser windows and the secondary
// window, against the scripted control: the control counts the places of
// the texts a test gives it as the engine does.
class TestFind : public WindowFixture
{
    Q_OBJECT
private slots:
    void init() { setUp("http://casa.pt/"); }
    void cleanup() { tearDown(); }

    // The count follows what the engine reports, whatever it is.
    void countShowsWhereAndHowMany_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("marked");
        QTest::newRow("second of five") << 2 << 5 << "2 de 5" << false;
        QTest::newRow("the only one") << 1 << 1 << "1 de 1" << false;
        QTest::newRow("many") << 340 << 1000 << "340 de 1000" << false;
        QTest::newRow("none") << 0 << 0 << "Sem resultados" << true;
    }
    void countShowsWhereAndHowMany()
    {
        QFETCH(int, active);
        QFETCH(int, total);
        QFETCH(QString, count);
        QFETCH(bool, marked);
        FakeWebBrowser *control = focus(defaultBrowser());
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+F"));
        QLineEdit *box = findBox(defaultBrowser());
        QVERIFY(box->isVisible());
        QTest::keyClicks(box, "fado");
        emit control->FindResult(active, total);
        QCOMPARE(findCount(defaultBrowser())->text(), count);
        QVERIFY(findCount(defaultBrowser())->isVisible());
        QCOMPARE(isMarked(box), marked);
        // The mark goes as soon as something is found again.
        emit control->FindResult(1, 3);
        QCOMPARE(findCount(defaultBrowser())->text(), QString("1 de 3"));
        QVERIFY(!isMarked(box));
    }

    void countFollowsTheTyping()
    {
        FakeWebBrowser *control = focus(defaultBrowser());
        control->placesInPage = {{"f", 9}, {"fa", 5}, {"fad", 5}, {"fado", 5}, {"fadu", 0}};
        control->calls.clear();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+F"));
        QLineEdit *box = findBox(defaultBrowser());
        QLabel *count = findCount(defaultBrowser());
        QTest::keyClicks(box, "fad");
        QCOMPARE(control->calls, QStringList({"Find f", "Find fa", "Find fad"}));
        QCOMPARE(count->text(), QString("1 de 5"));
        QTest::keyClick(box, Qt::Key_U);
        QCOMPARE(count->text(), QString("Sem resultados"));
        QVERIFY(isMarked(box));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_O);
        QCOMPARE(count->text(), QString("1 de 5"));
        QVERIFY(!isMarked(box));
        // An empty box clears the marks and shows nothing, even when a
        // result of an earlier search arrives after.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(control->calls.last(), QString("Find "));
        QCOMPARE(count->text(), QString());
        QVERIFY(!isMarked(box));
        emit control->FindResult(3, 5);
        QCOMPARE(count->text(), QString());
        QVERIFY(!isMarked(box));
    }

    void keysAndButtonsGoToTheNextOrPreviousPlace_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("count");
        for (const char *window : {"frmBrowser", "Form11"}) {
            const auto row = [window](const char *how, const char *call, const char *count) {
                QTest::addRow("%s, %s", window, how) << window << how << call << count;
            };
            row("Enter", "Find fado", "2 de 5");
            row("Shift+Enter", "FindBack fado", "5 de 5");
            row("F3", "Find fado", "2 de 5");
            row("Shift+F3", "FindBack fado", "5 de 5");
            row("findNext", "Find fado", "2 de 5");
            row("findPrevious", "FindBack fado", "5 de 5");
        }
    }
    void keysAndButtonsGoToTheNextOrPreviousPlace()
    {
        QFETCH(QString, window);
        QFETCH(QString, how);
        QFETCH(QString, call);
        QFETCH(QString, count);
        QWidget *w = browserWindow(window);
        FakeWebBrowser *control = searchFor(w, "fado", 5);
        QCOMPARE(findCount(w)->text(), QString("1 de 5"));
        control->calls.clear();
        if (how.endsWith("Enter"))
            QTest::keyClick(findBox(w), Qt::Key_Return, how.startsWith("Shift") ? Qt::ShiftModifier : Qt::NoModifier);
        else if (how.contains("F3"))
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(how));
        else
            QTest::mouseClick(w->findChild<QToolButton *>(how), Qt::LeftButton);
        QCOMPARE(control->calls, QStringList({call}));
        QCOMPARE(findCount(w)->text(), count);
        QVERIFY(findBox(w)->isVisible());
    }

    void escClosesTheBarClearsTheMarksAndStopsNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        QTest::newRow("browser window, Esc") << "frmBrowser" << "Esc";
        QTest::newRow("browser window, close button") << "frmBrowser" << "findClose";
        QTest::newRow("browser window, Esc on a button") << "frmBrowser" << "Esc findNext";
        QTest::newRow("secondary window, Esc") << "Form11" << "Esc";
    }
    void escClosesTheBarClearsTheMarksAndStopsNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, how);
        QWidget *w = browserWindow(window);
        FakeWebBrowser *control = searchFor(w, "fado", 0);
        QVERIFY(isMarked(findBox(w)));
        control->calls.clear();
        if (how == "Esc") {
            QTest::keyClick(findBox(w), Qt::Key_Escape);
        } else if (how.startsWith("Esc ")) {
            auto *button = w->findChild<QToolButton *>(how.section(' ', 1));
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Escape);
        } else {
            QTest::mouseClick(w->findChild<QToolButton *>(how), Qt::LeftButton);
        }
        QVERIFY(!findBox(w)->isVisible());
        QCOMPARE(control->calls.last(), QString("SetFocus"));
        // The browser window's own Esc stops loading; it must not run.
        QCOMPARE(control->calls.first(), QString("Find "));
        QVERIFY(!control->calls.contains("Stop"));
        QCOMPARE(findCount(w)->text(), QString());
        QVERIFY(!isMarked(findBox(w)));
        // The box keeps its text for the next search.
        QCOMPARE(findBox(w)->text(), QString("fado"));
    }

    void f3WithTheBarClosedRepeatsTheLastText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("count");
        QTest::newRow("browser window, F3") << "frmBrowser" << "F3" << "Find fado" << "1 de 5";
        QTest::newRow("browser window, Shift+F3") << "frmBrowser" << "Shift+F3" << "FindBack fado" << "5 de 5";
        QTest::newRow("secondary window, F3") << "Form11" << "F3" << "Find fado" << "1 de 5";
    }
    void f3WithTheBarClosedRepeatsTheLastText()
    {
        QFETCH(QString, window);
        QFETCH(QString, key);
        QFETCH(QString, call);
        QFETCH(QString, count);
        QWidget *w = browserWindow(window);
        FakeWebBrowser *control = searchFor(w, "fado", 5);
        QTest::keyClick(findBox(w), Qt::Key_Escape);
        focus(w);
        control->calls.clear();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
        // Searched once, and shown with its count so that Esc can clear
        // the marks.
        QCOMPARE(control->calls, QStringList({call}));
        QVERIFY(findBox(w)->isVisible());
        QCOMPARE(findBox(w)->text(), QString("fado"));
        QCOMPARE(findCount(w)->text(), count);
    }

    // The last text belongs to its window: F3 in a window that has searched
    // nothing opens its bar and searches nothing.
    void f3WithNoTextOpensTheBar()
    {
        FakeWebBrowser *first = focus(defaultBrowser());
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+F"));
        QTest::keyClicks(findBox(defaultBrowser()), "fado");
        auto *second = qobject_cast<frmBrowser *>(m_services->windows->createInstance(WindowNames::frmBrowser));
        QVERIFY(second);
        FakeWebBrowser *control = focus(second);
        control->calls.clear();
        first->calls.clear();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("F3"));
        QVERIFY(findBox(second)->isVisible());
        QCOMPARE(QApplication::focusWidget(), findBox(second));
        QCOMPARE(findBox(second)->text(), QString());
        QVERIFY(control->calls.isEmpty());
        QVERIFY(first->calls.isEmpty());
    }

    void aPageLoadedUnderTheOpenBarIsSearchedAfresh()
    {
        FakeWebBrowser *control = focus(defaultBrowser());
        control->placesInPage = {{"fado", 5}};
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+F"));
        QLineEdit *box = findBox(defaultBrowser());
        QTest::keyClicks(box, "fado");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(findCount(defaultBrowser())->text(), QString("2 de 5"));
        control->placesInPage = {{"fado", 3}};
        control->calls.clear();
        control->finishLoading("http://outra.pt/", "Outra");
        QCOMPARE(control->calls.filter("Find"), QStringList({"Find fado"}));
        QCOMPARE(findCount(defaultBrowser())->text(), QString("1 de 3"));
        // A closed bar searches nothing.
        QTest::keyClick(box, Qt::Key_Escape);
        control->calls.clear();
        control->finishLoading("http://terceira.pt/", "Terceira");
        QCOMPARE(control->calls.filter("Find"), QStringList());
    }

    void ctrlFSelectsTheTextAndSearchesItAgainOnReopening()
    {
        FakeWebBrowser *control = focus(defaultBrowser());
        control->placesInPage = {{"fado", 5}};
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+F"));
        QLineEdit *box = findBox(defaultBrowser());
        QTest::keyClicks(box, "fado");
        box->deselect();
        control->calls.clear();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+F"));
        QCOMPARE(box->selectedText(), QString("fado"));
        QVERIFY(control->calls.isEmpty());
        QTest::keyClick(box, Qt::Key_Escape);
        focus(defaultBrowser());
        control->calls.clear();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+F"));
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectedText(), QString("fado"));
        QCOMPARE(control->calls, QStringList({"Find fado"}));
        QCOMPARE(findCount(defaultBrowser())->text(), QString("1 de 5"));
    }

    // The frame's item acts on the default browser window, brought to the
    // front over another browser window.
    void menuItemOpensTheDefaultWindowsBar()
    {
        frmBrowser *first = defaultBrowser();
        auto *second = qobject_cast<frmBrowser *>(m_services->windows->createInstance(WindowNames::frmBrowser));
        focus(second);
        QCOMPARE(m_frame->clientArea()->activeSubWindow()->widget(), second);
        m_frame->item("find")->trigger();
        QCOMPARE(m_frame->clientArea()->activeSubWindow()->widget(), first);
        QVERIFY(findBox(first)->isVisible());
        QCOMPARE(QApplication::focusWidget(), findBox(first));
        QVERIFY(!findBox(second)->isVisible());
    }

private:
    QWidget *browserWindow(const QString &name)
    {
        if (name == "frmBrowser")
            return defaultBrowser();
        m_frame->item("navenine")->trigger();
        return m_services->windows->find(WindowNames::Form11);
    }
    // Opens the window's find bar with Ctrl+F and types the text, which the
    // page holds in that many places; answers the window's control.
    FakeWebBrowser *searchFor(QWidget *w, const QString &text, int places)
    {
        FakeWebBrowser *control = focus(w);
        control->placesInPage = {{text, places}};
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+F"));
        QTest::keyClicks(findBox(w), text);
        return control;
    }
    // Activates the window and puts the keyboard in a box of its own, not
    // in the find bar; answers the window's control.
    FakeWebBrowser *focus(QWidget *w)
    {
        QWidget *top = w->window();
        top->activateWindow();
        if (!QTest::qWaitForWindowActive(top))
            qWarning("the window did not become active");
        if (auto *browser = qobject_cast<frmBrowser *>(w)) {
            m_frame->clientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(browser->parentWidget()));
            browser->Txtgoogle->setFocus();
            return qobject_cast<FakeWebBrowser *>(browser->brwWebBrowser);
        }
        auto *secondary = qobject_cast<Form11 *>(w);
        secondary->Text1->setFocus();
        return qobject_cast<FakeWebBrowser *>(secondary->brwWebBrowser);
    }
    static QLineEdit *findBox(QWidget *w) { return w->findChild<QLineEdit *>("findBox"); }
    static QLabel *findCount(QWidget *w) { return w->findChild<QLabel *>("findCount"); }
    // Marked red, with its text still readable.
    static bool isMarked(const QLineEdit *box)
    {
        const QColor base = box->palette().color(QPalette::Base);
        const QColor text = box->palette().color(QPalette::Text);
        const bool reddish = base.red() > base.green() + 30 && base.red() > base.blue() + 30;
        return reddish && qAbs(base.lightness() - text.lightness()) > 120;
    }
};

QTEST_MAIN(TestFind)
#include "tst_find.moc"
