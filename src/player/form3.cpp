// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form3.h"

#include "errorreporter.h"
#include "failure.h"
#include "filelists.h"
#include "form2.h"
#include "imagebutton.h"
#include "messagebox.h"
#include "services.h"
#include "toolwindow.h"
#include "twips.h"
#include "windowregistry.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

const QString systemDrive = QStringLiteral("C:\\");

} // namespace

Form3::Form3(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Seleccionar..."));
    toolwindow::whiteBackground(this);
    resize(twips::size(4740, 3645));

    Frame1 = toolwindow::placed(new QGroupBox(QStringLiteral("Seleccionar pasta:"), this), "Frame1",
                                twips::rect(120, 0, 4455, 3495));
    Text1 = toolwindow::placed<QLineEdit>("Text1", twips::rect(120, 2520, 4215, 285), Frame1,
                                          QStringLiteral("Pasta escolhida"));
    Dir1 = toolwindow::placed<DirList>("Dir1", twips::rect(120, 600, 4215, 1890), Frame1, QStringLiteral("Pastas"));
    Drive1 = toolwindow::placed<DriveList>("Drive1", twips::rect(120, 240, 4215, 315), Frame1);
    createImageButtons(
        Frame1,
        {
            {Image1, "Image1", "Ok", "emblem-default", QStyle::SP_DialogApplyButton, twips::rect(3840, 2880, 480, 480)},
        });

    toolwindow::keyboardButtons(this);

    connect(Drive1, &DriveList::driveChanged, this, &Form3::driveChanged);
    connect(Dir1, &DirList::pathChanged, this, [this](const QString &path) { Text1->setText(path); });
    connect(Image1, &ImageButton::clicked, this, &Form3::ok);
}

void Form3::driveChanged(const QString &drive)
{
    if (tryStep([this, &drive] { Dir1->setPath(DriveList::folderOf(drive)); }))
        return;
    // Back to the system drive once the message is read, which raises this
    // again for it; should that fail too, once is enough.
    m_services.messages.ask({QStringLiteral("Erro"), QStringLiteral("Drive não encontrada ou com problemas!"),
                             QMessageBox::Critical, QMessageBox::Ok},
                            this, [this, drive](QMessageBox::StandardButton) {
                                if (drive.compare(systemDrive, Qt::CaseInsensitive) != 0)
                                    tryStep([this] { Drive1->setDrive(systemDrive); });
                            });
}

// A folder that does not exist (the box is empty until a folder is chosen)
// is reported, and the chooser stays open to choose another.
void Form3::ok()
{
    reportFailure(
        m_services.errors,
        [this] {
            QWidget *window = m_services.windows.find(WindowNames::Form2);
            if (!window)
                window = m_services.windows.show(WindowNames::Form2);
            auto *player = qobject_cast<Form2 *>(window);
            if (!player)
                throw Failure(QStringLiteral("O Tonalis não abriu"));
            player->File1->setPath(Text1->text());
            WindowRegistry::closeWindow(this);
        },
        Form2::errorPrefix);
}
