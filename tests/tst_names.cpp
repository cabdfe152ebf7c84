// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "windowfixture.h"

#include <QMenu>
#include <QtTest>

// Stands guard over the names by which windows and menus reach each other.
// The compiler sees that every name used is declared; these see that what
// is declared is there: every item runs a registered command, every window
// name is defined and made as the window of that name.
class TestNames : public WindowFixture
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void everyMenuItemRunsARegisteredCommand()
    {
        QList<QAction *> items = m_frame->findChildren<QAction *>();
        items += m_services->windows->get(WindowNames::Meneu)->findChildren<QAction *>();
        QStringList missing;
        int looked = 0;
        for (const QAction *item : std::as_const(items)) {
            const QString name = item->objectName();
            if (item->isSeparator() || item->menu() || name.isEmpty() || name.startsWith("mnuURLHistory("))
                continue;
            ++looked;
            if (const std::optional<ItemName> item = itemNamed(name); !item || !m_services->windows->hasCommand(*item))
                missing.append(name);
        }
        QVERIFY(looked >= 39);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    }

    void everyDeclaredItemHasACommand()
    {
        QStringList missing;
        for (const ItemName item : ItemNames::all) {
            if (!m_services->windows->hasCommand(item))
                missing.append(item.toString());
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    }

    // Every declared window is defined, and the window made under a name
    // carries that name, by which tests and people find it.
    void everyDeclaredWindowIsMadeUnderItsName()
    {
        QStringList declared;
        for (const WindowName name : WindowNames::all)
            declared.append(name.toString());
        declared.sort();
        QCOMPARE(m_services->windows->windowNames(), declared);
        for (const WindowName name : WindowNames::all) {
            const QWidget *window = m_services->windows->get(name);
            QVERIFY2(window, name.latin1());
            QCOMPARE(window->objectName(), name.toString());
        }
    }

private:
};

QTEST_MAIN(TestNames)
#include "tst_names.moc"
