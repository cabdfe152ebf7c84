// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <optional>

// Pictures read from their files ahead of their first use, by file.
using ReadPictures = QHash<QString, QImage>;

// Pictures as the image buttons drew them, kept in memory and, once given a
// folder, on disk from one run to the next. Finding a picture the first time
// costs the first window's paint some ten milliseconds: the desktop's icon
// theme reads its whole index (hundreds of folders) at the first name looked
// up, and the style's own pictures are decoded at every size they come in.
// A kept picture is read back instead, as drawn.
//
// The pictures on disk lie in a folder named after what they were drawn
// from (the icon theme's name and the dates of its index files, the style,
// Qt's version): a change of any of them starts a new folder and the old
// ones are removed. Each picture keeps its pixel ratio in its file.
class PictureCache
{
public:
    // Where the pictures are kept from now on; empty keeps them in memory
    // only. Forgets the pictures held in memory. Pictures already read from
    // the folder (readKeptPictures) are taken from there instead of their
    // files.
    void keepIn(const QString &folder, ReadPictures read = {});

    // The picture kept under this key (all the picture is drawn from
    // besides the style and the icon theme: its name, size, state and pixel
    // ratio), drawn from the given style in the present icon theme.
    std::optional<QPixmap> find(const QString &style, const QString &key);
    void keep(const QString &style, const QString &key, const QPixmap &picture);

private:
    // The folder in use for pictures drawn from the given style; empty when
    // they are kept in memory only.
    QString folderFor(const QString &style);
    static QString memoryKey(const QString &style, const QString &key);
    QString fileOf(const QString &style, const QString &key);
    void removeOtherFolders(const QString &current) const;

    QString m_folder;
    QHash<QString, QString> m_folderOfStyle;
    QHash<QString, QPixmap> m_memory;
    ReadPictures m_read;
};

// Every picture kept in the folder, read from its file; safe on any thread,
// so that the files are read while the program starts rather than when the
// first window is drawn.
ReadPictures readKeptPictures(const QString &folder);

// What the pictures of the present icon theme are drawn from, as text: its
// name and those of the themes it falls back to, with the dates of their
// index files wherever the theme search paths hold them.
QString iconThemeFingerprint();
