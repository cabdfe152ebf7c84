// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spellingentries.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

// The spelling entries of a field's menu, apart from the engine that fills
// them: which corrections are offered, what choosing one hands on, and the
// switch.
class TestSpellingEntries : public QObject
{
    Q_OBJECT
private slots:
    void correctionsAreOfferedInOrderUpToFive_data()
    {
        QTest::addColumn<QStringList>("suggestions");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << QStringList() << QStringList {"Sem sugestões"};
        QTest::newRow("one") << QStringList {"este"} << QStringList {"este"};
        QTest::newRow("five") << QStringList {"site", "iate", "riste", "inste", "diste"}
                              << QStringList {"site", "iate", "riste", "inste", "diste"};
        QTest::newRow("seven") << QStringList {"a", "b", "c", "d", "e", "f", "g"}
                               << QStringList {"a", "b", "c", "d", "e"};
        // An ampersand would otherwise mark the next letter as a shortcut.
        QTest::newRow("ampersand") << QStringList {"P&D"} << QStringList {"P&&D"};
    }
    void correctionsAreOfferedInOrderUpToFive()
    {
        QFETCH(QStringList, suggestions);
        QFETCH(QStringList, shown);
        QMenu menu;
        QStringList replaced;
        spellingentries::addSuggestions(menu, suggestions, &menu,
                                        [&replaced](const QString &word) { replaced << word; });
        QStringList texts;
        for (const QAction *action : menu.actions())
            texts << action->text();
        QCOMPARE(texts, shown);
        if (suggestions.isEmpty()) {
            QAction *none = menu.findChild<QAction *>("noSpellingSuggestions");
            QVERIFY(none);
            QVERIFY(!none->isEnabled());
            return;
        }
        // Each entry hands on its own word, as the engine gave it.
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QAction *entry = menu.findChild<QAction *>(QString("spellingSuggestion(%1)").arg(i));
            QVERIFY(entry);
            entry->trigger();
        }
        QCOMPARE(replaced, suggestions.mid(0, spellingentries::mostSuggestions));
    }

    void switchShowsAndTurnsTheState_data()
    {
        QTest::addColumn<bool>("checking");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void switchShowsAndTurnsTheState()
    {
        QFETCH(bool, checking);
        QMenu menu;
        QList<bool> turned;
        QAction *check = spellingentries::addSwitch(menu, checking, &menu, [&turned](bool on) { turned << on; });
        QCOMPARE(check->objectName(), QString("checkSpelling"));
        QVERIFY(check->isCheckable());
        QCOMPARE(check->isChecked(), checking);
        check->trigger();
        QCOMPARE(turned, QList<bool> {!checking});
    }

    // The menu may outlive the page it was made for: once the context is
    // gone, choosing an entry does nothing.
    void entriesDoNothingOnceTheirContextIsGone()
    {
        QMenu menu;
        int ran = 0;
        {
            QObject context;
            spellingentries::addSuggestions(menu, {"este"}, &context, [&ran](const QString &) { ++ran; });
            spellingentries::addSwitch(menu, true, &context, [&ran](bool) { ++ran; });
        }
        for (QAction *action : menu.actions())
            action->trigger();
        QCOMPARE(ran, 0);
    }
};

QTEST_MAIN(TestSpellingEntries)
#include "tst_spellingentries.moc"
