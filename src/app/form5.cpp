// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form5.h"

#include "imagebutton.h"
#include "toolwindow.h"
#include "twips.h"
#include "windowregistry.h"

#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QStyle>

Form5::Form5(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Diagnóstico de Erros"));
    toolwindow::whiteBackground(this);
    setFixedSize(twips::size(5175, 1665));

    List1 = toolwindow::placed<QListWidget>("List1", twips::rect(480, 120, 4575, 810), this, QStringLiteral("Erros"));
    List1->setSortingEnabled(false);
    QPalette listPalette = List1->palette();
    listPalette.setColor(QPalette::Base, Qt::white);
    List1->setPalette(listPalette);

    // The design gives these two no tool tip; a screen reader says what they do.
    Image3 = toolwindow::placed(
        new ImageButton(QString(), QStringLiteral("edit-clear-all"), QStyle::SP_DialogResetButton, this), "Image3",
        twips::rect(3840, 1080, 480, 480), QStringLiteral("Limpar a lista"));
    Image2 = toolwindow::placed(new ImageButton(QString(), QStringLiteral("go-down"), QStyle::SP_ArrowDown, this),
                                "Image2", twips::rect(4560, 1080, 480, 480), QStringLiteral("Esconder"));

    Image1 = toolwindow::placed<QLabel>("Image1", twips::rect(0, 120, 480, 480), this);
    Image1->setAlignment(Qt::AlignCenter);
    QIcon symbol = QIcon::fromTheme(QStringLiteral("dialog-error"));
    if (symbol.isNull())
        symbol = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    Image1->setPixmap(symbol.pixmap(Image1->size() - QSize(4, 4)));

    toolwindow::keyboardButtons(this);

    connect(Image3, &ImageButton::clicked, this, &Form5::clearLines);
    connect(Image2, &ImageButton::clicked, this, [this] { WindowRegistry::hideWindow(this); });
}

void Form5::addLine(const QString &line)
{
    List1->addItem(line);
    // Long descriptions run past the narrow list; the tip shows them whole.
    List1->item(List1->count() - 1)->setToolTip(line);
    // The list shows three lines; the newest must be in sight.
    List1->scrollToBottom();
}

void Form5::clearLines()
{
    List1->clear();
}
