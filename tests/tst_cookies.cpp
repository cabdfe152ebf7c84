// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "frmcookies.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "twips.h"
#include "userfolders.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QtTest>

namespace {

const QString deleted = QStringLiteral("Cookies Eliminados!");
const QString notFound = QStringLiteral("Pasta de cookies não encontrada!");
const QString someLeft = QStringLiteral("Alguns ficheiros não foram eliminados!");

void makeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// The cookie deleter against a cookie folder in a temporary folder and the
// fake cookie store.
class TestCookies : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_services = std::make_unique<TestServices>();
        m_frame = startOmbrano(*m_services->services);
    }
    void cleanup()
    {
        m_services.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void loadBuildsThePathFromItsThreeParts()
    {
        Frmcookies *w = window();
        QVERIFY(w->isVisible());
        QCOMPARE(qobject_cast<QMdiSubWindow *>(w->parentWidget())->mdiArea(), m_frame->clientArea());
        QCOMPARE(w->windowTitle(), QString("Ombrano Cookie Deleter"));
        QCOMPARE(w->size(), twips::size(5205, 1095));
        QCOMPARE(w->Text2->text(), m_services->cookies.root);
        QCOMPARE(w->Text3->text(), loginName());
        QCOMPARE(w->Text4->text(), QString("/.local/share/Ombrano/Cookies/"));
        QCOMPARE(w->Text1->text(), cookieFolder());
        // The whole path is the box the user sees and edits.
        QCOMPARE(w->childAt(w->Text1->geometry().center()), w->Text1);
        QVERIFY(!w->Text1->isReadOnly());
        QVERIFY(w->status->isReadOnly());
        QVERIFY(w->status->text().isEmpty());
        QCOMPARE(w->Image1->toolTip(), QString("Apagar cookies"));
        QCOMPARE(w->Image2->toolTip(), QString("Ok"));
        QCOMPARE(Frmcookies::patterns().size(), 55);
        QCOMPARE(Frmcookies::patterns().indexOf("*.*"), 5);
    }

    // Every file directly in the folder goes, whatever its name, also a
    // read-only one; subfolders stay, and a link goes without what it
    // points to.
    void deletingTakesTheFilesOfTheFolderOnly()
    {
        QTemporaryDir outside;
        makeFile(outside.filePath("fora.txt"));
        const QString folder = cookieFolder();
        for (const char *name : {"index.dat", "ana@site[1].txt", "Cookies", "Cookies-journal", ".oculto", "X.TXT"})
            makeFile(folder + name);
        QFile::setPermissions(folder + "index.dat", QFileDevice::ReadOwner);
        makeFile(folder + "Cache/data_0");
        makeFile(folder + "Local Storage/leveldb/000003.log");
        QVERIFY(QFile::link(outside.filePath("fora.txt"), folder + "ligacao.txt"));
        QVERIFY(QFile::link(outside.path(), folder + "pasta-ligada"));

        Frmcookies *w = window();
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QCOMPARE(w->status->text(), deleted);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList({"Cache", "Local Storage"}));
        QVERIFY(QFile::exists(folder + "Cache/data_0"));
        QVERIFY(QFile::exists(folder + "Local Storage/leveldb/000003.log"));
        QVERIFY(QFile::exists(outside.filePath("fora.txt")));
        QCOMPARE(m_services->cookies.cleared, 1);

        // Again: nothing more to delete, the same status.
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QCOMPARE(w->status->text(), deleted);
        QVERIFY(QFile::exists(folder + "Cache/data_0"));
        QCOMPARE(m_services->cookies.cleared, 2);
    }

    // The path and each pattern make one name pattern, so the path is used
    // as typed, spaces and all.
    void thePathIsUsedAsTyped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("spaces") << "a pasta com espaços/" << QStringList({"outra"});
        QTest::newRow("no final slash: a name prefix") << "a pasta com espaços/pre"
                                                       << QStringList({"outra", "sem.txt"});
    }
    void thePathIsUsedAsTyped()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, kept);
        QTemporaryDir temp;
        const QString folder = temp.filePath("a pasta com espaços/");
        makeFile(folder + "prefixo.txt");
        makeFile(folder + "sem.txt");
        makeFile(folder + "outra/f.dat");
        Frmcookies *w = window();
        w->Text1->setText(temp.filePath(path));
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QCOMPARE(w->status->text(), deleted);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), kept);
    }

    void aMissingFolderDeletesNothingAndSaysSo()
    {
        Frmcookies *w = window();
        QVERIFY(!QFileInfo::exists(w->Text1->text()));
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QCOMPARE(w->status->text(), notFound);
        // The running browser's cookies are in memory all the same.
        QCOMPARE(m_services->cookies.cleared, 1);
    }

    // An empty or relative path would name files in the working folder.
    void aPathThatIsNotAbsoluteDeletesNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "";
        QTest::newRow("relative folder") << "pasta/";
        QTest::newRow("name only") << "ficheiro";
    }
    void aPathThatIsNotAbsoluteDeletesNothing()
    {
        QFETCH(QString, path);
        QTemporaryDir working;
        makeFile(working.filePath("ficheiro.dat"));
        makeFile(working.filePath("pasta/cookie.txt"));
        const QString before = QDir::currentPath();
        QDir::setCurrent(working.path());
        Frmcookies *w = window();
        w->Text1->setText(path);
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QDir::setCurrent(before);
        QCOMPARE(w->status->text(), notFound);
        QVERIFY(QFile::exists(working.filePath("ficheiro.dat")));
        QVERIFY(QFile::exists(working.filePath("pasta/cookie.txt")));
        QCOMPARE(m_services->cookies.cleared, 0);
    }

    // The process file system refuses every deletion, also the super-user's:
    // a folder whose files all stay.
    void filesThatCannotBeDeletedAreSaidSo()
    {
        Frmcookies *w = window();
        w->Text1->setText("/proc/self/");
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QCOMPARE(w->status->text(), someLeft);
        QVERIFY(QFile::exists("/proc/self/status"));
    }

    void okClosesTheWindow()
    {
        QPointer<Frmcookies> w = window();
        QTest::mouseClick(w->Image2, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
    }

private:
    Frmcookies *window()
    {
        m_frame->item("cookies")->trigger();
        return qobject_cast<Frmcookies *>(m_services->windows->find("Frmcookies"));
    }
    QString cookieFolder() const
    {
        return m_services->cookies.root + loginName() + "/.local/share/Ombrano/Cookies/";
    }

    std::unique_ptr<TestServices> m_services;
    MDIForm1 *m_frame = nullptr;
};

QTEST_MAIN(TestCookies)
#include "tst_cookies.moc"
