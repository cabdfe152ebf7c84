// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "textcodec.h"
#include "windowcontrols.h"
#include "windowfixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

namespace {

struct OddText {
    const char *name;
    QString text;
};

// Each odd character between two ordinary ones, so that what comes after it
// shows whether anything around it was lost.
QList<OddText> oddTexts()
{
    const auto around = [](QChar odd) -> QString { return QStringLiteral("ab") + odd + QStringLiteral("cd"); };
    return {
        {"SOH", around(QChar(0x01))},
        {"BEL", around(QChar(0x07))},
        {"ESC", around(QChar(0x1b))},
        {"TAB", around(QChar('\t'))},
        {"CR", around(QChar('\r'))},
        {"LF", around(QChar('\n'))},
        {"NUL", around(QChar(0))},
        {"lone surrogate", around(QChar(0xd800))},
        {"right-to-left mark", around(QChar(0x200f))},
    };
}

const QString longText = QStringLiteral("palavra12 ").repeated(10000);

bool isOdd(QChar c)
{
    return c.unicode() < 0x20 || c.isSurrogate() || c == QChar(0x200f) || c == QChar::ReplacementCharacter
        || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

QString withoutOdd(QString text)
{
    text.removeIf(isOdd);
    return text;
}

// What a box may make of a text: the odd characters kept, dropped, turned
// into line breaks or into the replacement character, but every ordinary
// one kept in its place; or, in a single-line box with a longest length,
// the text cut there.
bool holds(const QString &got, const QString &sent, int maxLength)
{
    if (withoutOdd(got) == withoutOdd(sent))
        return true;
    return sent.size() > maxLength && got == sent.left(maxLength);
}

QString textOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<QTextEdit *>(box))
        return rich->toPlainText();
    return qobject_cast<QComboBox *>(box)->currentText();
}

bool isReadOnly(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->isReadOnly();
    if (auto *rich = qobject_cast<QTextEdit *>(box))
        return rich->isReadOnly();
    return false;
}

bool isSingleLine(QWidget *box)
{
    return qobject_cast<QLineEdit *>(box) || qobject_cast<QComboBox *>(box);
}

int maxLength(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->maxLength();
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit()->maxLength();
    return std::numeric_limits<int>::max();
}

// Empties a box as a person would: select everything and delete it.
void empty(QWidget *box)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
}

// Key by key, as typed: Tab and Return as their keys, other characters
// outside printable ASCII as the text of a key the keyboard has no code
// for, as an input method sends them. The Esc key closes a tool window, so
// its character comes the input method's way too.
void type(QWidget *box, const QString &text)
{
    for (const QChar c : text) {
        Qt::Key key = Qt::Key_unknown;
        if (c == u'\t')
            key = Qt::Key_Tab;
        else if (c == u'\r' || c == u'\n')
            key = Qt::Key_Return;
        if (key == Qt::Key_unknown && c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, key, QString(c), Qt::NoModifier);
    }
}

void paste(QWidget *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Every text box and editable combo box a person can reach on the window
// (the program has no spin box).
QList<QWidget *> textBoxes(QWidget *window, const WindowRegistry &windows)
{
    QList<QWidget *> boxes;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || ownerWindow(w, windows) != window)
            continue;
        // A combo box's edit line is typed into through the combo box.
        if (qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        auto *combo = qobject_cast<QComboBox *>(w);
        if ((combo && combo->isEditable()) || qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
            || qobject_cast<QTextEdit *>(w))
            boxes.append(w);
    }
    return boxes;
}

// What a box shows after a store and a load: the same text, a lone
// surrogate kept or replaced by the replacement character.
bool sameAfterStoring(const QString &got, const QString &stored)
{
    if (got == stored)
        return true;
    QString replaced = stored;
    for (QChar &c : replaced) {
        if (c.isSurrogate())
            c = QChar::ReplacementCharacter;
    }
    return got == replaced;
}

