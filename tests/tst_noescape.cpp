// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "beat.h"
#include "desktopservices.h"
#include "fakeservices.h"
#include "ombrano.h"
#include "windowwalk.h"

#include <QAbstractButton>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

using windowwalk::step;
using windowwalk::watch;

// Sends one event through the application object: throws what it is told.
class Thrower : public QObject
{
public:
    std::function<void()> onEvent;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User && onEvent)
            onEvent();
        return QObject::event(e);
    }
};

// What goes wrong in a row; several may go wrong at once.
enum Trouble {
    WebControlFails = 1, // every call of every web control and its document fails
    StoreRefuses = 2, // the settings store takes nothing
    StoreUnusable = 4, // the settings store cannot be opened: nothing to read, nothing taken
    ShellFails = 8, // the shell opens nothing
    PlayerFails = 16, // the media player fails on every file
    CookiesFail = 32, // the engine's cookie store cannot be cleared
    FilesFail = 64, // the file chosen cannot be read or written
    NetworkFails = 128, // every fetch fails
    DocumentSilent = 256, // the controls work, their pages' documents answer nothing
    StoreNonsense = 512, // every stored value is nonsense
    FolderGone = 1024, // the program's working folder was deleted under it
};

// A store whose every value, whatever it should be (a number, a path, an
// address), is the same nonsense.
class NonsenseSettingsStore : public SettingsStore
{
public:
    QString read(const QString &, const QString &, const QString &, const QString &) const override { return nonsense; }
    void write(const QString &, const QString &, const QString &, const QString &) override { }
    void remove(const QString &, const QString &, const QString &) override { }
    QList<Entry> list(const QString &, const QString &) const override { return {{nonsense, nonsense}}; }

private:
    const QString nonsense = QStringLiteral("\x01?%:/\u00e7");
};

const QStringList everyControlCall {"Navigate", "Navigate2", "GoBack",   "GoForward",  "GoHome",
                                    "GoSearch", "Refresh",   "Stop",     "ExecWB",     "Download",
                                    "Find",     "FindBack",  "SetFocus", "LocationURL"};

const QString loopbackAddress = QStringLiteral("http://127.0.0.1/");

} // namespace

