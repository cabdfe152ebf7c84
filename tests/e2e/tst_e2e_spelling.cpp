// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "frmbrowser.h"
#include "mdiform1.h"

#include <QHttpServerResponse>
#include <QMenu>
#include <QProcess>
#include <QWebEngineContextMenuRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

namespace {

constexpr int patience = 20000;

// One line of text in a fixed-width font, so that a word's place follows
// from its first letter's index.
const QByteArray fieldPage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Campo</title>
<style>body { margin: 0; } #texto { margin: 10px; padding: 0; border: 0; font: 20px monospace;
width: 700px; height: 60px; }</style></head><body>
<textarea id="texto" spellcheck="true"></textarea>
</body></html>)";

// Typed after the word a test looks at: once the engine has marked it, it
// has checked the words before it too.
const QString lastWord = QStringLiteral("ezte");

// What the engine reports for a right click on a word in the field.
struct WordReport {
    bool menuShown = false;
    QString misspelled;
    QStringList suggestions;
};

// Clicks into the field and types as a user does, key by key; false when
// the text did not arrive.
bool typeInto(QtWebBrowser *control, const QString &text)
{
    const QPoint field = elementCentre(control, "#texto");
    QWidget *surface = pageSurface(control);
    const bool focused = runUntil(
        [&] {
            QTest::mouseClick(surface, Qt::LeftButton, {}, field);
            return evaluate(control, "document.activeElement.id") == QString("texto");
        },
        patience);
    if (!focused)
        return false;
    // QTest's own typing knows ASCII only; an accented letter is sent with
    // its key as a Portuguese keyboard's own key would.
    for (const QChar letter : text) {
        if (letter.unicode() < 128)
            QTest::keyClick(surface, letter.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, surface, Qt::Key(letter.toUpper().unicode()), QString(letter), {});
    }
    return runUntil([&] { return evaluate(control, "document.getElementById('texto').value") == text; }, patience);
}

} // namespace

