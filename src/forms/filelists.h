// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>

// The drive, folder and file lists of the old toolkit. Paths use "/"; a
// member that cannot do what is asked throws Failure.

// The drives: the mounted file systems, "C:\" standing for "/".
class DriveList : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);

    QString drive() const { return currentText(); }
    // Chooses a drive by its text; a drive that is not mounted fails.
    void setDrive(const QString &drive);
    // The folder a drive stands for.
    static QString folderOf(const QString &drive);

signals:
    // The choice changed, by the user or by setDrive.
    void driveChanged(const QString &drive);
};

// One folder with its subfolders, entered by a double click or Enter.
class DirList : public QListWidget
{
    Q_OBJECT
public:
    explicit DirList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Shows a folder; a folder that does not exist fails.
    void setPath(const QString &folder);

signals:
    // The folder changed, by the user or by setPath.
    void pathChanged(const QString &path);

private:
    void enter(QListWidgetItem *item);

    QString m_path;
};

// The files of one folder that match a pattern, by name.
class FileList : public QListWidget
{
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);

    QString pattern() const { return m_pattern; }
    void setPattern(const QString &patterns);
    QString path() const { return m_path; }
    // Shows the matching files of a folder with nothing selected; a folder
    // that does not exist fails.
    void setPath(const QString &folder);

    int listCount() const { return count(); }
    // -1 when nothing is selected.
    int listIndex() const { return m_index; }
    // Selects an entry and raises clicked(); -1 clears the choice. An index
    // out of range fails and changes nothing.
    void setListIndex(int index);
    // The selected entry's name; empty when none.
    QString fileName() const;

    // Also lists files with the executable bit, whatever their name: Linux
    // programs carry no extension.
    bool executablesToo = false;

signals:
    // An entry was chosen, by the user's click or keys or by setListIndex.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void refill();

    QString m_pattern = QStringLiteral("*.*");
    QString m_path;
    int m_index = -1;
    int m_indexAtPress = -1;
    // Set while the program itself changes the selection.
    bool m_quiet = false;
};
