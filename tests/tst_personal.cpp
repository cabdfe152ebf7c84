// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "configforms.h"
#include "fakeservices.h"
#include "form9.h"
#include "frmbrowser.h"
#include "frmcookies.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "menigmapro.h"
#include "ombrano.h"
#include "textcodec.h"
#include "twips.h"
#include "userfolders.h"
#include "windowfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

namespace {

// Text of the confirmation a save shows.
const QString saved = QStringLiteral("A lista de passwords foi guardada!");

// What a box shows, line breaks as "\n"; unlike its plain text, no-break
// spaces stay.
QString shown(const QPlainTextEdit *box)
{
    // Turns the U+2029 paragraph ends of the raw text into "\n", the breaks the test data uses.
    return box->document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

// Settings application name under which the profile is stored; every settings call here pairs it
// with section.
const QString app = QStringLiteral("Zevadori Reduzud");
// Settings section that holds the profile keys.
const QString section = QStringLiteral("Forms");

// Box, label, its caption and key, in the order of the window.
struct Field {
    // String literals in UTF-8; captions are converted with QString::fromUtf8 because of
    // characters such as "º" and "í".
    const char *box, *label, *caption, *key;
};
// Eight rows in window order: row i lies at top 120 + 360 × i twips, and key is the settings name
// its box is stored under.
const Field fields[] = {
    {"Text1", "Label1", "1º Nome:", "Name"},   {"Text8", "Label8", "2º Nome:", "secondName"},
    {"Text2", "Label2", "E-mail", "Email"},    {"Text3", "Label4", "Username:", "Username"},
    {"Text4", "Label3", "Password:", "Seted"}, {"Text5", "Label5", "Webpage:", "Webpage"},
    {"Text6", "Label6", "Cidade:", "Cidade"},  {"Text7", "Label7", "País:", "País"},
};

// Status texts the deleter shows; notFound is expected both for missing folders and for paths that
// are not absolute.
const QString deleted = QStringLiteral("Cookies Eliminados!");
const QString notFound = QStringLiteral("Pasta de cookies não encontrada!");
const QString someLeft = QStringLiteral("Alguns ficheiros não foram eliminados!");
const QString nothingToDelete = QStringLiteral("Não há ficheiros para apagar!");

// Creates any missing parent folders, then a one-byte file; on failure QVERIFY returns from this
// helper only.
void makeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// The password list, the form-filling profile and filler, and the cookie
// deleter in the whole program, against the fakes, with pass.spg and the
// cookie folder in temporary folders.
class TestPersonal : public WindowFixture
{
    Q_OBJECT
private slots:
    // The fixture's setUp and tearDown run around every test function and data row.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The password list.

    void frameItemShowsTheWindowWithItsTemplate()
    {
        // Opened through the frame's "encrypt" item.
        Form9 *w = passwordList();
        QVERIFY(w->isVisible());
        // The password list must be an MDI subwindow of the frame's client area.
        QCOMPARE(qobject_cast<QMdiSubWindow *>(w->parentWidget())->mdiArea(), m_frame->clientArea());
        QCOMPARE(w->windowTitle(), QString("Guardar passwords encryptadas!"));
        QCOMPARE(w->size(), twips::size(6495, 5295));
        QCOMPARE(w->Frame3->title(), QString("Passwords:"));
        QCOMPARE(w->Text1->echoMode(), QLineEdit::Password);
        QCOMPARE(w->Text5->toPlainText(), QString("Site:\nUsername:\nPassword:\n"));
        QVERIFY(w->Text2->toPlainText().isEmpty());
        QVERIFY(w->Text2->isReadOnly());
        // captions[i] belongs to Command(i + 1).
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
        // Every character here has a Windows-1252 byte, so this list can be saved.
        QTest::newRow("accents and no-break space") << "Sítio: pão.pt\nSenha: a\u00a0b ç€\n";
        // With no final break, only the break added by the file's last CR LF comes back.
        QTest::newRow("one line, no line break") << "tudo numa linha";
    }
    void encipherSaveLoadDecipherGivesTheListBack()
    {
        QFETCH(QString, list);
        Form9 *w = passwordList();
        w->Text5->setPlainText(list);
        // Typed with key events rather than setText.
        QTest::keyClicks(w->Text1, "minha chave");
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QString crlf = list;
        // Box line breaks reach the cipher as CR LF, so "a\nb" becomes "a\r\nb".
        crlf.replace("\n", "\r\n");
        const QString enciphered = mEnigmaPRO::Encrypt(crlf, "minha chave");
        // The output box shows each CR LF as one break, so the expected text is converted back.
        QCOMPARE(shown(w->Text2), QString(enciphered).replace("\r\n", "\n"));

        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown[0].title, QString("Ombrano"));
        QCOMPARE(m_services->messages.shown[0].text, saved);
        // The file holds the Windows-1252 ciphertext and one CR LF.
        QCOMPARE(fileBytes(), textcodec::toWindows1252(enciphered + "\r\n"));
        // The 0x0777 mask keeps the user, group and other bits: only user read and write may
        // remain.
        QCOMPARE(QFile(passFile()).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);

        // A new showing starts from the template and has no password.
        QPointer<Form9> old = w;
        // Ok deletes the window later; QTRY_VERIFY runs the event loop until that has happened.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QTRY_VERIFY(old.isNull());
        w = passwordList();
        QCOMPARE(w->Text5->toPlainText(), QString("Site:\nUsername:\nPassword:\n"));
        QVERIFY(w->Text1->text().isEmpty());

        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QTest::keyClicks(w->Text1, "minha chave");
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // The file's last CR LF adds one break; for the one-line row the result is "tudo numa
        // linha\n".
        QCOMPARE(shown(w->Text2), list + "\n");
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // A list the old program saved: its cipher saw every CR LF as two
    // characters.
    void aListSavedByTheOldProgramDeciphers()
    {
        const QString list = QStringLiteral("Site: banco.pt\r\nUsername: rui\r\nPassword: 1234\r\n");
        // The file is written directly, with the CR LF breaks inside the enciphered text.
        writeFile(textcodec::toWindows1252(mEnigmaPRO::Encrypt(list, "k") + "\r\n"));
        Form9 *w = passwordList();
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        w->Text1->setText("k");
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // Each deciphered CR LF shows as one break, plus one for the file's closing CR LF.
        QCOMPARE(w->Text2->toPlainText(), QString(list).replace("\r\n", "\n") + "\n");
    }

    // The file always holds what the output area shows, and nothing of an
    // earlier list.
    void saveWritesExactlyTheOutputArea_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("expected");
        // Nothing was enciphered or deciphered, so the output is empty and the file is only CR LF.
        QTest::newRow("empty output") << "Site:"
                                      << "" << QByteArray("\r\n");
        // Deciphering plain text still gives output, and that output is what gets saved.
        QTest::newRow("after deciphering")
            << "Xy Z"
            << "Command3" << textcodec::toWindows1252(mEnigmaPRO::Decrypt("Xy Z", "pw") + "\r\n");
        QTest::newRow("after enciphering")
            << "a\nb"
            << "Command4" << textcodec::toWindows1252(mEnigmaPRO::Encrypt("a\r\nb", "pw") + "\r\n");
    }
    void saveWritesExactlyTheOutputArea()
    {
        QFETCH(QString, input);
        QFETCH(QString, command);
        QFETCH(QByteArray, expected);
        // 5002 bytes of old content; any tail left by a save that did not truncate would show in
        // the byte comparison.
        writeFile(QByteArray(5000, 'L') + "\r\n");
        // ReadOther is set first so the later check shows the save resets the permissions.
        QFile(passFile()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        Form9 *w = passwordList();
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
        // Each save shows its own confirmation.
        QCOMPARE(m_services->messages.shown.size(), 2);
        // No backup or temporary file is left beside pass.spg.
        QCOMPARE(QDir(m_services->programFolder()).entryList(QDir::Files), QStringList({"pass.spg"}));
    }

    void aSaveThatFailsIsReportedAndNotConfirmed()
    {
        // Writing to a directory fails, which makes the save fail.
        QVERIFY(QDir().mkpath(passFile())); // a folder where the file should go
        Form9 *w = passwordList();
        w->Text5->setPlainText("lista");
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        // Exactly one error line, naming the file.
        QCOMPARE(m_services->errors.lines.size(), 1);
        QVERIFY(m_services->errors.lines[0].contains("pass.spg"));
        QVERIFY(m_services->messages.shown.isEmpty());
        // The directory is left as it was.
        QVERIFY(QFileInfo(passFile()).isDir());
    }

    // A character the file has no byte for would be stored as "?": the list
    // is refused with a message naming it, and the file stays as it was.
    void aListWithACharacterOutsideTheCodePageIsNotSaved_data()
    {
        // The list to encipher, the character the refusal must name, and its code point in hex.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("codePoint");
        // "ż" is U+017C, which Windows-1252 has no byte for.
        QTest::newRow("Polish") << "Senha: zażółć"
                                << "ż"
                                << "017C";
        // "€" and "ç" come first but are in the code page, so the character named is "П", not the
        // first non-ASCII one.
        QTest::newRow("Cyrillic after code page letters") << "€ç Пароль"
                                                          << "П"
                                                          << "041F";
        // A character beyond U+FFFF is two UTF-16 units in a QString; the message must name it as
        // one character, with the five-digit code point 1F511.
        QTest::newRow("outside the basic plane") << "chave \U0001F511 x"
                                                 << "\U0001F511"
                                                 << "1F511";
    }
    void aListWithACharacterOutsideTheCodePageIsNotSaved()
    {
        QFETCH(QString, list);
        QFETCH(QString, character);
        QFETCH(QString, codePoint);
        // Old content that must survive the refused save byte for byte.
        writeFile("lista antiga\r\n");
        Form9 *w = passwordList();
        w->Text5->setPlainText(list);
        w->Text1->setText("pw");
        // The list is enciphered and then saved; the message names the character as it stands in
        // the typed list.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(m_services->messages.shown.size(), 1);
        const FakeMessageBox::Shown &message = m_services->messages.shown[0];
        QCOMPARE(message.title, QString("Ombrano"));
        // The refusal uses a warning icon, unlike the plain confirmation.
        QCOMPARE(message.icon, QMessageBox::Warning);
        QCOMPARE(message.text,
                 "A lista de passwords não foi guardada: o carácter \"" + character + "\" (U+" + codePoint
                     + ") não pode ser guardado no ficheiro.");
        QCOMPARE(fileBytes(), QByteArray("lista antiga\r\n"));
        // A refusal is a message to the user, not an error line.
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // The design's password boxes show a "*" for each character.
    void passwordBoxesShowAStarForEachCharacter_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        // Each row names a registered window and the name of its password box.
        QTest::newRow("password list") << "Form9"
                                       << "Text1";
        QTest::newRow("form profile") << "ConfigForms"
                                      << "Text4";
    }
    void passwordBoxesShowAStarForEachCharacter()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        // The window is opened straight through the registry, not through a frame item.
        auto *edit = m_services->windows->show(knownWindow(window))->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        // keyClicks types eight characters, the space included.
        QTest::keyClicks(edit, "s3 gr3do");
        // insert adds a non-ASCII character without key events; with it the text is nine
        // characters long.
        edit->insert("ç");
        QCOMPARE(edit->text(), QString("s3 gr3doç"));
        // Nine characters give nine stars; "ç" counts as one.
        QCOMPARE(edit->displayText(), QString("*********"));
    }

    void decipheringWithAWrongPasswordReportsNothing()
    {
        Form9 *w = passwordList();
        w->Text5->setPlainText("Password: segredo");
        w->Text1->setText("certa");
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        w->Text5->setPlainText(w->Text2->toPlainText());
        w->Text1->setText("errada");
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(w->Text2->toPlainText().size(), QString("Password: segredo").size());
        QVERIFY(w->Text2->toPlainText() != "Password: segredo");
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void loadingWithoutAFileChangesNothing()
    {
        Form9 *w = passwordList();
        w->Text5->setPlainText("o que escrevi");
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(w->Text5->toPlainText(), QString("o que escrevi"));
        QVERIFY(m_services->errors.lines.isEmpty());
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    void loadingReplacesTheWholeInputAreaFromWindows1252()
    {
        writeFile("Caf\xe9 \x80\r\nfim");
        Form9 *w = passwordList();
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(w->Text5->toPlainText(), QString("Café €\nfim"));
    }

    // The form-filling profile and "Preencher".

    void firstUseShowsEmptyBoxesInTheirOrder()
    {
        // Opened through the frame's "configfields" item.
        ConfigForms *w = profileWindow();
        QVERIFY(w->isVisible());
        // Unlike the password list, the profile is a top-level window, not an MDI subwindow.
        QVERIFY(w->isWindow());
        QCOMPARE(w->windowTitle(), QString("Configurar Preenchimento de Formulários"));
        QCOMPARE(w->size(), twips::size(5430, 3675));
        // Top in twips of the current row: for Text4, the fifth row, it is 120 + 4 × 360 = 1560.
        int top = 120;
        for (const Field &field : fields) {
            auto *box = w->findChild<QLineEdit *>(field.box);
            auto *label = w->findChild<QLabel *>(field.label);
            QCOMPARE(label->text(), QString::fromUtf8(field.caption));
            // Labels start at 120 twips and are 855 wide; boxes start at 1200 and are 4095 wide.
            QCOMPARE(label->geometry(), twips::rect(120, top, 855, 255));
            QCOMPARE(box->geometry(), twips::rect(1200, top, 4095, 285));
            QVERIFY(box->text().isEmpty());
            top += 360;
        }
        QCOMPARE(w->Text4->echoMode(), QLineEdit::Password);
        QCOMPARE(w->Command3->text(), QString("Ok"));
        QCOMPARE(w->Command2->text(), QString("Cancelar"));
    }

    void okStoresEveryBoxUnderItsKeyAndTheNextShowingBringsThemBack()
    {
        // QPointer because Ok deletes the window.
        QPointer<ConfigForms> w = profileWindow();
        for (const Field &field : fields)
            QTest::keyClicks(w->findChild<QLineEdit *>(field.box), QString("valor de %1").arg(field.box));
        // Command3 is Ok: it stores the profile and closes the window.
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        QList<SettingsStore::Entry> expected;
        for (const Field &field : fields)
            expected.append({QString::fromUtf8(field.key), QString("valor de %1").arg(field.box)});
        QCOMPARE(m_services->settings->list(app, section), expected);

        // A new showing reads the stored values back into the boxes.
        w = profileWindow();
        for (const Field &field : fields)
            QCOMPARE(w->findChild<QLineEdit *>(field.box)->text(), QString("valor de %1").arg(field.box));
        QCOMPARE(w->Text4->echoMode(), QLineEdit::Password);
        // The password box shows stars, not the stored value.
        QVERIFY(!w->Text4->displayText().contains("valor"));
    }

    void okWithEmptyBoxesClearsTheProfile()
    {
        // Old values that Ok must replace.
        for (const Field &field : fields)
            m_services->settings->write(app, section, field.key, "antigo");
        QPointer<ConfigForms> w = profileWindow();
        for (const Field &field : fields)
            w->findChild<QLineEdit *>(field.box)->clear();
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        // An empty string is expected for every key, not the "ausente" default passed in.
        for (const Field &field : fields)
            QCOMPARE(m_services->settings->read(app, section, field.key, "ausente"), QString());
    }

    void cancelStoresNothing()
    {
        m_services->settings->write(app, section, "Email", "ana@correio.pt");
        QPointer<ConfigForms> w = profileWindow();
        // A showing loads the stored e-mail into its box.
        QCOMPARE(w->Text2->text(), QString("ana@correio.pt"));
        w->Text2->setText("outro@correio.pt");
        w->Text1->setText("Ana");
        // Command2 is Cancelar; the edits to Text2 and Text1 must not reach the store.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        // The store still holds only the e-mail written before the window opened.
        QCOMPARE(m_services->settings->list(app, section), QList<SettingsStore::Entry>({{"Email", "ana@correio.pt"}}));
    }

    // The 44 keywords go to the page in one call, in their order, each with
    // its row's value; an empty value is written too.
    void fillHandsThePageTheWholeTableAtOnce()
    {
        const QStringList values
            = {"Ana", "Silva", "ana@correio.pt", "ana77", "s\"e'g</script>\\", "", "Porto", "Portugal"};
        // Written under the field keys, from Name to País.
        for (int i = 0; i < 8; ++i)
            m_services->settings->write(app, section, fields[i].key, values[i]);
        // The fake page of the browser window, whose values and tables the fill reads and writes.
        FakeWebDocument &page = document();
        // "email" and "site" are filling keywords and must change; "email_address" is not one and
        // must keep "escrito".
        page.values = {{"email", "escrito"}, {"site", "escrito"}, {"email_address", "escrito"}};
        // The "fieldprench" item runs the fill on the browser's page.
        m_frame->item("fieldprench")->trigger();

        // Each value with its keywords, in the order expected; the first name is used twice, also
        // for "nome".
        const QList<std::pair<const char *, QStringList>> rows = {
            {"Ana", {"name", "first", "firstname", "first-name", "first name"}},
            {"Silva", {"2name", "secondname", "second-name", "second", "last", "lastname", "last-name", "last name"}},
            {"Ana", {"nome"}},
            {"ana77", {"user", "username", "member"}},
            {"ana@correio.pt", {"mail", "email", "e-mail"}},
            {"s\"e'g</script>\\",
             {"pass", "password", "palavra passe", "palavrapasse", "palavra-passe", "palavrachave", "palavra chave",
              "userpass", "palavra-chave", "chave", "palavrasecreta", "palavra secreta", "palavra-secreta"}},
            {"", {"homepage", "home page", "webpage", "page", "site"}},
            {"Porto", {"city", "cidade"}},
            {"Portugal", {"country", "país", "pais", "origem"}},
        };
        QList<std::pair<QString, QString>> expected;
        // Flattened into keyword and value pairs: the first five are the first-name keywords, each
        // with "Ana".
        for (const auto &[value, keywords] : rows) {
            for (const QString &keyword : keywords)
                expected.append({keyword, QString::fromUtf8(value)});
        }
        // 5 + 8 + 1 + 3 + 3 + 13 + 5 + 2 + 4 = 44 pairs.
        QCOMPARE(expected.size(), 44);
        // One table means the whole list went to the page in a single call.
        QCOMPARE(page.tables.size(), 1);
        QCOMPARE(page.tables[0], expected);
        QCOMPARE(page.values.value("email"), QString("ana@correio.pt"));
        // The empty webpage value is written too, so "site" becomes empty.
        QCOMPARE(page.values.value("site"), QString());
        QCOMPARE(page.values.value("email_address"), QString("escrito"));
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void fillWithoutADocumentReportsNothing()
    {
        FakeWebDocument &page = document();
        // The page reports no document.
        page.available = false;
        m_frame->item("fieldprench")->trigger();
        // The table is still handed over once, and nothing is logged as an error.
        QCOMPARE(page.tables.size(), 1);
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // The cookie deleter.

    void loadBuildsThePathFromItsThreeParts()
    {
        // Opened through the frame's "cookies" item.
        Frmcookies *w = deleter();
        QVERIFY(w->isVisible());
        QCOMPARE(qobject_cast<QMdiSubWindow *>(w->parentWidget())->mdiArea(), m_frame->clientArea());
        QCOMPARE(w->windowTitle(), QString("Ombrano Cookie Deleter"));
        QCOMPARE(w->size(), twips::size(5205, 1095));
        // The path is built from three boxes: the fake cookie root, the login name and a fixed
        // suffix; Text1 is their concatenation.
        QCOMPARE(w->Text2->text(), m_services->cookies.root);
        QCOMPARE(w->Text3->text(), loginName());
        QCOMPARE(w->Text4->text(), QString("/.local/share/Ombrano/Cookies/"));
        QCOMPARE(w->Text1->text(), cookieFolder());
        // The whole path is the box the user sees and edits.
        QCOMPARE(w->childAt(w->Text1->geometry().center()), w->Text1);
        QVERIFY(!w->Text1->isReadOnly());
        // The status box is read-only and starts empty.
        QVERIFY(w->status->isReadOnly());
        QVERIFY(w->status->text().isEmpty());
        QCOMPARE(w->Image1->toolTip(), QString("Apagar cookies"));
        QCOMPARE(w->Image2->toolTip(), QString("Ok"));
        // The deleter's name patterns: 55 of them, with "*.*" at index 5.
        QCOMPARE(Frmcookies::patterns().size(), 55);
        QCOMPARE(Frmcookies::patterns().indexOf("*.*"), 5);
    }

    // Every file directly in the folder goes, whatever its name, also a
    // read-only one; subfolders stay, and a link goes without what it
    // points to.
    void deletingTakesTheFilesOfTheFolderOnly()
    {
        // A folder outside the cookie folder, so the link targets can be checked afterwards.
        QTemporaryDir outside;
        makeFile(outside.filePath("fora.txt"));
        const QString folder = cookieFolder();
        // Names with brackets, no extension, a leading dot and capitals; each must be deleted.
        for (const char *name : {"index.dat", "ana@site[1].txt", "Cookies", "Cookies-journal", ".oculto", "X.TXT"})
            makeFile(folder + name);
        // Only owner read is left on this file, and it must still go.
        QFile::setPermissions(folder + "index.dat", QFileDevice::ReadOwner);
        makeFile(folder + "Cache/data_0");
        makeFile(folder + "Local Storage/leveldb/000003.log");
        // Links to a file and to a folder; both links must go, but not what they point to.
        QVERIFY(QFile::link(outside.filePath("fora.txt"), folder + "ligacao.txt"));
        QVERIFY(QFile::link(outside.path(), folder + "pasta-ligada"));

        Frmcookies *w = deleter();
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        // The folder built at Load is emptied without a question.
        QVERIFY(m_services->messages.shown.isEmpty());
        QCOMPARE(w->status->text(), deleted);
        // Hidden and System are listed too, so dot-files and links would show if any were left;
        // only the two subfolders may remain.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList({"Cache", "Local Storage"}));
        QVERIFY(QFile::exists(folder + "Cache/data_0"));
        QVERIFY(QFile::exists(folder + "Local Storage/leveldb/000003.log"));
        QVERIFY(QFile::exists(outside.filePath("fora.txt")));
        // Each click also clears the engine's cookies once.
        QCOMPARE(m_services->cookies.cleared, 1);

        // Again: nothing more to delete, the same status.
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QCOMPARE(w->status->text(), deleted);
        QVERIFY(QFile::exists(folder + "Cache/data_0"));
        QCOMPARE(m_services->cookies.cleared, 2);
    }

    // The files the running engine holds stay with it, and are no failure:
    // its cookies are cleared through the engine.
    void theEnginesOwnFilesStay()
    {
        const QString folder = cookieFolder();
        // Names the fake engine holds open.
        m_services->cookies.engineFiles = {"Cookies", "Cookies-journal"};
        // "Cookies.txt" is close to an engine name but not equal to one, so it is deleted.
        for (const char *name : {"Cookies", "Cookies-journal", "Cookies.txt", "lixo.dat"})
            makeFile(folder + name);
        Frmcookies *w = deleter();
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QCOMPARE(w->status->text(), deleted);
        // Only the two engine files remain.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"Cookies", "Cookies-journal"}));
        QCOMPARE(m_services->cookies.cleared, 1);
    }

    // The path and each pattern make one name pattern, so the path is used
    // as typed, spaces and all.
    void thePathIsUsedAsTyped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("kept");
        // Wording of the file count in the question, singular or plural.
        QTest::addColumn<QString>("files");
        // Both files go and the subfolder "outra" stays: "2 ficheiros".
        QTest::newRow("spaces") << "a pasta com espaços/" << QStringList({"outra"}) << "2 ficheiros";
        // Without a final slash, the last part "pre" becomes a name prefix: only "prefixo.txt"
        // matches, "1 ficheiro".
        QTest::newRow("no final slash: a name prefix")
            << "a pasta com espaços/pre" << QStringList({"outra", "sem.txt"}) << "1 ficheiro";
    }
    void thePathIsUsedAsTyped()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, kept);
        QFETCH(QString, files);
        QTemporaryDir temp;
        const QString folder = temp.filePath("a pasta com espaços/");
        makeFile(folder + "prefixo.txt");
        makeFile(folder + "sem.txt");
        makeFile(folder + "outra/f.dat");
        Frmcookies *w = deleter();
        w->Text1->setText(temp.filePath(path));
        // This path is not the cookie folder, so a question is asked; the fake answers yes.
        m_services->messages.answer = QMessageBox::Yes;
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown[0].text,
                 "Apagar " + files + " da pasta \"" + QDir::cleanPath(folder)
                     + "\" e os cookies do navegador?\r\nEsta pasta não é a pasta de cookies do Ombrano.");
        QCOMPARE(w->status->text(), deleted);
        // entryList sorts by name, so the kept entries come in that order.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), kept);
    }

    // A folder other than the one built at Load is emptied, and the
    // browser's cookies cleared, only when the user says yes; the folder
    // built at Load is emptied without a question, also when typed again.
    void anotherFolderIsEmptiedOnlyAfterAYes_data()
    {
        QTest::addColumn<QString>("path");
        // The answer the fake message box gives, stored as an int to fit the data column.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<QString>("status");
        // "outra/" holds two files, so the question counts "2 ficheiros".
        QTest::newRow("another folder, yes") << "outra/" << int(QMessageBox::Yes) << true << true << deleted;
        QTest::newRow("another folder, no") << "outra/" << int(QMessageBox::No) << true << false << QString();
        // It holds only the cookie folder: nothing to ask about.
        QTest::newRow("its parent, yes") << "../" << int(QMessageBox::Yes) << false << false << nothingToDelete;
        // "cookies" stands for the path built at Load, typed unchanged; a No answer is set but
        // never asked for.
        QTest::newRow("the cookie folder typed again") << "cookies" << int(QMessageBox::No) << false << true << deleted;
        // The built path ends in "Cookies/", so adding "../Cookies/" names the same folder through
        // "..", and it must still be treated as the cookie folder.
        QTest::newRow("the cookie folder by another way")
            << "cookies-via-dots" << int(QMessageBox::No) << false << true << deleted;
    }
    void anotherFolderIsEmptiedOnlyAfterAYes()
    {
        QFETCH(QString, path);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, emptied);
        QFETCH(QString, status);
        QTemporaryDir temp;
        // A folder with two files besides the cookie folder.
        const QString other = temp.filePath("outra/");
        makeFile(other + "notas.txt");
        makeFile(other + "foto.jpg");
        // One file in the cookie folder shows whether that folder was emptied.
        makeFile(cookieFolder() + "Cookies");
        Frmcookies *w = deleter();
        // The path built at Load, before the test changes the box.
        const QString built = w->Text1->text();
        QString typed;
        // Turns the row's path token into the path actually typed.
        if (path == "cookies")
            typed = built;
        else if (path == "cookies-via-dots")
            typed = built + "../Cookies/";
        else if (path == "../")
            typed = built + "../";
        else
            typed = temp.filePath(path);
        w->Text1->setText(typed);
        m_services->messages.answer = QMessageBox::StandardButton(answer);
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        // Exactly one question when asked, otherwise none.
        QCOMPARE(m_services->messages.shown.size(), asked ? 1 : 0);
        if (asked) {
            const FakeMessageBox::Shown &question = m_services->messages.shown[0];
            QCOMPARE(question.title, QString("Ombrano"));
            QCOMPARE(question.icon, QMessageBox::Question);
            // QVERIFY2 prints the whole question if it does not name the cleaned typed path.
            QVERIFY2(question.text.contains("\"" + QDir::cleanPath(typed) + "\""), qPrintable(question.text));
            // Only the "outra/" rows are asked, and that folder holds two files.
            QVERIFY2(question.text.contains("2 ficheiros"), qPrintable(question.text));
        }
        // For "outra/" one of its files is checked; for every other row the cookie folder's file
        // is.
        const bool gone
            = !QFile::exists(path == "outra/" ? QString(other + "notas.txt") : QString(cookieFolder() + "Cookies"));
        QCOMPARE(gone, emptied);
        // The engine's cookies are cleared only when the folder is emptied: a No clears nothing.
        QCOMPARE(m_services->cookies.cleared, emptied ? 1 : 0);
        QCOMPARE(w->status->text(), status);
    }

