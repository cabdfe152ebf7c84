// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmcookies.h"

#include "cookiestore.h"
#include "errorreporter.h"
#include "failure.h"
#include "imagebutton.h"
#include "messagebox.h"
#include "product.h"
#include "services.h"
#include "toolwindow.h"
#include "twips.h"
#include "userfolders.h"
#include "wildcard.h"
#include "windowregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cerrno>

Frmcookies::Frmcookies(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    using namespace toolwindow;
    setUpWindow(this, "Frmcookies", QStringLiteral("Ombrano Cookie Deleter"), 5205, 1095);

    // The three parts lie side by side under the whole path, which is the
    // one the deletion uses: the path is drawn on top and can be edited.
    // Made in the window's order, so Tab goes to the path before its parts.
    Text1 = placed<QLineEdit>("Text1", twips::rect(120, 120, 4935, 285), this,
                              QStringLiteral("Pasta dos cookies a apagar"));
    Text2 = placed<QLineEdit>("Text2", twips::rect(120, 120, 2175, 285), this, QStringLiteral("Pasta dos perfis"));
    Text2->setText(m_services.cookies.profileRoot());
    Text3 = placed<QLineEdit>("Text3", twips::rect(2280, 120, 1215, 285), this, QStringLiteral("Nome do utilizador"));
    Text4 = placed<QLineEdit>("Text4", twips::rect(3480, 120, 1575, 285), this, QStringLiteral("Subpasta dos cookies"));
    Text4->setText(m_services.cookies.cookieSubfolder());
    Text1->raise();
    Label1 = placed<QLabel>("Label1", twips::rect(120, 480, 495, 255), this);
    Label1->setText(QStringLiteral("Status:"));
    setDesignFont(Label1, QStringLiteral("Tahoma"), 8.25, Label1->text(), Label1->width());
    status = placed<QLineEdit>("status", twips::rect(120, 720, 3495, 285), this);
    status->setReadOnly(true);
    Label1->setBuddy(status);
    createImageButtons(
        this,
        {
            {Image1, "Image1", "Apagar cookies", "edit-delete", QStyle::SP_TrashIcon, twips::rect(3840, 480, 480, 480)},
            {Image2, "Image2", "Ok", "dialog-ok", QStyle::SP_DialogOkButton, twips::rect(4560, 480, 480, 480)},
        });

    keyboardButtons(this);

    connect(Image1, &ImageButton::clicked, this, &Frmcookies::deleteCookies);
    connect(Image2, &ImageButton::clicked, this, [this] { WindowRegistry::closeWindow(this); });
}

QString Frmcookies::ShowCurrentComputerUserName() const
{
    errno = 0;
    const QString name = loginName();
    if (name.isEmpty())
        throw Failure(QStringLiteral("Error : %1").arg(errno));
    return name;
}

void Frmcookies::load()
{
    // Without a login name there is no cookie folder: the path stays empty,
    // which deletes nothing, and the reason goes to the error list.
    reportFailure(m_services.errors, [this] {
        Text3->setText(ShowCurrentComputerUserName());
        Text1->setText(Text2->text() + Text3->text() + Text4->text());
    });
    m_cookieFolder = folderOf(Text1->text());
}

QString Frmcookies::folderOf(const QString &path)
{
    // The path and a pattern make one name pattern: the folder is what comes
    // before the last "/".
    return QDir::cleanPath(path.left(path.lastIndexOf(QLatin1Char('/')) + 1));
}

int Frmcookies::filesToDelete(const QString &path) const
{
    int count = 0;
    const QString folder = folderOf(path);
    const QString prefix = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QStringList all = patterns();
    const QList<QFileInfo> entries
        = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!(entry.isSymLink() || entry.isFile()) || m_services.cookies.isEngineFile(entry.absoluteFilePath()))
            continue;
        if (std::any_of(all.cbegin(), all.cend(),
                        [&](const QString &pattern) { return wildcard::matches(prefix + pattern, entry.fileName()); }))
            ++count;
    }
    return count;
}

