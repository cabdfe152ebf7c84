// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "form4.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "notessidebar.h"
#include "ombrano.h"
#include "windowfixture.h"

#include <QDir>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString severalLines = QStringLiteral("Comprar pão\nLigar à Ana\n\n  recuado\túltima");

} // namespace

class TestNotes : public WindowFixture
{
    Q_OBJECT
private slots:
    // The services are made once here and kept across restart(), so a note written to the store
    // before a restart is still there to be read after it.
    void init()
    {
        makeServices();
        start();
    }
    void cleanup() { tearDown(); }

    // The side bar exists from the start but is hidden and docked on the right, while the notes
    // window is a separate top-level window outside the frame; triggering "notes" twice must
    // return the same window, not a second one.
    void firstUseShowsAnEmptyNotesWindowBesideTheFrame()
    {
        // No side bar may go by the name Picture2; the frame reaches it through notesSideBar()
        // instead.
        QVERIFY(!m_frame->findChild<NotesSideBar *>("Picture2"));
        QVERIFY(sideBar()->isHidden());
        QCOMPARE(m_frame->dockWidgetArea(sideBar()), Qt::RightDockWidgetArea);
        m_frame->item("notes")->trigger();
        Form4 *window = notes();
        QVERIFY(window && window->isVisible());
        QVERIFY(window->isWindow());
        QVERIFY(!m_frame->isAncestorOf(window));
        QCOMPARE(window->windowTitle(), QString("Tomar Notas"));
        QCOMPARE(window->Text1->toPlainText(), QString());
        QCOMPARE(window->focusWidget(), window->Text1);
        // The notes window offers no maximize button.
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        m_frame->item("notes")->trigger();
        QCOMPARE(notes(), window);
    }

