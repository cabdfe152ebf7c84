// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Where the open browser windows are kept while the program runs, so that a
// start after a crash can offer them again. What is kept is opaque here.
class SessionStore
{
public:
    virtual ~SessionStore() = default;

    // The last session written whole, or empty when there is none, it cannot
    // be read or it is damaged. Never fails.
    virtual QByteArray read() const = 0;

    // Replaces the kept session with data: a crash at any moment leaves
    // either this one or one before, whole. May return before the data is
    // on the disk; throws Failure when the store could not write, or could
    // not do what was asked before.
    virtual void write(const QByteArray &data) = 0;

    // Forgets the kept session, as write does its work. Throws Failure as
    // write does.
    virtual void clear() = 0;

    // Waits until what was asked before is on the disk (or has failed).
    virtual void flush() const = 0;
};
