// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "soucercode.h"
#include "windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// Every test gives the default browser's fake page this markup in init, and the viewer's text and
// saved bytes are compared against it.
const QString pageMarkup = QStringLiteral("<head><title>Pagina</title></head><body><p>Olá</p></body>");

// Reads a whole file. An unopenable file gives the marker text instead of an empty array, so a
// file that was never written can't pass as one that was written empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

} // namespace

class TestSourceViewer : public WindowFixture
{
    Q_OBJECT
private slots:
    // Runs before each test. It waits for the frame to be exposed because later steps rely on
    // sub-window activation and real mouse moves. Then it gives the default browser's fake page
    // its markup and the location name that the viewer's caption is built from.
    void init()
    {
        setUp();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        FakeWebBrowser *page = control(defaultBrowser());
        page->document.innerHtml = pageMarkup;
        page->locationName = QStringLiteral("Pagina");
    }
    // Runs after each test, so every test starts with fresh services and a fresh frame.
    void cleanup() { tearDown(); }

    void sourceShowsTheDefaultBrowserWindowsPage()
    {
        // Another browser window, active and with a page of its own, is not
        // the one the command reads.
        m_frame->item("newww")->trigger();
        // The new browser window is taken from the active sub-window, because triggering newww
        // leaves it active in front of the default browser.
        auto *other = qobject_cast<frmBrowser *>(m_frame->clientArea()->activeSubWindow()->widget());
        QVERIFY(other && other != defaultBrowser());
        control(other)->document.innerHtml = QStringLiteral("<body>outra</body>");
        control(other)->locationName = QStringLiteral("Outra");

        // The command reads only the default browser, so the second window's markup and name must
        // not appear anywhere in the viewer.
        soucercode *viewer = showSource();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        // The viewer lives inside an MDI sub-window of the frame, not as a window of its own.
        QVERIFY(qobject_cast<QMdiSubWindow *>(viewer->parentWidget()));
        QCOMPARE(viewer->Text1->toPlainText(), pageMarkup);
        // The caption is the fixed prefix followed by the page's location name, here "Pagina".
        QCOMPARE(viewer->windowTitle(), QString("Código Fonte De: Pagina"));
        // A first viewer starts with the default file path in its path line.
        QCOMPARE(viewer->Text2->text(), defaultFile());
        QCOMPARE(m_frame->clientArea()->activeSubWindow()->widget(), viewer);
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void aLaterSourceReplacesTextAndCaptionButKeepsThePath()
    {
        soucercode *viewer = showSource();
        const QString typed = m_services->folder.filePath("minha.txt");
        viewer->Text2->setText(typed);
        viewer->Text1->appendPlainText("editado");
        control(defaultBrowser())->document.innerHtml = QStringLiteral("<body>segunda</body>");
        control(defaultBrowser())->locationName = QStringLiteral("Segunda");
        // Running the command again gives back the same viewer object, not a second one.
        QCOMPARE(showSource(), viewer);
        // The edit made to Text1 is thrown away: the text is replaced by the current page, while
        // the path typed into Text2 survives.
        QCOMPARE(viewer->Text1->toPlainText(), QString("<body>segunda</body>"));
        QCOMPARE(viewer->windowTitle(), QString("Código Fonte De: Segunda"));
        QCOMPARE(viewer->Text2->text(), typed);
    }

    // Each row names one way of closing the viewer: clicking Image1 or triggering the closeme menu
    // action.
    void aClosedViewerComesBackWithTheDefaultPath_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Fechar image") << "Image1";
        QTest::newRow("Fechar Source Code item") << "closeme";
    }
    void aClosedViewerComesBackWithTheDefaultPath()
    {
        QFETCH(QString, how);
        // A QPointer turns null when the viewer is deleted, which shows that closing destroys it
        // rather than hiding it.
        QPointer<soucercode> viewer = showSource();
        viewer->Text2->setText(m_services->folder.filePath("minha.txt"));
        if (how == "Image1")
            QTest::mouseClick(viewer->Image1, Qt::LeftButton);
        else
            viewer->closeme->trigger();
        // QTRY_VERIFY keeps processing events until the deletion has happened, since the close
        // need not delete at once.
        QTRY_VERIFY(viewer.isNull());
        // A viewer made after the close does not remember the typed path; it starts again from the
        // default file and the current page.
        soucercode *again = showSource();
        QCOMPARE(again->Text2->text(), defaultFile());
        QCOMPARE(again->Text1->toPlainText(), pageMarkup);
    }

    void aPageWithoutDocumentIsReportedAndShowsNoViewer()
    {
        // With no document on the page, the command adds one line to the error list and never
        // registers a viewer window.
        control(defaultBrowser())->document.available = false;
        m_frame->item("source")->trigger();
        QCOMPARE(m_services->errors.lines, QStringList({"A página não tem documento"}));
        QVERIFY(!m_services->windows->find(WindowNames::soucercode));
    }

