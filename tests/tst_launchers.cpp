// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "filelists.h"
#include "form10.h"
#include "form7.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "twips.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace {

// Settings section under which the antivirus path is stored and read.
const char *application = "Zevadori Reduzud";

// Writes a one-byte file. When executable is set, it also adds the owner and user execute bits,
// which the chooser uses to list files that have no program extension.
void makeFile(const QString &path, bool executable)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

} // namespace

// The security program items, the antivirus window and its program chooser,
// in the whole program.
class TestLaunchers : public WindowFixture
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void fixedItemsStartTheirProgramOrSayItIsMissing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("path"); // "@" stands for the program folder
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("message");
        // The Windows paths are passed to the shell exactly as written, even on other systems.
        // Only HijackThis depends on the program folder.
        const QString adaware = "C:\\Programas\\Lavasoft\\Ad-aware 6\\Ad-aware.exe";
        const QString hijack = "@/Progs/HijackThis/HijackThis.exe";
        const QString spybot = "C:\\Programas\\Spybot - Search & Destroy\\SpybotSD.exe";
        QTest::newRow("Ad-Aware 6 there") << "adaware" << adaware << true << "";
        QTest::newRow("Ad-Aware 6 missing") << "adaware" << adaware << false << "Programa não encontrado!";
        QTest::newRow("HiijackThis there") << "hiijackthis" << hijack << true << "";
        QTest::newRow("HiijackThis missing") << "hiijackthis" << hijack << false << "Programa não encontrado!";
        QTest::newRow("SpyBot there") << "spybot" << spybot << true << "";
        // SpyBot is the only one whose missing-program message differs.
        QTest::newRow("SpyBot missing") << "spybot" << spybot << false << "Programa não instalado!";
    }
    void fixedItemsStartTheirProgramOrSayItIsMissing()
    {
        QFETCH(QString, item);
        QFETCH(QString, path);
        QFETCH(bool, starts);
        QFETCH(QString, message);
        // The fake shell reports success or failure depending on this flag. A failure should
        // produce exactly one message box.
        m_services->shell.succeeds = starts;
        m_frame->item(item)->trigger();
        // QString::replace changes path in place, so the "@" becomes the program folder before the
        // comparison.
        QCOMPARE(m_services->shell.opened, QStringList({path.replace("@", m_services->programFolder())}));
        if (starts) {
            QVERIFY(m_services->messages.shown.isEmpty());
        } else {
            QCOMPARE(m_services->messages.shown.size(), 1);
            QCOMPARE(m_services->messages.shown[0].title, QString("Ombrano"));
            QCOMPARE(m_services->messages.shown[0].text, message);
            QCOMPARE(m_services->messages.shown[0].icon, QMessageBox::NoIcon);
        }
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void antivirusItemShowsTheWindowWithTheStoredPathInBothBoxes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("nothing stored") << "";
        QTest::newRow("a path") << "/opt/antivirus/scan";
    }
    void antivirusItemShowsTheWindowWithTheStoredPathInBothBoxes()
    {
        QFETCH(QString, stored);
        // The empty row writes nothing, so both boxes must show an empty string when the key is
        // absent.
        if (!stored.isEmpty())
            m_services->settings->write(application, "Anti-Virus", "A-VPath", stored);
        Form7 *w = antivirusWindow();
        QCOMPARE(qobject_cast<QMdiSubWindow *>(w->parentWidget())->mdiArea(), m_frame->clientArea());
        QCOMPARE(w->windowTitle(), QString("Anti-virus"));
        QCOMPARE(w->size(), twips::size(4695, 3390));
        QCOMPARE(w->Command4->text(), QString("Correr Anti-Virus"));
        QCOMPARE(w->Command2->text(), QString("Aplicar"));
        QCOMPARE(w->Command3->text(), QString("Cancelar"));
        QCOMPARE(w->Command5->text(), QString("Cancelar"));
        QCOMPARE(w->Command1->text(), QString("..."));
        QVERIFY(w->Label1->text().startsWith("Definina aqui onde está o seu anti-virus."));
        // The wrapped label fits within its own height and lies inside Frame2's contents.
        QVERIFY(w->Label1->heightForWidth(w->Label1->width()) <= w->Label1->height());
        QVERIFY(w->Frame2->contentsRect().contains(w->Label1->geometry()));
        // Text1 is the set-up box and Text2 is the run box. Both are filled from the one stored
        // path.
        QCOMPARE(w->Text1->text(), stored);
        QCOMPARE(w->Text2->text(), stored);

        // The run hands the stored path over as it is, empty or not, and
        // says nothing either way.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(m_services->shell.opened, QStringList({stored}));
        QVERIFY(m_services->messages.shown.isEmpty());
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void runStartsThePathStoredWhenTheWindowWasMade()
    {
        m_services->settings->write(application, "Anti-Virus", "A-VPath", "/old/scan");
        const QString folder = m_services->folder.filePath("programs");
        QDir().mkpath(folder);
        // The file is marked executable because it has no program extension; without the bit the
        // chooser would not list it.
        makeFile(folder + "/newscan", true);

        QPointer<Form7> w = antivirusWindow();
        // Command1 ("...") opens the program chooser.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        Form10 *chooser = chooserWindow();
        chooser->Dir1->setPath(folder);
        // The folder holds only newscan, so index 0 selects it.
        chooser->File1->setListIndex(0);
        // Escolher writes the chosen path into the antivirus window's set-up box.
        QTest::mouseClick(chooser->Command1, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), folder + "/newscan");

        // Run still opens "/old/scan". The path chosen in the set-up box is used only after Apply
        // stores it and the window is made again.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(m_services->shell.opened, QStringList({"/old/scan"}));

        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        // The new window reads the path just stored, in both boxes.
        w = antivirusWindow();
        QCOMPARE(w->Text1->text(), folder + "/newscan");
        QCOMPARE(w->Text2->text(), folder + "/newscan");
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(m_services->shell.opened.last(), folder + "/newscan");
    }

    void applyStoresTheTextUncheckedAndCloses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty clears the setting") << "";
        QTest::newRow("not a program") << "um texto qualquer.txt";
    }
    void applyStoresTheTextUncheckedAndCloses()
    {
        QFETCH(QString, text);
        m_services->settings->write(application, "Anti-Virus", "A-VPath", "/old/scan");
        QPointer<Form7> w = antivirusWindow();
        w->Text1->setText(text);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        // Because "absent" is the default, matching the text (even an empty one) shows the key was
        // written rather than left out. Apply does not check the text.
        QCOMPARE(m_services->settings->read(application, "Anti-Virus", "A-VPath", "absent"), text);
        QTRY_VERIFY(w.isNull());
    }

    void cancelClosesWithoutStoring_data()
    {
        QTest::addColumn<QString>("button");
        // Each area of the window has its own Cancelar button, and both must close without
        // storing.
        QTest::newRow("in the run area") << "Command5";
        QTest::newRow("in the set-up area") << "Command3";
    }
    void cancelClosesWithoutStoring()
    {
        QFETCH(QString, button);
        m_services->settings->write(application, "Anti-Virus", "A-VPath", "/old/scan");
        QPointer<Form7> w = antivirusWindow();
        w->Text1->setText("/new/scan");
        QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        // The typed "/new/scan" was never stored.
        QCOMPARE(m_services->settings->read(application, "Anti-Virus", "A-VPath"), QString("/old/scan"));
    }

    void aPathThatCannotBeStoredIsReportedAndKept()
    {
        RefusingSettingsStore refusing;
        Services withRefusingStore = withReplaced(*m_services->services, {.settings = &refusing});
        // The window is made directly so that it uses the refusing store. The test calls load()
        // and show() itself.
        QPointer<Form7> w = new Form7(withRefusingStore);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->load();
        w->show();
        w->Text1->setText("/new/scan");
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(m_services->errors.lines, QStringList({"Não foi possível guardar"}));
        // Flushing deferred deletes shows that the failed Apply did not close the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Text1->text(), QString("/new/scan"));
        delete w;
    }

    void chooserListsProgramsByNameOrExecutableBit()
    {
        const QString folder = m_services->folder.filePath("programs");
        QDir().mkpath(folder + "/sub");
        makeFile(folder + "/scan.exe", false);
        // scan.exe and TOOL.COM match by extension regardless of case, and runme matches by its
        // execute bit. notes.txt, plain and the sub folder are left out.
        makeFile(folder + "/TOOL.COM", false);
        makeFile(folder + "/runme", true);
        makeFile(folder + "/notes.txt", false);
        makeFile(folder + "/plain", false);
        Form10 *chooser = chooserWindow();
        QCOMPARE(chooser->windowTitle(), QString("Seleccionar Anti-Virus..."));
        QCOMPARE(chooser->size(), twips::size(4680, 3375));
        QCOMPARE(chooser->Command1->text(), QString("Escolher"));
        QCOMPARE(chooser->Command2->text(), QString("Cancelar"));
        // The pattern names only .exe and .com, yet executable files without either extension are
        // listed too.
        QCOMPARE(chooser->File1->pattern(), QString("*.exe;*.com"));
        chooser->Dir1->setPath(folder);
        // Setting the folder list's path moves the file list to the same folder.
        QCOMPARE(chooser->File1->path(), folder);
        QStringList listed;
        for (int i = 0; i < chooser->File1->count(); ++i)
            listed.append(chooser->File1->item(i)->text());
        // The order is case-insensitive. In plain byte order, "TOOL.COM" would come before
        // "runme".
        QCOMPARE(listed, QStringList({"runme", "scan.exe", "TOOL.COM"}));
    }

    // At the root the folder already ends in the separator, and the joined
    // path holds two in a row.
    void clickingAFileJoinsFolderAndName_data()
    {
        QTest::addColumn<bool>("atRoot");
        QTest::newRow("a folder") << false;
        QTest::newRow("the root") << true;
    }
    void clickingAFileJoinsFolderAndName()
    {
        QFETCH(bool, atRoot);
        QString folder = m_services->folder.filePath("programs");
        QDir().mkpath(folder);
        makeFile(folder + "/scan.exe", false);
        // At the root, the listing depends on the machine, which is why the test skips when
        // nothing is found.
        if (atRoot)
            folder = "/";
        Form10 *chooser = chooserWindow();
        chooser->Dir1->setPath(folder);
        if (chooser->File1->count() == 0)
            QSKIP("no program at the root of this machine");
        const QRect first = chooser->File1->visualItemRect(chooser->File1->item(0));
        // The click lands on the centre of the first item's rectangle in the viewport, as a real
        // mouse click would.
        QTest::mouseClick(chooser->File1->viewport(), Qt::LeftButton, {}, first.center());
        const QString name = chooser->File1->item(0)->text();
        // For example, with a name of "x.exe", the root gives "//x.exe", while a folder gives
        // folder + "/x.exe".
        QCOMPARE(chooser->Text1->text(), atRoot ? QString("//" + name) : QString(folder + "/" + name));
    }

    // The keys choose a program as a click does.
    void theKeysOnTheListChooseAProgram()
    {
        const QString folder = m_services->folder.filePath("programs");
        QDir().mkpath(folder);
        makeFile(folder + "/a.exe", false);
        makeFile(folder + "/b.exe", false);
        makeFile(folder + "/c.com", false);
        Form10 *chooser = chooserWindow();
        chooser->Dir1->setPath(folder);
        // Nothing is selected at first, so the box starts empty.
        QVERIFY(chooser->Text1->text().isEmpty());
        chooser->File1->setFocus();
        // With nothing selected, Down picks the first file, End picks the last, and typing B jumps
        // to the file whose name starts with b.
        QTest::keyClick(chooser->File1, Qt::Key_Down);
        QCOMPARE(chooser->Text1->text(), folder + "/a.exe");
        QTest::keyClick(chooser->File1, Qt::Key_End);
        QCOMPARE(chooser->Text1->text(), folder + "/c.com");
        QTest::keyClick(chooser->File1, Qt::Key_B);
        QCOMPARE(chooser->Text1->text(), folder + "/b.exe");
    }

    void chooseWithoutAPathWarnsAndStays()
    {
        QPointer<Form10> chooser = chooserWindow();
        // Escolher is clicked while the path box is still empty.
        QTest::mouseClick(chooser->Command1, Qt::LeftButton);
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown[0].title, QString("Atenção!"));
        QCOMPARE(m_services->messages.shown[0].text, QString("Por favor seleccione o executável!"));
        QCOMPARE(m_services->messages.shown[0].icon, QMessageBox::Critical);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(chooser && chooser->isVisible());
        // The warning keeps the chooser open, and no antivirus window is made.
        QVERIFY(!m_services->windows->find(WindowNames::Form7));
    }

    void chooseWritesTheSetUpBoxOnly_data()
    {
        QTest::addColumn<bool>("antivirusOpen");
        QTest::newRow("antivirus window open") << true;
        QTest::newRow("antivirus window closed") << false;
    }
    void chooseWritesTheSetUpBoxOnly()
    {
        QFETCH(bool, antivirusOpen);
        m_services->settings->write(application, "Anti-Virus", "A-VPath", "/old/scan");
        // When this is not opened here, choosing must open the antivirus window itself, as checked
        // below.
        if (antivirusOpen)
            antivirusWindow();
        QPointer<Form10> chooser = chooserWindow();
        // A typed path is accepted without being checked against the list.
        chooser->Text1->setText("/escrito/à/mão");
        QTest::mouseClick(chooser->Command1, Qt::LeftButton);
        auto *w = qobject_cast<Form7 *>(m_services->windows->find(WindowNames::Form7));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Text1->text(), QString("/escrito/à/mão"));
        // Only the set-up box changes. The run box and the stored setting keep "/old/scan".
        QCOMPARE(w->Text2->text(), QString("/old/scan"));
        QCOMPARE(m_services->settings->read(application, "Anti-Virus", "A-VPath"), QString("/old/scan"));
        QTRY_VERIFY(chooser.isNull());
    }

    void aDriveThatIsGoneIsReportedAndTheSystemDriveComesBack()
    {
        Form10 *chooser = chooserWindow();
        // The chooser starts in the fixture folder, so the fall-back to "/" below is a real
        // change.
        chooser->Dir1->setPath(m_services->folder.path());
        const QString gone = m_services->folder.filePath("unmounted");
        // The "unmounted" path is never created, so choosing this drive fails.
        chooser->Drive1->addItem(gone);
        chooser->Drive1->setCurrentIndex(chooser->Drive1->count() - 1);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user
        // choice would do.
        emit chooser->Drive1->activated(chooser->Drive1->count() - 1);
        QCOMPARE(m_services->errors.lines.size(), 1);
        QVERIFY2(m_services->errors.lines[0].contains(gone), qPrintable(m_services->errors.lines[0]));
        // After the error, the drive list falls back to "C:\\", while the folder and file lists
        // both go to "/".
        QCOMPARE(chooser->Drive1->drive(), QString("C:\\"));
        QCOMPARE(chooser->Dir1->path(), QString("/"));
        QCOMPARE(chooser->File1->path(), QString("/"));
    }

private:
    Form7 *antivirusWindow()
    {
        // The frame item makes the window, which is then found by name and shown. The result is
        // null if no such window was made.
        m_frame->item("antivirus")->trigger();
        auto *w = qobject_cast<Form7 *>(m_services->windows->find(WindowNames::Form7));
        if (w)
            w->show();
        return w;
    }
    // The registry shows the chooser and returns it as a Form10.
    Form10 *chooserWindow() { return qobject_cast<Form10 *>(m_services->windows->show(WindowNames::Form10)); }
};

QTEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"