// A text kept in a single-byte file: a character the code page lacks comes
// back as something else, but only that one character.
bool sameAroundOdd(const QString &got, const QString &kept)
{
    if (got.size() != kept.size())
        return false;
    for (qsizetype i = 0; i < got.size(); ++i) {
        if (got[i] != kept[i] && !isOdd(kept[i]))
            return false;
    }
    return true;
}

void setText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        plain->setPlainText(text);
}

} // namespace

// Control characters, a lone surrogate, a right-to-left mark and a very long
// text typed and pasted into every text box of every window: the program
// keeps running, the box keeps what it was given, and Enter with such a text
// harms nothing.
class TestBadText : public WindowFixture
{
    Q_OBJECT
private slots:
    void cleanup() { tearDown(); }

    void oddTextInEveryBox_data()
    {
        QTest::addColumn<QString>("window");
        // A frame item run first, for boxes that start hidden.
        QTest::addColumn<QString>("item");
        // The boxes found, so that a window whose boxes went missing fails.
        QTest::addColumn<QStringList>("boxes");
        // Boxes that hold an address take a long one whole; others may cut it.
        QTest::addColumn<QStringList>("whole");

        QTest::newRow("MDIForm1") << "MDIForm1"
                                  << "seenotes" << QStringList {"Text1"} << QStringList {};
        QTest::newRow("frmBrowser") << "frmBrowser"
                                    << "" << QStringList {"Txtgoogle", "cboAddress"}
                                    << QStringList {"Txtgoogle", "cboAddress"};
        QTest::newRow("Form11") << "Form11"
                                << "" << QStringList {"Text1"} << QStringList {"Text1"};
        QTest::newRow("optionhomepage") << "optionhomepage"
                                        << "" << QStringList {"Text1"} << QStringList {"Text1"};
        QTest::newRow("Form6") << "Form6"
                               << "" << QStringList {"Text2", "Text1"} << QStringList {};
        QTest::newRow("soucercode") << "soucercode"
                                    << "" << QStringList {"Text2", "Text1"} << QStringList {};
        QTest::newRow("Form4") << "Form4"
                               << "" << QStringList {"Text1"} << QStringList {};
        QTest::newRow("diaehora") << "diaehora"
                                  << "" << QStringList {"hour", "day"} << QStringList {};
        QTest::newRow("Form3") << "Form3"
                               << "" << QStringList {"Text1"} << QStringList {};
        QTest::newRow("Form9") << "Form9"
                               << "" << QStringList {"Text1", "Text5", "Text2"} << QStringList {};
        QTest::newRow("ConfigForms") << "ConfigForms"
                                     << "" << QStringList {"Text1", "Text8", "Text2", "Text3",
                                                           "Text4", "Text5", "Text6", "Text7"}
                                     << QStringList {};
        QTest::newRow("Frmcookies") << "Frmcookies"
                                    << "" << QStringList {"Text1", "Text2", "Text3", "Text4", "status"}
                                    << QStringList {};
        QTest::newRow("Form7") << "Form7"
                               << "" << QStringList {"Text2", "Text1"} << QStringList {};
        QTest::newRow("Form10") << "Form10"
                                << "" << QStringList {"Text1"} << QStringList {};
    }
    void oddTextInEveryBox()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, whole);
        setUp();
        TestServices &services = *m_services;
        QPointer<MDIForm1> frame = m_frame;
        if (!item.isEmpty())
            services.windows->runCommand(knownItem(item));
        QPointer<QWidget> w = services.windows->show(knownWindow(window));
        QVERIFY(w);

        const QList<QWidget *> found = textBoxes(w, *services.windows);
        QStringList names;
        for (QWidget *box : found)
            names.append(box->objectName());
        names.sort();
        boxes.sort();
        QCOMPARE(names, boxes);

        const auto alive = [&] { return frame && w && services.program.ended == 0; };
        for (QWidget *box : found) {
            const QPointer<QWidget> guard = box;
            const QString name = box->objectName();
            const bool readOnly = isReadOnly(box);
            for (const OddText &odd : oddTexts()) {
                const QString what = name + QStringLiteral(", ") + QLatin1String(odd.name);
                // Typed where the focus is, as a person types; Tab then
                // leaves the box, the test's keys still go to it.
                box->setFocus(Qt::MouseFocusReason);
                empty(box);
                const QString before = textOf(box);
                type(box, odd.text);
                QVERIFY2(alive() && guard, qPrintable(what));
                const QString typed = textOf(box);
                QVERIFY2(readOnly ? typed == before : holds(typed, odd.text, maxLength(box)),
                         qPrintable(what + QStringLiteral(" typed: ") + typed));

                empty(box);
                paste(box, odd.text);
                const QString pasted = textOf(box);
                QVERIFY2(readOnly ? pasted == before : holds(pasted, odd.text, maxLength(box)),
                         qPrintable(what + QStringLiteral(" pasted: ") + pasted));
                if (isSingleLine(box)) {
                    QTest::keyClick(box, Qt::Key_Return);
                    QTest::keyClick(box, Qt::Key_Enter);
                    QCoreApplication::processEvents();
                }
                QVERIFY2(alive() && guard, qPrintable(what));
            }

            empty(box);
            const QString before = textOf(box);
            paste(box, longText);
            const QString pasted = textOf(box);
            const bool kept = whole.contains(name) ? pasted == longText : holds(pasted, longText, maxLength(box));
            QVERIFY2(readOnly ? pasted == before : kept,
                     qPrintable(name + QStringLiteral(" long text: %1 characters").arg(pasted.size())));
            type(box, QStringLiteral("z\r"));
            if (isSingleLine(box))
                QTest::keyClick(box, Qt::Key_Return);
            QCoreApplication::processEvents();
            QVERIFY2(alive() && guard, qPrintable(name));
        }
    }

    // What a window stores comes back with every character around the odd
    // one: the note (window and side bar), the form-filling profile, the
    // home page and the antivirus path.
    void storedTextComesBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("store");
        // A button that loads the stored text back; none: the window is
        // closed and opened again.
        QTest::addColumn<QString>("load");
        // The boxes that show the loaded text, when not the same ones.
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("text");

        struct Store {
            const char *name, *window, *item;
            QStringList boxes;
            const char *store, *load;
            QStringList shown;
        };
        const QStringList profile {"Text1", "Text8", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
        const Store stores[] = {
            {"notes window", "Form4", "", {"Text1"}, "Command1", "Command2", {}},
            {"notes side bar", "MDIForm1", "seenotes", {"Text1"}, "Image3", "Image2", {}},
            {"form profile", "ConfigForms", "", profile, "Command3", "", {}},
            {"home page", "optionhomepage", "", {"Text1"}, "Command2", "", {}},
            {"antivirus path", "Form7", "", {"Text1"}, "Command2", "", {"Text2"}},
        };
        for (const Store &store : stores) {
            for (const OddText &odd : oddTexts()) {
                QTest::addRow("%s, %s", store.name, odd.name)
                    << store.window << store.item << store.boxes << store.store << store.load
                    << (store.shown.isEmpty() ? store.boxes : store.shown) << odd.text;
            }
        }
    }
    void storedTextComesBack()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(QStringList, boxes);
        QFETCH(QString, store);
        QFETCH(QString, load);
        QFETCH(QStringList, shown);
        QFETCH(QString, text);
        setUp();
        TestServices &services = *m_services;
        if (!item.isEmpty())
            services.windows->runCommand(knownItem(item));
        QPointer<QWidget> w = services.windows->show(knownWindow(window));
        QVERIFY(w);

        // Each box its own text, so that texts cannot swap unseen.
        QStringList held;
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QWidget *box = windowControl(w, boxes[i], *services.windows);
            QVERIFY2(box, qPrintable(boxes[i]));
            setText(box, QString::number(i) + text);
            held.append(textOf(box));
        }
        QWidget *storeButton = windowControl(w, store, *services.windows);
        QVERIFY(storeButton);
        QTest::mouseClick(storeButton, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (load.isEmpty()) {
            if (w)
                WindowRegistry::closeWindow(w);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!w);
            w = services.windows->show(knownWindow(window));
        } else {
            for (const QString &name : boxes)
                setText(windowControl(w, name, *services.windows), QString());
            QTest::mouseClick(windowControl(w, load, *services.windows), Qt::LeftButton);
        }
        QVERIFY(services.errors.lines.isEmpty());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QWidget *box = windowControl(w, shown[i], *services.windows);
            QVERIFY2(box, qPrintable(shown[i]));
            QVERIFY2(sameAfterStoring(textOf(box), held[i]),
                     qPrintable(shown[i] + QStringLiteral(": ") + textOf(box).toUtf8().toPercentEncoding()));
        }
    }

    void oddTextInFiles_data()
    {
        QTest::addColumn<QString>("text");
        for (const OddText &odd : oddTexts())
            QTest::newRow(odd.name) << odd.text;
    }

    // The files the program writes keep what was around the odd character:
    // the password list, enciphered with a password that holds the odd
    // character too, saved, loaded in a new window and deciphered; and the
    // page source appended to its file.
    void oddTextInFiles()
    {
        QFETCH(QString, text);
        setUp();
        TestServices &services = *m_services;
        QPointer<QWidget> w = services.windows->show(WindowNames::Form9);
        QVERIFY(w);
        const auto box = [&](const char *name) { return w->findChild<QWidget *>(QLatin1String(name)); };
        setText(box("Text5"), QStringLiteral("Site: ") + text);
        const QString list = textOf(box("Text5"));
        setText(box("Text1"), text);
        QTest::mouseClick(box("Command4"), Qt::LeftButton);
        QTest::mouseClick(box("Command2"), Qt::LeftButton);
        QTest::mouseClick(box("Command1"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);

        // A character the file has no byte for would change the list: it is
        // refused, and nothing is written.
        if (textcodec::fromWindows1252(textcodec::toWindows1252(list)) != list) {
            QCOMPARE(services.messages.shown.size(), 1);
            QVERIFY(services.messages.shown[0].text.startsWith("A lista de passwords não foi guardada"));
            QVERIFY(!QFile::exists(services.programFolder() + "/pass.spg"));
        } else {
            w = services.windows->show(WindowNames::Form9);
            QTest::mouseClick(box("Command5"), Qt::LeftButton);
            setText(box("Text1"), text);
            QTest::mouseClick(box("Command3"), Qt::LeftButton);
            QVERIFY(services.errors.lines.isEmpty());
            // The file adds one line break.
            const QString deciphered = textOf(box("Text2"));
            QVERIFY2(sameAroundOdd(deciphered, list + QLatin1Char('\n')),
                     deciphered.toUtf8().toPercentEncoding().constData());
        }

        // The page source, appended to its file.
        QPointer<QWidget> source = services.windows->show(WindowNames::soucercode);
        QWidget *sourceText = source->findChild<QWidget *>(QStringLiteral("Text1"));
        setText(sourceText, text);
        const QString kept = textOf(sourceText);
        QTest::mouseClick(source->findChild<QWidget *>(QStringLiteral("label1")), Qt::LeftButton);
        QFile file(textOf(source->findChild<QWidget *>(QStringLiteral("Text2"))));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString saved = textcodec::fromWindows1252(file.readAll());
        QVERIFY2(sameAroundOdd(saved, QString(kept).replace(QLatin1Char('\n'), QStringLiteral("\r\n")) + "\r\n"),
                 saved.toUtf8().toPercentEncoding().constData());
        QVERIFY(services.errors.lines.isEmpty());
    }
};

QTEST_MAIN(TestBadText)
#include "tst_badtext.moc"
