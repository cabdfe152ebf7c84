// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class FileDialogs;
class QVBoxLayout;
class QWebEngineDownloadRequest;

// Shows each download the user accepted with its progress and outcome.
// The downloads under way and done, one row each, with a way to cancel.
class DownloadsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DownloadsWindow(QWidget *parent = nullptr);

    // A download the engine starts: asks where to save it (a page being
    // saved already knows), then shows its progress. Returns at once.
    void take(QWebEngineDownloadRequest *download, FileDialogs &dialogs);
    // Shows a download's progress under the path it is saved to.
    void track(QWebEngineDownloadRequest *download, const QString &path);

private:
    static void place(const QString &partial, const QString &target);

    QVBoxLayout *m_rows;
};
