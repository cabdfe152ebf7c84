// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The password list's cipher on a 1 MiB list (1,048,576 characters, one byte
// each in pass.spg), enciphered and deciphered with a 20-letter password:
// the program's arithmetic form beside the literal string rotations, in the
// same run. Prints characters per second as MB/s.
#include "literalcipher.h"
#include "menigmapro.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr qsizetype mebibyte = 1024 * 1024;

QString passwordList()
{
    QRandomGenerator random(7);
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.@_-!");
    QString list;
    list.reserve(mebibyte);
    while (list.size() < mebibyte) {
        for (const char *label : {"Site: ", "Username: ", "Password: "}) {
            list += QLatin1String(label);
            for (int i = 0, n = 6 + random.bounded(14); i < n; ++i)
                list += letters.at(random.bounded(int(letters.size())));
            list += QLatin1String("\r\n");
        }
    }
    list.truncate(mebibyte);
    return list;
}

// The best of several runs, in seconds.
double best(int runs, const std::function<void()> &work)
{
    double fastest = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        fastest = std::min(fastest, clock.nsecsElapsed() / 1e9);
    }
    return fastest;
}

double megabytesPerSecond(double seconds)
{
    return double(mebibyte) / seconds / 1e6;
}

} // namespace

int main()
{
    const QString list = passwordList();
    const QString password = QStringLiteral("minhapalavrasecretaa");
    QString enciphered, deciphered, literalEnciphered, literalDeciphered;
    const double encrypt = best(20, [&] { enciphered = mEnigmaPRO::Encrypt(list, password); });
    const double decrypt = best(20, [&] { deciphered = mEnigmaPRO::Decrypt(enciphered, password); });
    const double literalEncrypt = best(2, [&] { literalEnciphered = literalcipher::encrypt(list, password); });
    const double literalDecrypt = best(2, [&] { literalDeciphered = literalcipher::decrypt(enciphered, password); });
    if (deciphered != list || literalEnciphered != enciphered || literalDeciphered != list) {
        std::fprintf(stderr, "the two forms disagree\n");
        return 1;
    }
    std::printf("  encrypt: ombrano %.0f MB/s, literal rotations %.1f MB/s, ratio %.0fx\n", megabytesPerSecond(encrypt),
                megabytesPerSecond(literalEncrypt), literalEncrypt / encrypt);
    std::printf("  decrypt: ombrano %.0f MB/s, literal rotations %.1f MB/s, ratio %.0fx\n", megabytesPerSecond(decrypt),
                megabytesPerSecond(literalDecrypt), literalDecrypt / decrypt);
    return 0;
}