    // A folder other than the cookie folder that holds nothing the deletion
    // would take is only reported: no question, nothing cleared.
    void aFolderWithNothingToDeleteIsOnlyReported_data()
    {
        // Whether the folder is created, the files put in it, text typed after its path, and the
        // status expected.
        QTest::addColumn<bool>("made");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("status");
        // The folder is never created, so the status is notFound rather than nothingToDelete.
        QTest::newRow("not there") << false << QStringList() << "" << notFound;
        QTest::newRow("empty") << true << QStringList() << "" << nothingToDelete;
        QTest::newRow("subfolders only") << true << QStringList({"Cache/data_0", "sub/x.txt"}) << "" << nothingToDelete;
        // The engine's files stay anyway, so there is nothing to delete.
        QTest::newRow("the engine's files only")
            << true << QStringList({"Cookies", "Cookies-journal"}) << "" << nothingToDelete;
        // No file name begins with "nenhum", so "cookie.txt" matches nothing.
        QTest::newRow("a name prefix no file has")
            << true << QStringList({"cookie.txt"}) << "nenhum" << nothingToDelete;
    }
    void aFolderWithNothingToDeleteIsOnlyReported()
    {
        QFETCH(bool, made);
        QFETCH(QStringList, files);
        QFETCH(QString, prefix);
        QFETCH(QString, status);
        QTemporaryDir temp;
        const QString folder = temp.filePath("outra/");
        if (made)
            QVERIFY(QDir().mkpath(folder));
        for (const QString &file : files)
            makeFile(folder + file);
        // Set for every row; it matters only for the engine-files row.
        m_services->cookies.engineFiles = {"Cookies", "Cookies-journal"};
        Frmcookies *w = deleter();
        w->Text1->setText(folder + prefix);
        // A yes is ready, so a question, had one been asked, would have deleted the files.
        m_services->messages.answer = QMessageBox::Yes;
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QVERIFY(m_services->messages.shown.isEmpty());
        QCOMPARE(w->status->text(), status);
        // Unlike the missing folder built at Load, these folders never clear the engine.
        QCOMPARE(m_services->cookies.cleared, 0);
        for (const QString &file : files)
            QVERIFY(QFile::exists(folder + file));
    }

