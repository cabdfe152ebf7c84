// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The password list's cipher: a substitution between two fixed alphabets of
// the same 85 characters, both turning by one place after every character of
// the text (the plain one to the left, the cipher one to the right), from a
// start position that the password selects. Pure functions on UTF-16 code
// units; characters outside the alphabets pass through unchanged, and still
// turn the alphabets.
namespace mEnigmaPRO {

// The two orders of the 85 characters: the printable ASCII characters from
// the space to the tilde, less + : ; < > [ ] { | }.
QStringView plainAlphabet();
QStringView cipherAlphabet();

// The enciphered text, as long as the text. Decrypt(Encrypt(t, k), k) == t
// and Encrypt(Decrypt(t, k), k) == t for every text and password.
QString Encrypt(const QString &text, const QString &password);
QString Decrypt(const QString &text, const QString &password);

// The first character moved to the end, and the last moved to the front;
// the empty string stays empty.
QString RotateLeft(const QString &s);
QString RotateRight(const QString &s);

// Turns both alphabets to the start position of the password: the plain one
// left and the cipher one right, once for every unit of the sum over the
// password's characters of (Windows-1252 code x position from 1), where a
// product of zero or less turns nothing.
void RotateByPassword(QString &plain, QString &cipher, const QString &password);

} // namespace mEnigmaPRO
