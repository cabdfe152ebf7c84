// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "form9.h"
#include "mdiform1.h"
#include "menigmapro.h"
#include "ombrano.h"
#include "textcodec.h"
#include "twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

namespace {

// Confirmation text a successful save must show; the tests compare it with what the fake message
// box recorded.
const QString saved = QStringLiteral("A lista de passwords foi guardada!");

// What a box shows, line breaks as "\n"; unlike its plain text, no-break
// spaces stay.
QString shown(const QPlainTextEdit *box)
{
    // toRawText marks each paragraph end with U+2029, so replacing that character gives the same
    // "\n" breaks the test data is written with.
    return box->document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

} // namespace

// The password list window in the whole program, with pass.spg in a
// temporary program folder.
class TestPasswords : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so each starts with fresh fake services
    // and a newly started frame.
    void init()
    {
        // The fake services hold what the asserts read: shown messages, error lines, the window
        // registry and the temporary program folder.
        m_services = std::make_unique<TestServices>();
        // The frame is started on the fakes; its menu items are what the tests trigger to open
        // windows.
        m_frame = startOmbrano(*m_services->services);
    }
    void cleanup()
    {
        // Windows closed with deleteLater are only destroyed when deferred deletes are delivered,
        // so flushing them here keeps widgets of one test from reaching the next.
        m_services.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window is opened through the frame's "encrypt" item, and its size is given in twips and
    // converted with twips::size.
    void frameItemShowsTheWindowWithItsTemplate()
    {
        Form9 *w = window();
        QVERIFY(w->isVisible());
        // The window must sit in an MDI subwindow of the frame's client area, not float on its
        // own.
        QCOMPARE(qobject_cast<QMdiSubWindow *>(w->parentWidget())->mdiArea(), m_frame->clientArea());
        QCOMPARE(w->windowTitle(), QString("Guardar passwords encryptadas!"));
        QCOMPARE(w->size(), twips::size(6495, 5295));
        QCOMPARE(w->Frame3->title(), QString("Passwords:"));
        QCOMPARE(w->Text1->echoMode(), QLineEdit::Password);
        QCOMPARE(w->Text5->toPlainText(), QString("Site:\nUsername:\nPassword:\n"));
        QVERIFY(w->Text2->toPlainText().isEmpty());
        QVERIFY(w->Text2->isReadOnly());
        // captions[i] belongs to Command(i + 1): "Ok" is Command1 and "Carregar" is Command5.
        const QStringList captions = {"Ok", "Guardar", "Decryptar", "Encryptar", "Carregar"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w->findChild<QPushButton *>(QString("Command%1").arg(i + 1))->text(), captions[i]);
    }

    // What the box shows is what the cipher gets, line breaks as CR LF; the
    // file holds the output area and one more CR LF, which comes back as
    // one extra line break.
    void encipherSaveLoadDecipherGivesTheListBack_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("typed list") << "Site: correio.pt\nUsername: ana\nPassword: s3gr3do!\n";
        // Accents, a no-break space and the euro sign all have Windows-1252 bytes, so the byte
        // comparison of the saved file covers them.
        QTest::newRow("accents and no-break space") << "Sítio: pão.pt\nSenha: a\u00a0b ç€\n";
        // With no final break, the deciphered result ends with exactly the one break that the
        // file's last CR LF adds.
        QTest::newRow("one line, no line break") << "tudo numa linha";
    }
    void encipherSaveLoadDecipherGivesTheListBack()
    {
        QFETCH(QString, list);
        Form9 *w = window();
        w->Text5->setPlainText(list);
        // keyClicks types through key events as a user would, not through setText.
        QTest::keyClicks(w->Text1, "minha chave");
        // Command4 enciphers the input area into the read-only output area.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QString crlf = list;
        // The expected ciphertext is built from the box text with CR LF breaks, so "a\nb" is
        // enciphered as "a\r\nb".
        crlf.replace("\n", "\r\n");
        const QString enciphered = mEnigmaPRO::Encrypt(crlf, "minha chave");
        // The output box shows each CR LF as one line break, so the expected text is converted
        // back before comparing.
        QCOMPARE(shown(w->Text2), QString(enciphered).replace("\r\n", "\n"));

        // Command2 saves the output area to pass.spg.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown[0].title, QString("Ombrano"));
        QCOMPARE(m_services->messages.shown[0].text, saved);
        // The file is the ciphertext in Windows-1252 followed by a single CR LF.
        QCOMPARE(fileBytes(), textcodec::toWindows1252(enciphered + "\r\n"));
        // Masking with 0x0777 keeps the user, group and other bits, so the file must end up
        // readable and writable by the user only.
        QCOMPARE(QFile(passFile()).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);

        // A new showing starts from the template and has no password.
        QPointer<Form9> old = w;
        // Command1 closes the window; deletion is deferred, so QTRY_VERIFY runs the event loop
        // until the QPointer becomes null.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QTRY_VERIFY(old.isNull());
        // Triggering the item again creates a new Form9, not the closed one.
        w = window();
        QCOMPARE(w->Text5->toPlainText(), QString("Site:\nUsername:\nPassword:\n"));
        QVERIFY(w->Text1->text().isEmpty());

        // Command5 loads pass.spg into the input area, and Command3 then deciphers it with the
        // retyped password.
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QTest::keyClicks(w->Text1, "minha chave");
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // For the one-line row, the output is "tudo numa linha\n".
        QCOMPARE(shown(w->Text2), list + "\n");
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // A list the old program saved: its cipher saw every CR LF as two
    // characters.
    void aListSavedByTheOldProgramDeciphers()
    {
        // The CR LF breaks are inside the string handed to Encrypt, as the earlier program
        // enciphered them.
        const QString list = QStringLiteral("Site: banco.pt\r\nUsername: rui\r\nPassword: 1234\r\n");
        // The file is written directly, without the window, and ends with the same single CR LF a
        // save adds.
        writeFile(textcodec::toWindows1252(mEnigmaPRO::Encrypt(list, "k") + "\r\n"));
        Form9 *w = window();
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        w->Text1->setText("k");
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // Every deciphered CR LF appears as one break, plus one more for the file's closing CR LF.
        QCOMPARE(w->Text2->toPlainText(), QString(list).replace("\r\n", "\n") + "\n");
    }

    // The file always holds what the output area shows, and nothing of an
    // earlier list.
    void saveWritesExactlyTheOutputArea_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("expected");
        // Without enciphering or deciphering the output area is empty, so the file is only CR LF,
        // 2 bytes.
        QTest::newRow("empty output") << "Site:" << "" << QByteArray("\r\n");
        // Decrypt is applied to plain text here: whatever the output area shows is what gets
        // saved.
        QTest::newRow("after deciphering") << "Xy Z" << "Command3"
                                           << textcodec::toWindows1252(mEnigmaPRO::Decrypt("Xy Z", "pw") + "\r\n");
        QTest::newRow("after enciphering") << "a\nb" << "Command4"
                                           << textcodec::toWindows1252(mEnigmaPRO::Encrypt("a\r\nb", "pw") + "\r\n");
    }
    void saveWritesExactlyTheOutputArea()
    {
        QFETCH(QString, input);
        QFETCH(QString, command);
        QFETCH(QByteArray, expected);
        // The old file is 5002 bytes; a save that overwrote from the start without truncating
        // would leave 5000 of them behind the 2-byte empty-output file.
        writeFile(QByteArray(5000, 'L') + "\r\n");
        // ReadOther is set first, so the check below shows the save resets the permissions rather
        // than keeping them.
        QFile(passFile()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        Form9 *w = window();
        w->Text5->setPlainText(input);
        w->Text1->setText("pw");
        // The empty-output row clicks nothing before saving.
        if (!command.isEmpty())
            QTest::mouseClick(w->findChild<QPushButton *>(command), Qt::LeftButton);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(fileBytes(), expected);
        QCOMPARE(QFile(passFile()).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
        // Saving again gives the same file, not the content twice.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(fileBytes(), expected);
        // Each of the two saves shows its own confirmation.
        QCOMPARE(m_services->messages.shown.size(), 2);
        // Only pass.spg is in the folder: no backup or temporary file is left beside it.
        QCOMPARE(QDir(m_services->programFolder()).entryList(QDir::Files), QStringList({"pass.spg"}));
    }

    void aSaveThatFailsIsReportedAndNotConfirmed()
    {
        // Opening a directory for writing fails, which makes the save fail.
        QVERIFY(QDir().mkpath(passFile()));  // a folder where the file should go
        Form9 *w = window();
        w->Text5->setPlainText("lista");
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        // Exactly one error line is logged, and it names the file.
        QCOMPARE(m_services->errors.lines.size(), 1);
        QVERIFY(m_services->errors.lines[0].contains("pass.spg"));
        QVERIFY(m_services->messages.shown.isEmpty());
        // The failed save leaves the directory in place.
        QVERIFY(QFileInfo(passFile()).isDir());
    }

    void decipheringWithAWrongPasswordReportsNothing()
    {
        Form9 *w = window();
        w->Text5->setPlainText("Password: segredo");
        w->Text1->setText("certa");
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        // The ciphertext is copied back into the input area so it can be deciphered with another
        // password.
        w->Text5->setPlainText(w->Text2->toPlainText());
        w->Text1->setText("errada");
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // A wrong password still gives 17 characters for the 17 of "Password: segredo", just not
        // the same ones.
        QCOMPARE(w->Text2->toPlainText().size(), QString("Password: segredo").size());
        QVERIFY(w->Text2->toPlainText() != "Password: segredo");
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void loadingWithoutAFileChangesNothing()
    {
        Form9 *w = window();
        w->Text5->setPlainText("o que escrevi");
        // The fresh program folder has no pass.spg, so loading finds no file.
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(w->Text5->toPlainText(), QString("o que escrevi"));
        QVERIFY(m_services->errors.lines.isEmpty());
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    void loadingReplacesTheWholeInputAreaFromWindows1252()
    {
        // Two high bytes and a CR LF; the comparison below shows they are read as Windows-1252,
        // with the CR LF as one break.
        writeFile("Caf\xe9 \x80\r\nfim");
        Form9 *w = window();
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        // The template text that was there before is gone entirely.
        QCOMPARE(w->Text5->toPlainText(), QString("Café €\nfim"));
    }

private:
    // Each call triggers the item again and returns whatever the registry holds under "Form9",
    // which is null if that is not a Form9.
    Form9 *window()
    {
        m_frame->item("encrypt")->trigger();
        return qobject_cast<Form9 *>(m_services->windows->find("Form9"));
    }
    QString passFile() const { return m_services->programFolder() + "/pass.spg"; }
    QByteArray fileBytes() const
    {
        QFile file(passFile());
        // "(no file)" differs from every expected byte string, so a missing file fails the
        // comparison visibly.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    void writeFile(const QByteArray &bytes) const
    {
        QFile file(passFile());
        // On failure QVERIFY records it and returns from this helper only.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The QFile closes when it goes out of scope, so the bytes are on disk before the window
        // reads them.
        file.write(bytes);
    }

    // Owned here and reset in cleanup.
    std::unique_ptr<TestServices> m_services;
    // Points to the frame returned by startOmbrano; it is not deleted here.
    MDIForm1 *m_frame = nullptr;
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TestPasswords)
#include "tst_passwords.moc"
