// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturecache.h"

#include "logging.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QSaveFile>

namespace {

QString hashOf(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// The picture's own pixel ratio goes with it in the file.
const QString ratioText = QStringLiteral("ratio");

} // namespace

QString iconThemeFingerprint()
{
    QStringList parts {QIcon::themeName()};
    QStringList themes {QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")};
    themes.removeDuplicates();
    for (const QString &theme : std::as_const(themes)) {
        for (const QString &place : QIcon::themeSearchPaths()) {
            for (const char *file : {"index.theme", "icon-theme.cache"}) {
                const QFileInfo info(place + QLatin1Char('/') + theme + QLatin1Char('/') + QLatin1String(file));
                if (info.exists())
                    parts << info.filePath() + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ')
                            + QString::number(info.lastModified().toMSecsSinceEpoch());
            }
        }
    }
    return parts.join(QLatin1Char('\n'));
}

ReadPictures readKeptPictures(const QString &folder)
{
    // A few dozen small pictures at most: a folder holding more than this
    // was not filled by the buttons, and is not read ahead.
    constexpr int most = 256;
    ReadPictures read;
    if (folder.isEmpty())
        return read;
    for (const QFileInfo &kept : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QFileInfo &file : QDir(kept.filePath()).entryInfoList({QStringLiteral("*.png")}, QDir::Files)) {
            if (read.size() >= most)
                return read;
            QImage image;
            if (image.load(file.filePath(), "PNG"))
                read.insert(file.absoluteFilePath(), image);
        }
    }
    return read;
}

void PictureCache::keepIn(const QString &folder, ReadPictures read)
{
    m_folder = folder;
    m_folderOfStyle.clear();
    m_memory.clear();
    m_read = std::move(read);
}

QString PictureCache::folderFor(const QString &style)
{
    if (m_folder.isEmpty())
        return {};
    // The theme may change while the program runs; its name is enough to
    // tell, its files' dates are read once.
    const QString known = style + QLatin1Char('\n') + QIcon::themeName();
    auto found = m_folderOfStyle.constFind(known);
    if (found == m_folderOfStyle.cend()) {
        const QString drawnFrom = QStringList {QString::fromLatin1(qVersion()), style, iconThemeFingerprint()}.join(
            QLatin1Char('\n'));
        found = m_folderOfStyle.insert(known, m_folder + QLatin1Char('/') + hashOf(drawnFrom).left(16));
    }
    return *found;
}

QString PictureCache::fileOf(const QString &style, const QString &key)
{
    const QString folder = folderFor(style);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + hashOf(key) + QStringLiteral(".png");
}

// In memory for this run: the theme's files do not change meanwhile, its
// name may.
QString PictureCache::memoryKey(const QString &style, const QString &key)
{
    return style + QLatin1Char('\n') + QIcon::themeName() + QLatin1Char('\n') + key;
}

std::optional<QPixmap> PictureCache::find(const QString &style, const QString &key)
{
    const QString inMemory = memoryKey(style, key);
    const auto held = m_memory.constFind(inMemory);
    if (held != m_memory.cend())
        return *held;
    const QString file = fileOf(style, key);
    if (file.isEmpty())
        return std::nullopt;
    QImage image = m_read.take(QFileInfo(file).absoluteFilePath());
    if (image.isNull() && !image.load(file, "PNG"))
        return std::nullopt;
    QPixmap picture = QPixmap::fromImage(image);
    const qreal ratio = image.text(ratioText).toDouble();
    picture.setDevicePixelRatio(ratio > 0 ? ratio : 1.0);
    m_memory.insert(inMemory, picture);
    return picture;
}

void PictureCache::keep(const QString &style, const QString &key, const QPixmap &picture)
{
    m_memory.insert(memoryKey(style, key), picture);
    const QString file = fileOf(style, key);
    if (file.isEmpty() || picture.isNull())
        return;
    const QString folder = QFileInfo(file).path();
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        removeOtherFolders(folder);
    }
    QImage image = picture.toImage();
    image.setText(ratioText, QString::number(picture.devicePixelRatio()));
    QSaveFile saved(file);
    if (!saved.open(QIODevice::WriteOnly) || !image.save(&saved, "PNG") || !saved.commit()) {
        // Kept in memory for this run all the same; warned of once.
        static bool warned = false;
        if (!std::exchange(warned, true))
            qCInfo(lcOmbrano) << "the buttons' pictures cannot be kept in" << folder << saved.errorString();
    }
}

// Pictures drawn from a theme, style or Qt that is no longer the one in use
// would only take room.
void PictureCache::removeOtherFolders(const QString &current) const
{
    const QDir kept(m_folder);
    for (const QFileInfo &folder : kept.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder.absoluteFilePath() != QFileInfo(current).absoluteFilePath())
            QDir(folder.absoluteFilePath()).removeRecursively();
    }
}