    // Both save buttons, Command1 in the window and Image3 in the side bar, must end in the same
    // stored note.
    void aStoredNoteSurvivesARestart_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("Guardar Notas in the window") << "window";
        QTest::newRow("Guardar in the side bar") << "side bar";
    }
    void aStoredNoteSurvivesARestart()
    {
        QFETCH(QString, from);
        if (from == "window") {
            m_frame->item("notes")->trigger();
            notes()->Text1->setPlainText(severalLines);
            QTest::mouseClick(notes()->Command1, Qt::LeftButton);
        } else {
            m_frame->item("seenotes")->trigger();
            sideBar()->Text1->setPlainText(severalLines);
            QTest::mouseClick(sideBar()->Image3, Qt::LeftButton);
        }
        // The restart destroys every window, so only text that reached the store can come back;
        // the check below makes sure no notes window survived.
        restart();
        QVERIFY(!notes());
        m_frame->item("notes")->trigger();
        QCOMPARE(notes()->Text1->toPlainText(), severalLines);
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // Command4 moves the window's unsaved text into the side bar and closes the window, while the
    // store keeps its earlier value.
    void modoSideBarMovesTheUnsavedTextWithoutStoringIt()
    {
        storeNote("guardada");
        m_frame->item("notes")->trigger();
        QPointer<Form4> window = notes();
        QCOMPARE(window->Text1->toPlainText(), QString("guardada"));
        window->Text1->setPlainText("não guardada\nduas linhas");
        QTest::mouseClick(window->Command4, Qt::LeftButton);
        QVERIFY(!sideBar()->isHidden());
        QCOMPARE(sideBar()->Text1->toPlainText(), QString("não guardada\nduas linhas"));
        // The window goes through deferred deletion, so the guarded pointer is polled until it
        // turns null.
        QTRY_VERIFY(window.isNull());
        QCOMPARE(storedNote(), QString("guardada"));
    }

    // Image4 hides the side bar and shows the notes window. A new window loads the stored note,
    // while a window already made but not shown keeps the text it holds; in neither case does the
    // side bar's text go across.
    void modoNormalShowsTheNotesWindowsTextNotTheSideBars_data()
    {
        QTest::addColumn<bool>("windowExistsUnshown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no notes window yet: the stored note") << false << "guardada";
        QTest::newRow("unshown notes window: the text it holds") << true << "da janela";
    }
    void modoNormalShowsTheNotesWindowsTextNotTheSideBars()
    {
        QFETCH(bool, windowExistsUnshown);
        QFETCH(QString, expected);
        storeNote("guardada");
        m_frame->item("seenotes")->trigger();
        if (windowExistsUnshown) {
            // Image2 makes the notes window without showing it, so its text can then be set apart
            // from both the store and the side bar.
            QTest::mouseClick(sideBar()->Image2, Qt::LeftButton);
            notes()->Text1->setPlainText("da janela");
        }
        sideBar()->Text1->setPlainText("edição da barra");
        QTest::mouseClick(sideBar()->Image4, Qt::LeftButton);
        QVERIFY(sideBar()->isHidden());
        QVERIFY(notes()->isVisible());
        QCOMPARE(notes()->Text1->toPlainText(), expected);
        // The side bar keeps its own edit, and nothing is written to the store.
        QCOMPARE(sideBar()->Text1->toPlainText(), QString("edição da barra"));
        QCOMPARE(storedNote(), QString("guardada"));
    }

    // Command2 in the window and Image2 in the side bar both reload the stored note over whatever
    // was typed.
    void carregarNotasReplacesUnsavedEdits_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("notes window") << "window";
        QTest::newRow("side bar") << "side bar";
    }
    void carregarNotasReplacesUnsavedEdits()
    {
        QFETCH(QString, where);
        storeNote(severalLines);
        QPlainTextEdit *text = nullptr;
        if (where == "window") {
            m_frame->item("notes")->trigger();
            text = notes()->Text1;
            text->setPlainText("por guardar");
            QTest::mouseClick(notes()->Command2, Qt::LeftButton);
        } else {
            m_frame->item("seenotes")->trigger();
            text = sideBar()->Text1;
            text->setPlainText("por guardar");
            QTest::mouseClick(sideBar()->Image2, Qt::LeftButton);
        }
        QCOMPARE(text->toPlainText(), severalLines);
    }

    // Image2 loads the note and Image3 stores it. Both pass through the notes window, which is
    // made but left hidden, so side bar, window and store all end with "antiga" after a load and
    // "nova" after a store.
    void theSideBarReachesTheNotesWindowWithoutShowingIt_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("Carregar Notas") << "Image2";
        QTest::newRow("Guardar") << "Image3";
    }
    void theSideBarReachesTheNotesWindowWithoutShowingIt()
    {
        QFETCH(QString, image);
        storeNote("antiga");
        m_frame->item("seenotes")->trigger();
        sideBar()->Text1->setPlainText("nova");
        QTest::mouseClick(sideBar()->findChild<ImageButton *>(image), Qt::LeftButton);
        QVERIFY(notes());
        QVERIFY(!notes()->isVisible());
        const QString expected = image == "Image2" ? "antiga" : "nova";
        QCOMPARE(sideBar()->Text1->toPlainText(), expected);
        QCOMPARE(notes()->Text1->toPlainText(), expected);
        QCOMPARE(storedNote(), expected);
    }

    // Command3 closes the window and throws away its edits; reopening it loads the stored note
    // again.
    void fecharDropsTheWindowsEditsOnly()
    {
        storeNote("guardada");
        m_frame->item("notes")->trigger();
        QPointer<Form4> window = notes();
        window->Text1->setPlainText("perdida");
        QTest::mouseClick(window->Command3, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        QCOMPARE(storedNote(), QString("guardada"));
        m_frame->item("notes")->trigger();
        QCOMPARE(notes()->Text1->toPlainText(), QString("guardada"));
    }

    // The side bar's width is checked against 2475 / 15, which comes to 165 pixels in integer
    // division. Hiding it, whether through the item or through Image5, keeps its text, and Image5
    // carries no tooltip.
    void notasShowsAndHidesTheSideBarKeepingItsText()
    {
        m_frame->item("seenotes")->trigger();
        QVERIFY(sideBar()->isVisible());
        QCOMPARE(sideBar()->width(), 2475 / 15);
        sideBar()->Text1->setPlainText("fica");
        m_frame->item("seenotes")->trigger();
        QVERIFY(sideBar()->isHidden());
        m_frame->item("seenotes")->trigger();
        QVERIFY(sideBar()->isVisible());
        QCOMPARE(sideBar()->Text1->toPlainText(), QString("fica"));
        QTest::mouseClick(sideBar()->Image5, Qt::LeftButton);
        QVERIFY(sideBar()->isHidden());
        QCOMPARE(sideBar()->Text1->toPlainText(), QString("fica"));
        QVERIFY(sideBar()->Image5->toolTip().isEmpty());
    }

    void aStoreThatFailsIsReportedAndTheTextStays()
    {
        // A folder where the store's file should be leaves it unusable.
        QFile::remove(m_services->settingsPath());
        QVERIFY(QDir().mkpath(m_services->settingsPath()));
        // The restart reopens the store on the blocked path. Saving must then report exactly one
        // error and leave the window open with its text.
        restart();
        m_frame->item("notes")->trigger();
        notes()->Text1->setPlainText("não se perde");
        QTest::mouseClick(notes()->Command1, Qt::LeftButton);
        QCOMPARE(m_services->errors.lines.size(), 1);
        QVERIFY(notes()->isVisible());
        QCOMPARE(notes()->Text1->toPlainText(), QString("não se perde"));
    }

private:
    void start()
    {
        startFrame();
        // Waiting until the frame is exposed lets later clicks and focus checks find it on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    }
    // Every window goes, the store is opened afresh, and the program starts
    // again.
    void restart()
    {
        // The old windows are destroyed before the new registry is made, so no window from before
        // the restart can be found afterwards.
        m_services->windows.reset();
        m_services->windows = std::make_unique<WindowRegistry>();
        m_services->reopenSettings();
        start();
    }
    // Returns null when no Form4 is registered or when the registered window is of another type.
    Form4 *notes() const { return qobject_cast<Form4 *>(m_services->windows->find(WindowNames::Form4)); }
    NotesSideBar *sideBar() const { return m_frame->notesSideBar(); }
    void storeNote(const QString &text) { m_services->settings->write("Zevadori Reduzud", "Notas", "Nota", text); }
    QString storedNote() const { return m_services->settings->read("Zevadori Reduzud", "Notas", "Nota", "<none>"); }
};

QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
