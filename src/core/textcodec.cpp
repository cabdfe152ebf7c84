// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcodec.h"

#include "failure.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace textcodec {
namespace {

// Bytes 0x80 to 0x9F; the rest of the code page matches Latin-1. Zero marks
// the five bytes the code page leaves undefined, read back as themselves.
constexpr char16_t highBlock[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

const QHash<char16_t, char> &highBlockBytes()
{
    static const QHash<char16_t, char> bytes = [] {
        QHash<char16_t, char> map;
        for (int i = 0; i < 32; ++i) {
            if (highBlock[i])
                map.insert(highBlock[i], char(0x80 + i));
        }
        return map;
    }();
    return bytes;
}

} // namespace

QByteArray toWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The five undefined bytes were read as the control characters of
        // the same number; they go back as those bytes.
        const bool undefinedByte = u >= 0x80 && u <= 0x9F && !highBlock[u - 0x80];
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || undefinedByte)
            bytes.append(char(u));
        else
            bytes.append(highBlockBytes().value(u, '?'));
    }
    return bytes;
}

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b >= 0x80 && b <= 0x9F && highBlock[b - 0x80])
            text.append(QChar(highBlock[b - 0x80]));
        else
            text.append(QChar(b));
    }
    return text;
}

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

void checkPath(const QString &path)
{
    if (path.trimmed().isEmpty())
        throw Failure(QStringLiteral("Caminho de ficheiro vazio"));
}

Failure openFailure(const QString &path, const QFileDevice &file)
{
    return Failure(QStringLiteral("Não foi possível abrir %1: %2").arg(path, file.errorString()));
}

Failure writeFailure(const QString &path, const QString &reason)
{
    return Failure(QStringLiteral("Não foi possível escrever %1: %2").arg(path, reason));
}

// A save file would make a new file's copy with the default mode and narrow
// it afterwards; this copy is owner-only from its creation.
void replaceFile(const QString &path, const QByteArray &bytes)
{
    checkPath(path);
    const QFileInfo info(path);
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    QFile copy;
    for (int attempt = 0; attempt < 16 && !copy.isOpen(); ++attempt) {
        copy.setFileName(target + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 16));
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly) && !copy.exists())
            break;
    }
    if (!copy.isOpen()) {
        // A file that may be written in a folder that may not is written in
        // place.
        QFile file(target);
        if (!info.exists() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw openFailure(path, copy);
        file.setPermissions(ownerOnly);
        if (file.write(bytes) != bytes.size() || !file.flush())
            throw writeFailure(path, file.errorString());
        return;
    }
    if (copy.write(bytes) != bytes.size() || !copy.flush() || ::fsync(copy.handle()) != 0) {
        const QString reason = copy.errorString();
        copy.remove();
        throw writeFailure(path, reason);
    }
    copy.close();
    if (::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString reason = qt_error_string(errno);
        copy.remove();
        throw writeFailure(path, reason);
    }
}

} // namespace

QString readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Não foi possível abrir %1: %2").arg(path, file.errorString()));
    return fromWindows1252(file.readAll());
}

void appendTextFile(const QString &path, const QString &text)
{
    checkPath(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append, ownerOnly))
        throw openFailure(path, file);
    const qint64 before = file.size();
    const QByteArray bytes = toWindows1252(text);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        // A full disk leaves no half-written tail: the file is as it was.
        file.resize(before);
        throw writeFailure(path, reason);
    }
}

void writeTextFile(const QString &path, const QString &text)
{
    replaceFile(path, toWindows1252(text));
}

} // namespace textcodec