    // The question returns at once. The window can close while it is open
    // (its own Ok, or the frame), and the answer that comes after must find
    // nothing to act on: no file deleted, nothing cleared, no crash.
    void aQuestionAnsweredAfterTheWindowClosedDoesNothing_data()
    {
        QTest::addColumn<QString>("closer");
        QTest::addColumn<int>("answer");
        // Closed with its own Ok, then the held answer is delivered.
        QTest::newRow("Ok, then yes") << "Ok" << int(QMessageBox::Yes);
        QTest::newRow("Ok, then no") << "Ok" << int(QMessageBox::No);
        // The frame closes instead, taking its subwindows with it.
        QTest::newRow("the frame closes, then yes") << "frame" << int(QMessageBox::Yes);
    }
    void aQuestionAnsweredAfterTheWindowClosedDoesNothing()
    {
        QFETCH(QString, closer);
        QFETCH(int, answer);
        QTemporaryDir temp;
        const QString folder = temp.filePath("outra/");
        makeFile(folder + "notas.txt");
        // Questions stay pending until answerHeld; held() counts them.
        m_services->messages.holdAnswers = true;
        QPointer<Frmcookies> w = deleter();
        w->Text1->setText(folder);
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        // The question waits unanswered while the window is closed.
        QCOMPARE(m_services->messages.held(), 1);
        // One file in the folder gives the singular "1 ficheiro".
        QVERIFY(m_services->messages.shown[0].text.contains("1 ficheiro"));
        if (closer == "Ok")
            QTest::mouseClick(w->Image2, Qt::LeftButton);
        else
            m_frame->close();
        // A frame asks its pages before it closes: the close comes a moment later.
        QTRY_VERIFY(w.isNull());
        // The answer arrives only after the window is destroyed.
        m_services->messages.answerHeld(QMessageBox::StandardButton(answer));
        QVERIFY(QFile::exists(folder + "notas.txt"));
        // Nothing was cleared, whatever the answer.
        QCOMPARE(m_services->cookies.cleared, 0);
    }

