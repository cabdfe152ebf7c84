// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "literalcipher.h"
#include "menigmapro.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

using namespace mEnigmaPRO;

namespace {

// The printable ASCII characters from the space to the tilde, less the ten
// the cipher leaves alone.
QString eightyFive()
{
    QString all;
    for (char16_t c = u' '; c <= u'~'; ++c) {
        if (!QStringLiteral("+:;<>[]{|}").contains(QChar(c)))
            all += QChar(c);
    }
    return all;
}

// A text of any UTF-16 code units, weighted towards the alphabet, line
// breaks, accented letters and lone or paired surrogates.
QString randomText(QRandomGenerator &random, int maxLength)
{
    static const QString alphabet = eightyFive();
    static const QString others = QStringLiteral("\r\n\t+:;<>[]{|}éçãÕ€\u00a0\u2028\u2029");
    const int length = random.bounded(maxLength + 1);
    QString text;
    for (int i = 0; i < length; ++i) {
        switch (random.bounded(6)) {
        case 0:
        case 1:
        case 2:
            text += alphabet.at(random.bounded(int(alphabet.size())));
            break;
        case 3:
            text += others.at(random.bounded(int(others.size())));
            break;
        case 4:
            text += QChar(char16_t(0xD800 + random.bounded(0x800)));
            break;
        default:
            text += QChar(char16_t(random.bounded(0x10000)));
        }
    }
    return text;
}

} // namespace

class TestCipher : public QObject
{
    Q_OBJECT
private slots:
    void alphabetsHoldTheEightyFiveCharactersOnceEach_data()
    {
        QTest::addColumn<QString>("alphabet");
        QTest::newRow("plain") << plainAlphabet().toString();
        QTest::newRow("cipher") << cipherAlphabet().toString();
    }
    void alphabetsHoldTheEightyFiveCharactersOnceEach()
    {
        QFETCH(QString, alphabet);
        QCOMPARE(alphabet.size(), 85);
        QString sorted = alphabet;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, eightyFive());
        QVERIFY(plainAlphabet() != cipherAlphabet());
    }

    void rotations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("one") << "a"
                             << "a"
                             << "a";
        QTest::newRow("three") << "abc"
                               << "bca"
                               << "cab";
    }
    void rotations()
    {
        QFETCH(QString, text);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QCOMPARE(RotateLeft(text), left);
        QCOMPARE(RotateRight(text), right);
    }

    void rotateByPasswordTurnsAsOftenAsTheProductsSay_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<QString>("password");
        const QString p = plainAlphabet().toString(), c = cipherAlphabet().toString();
        QTest::newRow("no password") << p << c << "";
        QTest::newRow("words") << p << c << "palavra-passe secreta";
        QTest::newRow("outside Windows-1252") << p << c << "Ωmega\U0001F600";
        QTest::newRow("short strings") << "abcdefg"
                                       << "xyz"
                                       << "k3y";
    }
    void rotateByPasswordTurnsAsOftenAsTheProductsSay()
    {
        QFETCH(QString, plain);
        QFETCH(QString, cipher);
        QFETCH(QString, password);
        QString expectedPlain = plain, expectedCipher = cipher;
        literalcipher::turnByPassword(expectedPlain, expectedCipher, password);
        RotateByPassword(plain, cipher, password);
        QCOMPARE(plain, expectedPlain);
        QCOMPARE(cipher, expectedCipher);
    }

    // Random texts and passwords of any UTF-16: both directions undo each
    // other, keep the length, pass the characters outside the alphabet
    // through, and give what the literal rotations give.
    void propertiesHoldForRandomTextsAndPasswords()
    {
        QRandomGenerator random(20041128);
        const QString alphabet = eightyFive();
        for (int round = 0; round < 400; ++round) {
            const QString text = randomText(random, 200);
            const QString password = randomText(random, 12);
            const QString enciphered = Encrypt(text, password);
            const QString deciphered = Decrypt(text, password);
            QCOMPARE(enciphered.size(), text.size());
            QCOMPARE(deciphered.size(), text.size());
            QCOMPARE(Decrypt(enciphered, password), text);
            QCOMPARE(Encrypt(deciphered, password), text);
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (!alphabet.contains(text.at(i)))
                    QCOMPARE(enciphered.at(i), text.at(i));
                else
                    QVERIFY(alphabet.contains(enciphered.at(i)));
            }
            if (round % 4 == 0) {
                QCOMPARE(enciphered, literalcipher::encrypt(text, password));
                QCOMPARE(deciphered, literalcipher::decrypt(text, password));
            }
        }
    }

    // Both alphabets move two places apart per character, and 85 is odd:
    // a repeated character comes out differently at each of 85 places in a
    // row, and then again the same.
    void aRepeatedCharacterHasAPeriodOfEightyFive_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<QString>("password");
        QTest::newRow("letter, no password") << QChar('e') << "";
        QTest::newRow("space, password") << QChar(' ') << "chave";
    }
    void aRepeatedCharacterHasAPeriodOfEightyFive()
    {
        QFETCH(QChar, character);
        QFETCH(QString, password);
        for (const bool decrypt : {false, true}) {
            const QString text(3 * 85, character);
            const QString out = decrypt ? Decrypt(text, password) : Encrypt(text, password);
            QSet<QChar> seen(out.cbegin(), out.cbegin() + 85);
            QCOMPARE(seen.size(), 85);
            QCOMPARE(out.mid(85, 85), out.left(85));
            QCOMPARE(out.mid(170), out.left(85));
        }
    }

    // Only the sum of (code x position) modulo 85 counts; a character
    // outside Windows-1252 counts as "?".
    void passwordsWithEqualSumsGiveEqualResults_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("sum of 85 and none") << "U"
                                            << "";
        QTest::newRow("97 and 12") << "a"
                                   << "\x0c";
        QTest::newRow("two products and one") << "AB"
                                              << "p";
        QTest::newRow("outside the code page") << "Ω"
                                               << "?";
        QTest::newRow("surrogate pair") << "\U0001F600"
                                        << "??";
        QTest::newRow("in the high block") << "€"
                                           << "+";
    }
    void passwordsWithEqualSumsGiveEqualResults()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString text = QStringLiteral("Site: correio.pt\r\nUsername: ana\r\nPassword: segredo!\r\n");
        QCOMPARE(Encrypt(text, first), Encrypt(text, second));
        QCOMPARE(Decrypt(text, first), Decrypt(text, second));
    }

    void aWrongPasswordGivesAnotherTextOfTheSameLength()
    {
        const QString text = QStringLiteral("Site: correio.pt\nPassword: segredo!");
        const QString enciphered = Encrypt(text, QStringLiteral("certa"));
        const QString wrong = Decrypt(enciphered, QStringLiteral("errada"));
        QCOMPARE(wrong.size(), text.size());
        QVERIFY(wrong != text);
        QCOMPARE(wrong.indexOf('\n'), text.indexOf('\n'));
    }

    void anEmptyTextStaysEmpty()
    {
        QCOMPARE(Encrypt(QString(), QStringLiteral("x")), QString());
        QCOMPARE(Decrypt(QString(), QString()), QString());
    }
};

QTEST_APPLESS_MAIN(TestCipher)
#include "tst_cipher.moc"
