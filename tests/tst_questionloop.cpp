// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure.h"
#include "questionloop.h"
#include "windowregistry.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include <memory>

// Questions that run their own event loop inside a call of the engine, and
// the closes that must wait until those loops have returned.
class TestQuestionLoop : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        QCOMPARE(QuestionLoop::openCount(), 0);
        // Nothing left waiting for the next test.
        QCoreApplication::sendPostedEvents();
    }

    void aStepRunsAtOnceWhenNoQuestionIsOpen()
    {
        QObject context;
        int runs = 0;
        QuestionLoop::whenNoneOpen(&context, [&runs] { ++runs; });
        QCOMPARE(runs, 1);
    }

    // The step waits while any loop is open, nested ones included, and runs
    // from the event loop once the last has returned, never inside the call
    // that ends a loop (that call is still inside the engine's).
    void aStepWaitsUntilTheLastOpenLoopHasReturned_data()
    {
        QTest::addColumn<int>("loops");
        QTest::newRow("one loop") << 1;
        QTest::newRow("nested loops") << 3;
    }
    void aStepWaitsUntilTheLastOpenLoopHasReturned()
    {
        QFETCH(int, loops);
        QObject context;
        std::vector<std::unique_ptr<QuestionLoop>> open;
        for (int i = 0; i < loops; ++i)
            open.push_back(std::make_unique<QuestionLoop>(&context, [] {}));
        QCOMPARE(QuestionLoop::openCount(), loops);
        int runs = 0;
        QuestionLoop::whenNoneOpen(&context, [&runs] { ++runs; });
        while (!open.empty()) {
            QCOMPARE(runs, 0);
            open.pop_back();
            QCOMPARE(runs, 0);
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(runs, 1);
    }

    // Steps run in the order given; one whose context has gone is dropped,
    // one that fails does not stop the others.
    void waitingStepsRunInOrderSkippingThoseWhoseContextIsGone()
    {
        auto loop = std::make_unique<QuestionLoop>(nullptr, [] {});
        auto gone = std::make_unique<QObject>();
        QObject kept;
        QStringList ran;
        QuestionLoop::whenNoneOpen(&kept, [&ran] { ran << "a"; });
        QuestionLoop::whenNoneOpen(gone.get(), [&ran] { ran << "gone"; });
        QuestionLoop::whenNoneOpen(&kept, [&ran] {
            ran << "fails";
            throw Failure("falhou");
        });
        QuestionLoop::whenNoneOpen(nullptr, [&ran] { ran << "b"; });
        gone.reset();
        loop.reset();
        // A step given after the loop ended but before the waiting ones ran
        // still comes after them.
        QuestionLoop::whenNoneOpen(&kept, [&ran] { ran << "c"; });
        QCOMPARE(ran, QStringList());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ran, QStringList({"a", "fails", "b", "c"}));
    }

    // A loop opened before the waiting steps had their turn keeps them
    // waiting until it too has returned.
    void aLoopOpenedBeforeTheTurnKeepsStepsWaiting()
    {
        int runs = 0;
        auto first = std::make_unique<QuestionLoop>(nullptr, [] {});
        QuestionLoop::whenNoneOpen(nullptr, [&runs] { ++runs; });
        first.reset();
        auto second = std::make_unique<QuestionLoop>(nullptr, [] {});
        QCoreApplication::sendPostedEvents();
        QCOMPARE(runs, 0);
        second.reset();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(runs, 1);
    }

    // Closing a window ends the questions of the pages inside it, not those
    // of other windows; closing everything (null) ends them all.
    void endingReachesTheQuestionsInsideTheObjectOnly_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QStringList>("ended");
        QTest::newRow("the window") << "window" << QStringList({"page", "second page"});
        QTest::newRow("the page itself") << "page" << QStringList({"page"});
        QTest::newRow("another window") << "other" << QStringList({"other page"});
        QTest::newRow("everything") << QString() << QStringList({"page", "second page", "other page"});
        QTest::newRow("a window without questions") << "empty" << QStringList();
    }
    void endingReachesTheQuestionsInsideTheObjectOnly()
    {
        QFETCH(QString, root);
        QFETCH(QStringList, ended);
        QObject window, other, empty;
        window.setObjectName("window");
        other.setObjectName("other");
        empty.setObjectName("empty");
        auto *control = new QObject(&window);
        auto *page = new QObject(control);
        page->setObjectName("page");
        auto *secondPage = new QObject(new QObject(control));
        auto *otherPage = new QObject(&other);
        otherPage->setObjectName("other page");
        QStringList seen;
        const QuestionLoop first(page, [&seen] { seen << "page"; });
        const QuestionLoop second(secondPage, [&seen] { seen << "second page"; });
        const QuestionLoop third(otherPage, [&seen] { seen << "other page"; });
        const QList<QObject *> roots {&window, page, &other, &empty};
        QObject *chosen = nullptr;
        for (QObject *candidate : roots) {
            if (candidate->objectName() == root)
                chosen = candidate;
        }
        QCOMPARE(chosen == nullptr, root.isNull());
        QuestionLoop::endWithin(chosen);
        QCOMPARE(seen, ended);
    }

    // A question whose asker has already gone belongs to no window left:
    // any close ends it.
    void aQuestionWhoseAskerIsGoneEndsWithAnyClose()
    {
        auto asker = std::make_unique<QObject>();
        QObject window;
        int ends = 0;
        const QuestionLoop loop(asker.get(), [&ends] { ++ends; });
        asker.reset();
        QuestionLoop::endWithin(&window);
        QCOMPARE(ends, 1);
    }

    // A window closed while a page inside it waits on a dialog in its own
    // loop, through the registry (the pop-up blocker, the menus) or
    // directly (its close box, the frame closing it): the dialog is
    // refused, and the window stays until that loop has returned, then
    // closes. Both a child window of the frame and a top-level one.
    void closingAWindowWhileItsPageAsksWaitsForTheQuestion_data()
    {
        QTest::addColumn<bool>("frameChild");
        QTest::addColumn<bool>("direct");
        QTest::newRow("top-level window, through the registry") << false << false;
        QTest::newRow("child window of the frame, through the registry") << true << false;
        QTest::newRow("top-level window, its own close") << false << true;
        QTest::newRow("child window of the frame, its frame's close") << true << true;
    }
    void closingAWindowWhileItsPageAsksWaitsForTheQuestion()
    {
        QFETCH(bool, frameChild);
        QFETCH(bool, direct);
        QMdiArea area;
        auto *window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QMdiSubWindow> sub;
        if (frameChild) {
            sub = area.addSubWindow(window);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            area.show();
        }
        window->show();
        QPointer<QWidget> guard(window);
        auto *page = new QObject(window);
        QPointer<QDialog> dialog = new QDialog(window);
        bool aliveWhenAsked = false;
        bool aliveOnReturn = false;
        QTimer::singleShot(0, dialog, [&] {
            if (!direct)
                WindowRegistry::closeWindow(window);
            else if (sub)
                sub->close();
            else
                window->close();
            aliveWhenAsked = guard && guard->isVisible();
        });
        int result = QDialog::Accepted;
        {
            const QuestionLoop loop(page, [dialog] {
                if (dialog)
                    dialog->reject();
            });
            result = dialog->exec();
            aliveOnReturn = !guard.isNull();
        }
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(aliveWhenAsked);
        QVERIFY(aliveOnReturn);
        QVERIFY(guard);
        QTRY_VERIFY(!guard);
        if (frameChild)
            QTRY_VERIFY(!sub);
    }
};

QTEST_MAIN(TestQuestionLoop)
#include "tst_questionloop.moc"
