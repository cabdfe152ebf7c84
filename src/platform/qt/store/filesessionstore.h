// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sessionstore.h"

#include <QLockFile>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// The session in a file of its own, readable by its owner only (the pages'
// back-and-forward lists carry what the user typed into their fields). Each
// write goes to a new file that then takes the old one's name, so that a
// crash leaves one whole file or the other. A check sum in the file tells a
// damaged one, which is then read as no session.
//
// The file is written on a thread of the store's own, so that the wait for
// the disk is not the windows' wait: write and clear hand their work over
// and return. Only the last thing asked for matters, so a write not yet
// begun gives way to the next write or clear. The store's destruction waits
// for what was asked last.
//
// Only one running copy of the program keeps its session: the first one to
// open the store holds a lock beside the file. A later copy, while the
// first runs, reads no session and writes none, so it neither offers the
// first copy's windows as lost nor overwrites them.
class FileSessionStore : public SessionStore
{
public:
    explicit FileSessionStore(const QString &path);
    ~FileSessionStore() override;

    // This copy of the program holds the session.
    bool isOwn() const { return m_own; }
    QString path() const { return m_path; }

    // Waits for the writes asked for before.
    QByteArray read() const override;
    // Both return at once; each throws Failure, once, when the store's
    // thread failed to do what was asked before it.
    void write(const QByteArray &data) override;
    void clear() override;
    // Waits until the store's thread has done what was asked.
    void flush() const override;

private:
    enum class Work { None, Write, Clear };
    void ask(Work work, const QByteArray &data);
    void run();
    void writeFile(const QByteArray &data) const;
    void removeFile() const;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_own = false;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Work m_work = Work::None;
    QByteArray m_data;
    bool m_busy = false;
    bool m_stop = false;
    std::optional<QString> m_failure;
    std::thread m_thread;
};
