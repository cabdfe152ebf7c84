// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beat.h"
#include "clock.h"
#include "connection.h"
#include "errorreporter.h"
#include "failure.h"
#include "fakebeep.h"
#include "fakecookiestore.h"
#include "fakehistorystore.h"
#include "fakehttpfetch.h"
#include "fakemediaplayer.h"
#include "fakewebbrowser.h"
#include "filedialogs.h"
#include "messagebox.h"
#include "program.h"
#include "registrynames.h"
#include "services.h"
#include "sessionstore.h"
#include "shell.h"
#include "sqlitesettingsstore.h"
#include "windowregistry.h"
#include "zoomlevels.h"

#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

class QTimer;

#include <functional>
#include <memory>
#include <utility>

// Records every message. A question is answered with `answer` at once, as
// if the user chose it, unless holdAnswers is set: then it waits, as a real
// one does while the user reads it, until answerHeld().
class FakeMessageBox : public MessageBox
{
public:
    struct Shown {
        QString title, text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    };
    QList<Shown> shown;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    bool holdAnswers = false;

    void ask(const Question &question, const QObject *context, Answer answerWith) override
    {
        shown.append({question.title, question.text, question.icon, question.defaultButton, question.buttons});
        Held held {context, context != nullptr, std::move(answerWith)};
        if (holdAnswers)
            m_held.append(std::move(held));
        else
            held.give(answer);
    }
    // The questions still waiting for their answer.
    int held() const { return int(m_held.size()); }
    // Answers every waiting question with the button given.
    void answerHeld(QMessageBox::StandardButton button)
    {
        const QList<Held> waiting = std::exchange(m_held, {});
        for (const Held &held : waiting)
            held.give(button);
    }

private:
    struct Held {
        QPointer<const QObject> context;
        bool hasContext;
        Answer answer;
        void give(QMessageBox::StandardButton button) const
        {
            if (answer && (!hasContext || context))
                answer(button);
        }
    };
    QList<Held> m_held;
};

class FakeShell : public Shell
{
public:
    QStringList opened;
    bool succeeds = true;
    bool open(const QString &fileOrAddress) override
    {
        opened.append(fileOrAddress);
        return succeeds;
    }
};

// Records every chooser. It is answered with `answer` at once, as if the
// user chose it (empty cancels), unless holdAnswers is set: then it waits
// until answerHeld().
class FakeFileDialogs : public FileDialogs
{
public:
    QString answer; // what the user chooses; empty cancels
    QStringList asked; // the suggested paths or folders
    bool holdAnswers = false;

    void saveFileName(QWidget *, const QString &, const QString &suggestedPath, const QObject *context,
                      Answer answerWith) override
    {
        choose(suggestedPath, context, std::move(answerWith));
    }
    void openFileName(QWidget *, const QString &, const QString &folder, const QString &, const QObject *context,
                      Answer answerWith) override
    {
        choose(folder, context, std::move(answerWith));
    }
    // The choosers still waiting.
    int held() const { return int(m_held.size()); }
    // Answers every waiting chooser with the path given.
    void answerHeld(const QString &path)
    {
        const QList<Held> waiting = std::exchange(m_held, {});
        for (const Held &held : waiting)
            held.give(path);
    }

private:
    struct Held {
        QPointer<const QObject> context;
        bool hasContext;
        Answer answer;
        void give(const QString &path) const
        {
            if (answer && (!hasContext || context))
                answer(path);
        }
    };
    void choose(const QString &offered, const QObject *context, Answer answerWith)
    {
        asked.append(offered);
        Held held {context, context != nullptr, std::move(answerWith)};
        if (holdAnswers)
            m_held.append(std::move(held));
        else
            held.give(answer);
    }
    QList<Held> m_held;
};

class FakeProgram : public Program
{
public:
    int ended = 0;
    void endNow() override { ++ended; }
};

class FakeErrorReporter : public ErrorReporter
{
public:
    QStringList lines;
    void report(const QString &description) override { lines.append(description); }
};

class FakeClock : public Clock
{
public:
    QDateTime time = QDateTime(QDate(2004, 11, 28), QTime(14, 5, 9));
    QDateTime now() const override { return time; }
};

