// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The password list's cipher: for any UTF-16 text and password, the
// enciphered text is as long as the text and deciphers back to it, both
// ways round; characters outside the alphabet pass through.
#include "menigmapro.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte gives the password's length in code units; the rest,
    // taken as UTF-16 code units (lone surrogates included), is the
    // password and then the text.
    if (size < 1)
        return 0;
    const auto *units = reinterpret_cast<const char16_t *>(data + 1);
    const qsizetype count = qsizetype((size - 1) / 2);
    const qsizetype passwordSize = qMin<qsizetype>(data[0], count);
    const QString password = QString::fromUtf16(units, passwordSize);
    const QString text = QString::fromUtf16(units + passwordSize, count - passwordSize);

    const QString enciphered = mEnigmaPRO::Encrypt(text, password);
    if (enciphered.size() != text.size() || mEnigmaPRO::Decrypt(enciphered, password) != text)
        abort();
    const QString deciphered = mEnigmaPRO::Decrypt(text, password);
    if (deciphered.size() != text.size() || mEnigmaPRO::Encrypt(deciphered, password) != text)
        abort();
    const QStringView alphabet = mEnigmaPRO::plainAlphabet();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool inside = alphabet.contains(text.at(i));
        if (inside != alphabet.contains(enciphered.at(i)) || (!inside && enciphered.at(i) != text.at(i)))
            abort();
    }
    return 0;
}
