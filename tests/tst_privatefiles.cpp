// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's own inline wrappers of open() would clash with the ones
// this test stands in with.
#undef _FORTIFY_SOURCE
#include "passwordfile.h"
#include "sqlitesettingsstore.h"
#include "textcodec.h"
#include "whitelist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdarg>
#include <memory>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every file a call of this process created, with the mode it was created
// with: the mode a file has from its first byte, whatever is done to it
// afterwards.
struct Creation {
    QString path;
    mode_t mode;
};
std::mutex creationsLock;
QList<Creation> creations;

template<class Open> int recordedOpen(const char *path, int flags, mode_t mode, Open open)
{
    // A file without a name (O_TMPFILE) counts as made too: it takes its
    // name later with the mode it was made with.
    const bool creates = ((flags & O_CREAT) && ::access(path, F_OK) != 0) || (flags & O_TMPFILE) == O_TMPFILE;
    const int fd = open();
    if (fd >= 0 && creates) {
        const std::lock_guard<std::mutex> hold(creationsLock);
        creations.append({QFile::decodeName(path), mode});
    }
    return fd;
}

mode_t modeArgument(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

// The test stands in for the C library's open calls, the ones Qt and SQLite
// make, and hands each on to the library after noting what it creates.
extern "C" {

int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    static const auto real = reinterpret_cast<int (*)(const char *, int, ...)>(dlsym(RTLD_NEXT, "open"));
    return recordedOpen(path, flags, mode, [&] { return real(path, flags, mode); });
}

int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    static const auto real = reinterpret_cast<int (*)(const char *, int, ...)>(dlsym(RTLD_NEXT, "open64"));
    return recordedOpen(path, flags, mode, [&] { return real(path, flags, mode); });
}

int openat(int folder, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    static const auto real = reinterpret_cast<int (*)(int, const char *, int, ...)>(dlsym(RTLD_NEXT, "openat"));
    return recordedOpen(path, flags, mode, [&] { return real(folder, path, flags, mode); });
}

int openat64(int folder, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    static const auto real = reinterpret_cast<int (*)(int, const char *, int, ...)>(dlsym(RTLD_NEXT, "openat64"));
    return recordedOpen(path, flags, mode, [&] { return real(folder, path, flags, mode); });
}
}

// The files of the user's own data (settings with notes and form profile,
// password list, white list, saved page source) are readable by their
// owner only, from the moment they are made.
class TestPrivateFiles : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        const std::lock_guard<std::mutex> hold(creationsLock);
        creations.clear();
    }

    void filesOfPersonalDataAreOwnerOnlyFromTheirFirstByte_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("file");
        QTest::newRow("settings store") << "settings"
                                        << "settings.sqlite";
        QTest::newRow("password list") << "passwords"
                                       << "pass.spg";
        QTest::newRow("password list over an open one") << "passwords over"
                                                        << "pass.spg";
        QTest::newRow("white list") << "white list"
                                    << "Whitelst.txt";
        QTest::newRow("white list made at first reading") << "white list read"
                                                          << "Whitelst.txt";
        QTest::newRow("saved page source") << "source"
                                           << "CodigoFonte.txt";
    }
    void filesOfPersonalDataAreOwnerOnlyFromTheirFirstByte()
    {
        QFETCH(QString, writer);
        QFETCH(QString, file);
        const QString path = m_folder->filePath(file);
        if (writer == "settings") {
            SqliteSettingsStore store(path);
            store.write("Ombrano", "Notas", "Nota", "a minha nota");
            QCOMPARE(store.read("Ombrano", "Notas", "Nota"), QString("a minha nota"));
        } else if (writer == "passwords") {
            passwordfile::write(path, "lista\r\n");
        } else if (writer == "passwords over") {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("antiga\r\n");
            old.close();
            QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
            {
                const std::lock_guard<std::mutex> hold(creationsLock);
                creations.clear();
            }
            passwordfile::write(path, "lista\r\n");
            QCOMPARE(textcodec::readTextFile(path), QString("lista\r\n"));
        } else if (writer == "white list") {
            whitelist::write(path, {"a.pt", "b.pt"});
        } else if (writer == "white list read") {
            QCOMPARE(whitelist::read(path), QStringList());
        } else {
            textcodec::appendTextFile(path, "<html></html>\r\n");
        }

        const std::lock_guard<std::mutex> hold(creationsLock);
        QStringList inFolder;
        for (const Creation &creation : std::as_const(creations)) {
            if (!creation.path.startsWith(m_folder->path()))
                continue;
            inFolder << creation.path;
            QVERIFY2((creation.mode & 077) == 0,
                     qPrintable(QString("%1 made with mode %2").arg(creation.path).arg(creation.mode, 4, 8, QChar('0'))));
        }
        QVERIFY2(!inFolder.isEmpty(), "no file was seen being made");
        const QStringList left = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(!left.isEmpty(), "nothing written");
        for (const QString &name : left) {
            QCOMPARE(QFile(m_folder->filePath(name)).permissions() & 0x0777,
                     QFileDevice::ReadUser | QFileDevice::WriteUser);
            QVERIFY2(name.startsWith(file), qPrintable(name));
        }
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