// Checking the spelling of what is typed into a page, in Portuguese of
// Portugal, on the real engine with the dictionary the build made.
class TestE2ESpelling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/campo.html", [] { return QHttpServerResponse("text/html; charset=utf-8", fieldPage); });
        QVERIFY(m_server.port != 0);
    }
    void init()
    {
        m_services = std::make_unique<EngineServices>();
        QVERIFY(startOmbranoOn(*m_services, m_server.url("/campo.html"), "Campo"));
        m_browser = m_services->windows->get<frmBrowser>(WindowNames::frmBrowser);
    }
    void cleanup()
    {
        m_services.reset();
        m_browser = nullptr;
    }

    // The engine marks a word the Portuguese dictionary lacks and offers
    // its corrections; it leaves alone the words it holds, accents and all.
    void typedWordsAreCheckedInPortuguese_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("misspelled");
        QTest::addColumn<QString>("correction");
        QTest::newRow("misspelled") << "ezte"
                                    << "ezte"
                                    << "este";
        QTest::newRow("accents missing") << "coracao"
                                         << "coracao"
                                         << "coração";
        QTest::newRow("correct") << "este" << QString() << QString();
        QTest::newRow("correct, with accents") << "coração" << QString() << QString();
        QTest::newRow("correct in Portugal") << "autocarro" << QString() << QString();
        QTest::newRow("Portugal's spelling") << "receção" << QString() << QString();
        QTest::newRow("Brazil's spelling") << "recepção"
                                           << "recepção"
                                           << "receção";
    }
    void typedWordsAreCheckedInPortuguese()
    {
        QFETCH(QString, word);
        QFETCH(QString, misspelled);
        QFETCH(QString, correction);
        QVERIFY(type(word + ' ' + lastWord + ' '));
        QVERIFY(lastWordMarked(word.size() + 1));
        const WordReport report = reportAt(0);
        QVERIFY(report.menuShown);
        QCOMPARE(report.misspelled, misspelled);
        if (!correction.isEmpty())
            QVERIFY2(report.suggestions.mid(0, 5).contains(correction), qPrintable(report.suggestions.join(", ")));
    }

    // On a misspelled word the menu starts with the engine's corrections,
    // in its order, or says there is none, then the field's own entries; on
    // a correct word it starts with those.
    void menuStartsWithTheCorrections_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("misspelled");
        QTest::addColumn<bool>("corrected");
        QTest::newRow("corrections") << "ezte" << true << true;
        QTest::newRow("no correction") << "xkqwzj" << true << false;
        QTest::newRow("correct") << "este" << false << false;
    }
    void menuStartsWithTheCorrections()
    {
        QFETCH(QString, word);
        QFETCH(bool, misspelled);
        QFETCH(bool, corrected);
        QVERIFY(type(word + ' ' + lastWord + ' '));
        QVERIFY(lastWordMarked(word.size() + 1));
        QMenu *menu = rightClick(0);
        QVERIFY(menu);
        const QStringList suggestions = request()->spellCheckerSuggestions();
        QCOMPARE(!suggestions.isEmpty(), corrected);
        QStringList starts;
        for (const QAction *action : menu->actions()) {
            if (action->objectName() == "undo")
                break;
            starts << (action->isSeparator()
                           ? QString("|")
                           : action->objectName() + '=' + action->text() + (action->isEnabled() ? "" : " (off)"));
        }
        QStringList expected;
        for (qsizetype i = 0; i < suggestions.size(); ++i)
            expected << QString("spellingSuggestion(%1)=%2").arg(i).arg(suggestions[i]);
        if (misspelled && !corrected)
            expected << QString::fromUtf8("noSpellingSuggestions=Sem sugestões (off)");
        if (misspelled)
            expected << "|";
        QCOMPARE(starts, expected);
    }

    void choosingACorrectionReplacesTheWord()
    {
        QVERIFY(type("Gosto ezte dia ezte "));
        QVERIFY(lastWordMarked(15));
        QMenu *menu = rightClick(6);
        QVERIFY(menu);
        QAction *este = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->objectName().startsWith("spellingSuggestion(") && action->text() == "este")
                este = action;
        }
        QVERIFY2(este, qPrintable(request()->spellCheckerSuggestions().join(", ")));
        menu->close();
        este->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(fieldText(), QString("Gosto este dia ezte "), patience);
        // The word now in its place is no longer marked.
        QTRY_VERIFY_WITH_TIMEOUT(reportAt(6).misspelled.isEmpty(), patience);
    }

    // The switch turns checking off for every page until the program ends,
    // and on again.
    void checkingIsTurnedOffAndOn()
    {
        QVERIFY(type("ezte "));
        QVERIFY(lastWordMarked(0));
        QMenu *menu = rightClick(0);
        QVERIFY(menu);
        QAction *check = menu->findChild<QAction *>("checkSpelling");
        QVERIFY(check);
        QCOMPARE(check->text(), QString("Verificar ortografia"));
        QVERIFY(check->isCheckable());
        QVERIFY(check->isChecked());
        menu->close();
        check->trigger();
        QVERIFY(!control()->page()->profile()->isSpellCheckEnabled());
        QVERIFY(runUntilReport(0, [](const WordReport &report) { return report.misspelled.isEmpty(); }));

        menu = rightClick(0);
        QVERIFY(menu);
        QVERIFY(!menu->findChild<QAction *>("spellingSuggestion(0)"));
        check = menu->findChild<QAction *>("checkSpelling");
        QVERIFY(check);
        QVERIFY(!check->isChecked());
        menu->close();
        check->trigger();
        QVERIFY(lastWordMarked(0));
    }

    // The engine reads its dictionaries from one folder: the user's own
    // when it holds the Portuguese one, else the program's.
    void dictionaryFolderPrefersTheEnvironmentsWhenItHoldsPortuguese_data()
    {
        QTest::addColumn<bool>("namedAtAll");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<QStringList>("ours");
        QTest::addColumn<QString>("chosen");
        const QStringList portuguese {"pt-PT.bdic"};
        QTest::newRow("named holds it") << true << portuguese << portuguese << "named";
        QTest::newRow("named holds it, ours missing") << true << portuguese << QStringList() << "named";
        QTest::newRow("named holds others") << true << QStringList {"en-US.bdic", "pt-BR.bdic"} << portuguese << "ours";
        QTest::newRow("named holds only the source")
            << true << QStringList {"pt_PT.dic", "pt_PT.aff"} << portuguese << "ours";
        QTest::newRow("none named") << false << QStringList() << portuguese << "ours";
        QTest::newRow("neither holds it") << true << QStringList {"en-US.bdic"} << QStringList() << "";
        QTest::newRow("none named, ours missing") << false << QStringList() << QStringList() << "";
    }
    void dictionaryFolderPrefersTheEnvironmentsWhenItHoldsPortuguese()
    {
        QFETCH(bool, namedAtAll);
        QFETCH(QStringList, named);
        QFETCH(QStringList, ours);
        QFETCH(QString, chosen);
        QTemporaryDir root;
        const QString namedFolder = root.filePath("named");
        const QString program = root.filePath("program");
        const QString ourFolder = program + "/qtwebengine_dictionaries";
        for (const auto &[folder, files] : {std::pair {namedFolder, named}, std::pair {ourFolder, ours}}) {
            QDir().mkpath(folder);
            for (const QString &file : files) {
                QFile dictionary(folder + '/' + file);
                QVERIFY(dictionary.open(QIODevice::WriteOnly));
            }
        }
        const QString expected = chosen == "named" ? namedFolder : chosen == "ours" ? ourFolder : QString();
        QCOMPARE(dictionaryFolder(namedAtAll ? namedFolder : QString(), program), expected);
    }

    // A copy of this test without the dictionary beside it and with an
    // empty folder named by the environment: the program starts, checks
    // nothing, and says so once in its log.
    void withoutTheDictionaryTheProgramRunsWithoutChecking()
    {
        QTemporaryDir root;
        const QString copy = root.filePath("program/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QVERIFY(QDir().mkpath(root.filePath("program")) && QDir().mkpath(root.filePath("empty")));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QTWEBENGINE_DICTIONARIES_PATH", root.filePath("empty"));
        environment.insert("QT_MESSAGE_PATTERN", "%{category}: %{message}");
        child.setProcessEnvironment(environment);
        child.start(copy, {"--without-dictionary"});
        QVERIFY(child.waitForFinished(120000));
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(QString::fromUtf8(child.readAllStandardOutput()) + errors));
        const QStringList logged = errors.split('\n').filter(QRegularExpression("^ombrano\\.spelling: "));
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains("hunspell-pt-pt") && logged.first().contains(root.filePath("empty")),
                 qPrintable(logged.first()));
    }

