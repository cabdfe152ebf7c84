// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelists.h"

#include "failure.h"
#include "wildcard.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStorageInfo>

namespace {

const QString systemDrive = QStringLiteral("C:\\");

QString canonicalFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        throw Failure(QStringLiteral("Caminho não encontrado: ") + folder);
    return QDir::cleanPath(info.absoluteFilePath());
}

} // namespace

DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    QStringList drives {systemDrive};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (root != QLatin1String("/") && volume.isValid() && volume.isReady() && !drives.contains(root))
            drives.append(root);
    }
    addItems(drives);
    connect(this, &QComboBox::activated, this, [this] { emit driveChanged(drive()); });
}

QString DriveList::folderOf(const QString &drive)
{
    return drive.compare(systemDrive, Qt::CaseInsensitive) == 0 ? QStringLiteral("/") : drive;
}

void DriveList::setDrive(const QString &drive)
{
    const int index = findText(drive, Qt::MatchFixedString);
    if (index < 0 || !QFileInfo(folderOf(drive)).isDir())
        throw Failure(QStringLiteral("Drive não disponível: ") + drive);
    setCurrentIndex(index);
    emit driveChanged(currentText());
}

DirList::DirList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, &DirList::enter);
    setPath(QDir::currentPath());
}

void DirList::setPath(const QString &folder)
{
    m_path = canonicalFolder(folder);
    clear();
    if (m_path != QLatin1String("/"))
        addItem(QStringLiteral(".."));
    const QStringList subfolders
        = QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : subfolders)
        addItem(name);
    setToolTip(m_path);
    emit pathChanged(m_path);
}

void DirList::enter(QListWidgetItem *item)
{
    const QString name = item->text();
    const QString next = name == QLatin1String("..") ? QFileInfo(m_path).path() : QDir(m_path).filePath(name);
    // A folder that went away or cannot be read leaves the list as it was.
    tryStep([this, &next] { setPath(next); });
}

FileList::FileList(QWidget *parent) : QListWidget(parent)
{
    // The old list's Click came with every change of the selection, by the
    // mouse or by the keys (arrows, Home, End, a typed letter), and with a
    // click on the entry already chosen; once for each.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = selectedItems();
        if (m_quiet || chosen.isEmpty() || row(chosen.first()) == m_index)
            return;
        m_index = row(chosen.first());
        emit clicked();
    });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (row(item) == m_index && m_index == m_indexAtPress)
            emit clicked();
    });
    m_path = QDir::currentPath();
}

void FileList::setPattern(const QString &patterns)
{
    m_pattern = patterns;
    refill();
}

void FileList::setPath(const QString &folder)
{
    m_path = canonicalFolder(folder);
    refill();
}

void FileList::mousePressEvent(QMouseEvent *event)
{
    m_indexAtPress = m_index;
    QListWidget::mousePressEvent(event);
}

void FileList::refill()
{
    const QScopedValueRollback<bool> quiet(m_quiet, true);
    clear();
    m_index = -1;
    for (const QFileInfo &entry : QDir(m_path).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (wildcard::matchesAny(m_pattern, entry.fileName()) || (executablesToo && entry.isExecutable()))
            addItem(entry.fileName());
    }
}

void FileList::setListIndex(int index)
{
    if (index < -1 || index >= count())
        throw Failure(QStringLiteral("Índice fora dos limites"));
    m_index = index;
    {
        const QScopedValueRollback<bool> quiet(m_quiet, true);
        setCurrentRow(index);
    }
    emit clicked();
}

QString FileList::fileName() const
{
    return m_index >= 0 && m_index < count() ? item(m_index)->text() : QString();
}
