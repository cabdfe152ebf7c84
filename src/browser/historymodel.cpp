// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historymodel.h"

#include "clock.h"

#include <QFont>
#include <QLocale>

namespace {

// Enough pages to fill a tall list at once; more come as it scrolls.
constexpr int batch = 100;

} // namespace

HistoryModel::HistoryModel(HistoryStore &store, Clock &clock, QObject *parent) :
    QAbstractListModel(parent), m_store(store), m_clock(clock)
{ }

// A day equal to today gives "Hoje" and the day before gives "Ontem". Any other day is written in
// full in Portuguese (Portugal), with the weekday, day, month and year.
QString HistoryModel::dayHeader(const QDate &day, const QDate &today)
{
    if (day == today)
        return QStringLiteral("Hoje");
    if (day == today.addDays(-1))
        return QStringLiteral("Ontem");
    return QLocale(QLocale::Portuguese, QLocale::Portugal).toString(day, QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"));
}

void HistoryModel::setSearchText(const QString &text)
{
    m_text = text;
    reload();
}

// "Today" is read from the clock again, so headers count from the moment of the reload. The first
// batch is fetched at once rather than waiting for the view to ask.
void HistoryModel::reload()
{
    beginResetModel();
    m_rows.clear();
    m_fetched = 0;
    m_complete = false;
    m_today = m_clock.now().date();
    endResetModel();
    fetchMore({});
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: no row has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    // Indexes past the rows held give no data.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    const bool header = !row.header.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        if (header)
            return row.header;
        // A page shows its title, then its address on a second line; a page without a title shows
        // only its address.
        return row.page.title.isEmpty() ? row.page.address : row.page.title + QLatin1Char('\n') + row.page.address;
    case Qt::ToolTipRole:
        return header ? QVariant() : QVariant(row.page.address);
    case Qt::FontRole:
        if (header) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case AddressRole:
        return header ? QVariant() : QVariant(row.page.address);
    case HeaderRole:
        return header;
    default:
        return {};
    }
}

Qt::ItemFlags HistoryModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Headers are enabled but not selectable, so selecting and Delete pass over them.
    if (!m_rows.at(index.row()).header.isEmpty())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool HistoryModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_complete;
}

void HistoryModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || m_complete)
        return;
    // At most `batch` pages are asked for, starting after the m_fetched pages already held.
    const QList<HistoryPage> pages = m_store.search(m_text, m_fetched, batch);
    m_fetched += int(pages.size());
    // Fewer than `batch` pages means the store has no more. A full batch leaves one more fetch,
    // which may return none.
    m_complete = pages.size() < batch;
    append(pages);
}

void HistoryModel::append(const QList<HistoryPage> &pages)
{
    QList<Row> rows;
    // The last day already listed carries over, so a day split across two batches gets only one
    // header. For example, if one batch ends and the next begins with pages from the same day, no
    // header is added between them.
    QDate lastDay = m_rows.isEmpty() ? QDate() : m_rows.constLast().page.lastVisit.date();
    for (const HistoryPage &page : pages) {
        const QDate day = page.lastVisit.date();
        if (day != lastDay)
            rows.append({dayHeader(day, m_today), {}});
        rows.append({{}, page});
        lastDay = day;
    }
    // An empty batch inserts no rows.
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    endInsertRows();
}