QStringList Frmcookies::patterns()
{
    return {"*.dat", "*.sw",   "*.java", "*.tmp", "*.temp", "*.*",   "*.mp3", "*.ttf",  "*.info", "*.inf", "*.dll",
            "*.del", "*.ini",  "*.pif",  "*.htm", "*.gif",  "*.bmp", "*.jpg", "*.usr",  "*.mov",  "*.avi", "*.png",
            "*.com", "*.exe",  "*.nfo",  "*.wmp", "*.pic",  "*.hex", "*.cab", "*.cad",  "*.arj",  "*.tar", "*.mpeg",
            "*.zip", "*.txt",  "*.html", "*.tar", "*.vbs",  "*.exe", "*.jpg", "*.rar",  "*.bmp",  "*.gif", "*.png",
            "*.wav", "*.midi", "*.swf",  "*.htm", "*.bat",  "*.mov", "*.ppt", "*.mpeg", "*.doc",  "*.xls", "*.cab"};
}

// Every file of the folder goes and the running browser forgets its
// cookies: for a folder other than the browser's own, the user says so
// first. Only a folder that holds something to delete is asked about; one
// that is not there, or holds nothing, is only reported. The question
// returns at once: the deletion runs when the answer comes, on the path
// asked about, and not at all if the window has closed by then.
void Frmcookies::deleteCookies()
{
    const QString path = Text1->text();
    // An empty or relative path would delete in the program's working
    // folder: it deletes nothing.
    if (!QDir::isAbsolutePath(path)) {
        status->setText(notFound());
        return;
    }
    const QString folder = folderOf(path);
    if (folder == m_cookieFolder)
        return deleteFiles(path);
    if (!QFileInfo(folder).isDir()) {
        status->setText(notFound());
        return;
    }
    const int count = filesToDelete(path);
    if (count == 0) {
        status->setText(QStringLiteral("Não há ficheiros para apagar!"));
        return;
    }
    const QString files = count == 1 ? QStringLiteral("1 ficheiro") : QStringLiteral("%1 ficheiros").arg(count);
    const QString question = QStringLiteral("Apagar %1 da pasta \"%2\" e os cookies do navegador?\r\n"
                                            "Esta pasta não é a pasta de cookies do Ombrano.")
                                 .arg(files, folder);
    m_services.messages.ask({product::title(), question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
                            this, [this, path](QMessageBox::StandardButton answer) {
                                if (answer == QMessageBox::Yes)
                                    deleteFiles(path);
                            });
}

QString Frmcookies::notFound()
{
    return QStringLiteral("Pasta de cookies não encontrada!");
}

void Frmcookies::deleteFiles(const QString &path)
{
    bool folderFound = false;
    bool allDeleted = true;
    for (const QString &pattern : patterns()) {
        // The path and the pattern make one name pattern, as the old
        // deletion took them: the folder is what comes before the last "/".
        const QString name = path + pattern;
        const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
        // The engine's own files stay: its cookies are cleared through it below.
        const wildcard::Deletion deletion
            = wildcard::deleteMatching(name.left(slash + 1), name.mid(slash + 1),
                                       [this](const QString &file) { return m_services.cookies.isEngineFile(file); });
        folderFound = folderFound || deletion.folderFound;
        allDeleted = allDeleted && deletion.deleted == deletion.matched;
    }
    // The engine holds the cookies it read from the folder, and may hold its
    // database open: the running browser forgets them too.
    tryStep([this] { m_services.cookies.deleteAllCookies(); });
    if (!folderFound)
        status->setText(notFound());
    else if (!allDeleted)
        status->setText(QStringLiteral("Alguns ficheiros não foram eliminados!"));
    else
        status->setText(QStringLiteral("Cookies Eliminados!"));
}