    // Paths that name nothing, then Ok, then the deleter again on the
    // cookie folder: nothing is asked, so nothing is left waiting for the
    // closed window, and the cookie folder is emptied.
    void pathsThatNameNothingThenOkThenTheCookieFolder()
    {
        const QString folder = cookieFolder();
        // Two files that must be gone at the end.
        makeFile(folder + "index.dat");
        makeFile(folder + "ana@site[1].txt");
        QTemporaryDir temp;
        // Any question would stay pending, so held() being 0 shows none was asked.
        m_services->messages.holdAnswers = true;
        QPointer<Frmcookies> w = deleter();
        const QString built = w->Text1->text();
        // An empty path, a relative one and an absolute one that does not exist: all give
        // notFound.
        for (const QString &path : {QString(), QString("pasta/"), temp.filePath("nao-existe/")}) {
            w->Text1->setText(path);
            QTest::mouseClick(w->Image1, Qt::LeftButton);
            QCOMPARE(w->status->text(), notFound);
        }
        QVERIFY(m_services->messages.shown.isEmpty());
        QCOMPARE(m_services->messages.held(), 0);
        QTest::mouseClick(w->Image2, Qt::LeftButton);
        // Delivers the deferred deletion directly instead of waiting with QTRY_VERIFY.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());

        // A new showing builds the path again: the box holds the built path, not the last one
        // typed.
        w = deleter();
        QVERIFY(w);
        QCOMPARE(w->Text1->text(), built);
        // The cookie folder is emptied with no question.
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QVERIFY(m_services->messages.shown.isEmpty());
        QCOMPARE(w->status->text(), deleted);
        // No files are left in the cookie folder.
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        QCOMPARE(m_services->cookies.cleared, 1);
    }

