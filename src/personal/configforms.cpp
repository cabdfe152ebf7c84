// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "configforms.h"

#include "failure.h"
#include "formprofile.h"
#include "services.h"
#include "settingsstore.h"
#include "toolwindow.h"
#include "twips.h"
#include "windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ConfigForms::ConfigForms(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    using namespace toolwindow;
    setUpWindow(this, "ConfigForms", QStringLiteral("Configurar Preenchimento de Formulários"), 5430, 3675);

    struct Field {
        QLabel *&label;
        const char *labelName;
        const char *caption;
        QLineEdit *&box;
        const char *boxName;
    };
    const Field fields[] = {
        {Label1, "Label1", "1º Nome:", Text1, "Text1"},  {Label8, "Label8", "2º Nome:", Text8, "Text8"},
        {Label2, "Label2", "E-mail", Text2, "Text2"},    {Label4, "Label4", "Username:", Text3, "Text3"},
        {Label3, "Label3", "Password:", Text4, "Text4"}, {Label5, "Label5", "Webpage:", Text5, "Text5"},
        {Label6, "Label6", "Cidade:", Text6, "Text6"},   {Label7, "Label7", "País:", Text7, "Text7"},
    };
    int top = 120;
    for (const Field &field : fields) {
        field.label = placed<QLabel>(field.labelName, twips::rect(120, top, 855, 255), this);
        field.label->setText(QString::fromUtf8(field.caption));
        setDesignFont(field.label, QString(), 8, field.label->text(), field.label->width());
        field.box = placed<QLineEdit>(field.boxName, twips::rect(1200, top, 4095, 285), this);
        field.label->setBuddy(field.box);
        top += 360;
    }
    maskWithStars(Text4);
    Command3 = toolwindow::whiteButton(QStringLiteral("Ok"), "Command3", twips::rect(1440, 3240, 1095, 375), this);
    Command2
        = toolwindow::whiteButton(QStringLiteral("Cancelar"), "Command2", twips::rect(3000, 3240, 1215, 375), this);

    keyboardButtons(this, Command3, Command2);

    connect(Command3, &QPushButton::clicked, this, [this] {
        const QStringList keys = formprofile::keys();
        const QList<QLineEdit *> texts = boxes();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            tryStep([&] {
                m_services.settings.write(formprofile::application(), formprofile::section(), keys[i],
                                          texts[i]->text());
            });
        }
        WindowRegistry::closeWindow(this);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { WindowRegistry::closeWindow(this); });
}

QList<QLineEdit *> ConfigForms::boxes() const
{
    return {Text1, Text8, Text2, Text3, Text4, Text5, Text6, Text7};
}

void ConfigForms::load()
{
    tryStep([this] { toolwindow::centreOnScreen(this); });
    const QStringList keys = formprofile::keys();
    const QList<QLineEdit *> texts = boxes();
    for (qsizetype i = 0; i < keys.size(); ++i)
        tryStep([&] { texts[i]->setText(formprofile::value(m_services.settings, keys[i])); });
}
