// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The built program run as a user or a packager would from a terminal. The
// display it is given does not exist, so a program that started its windows
// or its engine instead of answering would fail.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void answersWithoutStarting_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pattern");
        const QString number = QStringLiteral("[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+");
        const QString versions = QStringLiteral("^Ombrano %1\nQt 6\\.[0-9]+\\.[0-9]+\n"
                                                "Motor web: Qt WebEngine 6\\.[0-9]+\\.[0-9]+ \\(Chromium %2\\)\n"
                                                "Correções de segurança: Chromium %2\n$")
                                     .arg(QRegularExpression::escape(QStringLiteral(OMBRANO_VERSION)), number);
        const QString help = QStringLiteral("^Utilização: ombrano \\[opções\\] \\[endereço\\]\n.*"
                                            "\n  -h, --help +mostra esta ajuda e sai\n"
                                            "  -v, --version +mostra as versões .*");
        QTest::newRow("--version") << QStringList {"--version"} << versions;
        QTest::newRow("-v") << QStringList {"-v"} << versions;
        QTest::newRow("after Qt's options and an address")
            << QStringList {"-style", "fusion", "-reverse", "http://127.0.0.1/", "--version"} << versions;
        QTest::newRow("--help") << QStringList {"--help"} << help;
        QTest::newRow("-h") << QStringList {"-h"} << help;
        QTest::newRow("help wins over version") << QStringList {"--version", "--help"} << help;
    }
    void answersWithoutStarting()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, pattern);
        QProcess program;
        program.setProcessEnvironment(noDisplay());
        program.start(QStringLiteral(OMBRANO_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(out).hasMatch(),
                 qPrintable(out));
        QCOMPARE(program.readAllStandardError(), QByteArray());
    }

    // Qt's single-dash options are words, not bundles of letters: -reverse
    // holds a "v" and must not be taken for -v. Without a display the program
    // then fails to start, and says nothing on its standard output.
    void qtOptionsAreNotMistakenForOurs()
    {
        QProcess program;
        program.setProcessEnvironment(noDisplay());
        program.start(QStringLiteral(OMBRANO_PROGRAM), {QStringLiteral("-reverse")});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
        QVERIFY(program.exitStatus() == QProcess::CrashExit || program.exitCode() != 0);
    }

private:
    static QProcessEnvironment noDisplay()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":65000"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return environment;
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