    // Each row gives the file's bytes before the test, the text to save, the number of saves and
    // the bytes expected after. Every save appends the text and then CR LF. Line breaks inside the
    // text also become CR LF. Text is written one byte per character: á becomes 0xE1 and € becomes
    // 0x80, while ✓ has no byte and becomes "?".
    void savingAppendsTheTextAndCrLfEachTime_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("saves");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("once") << QByteArray() << "<p>a</p>" << 1 << QByteArray("<p>a</p>\r\n");
        QTest::newRow("twice") << QByteArray() << "<p>a</p>" << 2 << QByteArray("<p>a</p>\r\n<p>a</p>\r\n");
        QTest::newRow("empty text") << QByteArray() << "" << 1 << QByteArray("\r\n");
        QTest::newRow("earlier contents stay") << QByteArray("antes\r\n") << "x" << 1 << QByteArray("antes\r\nx\r\n");
        QTest::newRow("lines end in CR LF") << QByteArray() << "<a>\n<b>" << 1 << QByteArray("<a>\r\n<b>\r\n");
        QTest::newRow("single-byte code page") << QByteArray() << "Olá € ✓" << 1 << QByteArray("Ol\xe1 \x80 ?\r\n");
    }
    void savingAppendsTheTextAndCrLfEachTime()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, text);
        QFETCH(int, saves);
        QFETCH(QByteArray, after);
        // Earlier contents are written only when a row has some, so the other rows start with no
        // file at all.
        if (!before.isEmpty()) {
            QFile file(defaultFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        soucercode *viewer = showSource();
        viewer->Text1->setPlainText(text);
        for (int i = 0; i < saves; ++i)
            viewer->save->trigger();
        QCOMPARE(fileBytes(defaultFile()), after);
        // Each save shows one confirmation titled "Ombrano" that names the path it wrote to.
        QCOMPARE(m_services->messages.shown.size(), saves);
        QCOMPARE(m_services->messages.shown.last().title, QString("Ombrano"));
        QCOMPARE(m_services->messages.shown.last().text, "O código fonte foi guardado em: " + defaultFile());
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // Clicking label1 saves like the save action, but to the typed path. It creates that file and
    // leaves the default file uncreated.
    void savingToAnotherPathCreatesThatFileAndNamesIt()
    {
        soucercode *viewer = showSource();
        const QString other = m_services->folder.filePath("outro nome.txt");
        viewer->Text2->setText(other);
        QTest::mouseClick(viewer->label1, Qt::LeftButton);
        // The markup's only non-ASCII letter is á, so its Latin-1 bytes match what the save
        // writes.
        QCOMPARE(fileBytes(other), (pageMarkup + "\r\n").toLatin1());
        QVERIFY(!QFile::exists(defaultFile()));
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown.first().text, "O código fonte foi guardado em: " + other);
    }

    // Each row gives a path and the start of the error it produces. An empty path and one of
    // spaces only both count as empty. A path inside a missing folder, or one that is itself a
    // folder, can't be opened.
    void aFailedSaveGoesToTheErrorListAndKeepsTheText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty path") << ""
                                    << "Caminho de ficheiro vazio";
        QTest::newRow("blank path") << "   "
                                    << "Caminho de ficheiro vazio";
        QTest::newRow("missing folder") << "missing/x.txt"
                                        << "Não foi possível abrir";
        QTest::newRow("a folder") << "."
                                  << "Não foi possível abrir";
    }
    void aFailedSaveGoesToTheErrorListAndKeepsTheText()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        // Only the last two rows are placed under the test folder; the empty and blank paths must
        // reach the save unchanged.
        if (path == "missing/x.txt" || path == ".")
            path = m_services->folder.filePath(path);
        soucercode *viewer = showSource();
        viewer->Text2->setText(path);
        viewer->save->trigger();
        QCOMPARE(m_services->errors.lines.size(), 1);
        // Only the start of the error line is fixed, since the error may carry more detail after
        // it. On failure the message prints the whole line.
        QVERIFY2(m_services->errors.lines.first().startsWith(reason), qPrintable(m_services->errors.lines.first()));
        // A failed save shows no confirmation and leaves the viewer's text as it was.
        QVERIFY(m_services->messages.shown.isEmpty());
        QCOMPARE(viewer->Text1->toPlainText(), pageMarkup);
    }

    void novoClearsTheTextButNotTheFile()
    {
        soucercode *viewer = showSource();
        viewer->save->trigger();
        // Image2 clears only the text; the file written by the save just before keeps its single
        // copy.
        QTest::mouseClick(viewer->Image2, Qt::LeftButton);
        QCOMPARE(viewer->Text1->toPlainText(), QString());
        QCOMPARE(fileBytes(defaultFile()), (pageMarkup + "\r\n").toLatin1());
    }

    void openHandsThePathToTheShellWhateverItAnswers_data()
    {
        QTest::addColumn<bool>("shellSucceeds");
        QTest::newRow("opened") << true;
        QTest::newRow("no program for it") << false;
    }
    // The shell's answer is ignored: either way the path is handed on, and no error or message
    // follows.
    void openHandsThePathToTheShellWhateverItAnswers()
    {
        QFETCH(bool, shellSucceeds);
        m_services->shell.succeeds = shellSucceeds;
        soucercode *viewer = showSource();
        // label2 is clicked before Text2 changes, so the first path handed on is the default file
        // and the second is the one typed after.
        QTest::mouseClick(viewer->label2, Qt::LeftButton);
        viewer->Text2->setText("/tmp/outro.txt");
        viewer->open->trigger();
        QCOMPARE(m_services->shell.opened, QStringList({defaultFile(), "/tmp/outro.txt"}));
        QVERIFY(m_services->errors.lines.isEmpty());
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    // Each row names a control by object name and gives the help text Label3 shows while the mouse
    // is over it.
    void helpLineNamesTheControlUnderTheMouse_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("help");
        QTest::newRow("Text1") << "Text1"
                               << "Código Fonte";
        QTest::newRow("Text2") << "Text2"
                               << "Directório e nome do ficheiro";
        QTest::newRow("Image2") << "Image2"
                                << "Novo";
        QTest::newRow("label2") << "label2"
                                << "Abrir";
        QTest::newRow("label1") << "label1"
                                << "Guardar";
        QTest::newRow("Image1") << "Image1"
                                << "Fechar o Source Code";
    }
    void helpLineNamesTheControlUnderTheMouse()
    {
        QFETCH(QString, control);
        QFETCH(QString, help);
        soucercode *viewer = showSource();
        QWidget *over = viewer->findChild<QWidget *>(control);
        // A plain text edit receives mouse moves on its viewport, so the mouse is moved there
        // rather than onto the edit itself.
        if (auto *text = qobject_cast<QPlainTextEdit *>(over))
            over = text->viewport();
        QTest::mouseMove(over, over->rect().center());
        // Hover text changes through events, so QTRY_COMPARE waits until the line is updated.
        QTRY_COMPARE(viewer->Label3->text(), help);
        // Off the controls, onto the window itself: the line empties.
        QTest::mouseMove(viewer, QPoint(2, viewer->height() - 2));
        QTRY_COMPARE(viewer->Label3->text(), QString());
        QTest::mouseMove(over, over->rect().center());
        QTRY_COMPARE(viewer->Label3->text(), help);
        // Moving onto the help line itself also empties it.
        QTest::mouseMove(viewer->Label3, QPoint(2, 2));
        QTRY_COMPARE(viewer->Label3->text(), QString());
    }

    // The viewer brings its own file menu. Its title starts with a space, and it holds three
    // actions in a fixed order.
    void theViewersMenuStandsInForTheFramesWhileItIsActive()
    {
        soucercode *viewer = showSource();
        QCOMPARE(viewer->file->title(), QString(" Ficheiro"));
        QStringList items;
        for (const QAction *action : viewer->file->actions())
            items << action->objectName() + "=" + action->text();
        QCOMPARE(items, QStringList({"open=Abrir", "save=Guardar", "closeme=Fechar Source Code"}));

        // While the viewer is the active sub-window, its menu is the only visible one on the
        // frame's bar. Activating the browser's sub-window brings back the frame's seven menus,
        // and closing the viewer does the same.
        QCOMPARE(shownMenus(), QStringList({" Ficheiro"}));
        m_frame->clientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(defaultBrowser()->parentWidget()));
        QCOMPARE(shownMenus(), frameMenus());
        m_frame->clientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(viewer->parentWidget()));
        QCOMPARE(shownMenus(), QStringList({" Ficheiro"}));
        QPointer<soucercode> closing = viewer;
        viewer->closeme->trigger();
        QTRY_VERIFY(closing.isNull());
        QCOMPARE(shownMenus(), frameMenus());
    }

    // The sub-window offers minimise but not maximise, and equal minimum and maximum sizes keep
    // the viewer from being resized.
    void viewerHasAFixedBorderWithoutMaximiseBox()
    {
        soucercode *viewer = showSource();
        const auto *sub = qobject_cast<QMdiSubWindow *>(viewer->parentWidget());
        QVERIFY(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(viewer->minimumSize(), viewer->maximumSize());
    }

private:
    // The path a new viewer starts with and saves to until it is changed: CodigoFonte.txt in the
    // services' program folder.
    QString defaultFile() const { return m_services->programFolder() + "/CodigoFonte.txt"; }
    // Runs the frame's source command and fetches the viewer from the window registry. It returns
    // null when no viewer is registered.
    soucercode *showSource()
    {
        m_frame->item("source")->trigger();
        return qobject_cast<soucercode *>(m_services->windows->find(WindowNames::soucercode));
    }
    // The texts of the menu bar's visible top-level actions, in bar order.
    QStringList shownMenus() const
    {
        QStringList menus;
        for (const QAction *action : m_frame->menuBar()->actions()) {
            if (action->isVisible())
                menus << action->text();
        }
        return menus;
    }
    // The frame's own menus, in bar order, as shown while no viewer is active. Unlike the viewer's
    // menu, their titles have no leading space.
    static QStringList frameMenus()
    {
        return {"Ficheiro", "Editar", "Ver", "Favoritos", "Ferramentas", "Formulário", "Ajuda"};
    }
};

QTEST_MAIN(TestSourceViewer)
#include "tst_sourceviewer.moc"
