// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "fakeservices.h"
#include "imagebutton.h"
#include "logging.h"
#include "ombrano.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

// What the application object's catch-all logged, with the step of the walk
// that was running; and how many failures were caught where they arose.
struct Watch {
    QString step;
    QStringList escaped;
    int caught = 0;
    QtMessageHandler previous = nullptr;
    // Questions wait for their answer as real ones do; each step answers
    // them once it has run, so an answer runs from the event loop too.
    FakeMessageBox *messages = nullptr;
};
Watch watch;

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category;
    if (category == "ombrano.escaped")
        watch.escaped.append(watch.step + QStringLiteral(": ") + message);
    else if (category == "ombrano" && message.startsWith(QLatin1String("step skipped")))
        ++watch.caught;
    else if (watch.previous)
        watch.previous(type, context, message);
}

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
};

// A store whose every value, whatever it should be (a number, a path, an
// address), is the same nonsense.
class NonsenseSettingsStore : public SettingsStore
{
public:
    QString read(const QString &, const QString &, const QString &, const QString &) const override { return nonsense; }
    void write(const QString &, const QString &, const QString &, const QString &) override { }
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
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("ombrano.info=true"));
        watch.previous = qInstallMessageHandler(watchMessages);
    }
    void cleanupTestCase() { qInstallMessageHandler(watch.previous); }
    void init()
    {
        watch.messages = nullptr;
        watch.step.clear();
        watch.escaped.clear();
        watch.caught = 0;
    }

    // The catch-all is the only thing between an escaped failure and the
    // program's end; it says which object and which event let it through.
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
        QVERIFY2(watch.escaped.first().contains("lstThrower"), qPrintable(watch.escaped.first()));
        QVERIFY2(watch.escaped.first().contains("User"), qPrintable(watch.escaped.first()));
        QCOMPARE(watch.escaped.first().contains("Disco cheio"), failure);

        // A handler that runs to its end is not reported.
        thrower.onEvent = {};
        QVERIFY(QCoreApplication::sendEvent(&thrower, &event));
        QCOMPARE(watch.escaped.size(), 1);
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
            step("command " + command, [&] { test.windows->runCommand(command); });
        for (const QString &command : test.windows->controlCommandNames()) {
            step("command " + command + " on a page", [&] {
                if (FakeWebBrowser *control = anyControl(test))
                    test.windows->runCommand(command, *control);
            });
        }
        QStringList walked;
        for (const QString &name : test.windows->windowNames()) {
            step("show " + name, [&] { test.windows->show(name); });
            if (test.windows->find(name)) {
                walked.append(name);
                walkWindow(*test.windows, name);
            }
        }
        raiseEvents(test, troubles);
        step("close", [&] { WindowRegistry::closeWindow(test.windows->find("MDIForm1")); });

        QVERIFY2(watch.escaped.isEmpty(), qPrintable(watch.escaped.join('\n')));
        // The walk reached every window, and the trouble did happen.
        QCOMPARE(walked, test.windows->windowNames());
        QVERIFY(watch.caught + test.errors.lines.size() > 0);
    }