class TestNoEscape : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { windowwalk::startWatching(); }
    void cleanupTestCase() { windowwalk::stopWatching(); }
    void init() { windowwalk::reset(); }

    // The catch-all is the only thing between an escaped failure and the
    // program's end; it says which object (by its address) and which event
    // let it through.
    void catchAllNamesTheReceiverAndTheEvent_data()
    {
        QTest::addColumn<bool>("failure");
        QTest::newRow("a failure") << true;
        QTest::newRow("anything else thrown") << false;
    }
    void catchAllNamesTheReceiverAndTheEvent()
    {
        QFETCH(bool, failure);
        Thrower thrower;
        thrower.setObjectName("lstThrower");
        thrower.onEvent = [failure] {
            if (failure)
                throw Failure("Disco cheio");
            throw 7;
        };
        QEvent event(QEvent::User);
        QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));
        QCOMPARE(watch.escaped.size(), 1);
        const QString address = QString::asprintf("%p", static_cast<const void *>(&thrower));
        QVERIFY2(watch.escaped.first().contains(address), qPrintable(watch.escaped.first()));
        QVERIFY2(watch.escaped.first().contains("User"), qPrintable(watch.escaped.first()));
        QCOMPARE(watch.escaped.first().contains("Disco cheio"), failure);

        // A handler that runs to its end is not reported.
        thrower.onEvent = {};
        QVERIFY(QCoreApplication::sendEvent(&thrower, &event));
        QCOMPARE(watch.escaped.size(), 1);
    }

    // The real box runs the answer from its signals, also while it is
    // destroyed: an answer that fails must not leave them.
    void failingAnswerStaysInTheBox_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("answered with a button") << true;
        QTest::newRow("taken away unanswered") << false;
    }
    void failingAnswerStaysInTheBox()
    {
        QFETCH(bool, answered);
        QtMessageBox real;
        QObject asker;
        QList<QMessageBox::StandardButton> heard;
        static_cast<MessageBox &>(real).ask(
            {"Ombrano", "Continuar?", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}, &asker,
            [&heard](QMessageBox::StandardButton button) {
                heard.append(button);
                throw Failure("Disco cheio");
            });
        QMessageBox *box = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<QMessageBox *>(window); found && found->isVisible())
                box = found;
        }
        QVERIFY(box);
        if (answered)
            QTest::keyClick(box->button(QMessageBox::Yes), Qt::Key_Space);
        else
            delete box;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(heard, QList<QMessageBox::StandardButton>({answered ? QMessageBox::Yes : QMessageBox::No}));
        QVERIFY2(watch.escaped.isEmpty(), qPrintable(watch.escaped.join('\n')));
        QCOMPARE(watch.caught, 1);
    }

    // Every command, and in every window every button, image, action, text
    // box (Enter), list (double click), drop-down list and running timer,
    // with one facility or another failing: each failure is caught by the
    // handler it arose in, none reaches the application object.
    void noFailureEscapesAHandler_data()
    {
        QTest::addColumn<int>("troubles");
        QTest::newRow("web control") << int(WebControlFails);
        QTest::newRow("store refuses to write") << int(StoreRefuses);
        QTest::newRow("store cannot be read") << int(StoreUnusable);
        QTest::newRow("shell") << int(ShellFails);
        QTest::newRow("player") << int(PlayerFails);
        QTest::newRow("cookie store") << int(CookiesFail);
        QTest::newRow("files") << int(FilesFail);
        QTest::newRow("network") << int(NetworkFails);
        QTest::newRow("page document") << int(DocumentSilent);
        QTest::newRow("store holds nonsense") << int(StoreNonsense);
        QTest::newRow("working folder gone") << int(FolderGone);
        QTest::newRow("everything") << int(WebControlFails | StoreRefuses | ShellFails | PlayerFails | CookiesFail
                                           | FilesFail | NetworkFails);
    }
    void noFailureEscapesAHandler()
    {
        QFETCH(int, troubles);
        Rig rig;
        TestServices &test = rig.test;
        rig.store = brokenStore(test, troubles);
        Services &services = rig.services.emplace(withReplaced(*test.services, {.settings = rig.store.get()}));
        prepare(test, services, troubles);

        step("start", [&] { startOmbrano(services); });
        for (const QString &command : test.windows->commandNames())
            step("command " + command, [&] { test.windows->runCommand(knownItem(command)); });
        for (const QString &command : test.windows->controlCommandNames()) {
            step("command " + command + " on a page", [&] {
                if (FakeWebBrowser *control = anyControl(test))
                    test.windows->runCommand(knownItem(command), *control);
            });
        }
        QStringList walked;
        QStringList unmade;
        for (const QString &name : test.windows->windowNames()) {
            // Asked for here, by the test rather than by a handler, a window
            // that cannot be made is only noted.
            step("show " + name, [&] {
                if (!tryStep([&] { test.windows->show(knownWindow(name)); }))
                    unmade.append(name);
            });
            if (test.windows->find(knownWindow(name))) {
                walked.append(name);
                windowwalk::walkWindow(*test.windows, name);
            }
        }
        raiseEvents(test, troubles);
        step("close", [&] { WindowRegistry::closeWindow(test.windows->find(WindowNames::MDIForm1)); });

        QVERIFY2(watch.escaped.isEmpty(), qPrintable(watch.escaped.join('\n')));
        // The walk reached every window it could make, and the trouble did
        // happen.
        if (!(troubles & FolderGone))
            QCOMPARE(unmade, QStringList());
        QCOMPARE(walked.size() + unmade.size(), test.windows->windowNames().size());
        QVERIFY(watch.caught + test.errors.lines.size() > 0);
    }

