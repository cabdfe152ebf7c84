// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settingsstore.h"

#include <QString>

// The settings store in one SQLite file, readable by its owner only. Keys are
// matched without regard to letter case, as the old registry store did.
class SqliteSettingsStore : public SettingsStore
{
public:
    // Opens (creating if needed) the store at path. A damaged file is kept
    // beside it under a dated name and a fresh store begins; a file that
    // cannot be written is read only. A store that cannot be opened at all
    // stays usable: reads give their defaults, writes fail.
    explicit SqliteSettingsStore(const QString &path);
    ~SqliteSettingsStore() override;

    // The per-user store in the configuration folder.
    static QString defaultPath();

    bool isOpen() const { return m_open; }
    QString openError() const { return m_openError; }
    // What the user should be told about the store's opening (a damaged
    // file set aside, a store that can only be read); empty when all is well.
    QString notice() const { return m_notice; }

    QString read(const QString &application, const QString &section, const QString &key,
                 const QString &fallback = {}) const override;
    void write(const QString &application, const QString &section, const QString &key, const QString &value) override;
    void remove(const QString &application, const QString &section, const QString &key) override;
    QList<Entry> list(const QString &application, const QString &section) const override;

private:
    enum class Opening { Ok, Damaged, Failed };
    Opening open(const QString &path);
    bool openReadOnly(const QString &path);
    void closeConnection();
    void setAside(const QString &path);
    void restrictPermissions(const QString &path) const;

    QString m_connection;
    bool m_open = false;
    bool m_readOnly = false;
    QString m_openError;
    QString m_notice;
};
