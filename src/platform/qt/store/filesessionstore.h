// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sessionstore.h"

#include <QLockFile>
#include <QString>

#include <memory>

// The session in a file of its own, readable by its owner only (the pages'
// back-and-forward lists carry what the user typed into their fields). Each
// write goes to a new file that then takes the old one's name, so that a
// crash leaves one whole file or the other. A check sum in the file tells a
// damaged one, which is then read as no session.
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

    QByteArray read() const override;
    void write(const QByteArray &data) override;
    void clear() override;

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_own = false;
};