    void aMissingFolderDeletesNothingAndSaysSo()
    {
        Frmcookies *w = deleter();
        // The fresh fixture does not create the cookie folder.
        QVERIFY(!QFileInfo::exists(w->Text1->text()));
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QCOMPARE(w->status->text(), notFound);
        // The running browser's cookies are in memory all the same.
        QCOMPARE(m_services->cookies.cleared, 1);
    }

    // An empty or relative path would name files in the working folder.
    void aPathThatIsNotAbsoluteDeletesNothing_data()
    {
        // Each row is resolved against the working folder set below.
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "";
        QTest::newRow("relative folder") << "pasta/";
        QTest::newRow("name only") << "ficheiro";
    }
    void aPathThatIsNotAbsoluteDeletesNothing()
    {
        QFETCH(QString, path);
        QTemporaryDir working;
        // Files a relative path would name if it were resolved against the working folder.
        makeFile(working.filePath("ficheiro.dat"));
        makeFile(working.filePath("pasta/cookie.txt"));
        const QString before = QDir::currentPath();
        // Makes the temporary folder the working folder for the click.
        QDir::setCurrent(working.path());
        Frmcookies *w = deleter();
        w->Text1->setText(path);
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        // Restored before the asserts, since a failing QCOMPARE returns at once.
        QDir::setCurrent(before);
        QCOMPARE(w->status->text(), notFound);
        QVERIFY(QFile::exists(working.filePath("ficheiro.dat")));
        QVERIFY(QFile::exists(working.filePath("pasta/cookie.txt")));
        // Nothing is cleared for a path that is not absolute.
        QCOMPARE(m_services->cookies.cleared, 0);
    }

