// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "addresssuggestions.h"

#include "failure.h"
#include "frmbrowser.h"
#include "historystore.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

constexpr int offered = 10;
// The address a suggestion stands for; what it shows is its title beside it.
constexpr int addressRole = Qt::UserRole + 1;

// Enter while the suggestions are open but none is chosen goes to the typed
// address, as without them: the suggestions' own handling would only close
// them, since the keys they pass on skip the window's filter on the box.
class EnterWithoutChoice : public QObject
{
public:
    EnterWithoutChoice(QCompleter *completer, frmBrowser &window) :
        QObject(completer), m_completer(completer), m_window(window)
    {
        completer->popup()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The popup keeps a current row from the start; only one the user
        // moved to is selected.
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || m_completer->popup()->selectionModel()->hasSelection())
            return QObject::eventFilter(watched, event);
        m_completer->popup()->hide();
        tryStep([this] { m_window.los(); });
        return true;
    }

private:
    QCompleter *m_completer;
    frmBrowser &m_window;
};

} // namespace

void offerHistoryInAddressBox(frmBrowser &window, HistoryStore &history)
{
    QLineEdit *edit = window.cboAddress->lineEdit();
    auto *model = new QStandardItemModel(&window);
    auto *completer = new QCompleter(model, &window);
    completer->setObjectName(QStringLiteral("historySuggestions"));
    // The store has chosen and ordered the pages already.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCompletionRole(addressRole);
    completer->setMaxVisibleItems(offered);
    completer->setWidget(edit);
    new EnterWithoutChoice(completer, window);

    // Only what the user types asks: text the window sets itself does not.
    QObject::connect(edit, &QLineEdit::textEdited, completer, [completer, model, &history](const QString &text) {
        model->clear();
        if (!text.trimmed().isEmpty()) {
            for (const HistoryPage &page : history.suggest(text, offered)) {
                auto *item = new QStandardItem(
                    page.title.isEmpty() ? page.address : page.title + QStringLiteral(" — ") + page.address);
                item->setData(page.address, addressRole);
                item->setToolTip(page.address);
                model->appendRow(item);
            }
        }
        if (model->rowCount() == 0) {
            completer->popup()->hide();
            return;
        }
        completer->complete();
    });
    QObject::connect(completer, qOverload<const QString &>(&QCompleter::activated), &window,
                     [&window](const QString &address) {
                         window.cboAddress->setEditText(address);
                         tryStep([&window] { window.los(); });
                     });
}
