// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmrestore.h"

#include "toolwindow.h"
#include "windowregistry.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The restore button starts disabled and is enabled only while at least one address is ticked.
frmRestore::frmRestore(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRestore"));
    setWindowTitle(QStringLiteral("Restaurar janelas"));
    toolwindow::whiteBackground(this);
    // Fits in the frame at its own first size.
    resize(440, 230);

    lblInfo = new QLabel(QStringLiteral("O Ombrano terminou de forma anormal pouco depois de restaurar estas janelas; "
                                        "uma das páginas pode ser a causa. Marque as que quer abrir de novo."),
                         this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lstWindows = new QListWidget(this);
    lstWindows->setObjectName(QStringLiteral("lstWindows"));
    lstWindows->setAccessibleName(QStringLiteral("Janelas a restaurar"));
    cmdRestore = new QPushButton(QStringLiteral("Restaurar as marcadas"), this);
    cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    cmdRestore->setEnabled(false);
    cmdCopy = new QPushButton(QStringLiteral("Copiar os endereços"), this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdSkip = new QPushButton(QStringLiteral("Começar sem elas"), this);
    cmdSkip->setObjectName(QStringLiteral("cmdSkip"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdRestore);
    buttons->addWidget(cmdCopy);
    buttons->addStretch();
    buttons->addWidget(cmdSkip);
    auto *column = new QVBoxLayout(this);
    column->addWidget(lblInfo);
    column->addWidget(lstWindows, 1);
    column->addLayout(buttons);

    toolwindow::keyboardButtons(this, cmdRestore);

    // itemChanged fires on each tick or untick, and the ticked rows are counted again each time.
    connect(lstWindows, &QListWidget::itemChanged, this, [this] { cmdRestore->setEnabled(!ticked().isEmpty()); });
    connect(cmdRestore, &QPushButton::clicked, this, [this] { choose(true); });
    connect(cmdSkip, &QPushButton::clicked, this, [this] { choose(false); });
    // Every listed address is copied, ticked or not, one per line.
    connect(cmdCopy, &QPushButton::clicked, this, [this] {
        QStringList addresses;
        for (int i = 0; i < lstWindows->count(); ++i)
            addresses.append(lstWindows->item(i)->text());
        QGuiApplication::clipboard()->setText(addresses.join(QLatin1Char('\n')));
    });
}

// Any earlier list is dropped. Items can be ticked but not selected or edited, so with none ticked
// the restore button is disabled.
void frmRestore::offer(const QStringList &addresses)
{
    lstWindows->clear();
    for (const QString &address : addresses) {
        auto *item = new QListWidgetItem(address, lstWindows);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    cmdRestore->setEnabled(false);
}

// The indexes come in list order, which is the order of the offered addresses.
QList<int> frmRestore::ticked() const
{
    QList<int> places;
    for (int i = 0; i < lstWindows->count(); ++i) {
        if (lstWindows->item(i)->checkState() == Qt::Checked)
            places.append(i);
    }
    return places;
}

// The window closes last; whoever follows the signals may open windows.
void frmRestore::choose(bool restore)
{
    // m_chosen makes the choice count once. closeWindow leads to closeEvent, which would otherwise
    // emit declined after restoreRequested.
    if (m_chosen)
        return;
    m_chosen = true;
    const QList<int> places = ticked();
    if (restore)
        emit restoreRequested(places);
    else
        emit declined();
    WindowRegistry::closeWindow(this);
}

void frmRestore::closeEvent(QCloseEvent *event)
{
    // Closing the window through its frame without choosing counts as declining.
    if (!m_chosen) {
        m_chosen = true;
        emit declined();
    }
    event->accept();
}
