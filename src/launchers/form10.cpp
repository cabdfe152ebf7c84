// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form10.h"

#include "errorreporter.h"
#include "failure.h"
#include "filelists.h"
#include "form7.h"
#include "messagebox.h"
#include "services.h"
#include "toolwindow.h"
#include "twips.h"
#include "windowregistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString systemDrive = QStringLiteral("C:\\");
}

Form10::Form10(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Seleccionar Anti-Virus..."));
    toolwindow::whiteBackground(this);
    resize(twips::size(4680, 3375));
    toolwindow::designFont(this);

    Command2
        = toolwindow::whiteButton(QStringLiteral("Cancelar"), "Command2", twips::rect(2760, 2880, 1335, 375), this);
    Command1 = toolwindow::whiteButton(QStringLiteral("Escolher"), "Command1", twips::rect(480, 2880, 1335, 375), this);
    Text1 = toolwindow::placed(new QLineEdit(this), "Text1", twips::rect(120, 2400, 4455, 285),
                               QStringLiteral("Programa escolhido"));
    File1 = toolwindow::placed(new FileList(this), "File1", twips::rect(2520, 120, 2055, 2175),
                               QStringLiteral("Programas"));
    // Linux programs carry no extension: the executable bit counts too.
    File1->executablesToo = true;
    File1->setPattern(QStringLiteral("*.exe;*.com"));
    Dir1 = toolwindow::placed(new DirList(this), "Dir1", twips::rect(120, 480, 2295, 1890), QStringLiteral("Pastas"));
    Drive1 = toolwindow::placed(new DriveList(this), "Drive1", twips::rect(120, 120, 2295, 315));

    toolwindow::keyboardButtons(this, Command1, Command2);

    connect(Drive1, &DriveList::driveChanged, this, &Form10::driveChanged);
    connect(Dir1, &DirList::pathChanged, this, [this] { tryStep([this] { File1->setPath(Dir1->path()); }); });
    connect(File1, &FileList::clicked, this, [this] {
        // At the root the folder already ends in "/", and the joined path
        // holds two in a row, which Linux reads as one.
        tryStep([this] { Text1->setText(File1->path() + QLatin1Char('/') + File1->fileName()); });
    });
    connect(Command1, &QPushButton::clicked, this, &Form10::choose);
    connect(Command2, &QPushButton::clicked, this, [this] { WindowRegistry::closeWindow(this); });
}

void Form10::driveChanged(const QString &drive)
{
    const auto failure = firstFailure([this, &drive] { Dir1->setPath(DriveList::folderOf(drive)); });
    if (!failure)
        return;
    m_services.errors.report(*failure);
    // Going back to the system drive raises this again; should that drive
    // fail too, going back once more would never end.
    if (drive.compare(systemDrive, Qt::CaseInsensitive) != 0)
        tryStep([this] { Drive1->setDrive(systemDrive); });
}

void Form10::choose()
{
    if (Text1->text().isEmpty()) {
        m_services.messages.tell(QStringLiteral("Atenção!"), QStringLiteral("Por favor seleccione o executável!"),
                                 QMessageBox::Critical);
        return;
    }
    // Only the set-up box gets it: nothing is stored until "Aplicar".
    if (auto *antivirusWindow = qobject_cast<Form7 *>(m_services.windows.show(WindowNames::Form7)))
        antivirusWindow->Text1->setText(Text1->text());
    WindowRegistry::closeWindow(this);
}
