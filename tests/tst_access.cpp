// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "webbrowser.h"
#include "registrynames.h"
#include "windowcontrols.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// A control a user acts on: what a screen reader must be able to name and
// the keyboard to reach.
bool isControl(QWidget *w)
{
    if (qobject_cast<QScrollBar *>(w))
        return false;
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w)
        || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QComboBox *>(w)
        || qobject_cast<QAbstractSlider *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<WebBrowser *>(w);
}

// The edit line of a combo box or a spin box is a part of it, named and
// reached as the control around it is.
bool isPartOfAControl(QWidget *w, QWidget *window)
{
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (isControl(p))
            return true;
    }
    return false;
}

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// What keeps a screen-reader or keyboard user from the window's controls:
// a control the user can act on (shown and enabled) with no accessible name,
// or one Tab never reaches.
QStringList faultsOf(QWidget *window, const WindowRegistry &windows)
{
    QList<QWidget *> stops;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (isTabStop(w, window))
            stops.append(w);
    }
    QStringList faults;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!isControl(control) || isPartOfAControl(control, window) || !control->isVisibleTo(window)
            || !control->isEnabled() || control->objectName().startsWith(QLatin1String("qt_"))
            || ownerWindow(control, windows) != window)
            continue;
        const QString label = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                              : control->objectName();
        if (accessibleName(control).trimmed().isEmpty())
            faults.append(label + QStringLiteral(": no accessible name"));
        const bool reached = std::any_of(stops.cbegin(), stops.cend(), [control](QWidget *stop) {
            return stop == control || control->isAncestorOf(stop);
        });
        if (!reached)
            faults.append(label + QStringLiteral(": Tab does not reach it"));
    }
    return faults;
}

QStringList allWindows()
{
    TestServices services;
    startOmbrano(*services.services);
    return services.windows->windowNames();
}

} // namespace