private:
    // The services of one row, some replaced by broken ones; the windows go
    // before the services they were given.
    struct Rig {
        TestServices test;
        std::unique_ptr<SettingsStore> store;
        std::optional<Services> services;
        ~Rig() { test.windows.reset(); }
    };

    // Runs one step of the walk as the event loop would, then lets what it
    // queued run and closes any menu it opened. A failure thrown straight
    // back (a signal raised here rather than by an event) escaped as well.
    static void step(const QString &name, const std::function<void()> &body)
    {
        watch.step = name;
        if (qEnvironmentVariableIsSet("NOESCAPE_TRACE"))
            qDebug("%s", qPrintable(name));
        try {
            body();
        } catch (const std::exception &error) {
            watch.escaped.append(name + QStringLiteral(": thrown to the caller: ") + QString::fromUtf8(error.what()));
        }
        // Yes goes furthest: into what the question guarded.
        for (int round = 0; round < 3 && watch.messages && watch.messages->held() > 0; ++round) {
            try {
                watch.messages->answerHeld(QMessageBox::Yes);
            } catch (const std::exception &error) {
                watch.escaped.append(name + QStringLiteral(": thrown by an answer: ")
                                     + QString::fromUtf8(error.what()));
            }
        }
        while (QWidget *popUp = QApplication::activePopupWidget())
            popUp->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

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
        watch.messages = &test.messages;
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

    // The window a control or action belongs to: the nearest window of the
    // program around it. Further instances (browser windows opened by the
    // walk) are walked as their default instance is.
    static bool belongsTo(const WindowRegistry &windows, QObject *object, const QWidget *window)
    {
        for (QObject *o = object->parent(); o; o = o->parent()) {
            auto *w = qobject_cast<QWidget *>(o);
            // A control may carry a window's name (Form11's own Picture1).
            const bool aWindow = w
                && (windows.find(w->objectName()) == w || w->isWindow()
                    || qobject_cast<QMdiSubWindow *>(w->parentWidget()));
            if (aWindow && windows.isDefined(w->objectName()))
                return w == window;
        }
        return false;
    }

    // Empty once the window is gone: a step before may have closed it.
    // The program's controls of one kind in the window, in the order they
    // were made; Qt's own parts (the menu bar's overflow button, say) and
    // those of windows inside it are left out.
    template<class T> static QList<T *> controlsOf(const WindowRegistry &windows, QWidget *window)
    {
        QList<T *> controls;
        for (T *control : window->findChildren<T *>()) {
            if (!control->objectName().startsWith(QLatin1String("qt_")) && belongsTo(windows, control, window))
                controls.append(control);
        }
        return controls;
    }

    // Acts on each control of that kind in turn. A step may close the
    // window: the next control is then reached in the window made again,
    // as the user would open it again.
    template<class T>
    static void eachControl(WindowRegistry &windows, const QString &name, const std::function<void(T *)> &act)
    {
        const auto window = [&windows, &name]() -> QWidget * {
            if (!windows.find(name))
                step("show again " + name, [&] { windows.show(name); });
            return windows.find(name);
        };
        if (!window())
            return;
        // Controls are known by name (and which of that name), since the
        // window made again holds new ones.
        QStringList names;
        for (T *control : controlsOf<T>(windows, window()))
            names.append(control->objectName());
        for (qsizetype i = 0; i < names.size(); ++i) {
            const qsizetype occurrence = names.mid(0, i).count(names.at(i));
            QWidget *current = window();
            if (!current)
                return;
            QList<T *> named;
            for (T *control : controlsOf<T>(windows, current)) {
                if (control->objectName() == names.at(i))
                    named.append(control);
            }
            if (occurrence < named.size())
                act(named.at(occurrence));
        }
    }

    static void walkWindow(WindowRegistry &windows, const QString &name)
    {
        eachControl<ImageButton>(windows, name, [&](ImageButton *image) {
            if (image->isEnabled())
                step(name + " click " + image->objectName(), [&] { QTest::mouseClick(image, Qt::LeftButton); });
        });
        eachControl<QAbstractButton>(windows, name, [&](QAbstractButton *button) {
            if (button->isEnabled())
                step(name + " press " + button->objectName(), [&] { QTest::keyClick(button, Qt::Key_Space); });
        });
        eachControl<QLineEdit>(windows, name, [&](QLineEdit *box) {
            if (!box->isEnabled() || box->isReadOnly())
                return;
            const QPointer<QLineEdit> alive(box);
            step(name + " type in " + box->objectName(), [&] {
                box->clear();
                QTest::keyClicks(box, loopbackAddress);
                if (alive)
                    QTest::keyClick(box, Qt::Key_Return);
            });
        });
        eachControl<QComboBox>(windows, name, [&](QComboBox *box) {
            if (box->isEnabled() && box->count() > 1)
                step(name + " choose in " + box->objectName(), [&] { QTest::keyClick(box, Qt::Key_Down); });
        });
        eachControl<QListWidget>(windows, name, [&](QListWidget *list) {
            if (!list->isEnabled())
                return;
            if (list->count() == 0)
                list->addItem(loopbackAddress);
            // The list may go with its window, or fill itself anew, at a
            // double click.
            const QPointer<QListWidget> alive(list);
            for (int row = 0; row < 3 && alive && row < alive->count(); ++row)
                step(name + " double-click in " + list->objectName(), [&] { doubleClick(*alive, row); });
        });
        eachControl<QAction>(windows, name, [&](QAction *action) {
            if (action->isEnabled() && !action->isSeparator() && !action->menu() && !action->objectName().isEmpty())
                step(name + " action " + action->objectName(), [&] { action->trigger(); });
        });
        eachControl<QTimer>(windows, name, [&](QTimer *timer) {
            if (timer->isActive())
                step(name + " timer " + timer->objectName(), [&] { fireTimer(timer); });
        });
        eachControl<BeatTimer>(windows, name, [&](BeatTimer *timer) {
            if (timer->isActive())
                step(name + " timer " + timer->objectName(), [&] { fireTimer(timer); });
        });
    }

    static void doubleClick(QListWidget &list, int row)
    {
        QListWidgetItem *item = list.item(row);
        list.scrollToItem(item);
        const QRect place = list.visualItemRect(item);
        if (place.isEmpty())
            emit list.itemDoubleClicked(item);
        else
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place.center());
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
        // Every timer still running, in whatever window, ticks once more.
        QList<QPointer<QTimer>> timers;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            for (QTimer *timer : window->findChildren<QTimer *>()) {
                if (!timer->objectName().isEmpty())
                    timers.append(timer);
            }
        }
        for (const QPointer<QTimer> &timer : std::as_const(timers)) {
            step("timer " + (timer ? timer->objectName() : QString()), [&] {
                if (timer && timer->isActive())
                    fireTimer(timer);
            });
        }
        // A window that asks again on each answer is not followed for ever.
        for (int answered = 0; answered < 10 && !test.http.pending.isEmpty(); ++answered) {
            step("fetch answers", [&] {
                if (troubles & NetworkFails)
                    test.http.fail("Servidor não encontrado");
                else
                    test.http.answer("<html>sem versão</html>");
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
