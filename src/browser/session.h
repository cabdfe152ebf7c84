// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sessionrecord.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class QMdiSubWindow;
class QTimer;
class frmBrowser;
struct Services;

// Keeps the open browser windows of the frame in the session store as they
// change, and after an abnormal end offers them again.
//
// The secondary window is not kept: it shows the default browser window's
// address for a while and hands it back, so the default browser window
// stands for it.
//
// Nothing is read or written before the start page is in (or a while has
// passed without it): a start that dies before then leaves the kept session
// as it was. A kept session found then is one the last run did not forget,
// so that run ended abnormally; the user is asked whether to restore it and
// nothing is written until they answer. When the last run ended soon after
// a restore, the windows are listed for the user to pick from instead.
class SessionKeeper : public QObject
{
    Q_OBJECT
public:
    // Writes follow changes after this long, so that a burst of them
    // (a page's redirects, a window dragged) makes one write.
    static constexpr int writeDelayMs = 500;
    // A run that lasts this long after a restore is not a crash loop.
    static constexpr int settleMs = 60 * 1000;

    explicit SessionKeeper(Services &services);

    // Offers a kept session, if any, and starts keeping: run once the start
    // page is in.
    void begin();
    // The program ends through its own quit: the kept session is forgotten
    // and nothing is written after.
    void programEnded();
    // The open browser windows as they would be kept now.
    KeptSession current() const;

private:
    void watch(frmBrowser *window);
    void watchStart(frmBrowser *window);
    void changed();
    void activated(QMdiSubWindow *frame);
    void restoredLoaded(const QObject *window);
    void writeNow();
    void ask(const KeptSession &kept);
    void list(const KeptSession &kept);
    void restore(const QList<KeptWindow> &windows, int active);
    frmBrowser *restoreOne(const KeptWindow &kept, bool first);
    void startKeeping();
    void forget();
    KeptWindow keptWindow(frmBrowser *window) const;
    bool eventFilter(QObject *watched, QEvent *event) override;

    Services &m_services;
    // Single-shot, started by a change while none is pending.
    QTimer *m_writeTimer;
    // Single-shot: starts the keeping if the start page takes too long.
    QTimer *m_beginTimer;
    // Single-shot, started by a restore: once it fires the run has lasted.
    QTimer *m_settleTimer;
    bool m_begun = false;
    bool m_keeping = false;
    bool m_ended = false;
    bool m_restoring = false;
    bool m_failureTold = false;
    QList<QPointer<frmBrowser>> m_windows;
    QPointer<frmBrowser> m_active;
    // Each window's place in the frame when last neither maximised nor
    // minimised.
    QHash<const QObject *, QRect> m_normal;
    // Restored windows whose page has not come yet, as they were kept.
    QHash<const QObject *, KeptWindow> m_pending;
    // Restored windows whose page has not finished loading, and the window
    // to be active once they have.
    QSet<const QObject *> m_loading;
    QPointer<frmBrowser> m_restoredActive;
};

// Keeps the session of the program's browser windows; to be run once the
// windows are defined and before the frame is made.
SessionKeeper *keepSession(Services &services);