// Every window of the program can be used from the keyboard alone and by a
// screen reader: each control has a name to be read out and a Tab stop.
class TestAccess : public WindowFixture
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void everyControlIsNamedAndReachedByTab_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : allWindows())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyControlIsNamedAndReachedByTab()
    {
        QFETCH(QString, window);
        // The notes side bar starts hidden.
        if (window == QLatin1String("MDIForm1"))
            m_services->windows->runCommand(ItemNames::seenotes);
        QWidget *w = m_services->windows->show(knownWindow(window));
        QVERIFY(w);
        const QStringList faults = faultsOf(w, *m_services->windows);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Esc closes a tool window as its close box would, or presses its
    // cancel button where it has one, from whichever control has the focus;
    // the browser windows and the frame keep Esc for themselves.
    void escapeClosesToolWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<bool>("closes");
        for (const char *name :
             {"ConfigForms", "Form1", "Form10", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9",
              "Frmcookies", "diaehora", "frmHistory", "frmRestore", "frmupdate", "optionhomepage", "soucercode"}) {
            QString cancel;
            if (qstrcmp(name, "ConfigForms") == 0 || qstrcmp(name, "Form10") == 0)
                cancel = QStringLiteral("Command2");
            else if (qstrcmp(name, "Form4") == 0 || qstrcmp(name, "optionhomepage") == 0)
                cancel = QStringLiteral("Command3");
            else if (qstrcmp(name, "Form7") == 0)
                cancel = QStringLiteral("Command5");
            QTest::newRow(name) << QString::fromLatin1(name) << cancel << true;
        }
        for (const char *name : {"MDIForm1", "frmBrowser", "Form11"})
            QTest::newRow(name) << QString::fromLatin1(name) << QString() << false;
    }
    void escapeClosesToolWindows()
    {
        QFETCH(QString, window);
        QFETCH(QString, cancel);
        QFETCH(bool, closes);
        const QPointer<QWidget> w = m_services->windows->show(knownWindow(window));
        QVERIFY(w);
        QVERIFY(w->isVisible());
        std::unique_ptr<QSignalSpy> cancelled;
        if (!cancel.isEmpty()) {
            auto *button = w->findChild<QPushButton *>(cancel);
            QVERIFY(button);
            cancelled = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
        }
        // Sent to the window's first stop, as a user would have the focus
        // there; a window with none gets it itself.
        QWidget *target = w;
        for (QWidget *f = w->nextInFocusChain(); f && f != w; f = f->nextInFocusChain()) {
            if (isTabStop(f, w) && ownerWindow(f, *m_services->windows) == w) {
                target = f;
                break;
            }
        }
        QTest::keyClick(target, Qt::Key_Escape);
        if (cancelled)
            QCOMPARE(cancelled->size(), 1);
        if (closes) {
            QTRY_VERIFY(!w || !w->isVisible());
        } else {
            QCoreApplication::processEvents();
            QVERIFY(w && w->isVisible());
        }
    }

    // Text typed into a window and not yet kept is not thrown away by one
    // stray Esc: the window stays open until the text is saved (or closed
    // by its close box or buttons, as before).
    void escapeKeepsUnsavedTyping_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("save");
        QTest::newRow("notes") << "Form4"
                               << "Text1"
                               << "Command1";
        QTest::newRow("password list") << "Form9"
                                       << "Text5"
                                       << "Command2";
        QTest::newRow("source viewer") << "soucercode"
                                       << "Text1"
                                       << "label1";
    }
    void escapeKeepsUnsavedTyping()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, save);
        const QPointer<QWidget> w = m_services->windows->show(knownWindow(window));
        QVERIFY(w);
        auto *typed = w->findChild<QPlainTextEdit *>(box);
        QVERIFY(typed);
        // Filling the window is no typing: Esc still closes a fresh one,
        // which the test above checks; here the user types.
        typed->setFocus();
        QTest::keyClicks(typed, "segredo");
        QTest::keyClick(typed, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(w && w->isVisible());
        QVERIFY(typed->toPlainText().contains(QLatin1String("segredo")));

        auto *saveButton = w->findChild<QAbstractButton *>(save);
        QVERIFY(saveButton);
        saveButton->click();
        QTest::keyClick(typed, Qt::Key_Escape);
        QTRY_VERIFY(!w || !w->isVisible());
    }

    // The window's push buttons are pressed by Enter while they have the
    // focus, and the one the window expects is drawn as its default.
    void pushButtonsTakeEnterAndShowTheDefault_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("defaultButton");
        QTest::newRow("ConfigForms") << "ConfigForms"
                                     << "Command3";
        QTest::newRow("Form10") << "Form10"
                                << "Command1";
        QTest::newRow("Form7") << "Form7"
                               << "Command4";
        QTest::newRow("optionhomepage") << "optionhomepage"
                                        << "Command4";
        QTest::newRow("Form9") << "Form9"
                               << "Command1";
        QTest::newRow("frmRestore") << "frmRestore"
                                    << "cmdRestore";
        QTest::newRow("Form4") << "Form4"
                               << "";
        QTest::newRow("frmHistory") << "frmHistory"
                                    << "";
    }
    void pushButtonsTakeEnterAndShowTheDefault()
    {
        QFETCH(QString, window);
        QFETCH(QString, defaultButton);
        QWidget *w = m_services->windows->show(knownWindow(window));
        QVERIFY(w);
        const QList<QPushButton *> buttons = w->findChildren<QPushButton *>();
        QVERIFY(!buttons.isEmpty());
        for (QPushButton *button : buttons) {
            QVERIFY2(button->autoDefault(), qPrintable(button->objectName()));
            QCOMPARE(button->isDefault(), button->objectName() == defaultButton);
        }
        // Enter on a button with the focus presses it.
        QPushButton *pressed = buttons.last();
        pressed->setEnabled(true);
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);
        QTest::keyClick(pressed, Qt::Key_Return);
        QCOMPARE(clicks.size(), 1);
    }

    // The check itself finds a control planted without a name, and one
    // planted where Tab cannot go.
    void aNamelessOrUnreachableControlIsReported_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("tabStop");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nameless") << false << true << QStringList {"planted: no accessible name"};
        QTest::newRow("out of Tab's reach") << true << false << QStringList {"planted: Tab does not reach it"};
        QTest::newRow("both") << false << false
                              << QStringList {"planted: no accessible name", "planted: Tab does not reach it"};
        QTest::newRow("neither") << true << true << QStringList {};
    }
    void aNamelessOrUnreachableControlIsReported()
    {
        QFETCH(bool, named);
        QFETCH(bool, tabStop);
        QFETCH(QStringList, expected);
        QWidget *w = m_services->windows->show(WindowNames::Form8);
        QVERIFY(w);
        auto *planted = new QLineEdit(w);
        planted->setObjectName(QStringLiteral("planted"));
        if (named)
            planted->setAccessibleName(QStringLiteral("Plantado"));
        if (!tabStop)
            planted->setFocusPolicy(Qt::ClickFocus);
        planted->show();
        const QStringList faults
            = faultsOf(w, *m_services->windows).filter(QRegularExpression(QStringLiteral("^planted:")));
        QCOMPARE(faults, expected);
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
