// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menigmapro.h"

#include "textcodec.h"

#include <array>

namespace mEnigmaPRO {

namespace {

constexpr int size = 85;

constexpr char16_t plainOrder[]
    = uR"alphabet(/%\4XV,8Isi^DFJlZuMQ*O"~U0KopfyHE5S1hd_c`wN6rRqzWxj.Ta-2#!e@vn&Bgb7$kP=Ym9')t ?3LGAC()alphabet";
constexpr char16_t cipherOrder[]
    = uR"alphabet(Daji3b?F~M'HVw$p,zKds)*%"fQ.m`okU_0YBNZht^97c@/E2rJyW\&6vx5eLTuXRg4 I1PnC-!O#lAGS(q=8)alphabet";
static_assert(sizeof(plainOrder) / sizeof(char16_t) == size + 1);
static_assert(sizeof(cipherOrder) / sizeof(char16_t) == size + 1);

// What each character below 128 becomes at each offset between the two
// orders: the character at its position plus the offset in the other
// order, or itself for one outside the alphabet. Every alphabet character
// lies below 128; the others always pass through.
using Table = std::array<std::array<char16_t, 128>, size>;

constexpr Table substitutions(const char16_t (&from)[size + 1], const char16_t (&to)[size + 1])
{
    Table table {};
    for (int offset = 0; offset < size; ++offset) {
        for (int ch = 0; ch < 128; ++ch)
            table[offset][ch] = char16_t(ch);
        for (int q = 0; q < size; ++q)
            table[offset][from[q]] = to[(q + offset) % size];
    }
    return table;
}

constexpr Table enciphering = substitutions(plainOrder, cipherOrder);
constexpr Table deciphering = substitutions(cipherOrder, plainOrder);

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
QString substitute(const QString &text, const QString &password, const Table &table, int shift)
{
    // The offset moves by two places a character and comes back after 85:
    // the rows for 85 characters in a row, in the order they are used, serve
    // the whole text.
    int offset = (shift * 2 * startTurns(password)) % size;
    if (offset < 0)
        offset += size;
    const int step = shift > 0 ? 2 : size - 2;
    std::array<const std::array<char16_t, 128> *, size> rows;
    for (auto &row : rows) {
        row = &table[offset];
        offset = (offset + step) % size;
    }

    QString result(text.size(), Qt::Uninitialized);
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    const auto run = [&rows](const char16_t *source, char16_t *target, int count) {
        for (int k = 0; k < count; ++k) {
            const char16_t ch = source[k];
            const char16_t substitute = (*rows[k])[ch & 127];
            target[k] = ch < 128 ? substitute : ch;
        }
    };
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i + size <= n; i += size)
        run(in + i, out + i, size);
    run(in + i, out + i, int(n - i));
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
    return substitute(text, password, enciphering, -1);
}

QString Decrypt(const QString &text, const QString &password)
{
    return substitute(text, password, deciphering, +1);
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
