// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmhistory.h"

#include "clock.h"
#include "defaultbrowser.h"
#include "errorreporter.h"
#include "historymodel.h"
#include "historystore.h"
#include "messagebox.h"
#include "services.h"
#include "toolwindow.h"
#include "twips.h"
#include "windowregistry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// The model is parented to this window, and the services are held by reference, so they must
// outlive it.
frmHistory::frmHistory(Services &services, QWidget *parent) :
    QWidget(parent), m_services(services), m_model(new HistoryModel(services.history, services.clock, this))
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("Histórico"));
    toolwindow::whiteBackground(this);
    resize(twips::size(6000, 6600));

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(QStringLiteral("Procurar no histórico"));
    txtSearch->setAccessibleName(QStringLiteral("Procurar no histórico"));
    txtSearch->setClearButtonEnabled(true);
    lstHistory = new QListView(this);
    lstHistory->setObjectName(QStringLiteral("lstHistory"));
    lstHistory->setAccessibleName(QStringLiteral("Páginas visitadas"));
    lstHistory->setModel(m_model);
    // Extended selection lets one Delete remove several pages; day headers cannot be selected
    // because the model's flags leave them unselectable.
    lstHistory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstHistory->setTextElideMode(Qt::ElideMiddle);
    lstHistory->setSpacing(2);
    // The filter sees Enter and Delete on the list before the view handles them.
    lstHistory->installEventFilter(this);
    cmdClear = new QPushButton(QStringLiteral("Limpar histórico..."), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));

    mnuClear = new QMenu(this);
    mnuClear->setObjectName(QStringLiteral("mnuClear"));
    mnuClearHour = mnuClear->addAction(QStringLiteral("A última hora"));
    mnuClearHour->setObjectName(QStringLiteral("mnuClearHour"));
    mnuClearToday = mnuClear->addAction(QStringLiteral("Hoje"));
    mnuClearToday->setObjectName(QStringLiteral("mnuClearToday"));
    mnuClearAll = mnuClear->addAction(QStringLiteral("Tudo"));
    mnuClearAll->setObjectName(QStringLiteral("mnuClearAll"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtSearch);
    layout->addWidget(lstHistory, 1);
    layout->addWidget(cmdClear, 0, Qt::AlignRight);

    toolwindow::keyboardButtons(this);

    // Each change to the search text restarts the list from its first batch.
    connect(txtSearch, &QLineEdit::textChanged, m_model, &HistoryModel::setSearchText);
    connect(lstHistory, &QListView::doubleClicked, this, &frmHistory::openCurrent);
    // A menu that pops up and returns: its choice comes in its own time.
    connect(cmdClear, &QPushButton::clicked, this,
            [this] { mnuClear->popup(cmdClear->mapToGlobal(QPoint(0, cmdClear->height()))); });
    // "A última hora" clears from the current time minus 3600 seconds, and "Hoje" from the start
    // of today's date; "Tudo" passes a null QDateTime as its start.
    connect(mnuClearHour, &QAction::triggered, this,
            [this] { askToClear(QStringLiteral("da última hora"), m_services.clock.now().addSecs(-3600)); });
    connect(mnuClearToday, &QAction::triggered, this,
            [this] { askToClear(QStringLiteral("de hoje"), m_services.clock.now().date().startOfDay()); });
    connect(mnuClearAll, &QAction::triggered, this, [this] { askToClear(QStringLiteral("todo"), QDateTime()); });
}

// Focus goes to the search box, so the user can type to narrow the list at once.
void frmHistory::load()
{
    txtSearch->setFocus(Qt::OtherFocusReason);
}

// Each time it is shown again it lists what was visited meanwhile.
void frmHistory::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only shows the program asks for (non-spontaneous) reload the list; the window system showing
    // it again, for example after un-minimizing, leaves the list as it was.
    if (!event->spontaneous())
        m_model->reload();
}

bool frmHistory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstHistory && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openCurrent();
            // Returning true consumes the key, so the view does not act on Enter or Delete as
            // well.
            return true;
        }
        if (key == Qt::Key_Delete) {
            removeSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmHistory::openCurrent()
{
    // With no current row, or a header row as current, the address is empty and nothing opens.
    const QString address = lstHistory->currentIndex().data(HistoryModel::AddressRole).toString();
    if (address.isEmpty())
        return;
    reportFailure(m_services.errors, [&] { openInDefaultBrowser(m_services.windows, address); });
}

void frmHistory::removeSelected()
{
    QStringList addresses;
    // Selected header rows give an empty address and are skipped.
    for (const QModelIndex &index : lstHistory->selectionModel()->selectedIndexes()) {
        const QString address = index.data(HistoryModel::AddressRole).toString();
        if (!address.isEmpty())
            addresses.append(address);
    }
    if (addresses.isEmpty())
        return;
    // The current row is taken before the reload, because the reset drops the current index.
    const int row = lstHistory->currentIndex().row();
    reportFailure(m_services.errors, [&] { m_services.history.remove(addresses); });
    m_model->reload();
    // The row below the removed ones takes their place, for the next Delete.
    QModelIndex next = m_model->index(qMin(row, m_model->rowCount() - 1));
    if (next.isValid() && next.data(HistoryModel::HeaderRole).toBool())
        next = m_model->index(next.row() + 1);
    if (next.isValid())
        lstHistory->setCurrentIndex(next);
}

// The question defaults to No. The answer comes later through the callback, so `from` is captured
// by value.
void frmHistory::askToClear(const QString &what, const QDateTime &from)
{
    const MessageBox::Question question {
        QStringLiteral("Limpar histórico"),
        QStringLiteral("Apagar o histórico %1? Não é possível desfazer.").arg(what),
        QMessageBox::Question,
        QMessageBox::Yes | QMessageBox::No,
        QMessageBox::No,
    };
    m_services.messages.ask(question, this, [this, from](QMessageBox::StandardButton answer) {
        if (answer != QMessageBox::Yes)
            return;
        reportFailure(m_services.errors, [&] { m_services.history.clearFrom(from); });
        // The list is reloaded so it shows only what remains.
        m_model->reload();
    });
}
