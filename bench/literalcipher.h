// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The password list's cipher done the slow, literal way: both alphabets are
// really turned, one string rotation at a time, for the start position and
// after every character. The measurements compare the program's arithmetic
// form with it, and the cipher's test checks that both agree.
#include "menigmapro.h"
#include "textcodec.h"

namespace literalcipher {

inline void turn(QString &plain, QString &cipher)
{
    plain = mEnigmaPRO::RotateLeft(plain);
    cipher = mEnigmaPRO::RotateRight(cipher);
}

inline void turnByPassword(QString &plain, QString &cipher, const QString &password)
{
    const QByteArray codes = textcodec::toWindows1252(password);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int product = int(static_cast<unsigned char>(codes[i])) * int(i + 1);
        for (int n = 0; n < product; ++n)
            turn(plain, cipher);
    }
}

inline QString run(const QString &text, const QString &password, bool decrypt)
{
    QString plain = mEnigmaPRO::plainAlphabet().toString();
    QString cipher = mEnigmaPRO::cipherAlphabet().toString();
    turnByPassword(plain, cipher, password);
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const qsizetype at = (decrypt ? cipher : plain).indexOf(ch);
        result += at < 0 ? ch : (decrypt ? plain : cipher).at(at);
        turn(plain, cipher);
    }
    return result;
}

inline QString encrypt(const QString &text, const QString &password)
{
    return run(text, password, false);
}
inline QString decrypt(const QString &text, const QString &password)
{
    return run(text, password, true);
}

} // namespace literalcipher
