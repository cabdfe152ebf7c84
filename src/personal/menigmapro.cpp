// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menigmapro.h"

#include "textcodec.h"

#include <array>

namespace mEnigmaPRO {

namespace {

constexpr int size = 85;

constexpr char16_t plainOrder[] = uR"alphabet(/%\4XV,8Isi^DFJlZuMQ*O"~U0KopfyHE5S1hd_c`wN6rRqzWxj.Ta-2#!e@vn&Bgb7$kP=Ym9')t ?3LGAC()alphabet";
constexpr char16_t cipherOrder[] = uR"alphabet(Daji3b?F~M'HVw$p,zKds)*%"fQ.m`okU_0YBNZht^97c@/E2rJyW\&6vx5eLTuXRg4 I1PnC-!O#lAGS(q=8)alphabet";
static_assert(sizeof(plainOrder) / sizeof(char16_t) == size + 1);
static_assert(sizeof(cipherOrder) / sizeof(char16_t) == size + 1);

// Every alphabet character lies below 128; -1 marks the others.
using Positions = std::array<signed char, 128>;

constexpr Positions positionsIn(const char16_t (&alphabet)[size + 1])
{
    Positions positions{};
    for (auto &p : positions)
        p = -1;
    for (int i = 0; i < size; ++i)
        positions[alphabet[i]] = static_cast<signed char>(i);
    return positions;
}

constexpr Positions plainPositions = positionsIn(plainOrder);
constexpr Positions cipherPositions = positionsIn(cipherOrder);

// An order written twice, so that a position plus an offset, both below 85,
// needs no wrapping.
using Doubled = std::array<char16_t, 2 * size>;

constexpr Doubled doubled(const char16_t (&alphabet)[size + 1])
{
    Doubled twice{};
    for (int i = 0; i < 2 * size; ++i)
        twice[i] = alphabet[i % size];
    return twice;
}

constexpr Doubled plainTwice = doubled(plainOrder);
constexpr Doubled cipherTwice = doubled(cipherOrder);

// The number of turns of the start rotation, modulo the length of what is
// turned: only that decides the start position.
int startTurns(const QString &password, int modulus = size)
{
    const QByteArray codes = textcodec::toWindows1252(password);
    int turns = 0;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        // The old program's products were 32-bit signed integers; one that
        // overflows wraps, and a product of zero or less turns nothing.
        const auto product = static_cast<qint32>(static_cast<quint32>(static_cast<unsigned char>(codes[i]))
                                                 * static_cast<quint32>(i + 1));
        if (product > 0)
            turns = (turns + product % modulus) % modulus;
    }
    return turns;
}

// After n turns, position p of the plain alphabet holds plainOrder[(p + n)
// mod 85] and position p of the cipher alphabet cipherOrder[(p - n) mod 85]:
// a character at position q of one order therefore faces, in the other, the
// character at q - 2n (enciphering) or q + 2n (deciphering). shift is the
// direction, -1 or +1.
QString substitute(const QString &text, const QString &password, const Positions &from, const Doubled &to,
                   int shift)
{
    QString result(text.size(), Qt::Uninitialized);
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    // offset is 2n mod 85, carried in the direction of the shift.
    int offset = (shift * 2 * startTurns(password)) % size;
    if (offset < 0)
        offset += size;
    const int step = shift > 0 ? 2 : size - 2;
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t ch = in[i];
        const int q = ch < 128 ? from[ch] : -1;
        out[i] = q < 0 ? ch : to[q + offset];
        offset += step;
        if (offset >= size)
            offset -= size;
    }
    return result;
}

} // namespace

QStringView plainAlphabet()
{
    return QStringView(plainOrder, size);
}

QStringView cipherAlphabet()
{
    return QStringView(cipherOrder, size);
}

QString Encrypt(const QString &text, const QString &password)
{
    return substitute(text, password, plainPositions, cipherTwice, -1);
}

QString Decrypt(const QString &text, const QString &password)
{
    return substitute(text, password, cipherPositions, plainTwice, +1);
}

QString RotateLeft(const QString &s)
{
    return s.isEmpty() ? s : s.mid(1) + s.front();
}

QString RotateRight(const QString &s)
{
    return s.isEmpty() ? s : s.back() + s.chopped(1);
}

void RotateByPassword(QString &plain, QString &cipher, const QString &password)
{
    if (!plain.isEmpty()) {
        const int n = startTurns(password, int(plain.size()));
        plain = plain.mid(n) + plain.left(n);
    }
    if (!cipher.isEmpty()) {
        const int n = startTurns(password, int(cipher.size()));
        cipher = cipher.right(n) + cipher.chopped(n);
    }
}

} // namespace mEnigmaPRO