// A store that keeps nothing: every write fails, as on a full disk.
class RefusingSettingsStore : public SettingsStore
{
public:
    QString read(const QString &, const QString &, const QString &, const QString &fallback) const override
    {
        return fallback;
    }
    void write(const QString &, const QString &, const QString &, const QString &) override
    {
        throw Failure(QStringLiteral("Não foi possível guardar"));
    }
    void remove(const QString &, const QString &, const QString &) override
    {
        throw Failure(QStringLiteral("Não foi possível apagar"));
    }
    QList<Entry> list(const QString &, const QString &) const override { return {}; }
};

// The kept session in memory; counts the writes, and refuses them (as a
// full disk does) when asked.
class FakeSessionStore : public SessionStore
{
public:
    QByteArray data;
    int writes = 0;
    bool refuses = false;
    QByteArray read() const override { return data; }
    void write(const QByteArray &bytes) override
    {
        if (refuses)
            throw Failure(QStringLiteral("Não foi possível guardar as janelas abertas"));
        ++writes;
        data = bytes;
    }
    void clear() override
    {
        if (refuses)
            throw Failure(QStringLiteral("Não foi possível esquecer as janelas abertas"));
        data.clear();
    }
    // Runs at each flush, as the wait for the disk.
    std::function<void()> onFlush;
    void flush() const override
    {
        if (onFlush)
            onFlush();
    }
};

// Answers with the states queued by a test, one per call, then keeps the last.
class FakeConnection : public Connection
{
public:
    QList<State> queued {State {true, false, true}};
    int asked = 0;
    State state() override
    {
        ++asked;
        return queued.size() > 1 ? queued.takeFirst() : queued.first();
    }
    // The system reports a change: the states to answer from now on.
    void change(const QList<State> &states)
    {
        queued = states;
        emit changed();
    }
};

// Everything a window needs, with fakes, a settings store in a temporary
// file and a temporary program folder holding SysFiles.
class TestServices
{
public:
    // With a fake web browser control unless another factory is given.
    explicit TestServices(std::function<std::unique_ptr<WebBrowserFactory>(TestServices &)> makeBrowsers = {});
    ~TestServices();

    // A new store object on the same file, as after a restart.
    void reopenSettings();

    QTemporaryDir folder;
    std::unique_ptr<SqliteSettingsStore> settings;
    // Over the settings store; made again with it.
    std::unique_ptr<ZoomLevels> zoom;
    FakeSessionStore session;
    FakeMessageBox messages;
    FakeShell shell;
    FakeFileDialogs dialogs;
    OpenBrowsers openBrowsers;
    std::unique_ptr<WebBrowserFactory> browsers;
    FakeProgram program;
    FakeErrorReporter errors;
    FakeClock clock;
    FakeConnection connection;
    FakeHttpFetch http;
    // Its folder lies in the temporary folder, under "home/".
    FakeCookieStore cookies;
    // The real engine's store where a test runs the engine; the fake otherwise.
    std::unique_ptr<CookieStore> engineCookies;
    FakeHistoryStore fakeHistory;
    // The history the services hand out: the fake unless a test sets
    // another before the windows are made, then calls reopenSettings.
    HistoryStore *history = &fakeHistory;
    // Rides on the fake clock: a beat fires only the timers whose time the
    // test has let pass.
    Beat beat {[this] { return clock.time.toMSecsSinceEpoch(); }};
    FakeBeep beep;
    FakeMediaPlayer player;
    // The media player the services hand out; a test of the real one sets
    // it before the windows are made, then calls reopenSettings.
    MediaPlayer *mediaPlayer = &player;
    std::unique_ptr<WindowRegistry> windows;
    std::unique_ptr<Services> services;

    QString settingsPath() const { return folder.filePath(QStringLiteral("settings.sqlite")); }
    QString programFolder() const { return folder.filePath(QStringLiteral("program")); }
};

// Services to put in place of a test's own: a store that fails, say, or the
// real shell. Those left null stay as they are.
struct Replacements {
    SettingsStore *settings = nullptr;
    Shell *shell = nullptr;
    HttpFetch *http = nullptr;
};
Services withReplaced(const Services &services, const Replacements &replacements);

// Runs one tick of an active timer now, as if its interval had passed.
void fireTimer(QTimer *timer);
void fireTimer(BeatTimer *timer);
