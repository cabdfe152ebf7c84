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

// A copy killed between creating its lock file and writing its name into it
// leaves a file QLockFile cannot read, which it takes for a live lock for half
// a minute. Such a file is removed at once unless someone holds the system's
// lock on it, as a live owner does (removeStaleLockFile checks that).
bool tookUnreadableLock(QLockFile &lock)
{
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application) || !lock.removeStaleLockFile())
        return false;
    return lock.tryLock(0);
}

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
    m_own = m_lock->tryLock(0) || tookUnreadableLock(*m_lock);
    if (!m_own) {
        qCInfo(lcOmbrano) << "another copy of the program keeps the session in" << path;
        return;
    }
    m_thread = std::thread([this] { run(); });
}

FileSessionStore::~FileSessionStore()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void FileSessionStore::run()
{
    std::unique_lock<std::mutex> hold(m_mutex);
    for (;;) {
        m_changed.wait(hold, [this] { return m_work != Work::None || m_stop; });
        if (m_work == Work::None)
            return;
        const Work work = std::exchange(m_work, Work::None);
        const QByteArray data = std::exchange(m_data, {});
        m_busy = true;
        hold.unlock();
        const std::optional<QString> failure
            = firstFailure([&] { work == Work::Write ? writeFile(data) : removeFile(); });
        hold.lock();
        m_busy = false;
        if (failure)
            m_failure = failure;
        m_changed.notify_all();
    }
}

void FileSessionStore::ask(Work work, const QByteArray &data)
{
    if (!m_own)
        return;
    std::optional<QString> failure;
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        failure = std::exchange(m_failure, std::nullopt);
        m_work = work;
        m_data = data;
    }
    m_changed.notify_all();
    if (failure)
        throw Failure(*failure);
}

void FileSessionStore::write(const QByteArray &data)
{
    ask(Work::Write, data);
}

void FileSessionStore::clear()
{
    ask(Work::Clear, {});
}

void FileSessionStore::flush() const
{
    std::unique_lock<std::mutex> hold(m_mutex);
    m_changed.wait(hold, [this] { return m_work == Work::None && !m_busy; });
}

QByteArray FileSessionStore::read() const
{
    if (!m_own)
        return {};
    flush();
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
void FileSessionStore::writeFile(const QByteArray &data) const
{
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

void FileSessionStore::removeFile() const
{
    QFile file(m_path);
    if (file.exists() && !file.remove())
        throw Failure(
            QStringLiteral("Não foi possível esquecer as janelas abertas em %1: %2").arg(m_path, file.errorString()));
}