    // The process file system refuses every deletion, also the super-user's:
    // a folder whose files all stay.
    void filesThatCannotBeDeletedAreSaidSo()
    {
        Frmcookies *w = deleter();
        // An absolute folder other than the cookie folder, so a question is asked and the fake
        // answers yes.
        w->Text1->setText("/proc/self/");
        m_services->messages.answer = QMessageBox::Yes;
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        // Deletions were attempted and some failed, so the status is someLeft.
        QCOMPARE(w->status->text(), someLeft);
        // The file is still there after the attempt.
        QVERIFY(QFile::exists("/proc/self/status"));
    }

    void okClosesTheWindow()
    {
        QPointer<Frmcookies> w = deleter();
        // Image2 is the Ok button; closing deletes the window later.
        QTest::mouseClick(w->Image2, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
    }

private:
    // Triggers a frame item, then finds the window the registry knows under the given name, cast
    // to the expected type or null.
    template<class Window> Window *shownBy(const char *item, const char *window)
    {
        m_frame->item(item)->trigger();
        return qobject_cast<Window *>(m_services->windows->find(knownWindow(window)));
    }
    // Each helper pairs a frame item with the window it opens.
    Form9 *passwordList() { return shownBy<Form9>("encrypt", "Form9"); }
    ConfigForms *profileWindow() { return shownBy<ConfigForms>("configfields", "ConfigForms"); }
    Frmcookies *deleter() { return shownBy<Frmcookies>("cookies", "Frmcookies"); }
    // The fake page of the browser window; the tests set its fields before a fill and read them
    // after.
    FakeWebDocument &document()
    {
        auto *browser = qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
        // The browser widget is cast to the fake, whose document records what the fill sent.
        return qobject_cast<FakeWebBrowser *>(browser->brwWebBrowser)->document;
    }
    // pass.spg in the temporary program folder.
    QString passFile() const { return m_services->programFolder() + "/pass.spg"; }
    QByteArray fileBytes() const
    {
        QFile file(passFile());
        // "(no file)" differs from any expected bytes, so a missing file fails the comparison
        // visibly.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    void writeFile(const QByteArray &bytes) const
    {
        QFile file(passFile());
        // On failure QVERIFY returns from this helper only.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The same root, login and suffix the deleter builds at Load; the final slash lets file names
    // be appended directly.
    QString cookieFolder() const { return m_services->cookies.root + loginName() + "/.local/share/Ombrano/Cookies/"; }
};

// Creates the application object and runs each private slot as a test.
QTEST_MAIN(TestPersonal)
#include "tst_personal.moc"
