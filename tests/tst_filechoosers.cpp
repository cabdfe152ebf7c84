// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopservices.h"

#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// The desktop's file choosers: they return at once, and the answer reaches
// whoever asked only while it is there.
class TestFileChoosers : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void theAnswerComesOnceTheUserIsDone_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("givesPath");
        QTest::newRow("save, chosen") << true << "accept" << true << true;
        QTest::newRow("open, chosen") << false << "accept" << true << true;
        QTest::newRow("save, cancelled") << true << "reject" << true << false;
        QTest::newRow("open, cancelled") << false << "reject" << true << false;
        // The chooser goes with its window: whoever asked hears it cancelled.
        QTest::newRow("save, its window closes") << true << "window" << true << false;
        QTest::newRow("open, its window closes") << false << "window" << true << false;
        // Whoever asked has gone: nothing runs, whatever the user does.
        QTest::newRow("save, the asker goes, then chosen") << true << "asker" << false << false;
        QTest::newRow("open, the asker goes, then chosen") << false << "asker" << false << false;
    }
    void theAnswerComesOnceTheUserIsDone()
    {
        QFETCH(bool, saving);
        QFETCH(QString, ending);
        QFETCH(bool, answered);
        QFETCH(bool, givesPath);
        QTemporaryDir folder;
        const QString existing = folder.filePath("pagina.html");
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString chosen = saving ? folder.filePath("nova.html") : existing;

        QPointer<QWidget> window = new QWidget;
        window->show();
        QPointer<QObject> asker = new QObject;
        std::optional<QString> answer;
        QtFileDialogs dialogs;
        const auto give = [&answer](const QString &path) { answer = path; };
        if (saving)
            dialogs.saveFileName(window, "Guardar Página", folder.filePath("sugerida.html"), asker, give);
        else
            dialogs.openFileName(window, "Abrir", folder.path(), "Páginas (*.htm *.html)", asker, give);
        QVERIFY(!answer);
        auto *chooser = window->findChild<QFileDialog *>();
        QVERIFY(chooser);
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->acceptMode(), saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (saving)
            QCOMPARE(chooser->selectedFiles().value(0), folder.filePath("sugerida.html"));

        if (ending == "window") {
            window->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(window.isNull());
        } else {
            if (ending == "asker")
                delete asker;
            if (ending == "reject") {
                chooser->reject();
            } else {
                chooser->selectFile(chosen);
                static_cast<QDialog *>(chooser)->accept();
            }
        }
        QCOMPARE(answer.has_value(), answered);
        if (answered)
            QCOMPARE(*answer, givesPath ? chosen : QString());
        // The chooser goes once answered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (window)
            QVERIFY(!window->findChild<QFileDialog *>());
        delete window;
        delete asker;
    }
};

QTEST_MAIN(TestFileChoosers)
#include "tst_filechoosers.moc"
