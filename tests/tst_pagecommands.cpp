// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "windowfixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

// Every page item is sent to the default browser window's control as SetFocus followed by ExecWB
// with a command number and an option. It goes there even when another browser window is active,
// and a closed default window is made again first. A failed focus does not stop the command, and a
// refused command shows nothing to the user.
class TestPageCommands : public WindowFixture
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Each row pairs an item with the two numbers expected in its ExecWB call; only "open2" passes
    // option 1.
    void eachItemFocusesTheDefaultControlAndSendsItsCommand_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("option");
        QTest::newRow("Abrir") << "open2" << 1 << 1;
        QTest::newRow("Page Setup") << "setup" << 8 << 0;
        QTest::newRow("Guardar Página") << "savep" << 3 << 0;
        QTest::newRow("Guardar Página Como...") << "saveas" << 4 << 0;
        QTest::newRow("Imprimir página") << "print" << 6 << 0;
        QTest::newRow("Propriedades") << "props" << 10 << 0;
        QTest::newRow("Cortar") << "cut" << 11 << 0;
        QTest::newRow("Copiar") << "copy" << 12 << 0;
        QTest::newRow("Colar") << "colar" << 13 << 0;
        QTest::newRow("Seleccionar Tudo") << "selectall" << 17 << 0;
    }
    void eachItemFocusesTheDefaultControlAndSendsItsCommand()
    {
        QFETCH(QString, item);
        QFETCH(int, command);
        QFETCH(int, option);
        frmBrowser *first = defaultBrowser();
        // Another browser window is the active one; the command still goes
        // to the default window.
        m_frame->item("newww")->trigger();
        auto *other = qobject_cast<frmBrowser *>(m_frame->clientArea()->activeSubWindow()->widget());
        QVERIFY(other && other != first);
        // Both call logs are cleared so that only the calls caused by the item are compared.
        control(first)->calls.clear();
        control(other)->calls.clear();

        m_frame->item(item)->trigger();
        // SetFocus must come before ExecWB, and the active window's control must get no call at
        // all.
        QCOMPARE(control(first)->calls, QStringList({"SetFocus", QString("ExecWB %1 %2").arg(command).arg(option)}));
        QVERIFY(control(other)->calls.isEmpty());
    }

    void aClosedDefaultBrowserWindowIsMadeAgainFirst()
    {
        QPointer<frmBrowser> closed = defaultBrowser();
        WindowRegistry::closeWindow(closed);
        QTRY_VERIFY(closed.isNull());
        m_frame->item("colar")->trigger();
        frmBrowser *again = defaultBrowser();
        QVERIFY(again);
        QVERIFY(again->isVisible());
        // Only the last two calls are compared, which leaves out whatever the remade window's
        // control recorded before the item ran.
        QCOMPARE(control(again)->calls.mid(control(again)->calls.size() - 2), QStringList({"SetFocus", "ExecWB 13 0"}));
    }

    void theCommandIsSentWhenTheFocusCannotBeGiven()
    {
        // With SetFocus failing, ExecWB must still be sent right after it.
        control(defaultBrowser())->failing = QStringList({"SetFocus"});
        control(defaultBrowser())->calls.clear();
        m_frame->item("copy")->trigger();
        QCOMPARE(control(defaultBrowser())->calls, QStringList({"SetFocus", "ExecWB 12 0"}));
    }

    void aRefusedCommandShowsNothing()
    {
        // A refused ExecWB must produce no error line and no message box, must not end the
        // program, and must leave the frame visible.
        control(defaultBrowser())->failing = QStringList({"ExecWB"});
        m_frame->item("cut")->trigger();
        QVERIFY(m_services->errors.lines.isEmpty());
        QVERIFY(m_services->messages.shown.isEmpty());
        QCOMPARE(m_services->program.ended, 0);
        QVERIFY(m_frame->isVisible());
    }

private:
};

QTEST_MAIN(TestPageCommands)
#include "tst_pagecommands.moc"
