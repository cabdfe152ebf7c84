// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form7.h"

#include "errorreporter.h"
#include "failure.h"
#include "services.h"
#include "settingsstore.h"
#include "shell.h"
#include "toolwindow.h"
#include "twips.h"
#include "windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace antivirus {

namespace {
const QString application = QStringLiteral("Zevadori Reduzud");
const QString section = QStringLiteral("Anti-Virus");
const QString key = QStringLiteral("A-VPath");
} // namespace

QString storedPath(const Services &services)
{
    return services.settings.read(application, section, key);
}

void storePath(Services &services, const QString &path)
{
    services.settings.write(application, section, key, path);
}

} // namespace antivirus

Form7::Form7(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Anti-virus"));
    toolwindow::whiteBackground(this);
    resize(twips::size(4695, 3390));
    toolwindow::designFont(this);

    Frame3 = toolwindow::placed(new QGroupBox(this), "Frame3", twips::rect(120, 0, 4455, 1215));
    Command5
        = toolwindow::whiteButton(QStringLiteral("Cancelar"), "Command5", twips::rect(2400, 720, 1695, 375), Frame3);
    Command4 = toolwindow::whiteButton(QStringLiteral("Correr Anti-Virus"), "Command4",
                                       twips::rect(360, 720, 1695, 375), Frame3);
    Text2 = toolwindow::placed(new QLineEdit(Frame3), "Text2", twips::rect(120, 240, 4215, 285),
                               QStringLiteral("Anti-vírus a correr"));
    Text2->setText(QStringLiteral("Nenhum antivirus seleccionado..."));

    Frame1 = toolwindow::placed(new QGroupBox(this), "Frame1", twips::rect(120, 1320, 4455, 1935));
    Command3
        = toolwindow::whiteButton(QStringLiteral("Cancelar"), "Command3", twips::rect(2400, 1440, 1695, 375), Frame1);
    Command2
        = toolwindow::whiteButton(QStringLiteral("Aplicar"), "Command2", twips::rect(360, 1440, 1695, 375), Frame1);
    Frame2 = toolwindow::placed(new QGroupBox(Frame1), "Frame2", twips::rect(120, 120, 4215, 735));
    // The hint takes the room a caption would have had: its three lines
    // need more than the design's two.
    Label1 = toolwindow::placed(new QLabel(QStringLiteral("Definina aqui onde está o seu anti-virus. Exemplo: "
                                                          "C:\\Programas\\Trend Micro\\PC-cillin 2003\\pccmain.exe"),
                                           Frame2),
                                "Label1", twips::rect(120, 90, 3975, 585));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command1 = toolwindow::whiteButton(QStringLiteral("..."), "Command1", twips::rect(3960, 960, 375, 255), Frame1);
    Text1 = toolwindow::placed(new QLineEdit(Frame1), "Text1", twips::rect(120, 960, 3735, 285),
                               QStringLiteral("Onde está o anti-vírus"));
    toolwindow::keyboardButtons(this, Command4, Command5);

    const auto close = [this] { WindowRegistry::closeWindow(this); };
    connect(Command5, &QPushButton::clicked, this, close);
    connect(Command3, &QPushButton::clicked, this, close);
    // What the shell makes of the path is not looked at: a wrong path
    // simply starts nothing.
    connect(Command4, &QPushButton::clicked, this,
            [this] { tryStep([this] { m_services.shell.open(Text2->text()); }); });
    // A chooser that cannot be made (its folder list finds no working
    // folder) leaves this window as it is; the failure is logged.
    connect(Command1, &QPushButton::clicked, this,
            [this] { tryStep([this] { m_services.windows.show(WindowNames::Form10); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { apply(); });
}

void Form7::load()
{
    resumeNext({
        [this] { Text1->setText(antivirus::storedPath(m_services)); },
        [this] { Text2->setText(antivirus::storedPath(m_services)); },
    });
}

// A path that could not be stored is reported and the window stays open
// with it, rather than closing as if it had been applied.
void Form7::apply()
{
    const auto failure = firstFailure([this] { antivirus::storePath(m_services, Text1->text()); });
    if (failure) {
        m_services.errors.report(*failure);
        return;
    }
    WindowRegistry::closeWindow(this);
}
