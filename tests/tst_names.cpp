// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "mdiform1.h"
#include "ombrano.h"

#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Every window name the program's sources hand to the window registry.
QStringList windowNamesInSources()
{
    static const QRegularExpression use(
        R"re(windows(?:\.|->)(?:show|get|find|createInstance|menu|popUpMenu)(?:<\w+>)?\(\s*QStringLiteral\("(\w+)"\))re");
    QStringList names;
    QDirIterator files(QStringLiteral(OMBRANO_SOURCE_DIR), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : use.globalMatch(text))
            names.append(match.captured(1));
    }
    names.removeDuplicates();
    return names;
}

} // namespace

// Stands guard over the names by which windows and menus reach each other:
// every item runs a registered command, every window name used is defined.
class TestNames : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_services = std::make_unique<TestServices>();
        m_frame = startOmbrano(*m_services->services);
    }
    void cleanup() { m_services.reset(); }

    void everyMenuItemRunsARegisteredCommand()
    {
        QList<QAction *> items = m_frame->findChildren<QAction *>();
        items += m_services->windows->get("Meneu")->findChildren<QAction *>();
        QStringList missing;
        int looked = 0;
        for (const QAction *item : std::as_const(items)) {
            const QString name = item->objectName();
            if (item->isSeparator() || item->menu() || name.isEmpty() || name.startsWith("mnuURLHistory("))
                continue;
            ++looked;
            if (!m_services->windows->hasCommand(name))
                missing.append(name);
        }
        QVERIFY(looked >= 39);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    }

    void everyWindowNameUsedIsDefined()
    {
        const QStringList used = windowNamesInSources();
        QVERIFY(used.contains("frmBrowser"));
        QStringList missing;
        for (const QString &name : used) {
            if (!m_services->windows->isDefined(name))
                missing.append(name);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    }

private:
    std::unique_ptr<TestServices> m_services;
    MDIForm1 *m_frame = nullptr;
};

QTEST_MAIN(TestNames)
#include "tst_names.moc"