private:
    QtWebBrowser *control() const { return static_cast<QtWebBrowser *>(m_browser->brwWebBrowser); }
    const QWebEngineContextMenuRequest *request() const { return control()->view()->lastContextMenuRequest(); }

    QString fieldText() const { return evaluate(control(), "document.getElementById('texto').value").toString(); }

    // Clicks into the field and types as a user does, key by key; false
    // when the text did not arrive.
    bool type(const QString &text) { return typeInto(control(), text); }

    // The middle of the field's letter at that index of its first line.
    QPoint letterCentre(int index) const
    {
        const QVariantList place
            = evaluate(control(),
                       QString("(function (i) { var e = document.getElementById('texto');"
                               " var probe = document.createElement('span'); probe.style.font = '20px monospace';"
                               " probe.textContent = 'x'; document.body.appendChild(probe);"
                               " var width = probe.getBoundingClientRect().width; probe.remove();"
                               " var r = e.getBoundingClientRect();"
                               " return [Math.round(r.left + (i + 0.5) * width), Math.round(r.top + 12)]; })(%1)")
                           .arg(index))
                  .toList();
        return place.size() == 2 ? QPoint(place[0].toInt(), place[1].toInt()) : QPoint(-1, -1);
    }

    // Right-clicks the word whose first letter is at that index and waits
    // for the menu.
    QMenu *rightClick(int index)
    {
        const QPoint place = letterCentre(index + 1);
        if (place.x() < 0)
            return nullptr;
        return openPageMenu(control(), place, patience);
    }

    WordReport reportAt(int index)
    {
        WordReport report;
        QMenu *menu = rightClick(index);
        if (!menu || !request())
            return report;
        report = {true, request()->misspelledWord(), request()->spellCheckerSuggestions()};
        menu->close();
        return report;
    }

    // The engine checks typed words a moment after they are typed: asks
    // again until the report fits, within the patience.
    bool runUntilReport(int index, const std::function<bool(const WordReport &)> &fits)
    {
        QDeadlineTimer deadline(patience);
        while (!deadline.hasExpired()) {
            const WordReport report = reportAt(index);
            if (report.menuShown && fits(report))
                return true;
            runUntil([] { return false; }, 100);
        }
        return false;
    }

    bool lastWordMarked(int index)
    {
        return runUntilReport(index, [](const WordReport &report) { return report.misspelled == lastWord; });
    }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
    frmBrowser *m_browser = nullptr;
};

// The same program started by the test above without a dictionary.
class TestE2ESpellingWithoutDictionary : public QObject
{
    Q_OBJECT
private slots:
    void programStartsWithCheckingOff()
    {
        TestServer server;
        server.http.route("/campo.html", [] { return QHttpServerResponse("text/html; charset=utf-8", fieldPage); });
        EngineServices services;
        QVERIFY(startOmbranoOn(services, server.url("/campo.html"), "Campo"));
        auto *control
            = static_cast<QtWebBrowser *>(services.windows->get<frmBrowser>(WindowNames::frmBrowser)->brwWebBrowser);
        const QWebEngineProfile *profile = control->page()->profile();
        QVERIFY(!profile->isSpellCheckEnabled());
        QVERIFY(profile->spellCheckLanguages().isEmpty());

        QVERIFY(typeInto(control, "ezte "));
        const QPoint place = elementCentre(control, "#texto");
        QTest::mousePress(pageSurface(control), Qt::RightButton, {}, place);
        QTest::mouseRelease(pageSurface(control), Qt::RightButton, {}, place);
        QMenu *menu = nullptr;
        QVERIFY(runUntil(
            [&] {
                menu = control->findChild<QMenu *>("pageContextMenu");
                return menu && menu->isVisible();
            },
            patience));
        // The field's entries without a switch that could not turn anything on.
        QVERIFY(menu->findChild<QAction *>("paste"));
        QVERIFY(!menu->findChild<QAction *>("checkSpelling"));
        QVERIFY(!menu->findChild<QAction *>("spellingSuggestion(0)"));
        menu->close();
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--without-dictionary") == 0) {
        argv[1] = argv[0];
        return runEngineTest([] { return std::make_unique<TestE2ESpellingWithoutDictionary>(); }, argc - 1, argv + 1);
    }
    // As in Debian's sessions, the environment names a folder of dictionaries
    // without the Portuguese one: the program must still find its own.
    const QTemporaryDir others;
    qputenv("QTWEBENGINE_DICTIONARIES_PATH", QFile::encodeName(others.path()));
    return runEngineTest([] { return std::make_unique<TestE2ESpelling>(); }, argc, argv);
}

#include "tst_e2e_spelling.moc"