private:
    // The services of one row, some replaced by broken ones; the windows go
    // before the services they were given.
    struct Rig {
        TestServices test;
        std::unique_ptr<SettingsStore> store;
        std::optional<Services> services;
        QString workingFolder = QDir::currentPath();
        ~Rig()
        {
            test.windows.reset();
            QDir::setCurrent(workingFolder);
        }
    };

    static std::unique_ptr<SettingsStore> brokenStore(TestServices &test, int troubles)
    {
        if (troubles & StoreRefuses)
            return std::make_unique<RefusingSettingsStore>();
        if (troubles & StoreNonsense)
            return std::make_unique<NonsenseSettingsStore>();
        if (troubles & StoreUnusable) {
            // Its folder would have to be made inside a plain file.
            const QString blocker = test.folder.filePath("blocker");
            QFile file(blocker);
            if (!file.open(QIODevice::WriteOnly))
                return nullptr;
            return std::make_unique<SqliteSettingsStore>(blocker + "/settings.sqlite");
        }
        return nullptr;
    }

    static void prepare(TestServices &test, Services &services, int troubles)
    {
        test.messages.answer = QMessageBox::Yes;
        test.messages.holdAnswers = true;
        windowwalk::reset(&test.messages);
        if (troubles & WebControlFails) {
            static_cast<FakeWebBrowserFactory &>(services.browsers).prepare = [](FakeWebBrowser &control) {
                control.failing = everyControlCall;
                control.document.available = false;
                control.document.openerFails = true;
            };
        }
        if (troubles & DocumentSilent) {
            static_cast<FakeWebBrowserFactory &>(services.browsers).prepare
                = [](FakeWebBrowser &control) { control.document.silent = true; };
        }
        if (troubles & FolderGone) {
            const QString gone = test.folder.filePath("gone");
            QDir().mkpath(gone);
            QDir::setCurrent(gone);
            QDir(gone).removeRecursively();
        }
        if (troubles & ShellFails)
            test.shell.succeeds = false;
        if (troubles & CookiesFail)
            test.cookies.fails = true;
        // A folder where a file is wanted: it can be neither read nor written.
        test.dialogs.answer = troubles & FilesFail ? test.folder.path() : test.folder.filePath("escolhido.txt");
        if (troubles & FilesFail) {
            for (const char *file : {"Whitelst.txt", "pass.spg", "CodigoFonte.txt"})
                QDir().mkpath(services.dataFile(QString::fromLatin1(file)));
        }
    }

    static FakeWebBrowser *anyControl(TestServices &test)
    {
        for (const QPointer<FakeWebBrowser> &control : static_cast<FakeWebBrowserFactory &>(*test.browsers).made) {
            if (control)
                return control;
        }
        return nullptr;
    }

    template<class Timer> static void tickRunningTimers()
    {
        QList<QPointer<Timer>> timers;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            for (Timer *timer : window->findChildren<Timer *>()) {
                if (!timer->objectName().isEmpty())
                    timers.append(timer);
            }
        }
        for (const QPointer<Timer> &timer : std::as_const(timers)) {
            step("timer " + (timer ? timer->objectName() : QString()), [&] {
                if (timer && timer->isActive())
                    fireTimer(timer.data());
            });
        }
    }

    // What the web controls, the player, the network and the system report
    // of their own accord.
    static void raiseEvents(TestServices &test, int troubles)
    {
        const auto controls = static_cast<FakeWebBrowserFactory &>(*test.browsers).made;
        for (const QPointer<FakeWebBrowser> &control : controls) {
            const auto happens = [&control](const char *what, const std::function<void()> &event) {
                step(QStringLiteral("control ") + what, [&] {
                    if (control)
                        event();
                });
            };
            happens("loads", [&] { control->finishLoading(loopbackAddress, "Página"); });
            happens("fails to load", [&] { control->raiseNavigateError(loopbackAddress); });
            happens("asks for a new window", [&] {
                QObject *window = nullptr;
                bool cancel = false;
                emit control->NewWindow2(&window, &cancel);
            });
            happens("changes title", [&] { emit control->TitleChange("Página"); });
            happens("changes status", [&] { emit control->StatusTextChange("Pronto"); });
            happens("progresses", [&] { emit control->ProgressChange(5, 10); });
            happens("reports", [&] { emit control->problemReported("Certificado recusado"); });
            happens("asks for a window", [&] { emit control->NewWindowRequested(loopbackAddress); });
            happens("asks for the source", [&] { emit control->SourceRequested(); });
            happens("asks for a search", [&] { emit control->SearchRequested("ombrano"); });
        }
        if (troubles & PlayerFails) {
            step("player fails", [&] { test.player.fail("Formato desconhecido"); });
        } else {
            step("player plays", [&] { test.player.start(); });
            step("player ends", [&] { test.player.finish(); });
        }
        step("connection changes", [&] { test.connection.change({{false, false, false}}); });
        // Every timer still running, in whatever window, ticks twice more
        // (the update check asks on its second tick).
        for (int round = 0; round < 2; ++round) {
            tickRunningTimers<QTimer>();
            tickRunningTimers<BeatTimer>();
        }
        // A window that asks again on each answer is not followed for ever.
        for (int answered = 0; answered < 10 && !test.http.pending.isEmpty(); ++answered) {
            step("fetch answers", [&] {
                if (troubles & NetworkFails)
                    test.http.fail("Servidor não encontrado");
                else
                    test.http.answer("99.0.0");
            });
        }
    }
};

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestNoEscape test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_noescape.moc"
