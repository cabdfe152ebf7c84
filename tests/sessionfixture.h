// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakeservices.h"
#include "frmbrowser.h"
#include "frmrestore.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "session.h"
#include "sessionrecord.h"
#include "windowfixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include <memory>

inline const QString home = "http://casa.pt/";

inline KeptWindow kept(const QString &address, const QByteArray &history, const QRect &geometry = {},
                       KeptWindow::State state = KeptWindow::State::Normal)
{
    KeptWindow window;
    window.address = address;
    window.title = address.section('/', -1);
    window.history = history;
    window.geometry = geometry;
    window.state = state;
    return window;
}

inline KeptSession threeWindows(bool restoring = false)
{
    return {{kept("http://127.0.0.1/a", "a", QRect(10, 20, 300, 200)),
             kept("http://127.0.0.1/b", "a|b", QRect(40, 50, 320, 210)),
             kept("http://127.0.0.1/c", "c|a", QRect(70, 80, 330, 220), KeptWindow::State::Maximised)},
            1,
            restoring};
}

// The program started on fakes with a home page, and the ways to reach what
// keeps its windows.
class SessionFixture : public WindowFixture
{
protected:
    SessionKeeper *start()
    {
        startFrame();
        return keeper();
    }
    // Starts and lets the start page come in.
    SessionKeeper *startAndBegin()
    {
        SessionKeeper *started = start();
        control(defaultBrowser())->history = "casa";
        control(defaultBrowser())->finishLoading(home, "Casa");
        return started;
    }
    SessionKeeper *keeper() const { return m_services->windows->findChild<SessionKeeper *>("sessionKeeper"); }
    QTimer *writeTimer() const { return keeper()->findChild<QTimer *>("sessionWrite"); }
    QTimer *settleTimer() const { return keeper()->findChild<QTimer *>("sessionSettle"); }
    frmRestore *restoreList() const
    {
        return qobject_cast<frmRestore *>(m_services->windows->find(WindowNames::frmRestore));
    }
    // The browser windows in the frame, in the order they were made.
    QList<frmBrowser *> browsers() const
    {
        QList<frmBrowser *> windows;
        for (QMdiSubWindow *sub : m_frame->clientArea()->subWindowList(QMdiArea::CreationOrder)) {
            if (auto *browser = qobject_cast<frmBrowser *>(sub->widget()))
                windows.append(browser);
        }
        return windows;
    }
    frmBrowser *openWindow(const QString &address, const QByteArray &history)
    {
        auto *window = qobject_cast<frmBrowser *>(m_services->windows->createInstance(WindowNames::frmBrowser));
        control(window)->history = history;
        control(window)->finishLoading(address, address.section('/', -1));
        return window;
    }
    KeptSession stored() const
    {
        const std::optional<KeptSession> session = sessionrecord::decode(m_services->session.data);
        return session.value_or(KeptSession {});
    }
    // Each window's address and list, with the list past "|" when it has
    // more than the current entry.
    static QString describe(const KeptSession &session)
    {
        QStringList parts;
        for (const KeptWindow &window : session.windows)
            parts.append(window.history.contains('|') ? window.address + '|' + QString::fromUtf8(window.history)
                                                      : window.address);
        return parts.join(' ');
    }
};
