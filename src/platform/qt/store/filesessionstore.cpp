// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "filesessionstore.h"

#include "failure.h"
#include "logging.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <unistd.h>

namespace {

constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr quint32 magic = 0x4f4d5353; // "OMSS"
constexpr quint32 format = 1;

Failure writeFailure(const QString &path, const QString &reason)
{
    return Failure(QStringLiteral("Não foi possível guardar as janelas abertas em %1: %2").arg(path, reason));
}

QByteArray framed(const QByteArray &data)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << magic << format << quint64(data.size()) << quint32(qChecksum(data, Qt::ChecksumItuV41));
    bytes.append(data);
    return bytes;
}

QByteArray unframed(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 readMagic = 0, readFormat = 0, sum = 0;
    quint64 size = 0;
    in >> readMagic >> readFormat >> size >> sum;
    const qsizetype header = 4 + 4 + 8 + 4;
    if (in.status() != QDataStream::Ok || readMagic != magic || readFormat != format
        || size != quint64(bytes.size() - header))
        return {};
    const QByteArray data = bytes.mid(header);
    if (quint32(qChecksum(data, Qt::ChecksumItuV41)) != sum)
        return {};
    return data;
}

} // namespace

FileSessionStore::FileSessionStore(const QString &path) :
    m_path(path), m_lock(std::make_unique<QLockFile>(path + QStringLiteral(".lock")))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A lock left by a copy that was killed is stale and taken over.
    m_own = m_lock->tryLock(0);
    if (!m_own)
        qCInfo(lcOmbrano) << "another copy of the program keeps the session in" << path;
}

FileSessionStore::~FileSessionStore() = default;

QByteArray FileSessionStore::read() const
{
    if (!m_own)
        return {};
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = unframed(file.readAll());
    if (data.isEmpty() && file.size() > 0)
        qCWarning(lcOmbrano) << "the kept session is damaged and is not offered:" << m_path;
    return data;
}

// The new content goes into a file made owner-only from its creation, is
// flushed to the disk, and only then takes the session file's name.
void FileSessionStore::write(const QByteArray &data)
{
    if (!m_own)
        return;
    QFile copy;
    for (int attempt = 0; attempt < 16 && !copy.isOpen(); ++attempt) {
        copy.setFileName(m_path + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 16));
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly) && !copy.exists())
            break;
    }
    if (!copy.isOpen())
        throw writeFailure(m_path, copy.errorString());
    const QByteArray bytes = framed(data);
    if (copy.write(bytes) != bytes.size() || !copy.flush() || ::fsync(copy.handle()) != 0) {
        const QString reason = copy.errorString();
        copy.remove();
        throw writeFailure(m_path, reason);
    }
    copy.close();
    if (::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0) {
        const QString reason = qt_error_string(errno);
        copy.remove();
        throw writeFailure(m_path, reason);
    }
}

void FileSessionStore::clear()
{
    if (!m_own)
        return;
    QFile file(m_path);
    if (file.exists() && !file.remove())
        throw Failure(
            QStringLiteral("Não foi possível esquecer as janelas abertas em %1: %2").arg(m_path, file.errorString()));
}
