// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a history of ENTRIES pages in a temporary folder through the store,
// then measures, each beside a baseline taken in the same run:
//  - recording a visit on the program's thread (the worker writes it), beside
//    an empty event-loop turn;
//  - a search for a common, a rare and an absent word, a short word and two
//    words, beside a plain indexed lookup of one address; and the same words
//    with a plain LIKE scan of the folded text, to show what the index buys;
//  - opening the history window on it, beside the same window on an empty
//    history and beside an empty window.
// Usage: bench_history [ENTRIES]   (100000)
#include "fakeservices.h"
#include "frmhistory.h"
#include "sqlitehistorystore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int samples = 9;
const QStringList topics {"Notícias", "Desporto", "Economia", "Cultura", "Ciência", "Política", "Viagens", "Receitas"};

double medianMs(QList<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const qsizetype n = nanoseconds.size();
    const double middle = n % 2 ? nanoseconds[n / 2] : (nanoseconds[n / 2 - 1] + nanoseconds[n / 2]) / 2.0;
    return middle / 1e6;
}

template<class F> double medianOf(F run, int times = samples)
{
    QList<qint64> took;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        took.append(timer.nsecsElapsed());
    }
    return medianMs(took);
}

void line(const char *what, double ms, double baseline, const char *baselineName)
{
    std::printf("  %-44s %9.3f ms   %-28s %9.3f ms   ratio %8.1f\n", what, ms, baselineName, baseline,
                baseline > 0 ? ms / baseline : 0.0);
}

// One page of a long history: a few hundred sites, a title from a handful
// of topics; one page in ten thousand has a rare word.
void fill(HistoryStore &store, int entries)
{
    const QDateTime start = QDateTime::currentDateTime().addSecs(-qint64(entries) * 30);
    for (int i = 0; i < entries; ++i) {
        const QString topic = topics.at(i % topics.size());
        QString title = QStringLiteral("%1 de hoje, página %2 sobre coração e acção").arg(topic).arg(i);
        if (i % 10000 == 7)
            title += QStringLiteral(" zarabatana");
        store.recordVisit(
            QStringLiteral("https://sitio%1.example.pt/artigos/%2/%3").arg(i % 400).arg(topic.toLower()).arg(i), title,
            start.addSecs(qint64(i) * 30));
    }
    store.flush();
}

double windowOpenMs(Services &services)
{
    return medianOf([&services] {
        auto *window = new frmHistory(services);
        window->load();
        window->show();
        QCoreApplication::processEvents();
        window->repaint();
        delete window;
    });
}

double emptyWindowOpenMs(const QSize &size)
{
    return medianOf([&size] {
        auto *window = new QWidget;
        window->resize(size);
        window->show();
        QCoreApplication::processEvents();
        window->repaint();
        delete window;
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 100000;

    TestServices test;
    const QString path = test.folder.filePath(QStringLiteral("history.sqlite"));
    auto store = std::make_unique<SqliteHistoryStore>(path);
    QElapsedTimer filling;
    filling.start();
    fill(*store, entries);
    std::printf("  %d pages written through the store's worker in %.1f s; file %.1f MB\n", entries,
                filling.nsecsElapsed() / 1e9, QFileInfo(path).size() / 1e6);

    // Recording: the calls the program's thread makes, beside an empty
    // event-loop turn; then how long the worker took to write them.
    const QDateTime now = QDateTime::currentDateTime();
    int next = entries;
    const double record
        = medianOf([&] {
              for (int i = 0; i < 100; ++i, ++next)
                  store->recordVisit(QStringLiteral("https://sitio%1.example.pt/novo/%2").arg(next % 400).arg(next),
                                     QStringLiteral("Página nova %1").arg(next), now);
          })
        / 100;
    QElapsedTimer writing;
    writing.start();
    store->flush();
    const double written = writing.nsecsElapsed() / 1e6 / (samples * 100);
    const double turn = medianOf([] {
        QTimer::singleShot(0, [] {});
        QCoreApplication::processEvents();
    });
    std::printf("\n  Recording a visit, %d pages in the history:\n", entries);
    line("on the program's thread, per visit", record, turn, "empty event-loop turn");
    line("on the worker thread, per visit", written, turn, "empty event-loop turn");

    // Searching: the store's way beside one indexed lookup, then a plain
    // LIKE scan of the same words.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(path);
    db.open();
    QSqlQuery lookup(db);
    lookup.prepare(QStringLiteral("SELECT title FROM pages WHERE address = ?"));
    const double indexed = medianOf([&] {
        lookup.addBindValue(QStringLiteral("https://sitio7.example.pt/artigos/noticias/%1").arg(entries / 2));
        lookup.exec();
        lookup.next();
    });
    std::printf("\n  Searching %d pages (the first 100 found, as the window asks):\n", entries);
    const QList<std::pair<const char *, QString>> words {
        {"common word \"coracao\"", QStringLiteral("coracao")},
        {"rare word \"zarabatana\"", QStringLiteral("zarabatana")},
        {"absent word \"inexistente\"", QStringLiteral("inexistente")},
        {"short word \"pt\"", QStringLiteral("pt")},
        {"two words \"economia sitio7.\"", QStringLiteral("economia sitio7.")},
        {"nothing typed (the whole list)", QString()},
    };
    for (const auto &word : words) {
        const QString text = word.second;
        line(word.first, medianOf([&] { store->search(text, 0, 100); }), indexed, "indexed lookup of an address");
    }
    std::printf("\n  The same words with a plain LIKE scan of the folded text:\n");
    QSqlQuery like(db);
    like.prepare(QStringLiteral("SELECT address FROM pages WHERE folded LIKE ? ORDER BY last_visit DESC LIMIT 100"));
    for (const auto &word : words) {
        const QString text = word.second;
        if (text.isEmpty() || text.contains(QLatin1Char(' ')))
            continue;
        line(word.first, medianOf([&] {
                 like.addBindValue(QString(QLatin1Char('%') + text + QLatin1Char('%')));
                 like.exec();
                 while (like.next()) { }
             }),
             indexed, "indexed lookup of an address");
    }

    // Opening the window.
    test.history = store.get();
    test.reopenSettings();
    const double full = windowOpenMs(*test.services);
    const QString emptyPath = test.folder.filePath(QStringLiteral("empty.sqlite"));
    SqliteHistoryStore empty(emptyPath);
    empty.flush();
    test.history = &empty;
    test.reopenSettings();
    const double none = windowOpenMs(*test.services);
    frmHistory sized(*test.services);
    const double bare = emptyWindowOpenMs(sized.size());
    std::printf("\n  Opening the history window (made, loaded, shown, painted):\n");
    line(qPrintable(QStringLiteral("on %1 pages").arg(entries)), full, none, "on an empty history");
    line(qPrintable(QStringLiteral("on %1 pages").arg(entries)), full, bare, "an empty window");
    lookup.finish();
    like.finish();
    db.close();
    return 0;
}
