// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designwindow.h"

#include <QStringList>
#include <QWidget>

class ImageButton;
class QLabel;
class QLineEdit;
struct Services;

// "Ombrano Cookie Deleter": deletes the files of the user's cookie folder,
// where the web engine keeps its profile, and clears the running engine's
// cookies. The folder's path is built at Load and can be edited in Text1.
class Frmcookies : public QWidget, public DesignWindow
{
    Q_OBJECT
public:
    explicit Frmcookies(Services &services, QWidget *parent = nullptr);

    // Builds the cookie folder's path from the profile root, the login name
    // and the cookie subfolder.
    void load() override;

    // The login name of the user running the program. Throws Failure
    // ("Error : " and the system's error code) when the system does not
    // know the user.
    QString ShowCurrentComputerUserName() const;

    // The file-name patterns deleted, in order.
    static QStringList patterns();

    QLineEdit *Text1;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QLabel *Label1;
    QLineEdit *status;
    ImageButton *Image1;
    ImageButton *Image2;

private:
    void deleteCookies();
    void deleteFiles(const QString &path);
    // How many files of the folder the path names a deletion would take.
    int filesToDelete(const QString &path) const;
    static QString folderOf(const QString &path);
    static QString notFound();

    Services &m_services;
    // The folder of the path built at Load.
    QString m_cookieFolder;
};
