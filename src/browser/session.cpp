// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "defaultbrowser.h"
#include "errorreporter.h"
#include "failure.h"
#include "frmbrowser.h"
#include "frmrestore.h"
#include "logging.h"
#include "messagebox.h"
#include "product.h"
#include "services.h"
#include "sessionstore.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

// How long the start page may take before the keeping starts without it.
constexpr int beginLatestMs = 10 * 1000;

QMdiSubWindow *frameOf(const QWidget *window)
{
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

QString question(qsizetype windows)
{
    const QString start = QStringLiteral("O Ombrano não foi fechado corretamente. ");
    if (windows == 1)
        return start + QStringLiteral("Restaurar a janela que estava aberta?");
    return start + QStringLiteral("Restaurar as %1 janelas que estavam abertas?").arg(windows);
}

KeptWindow::State stateOf(const QMdiSubWindow *frame)
{
    if (frame->isMinimized())
        return KeptWindow::State::Minimised;
    if (frame->isMaximized())
        return KeptWindow::State::Maximised;
    return KeptWindow::State::Normal;
}

} // namespace

SessionKeeper::SessionKeeper(Services &services) :
    QObject(&services.windows), m_services(services), m_writeTimer(new QTimer(this)), m_beginTimer(new QTimer(this)),
    m_settleTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("sessionKeeper"));
    // Each timer is single-shot: the write runs once after a change, the
    // start once if the start page is late, the settling once after a
    // restore.
    m_writeTimer->setObjectName(QStringLiteral("sessionWrite"));
    m_writeTimer->setSingleShot(true);
    m_writeTimer->setInterval(writeDelayMs);
    connect(m_writeTimer, &QTimer::timeout, this, &SessionKeeper::writeNow);
    m_beginTimer->setObjectName(QStringLiteral("sessionBegin"));
    m_beginTimer->setSingleShot(true);
    m_beginTimer->setInterval(beginLatestMs);
    connect(m_beginTimer, &QTimer::timeout, this, &SessionKeeper::begin);
    m_settleTimer->setObjectName(QStringLiteral("sessionSettle"));
    m_settleTimer->setSingleShot(true);
    m_settleTimer->setInterval(settleMs);
    connect(m_settleTimer, &QTimer::timeout, this, [this] {
        m_restoring = false;
        changed();
    });

    connect(&services.windows, &WindowRegistry::windowCreated, this, [this](const QString &name, QWidget *window) {
        if (auto *browser = qobject_cast<frmBrowser *>(window); browser && name == WindowNames::frmBrowser)
            watch(browser);
    });
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &SessionKeeper::programEnded);
    m_beginTimer->start();
}

void SessionKeeper::watch(frmBrowser *window)
{
    if (!m_begun && m_windows.isEmpty())
        connect(window->brwWebBrowser, &WebBrowser::DownloadComplete, this, &SessionKeeper::begin,
                Qt::SingleShotConnection);
    m_windows.append(window);
    if (QMdiSubWindow *frame = frameOf(window)) {
        m_normal.insert(window, frame->geometry());
        frame->installEventFilter(this);
        if (QMdiArea *area = frame->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, &SessionKeeper::activated, Qt::UniqueConnection);
    }
    const QObject *key = window;
    connect(window->brwWebBrowser, &WebBrowser::NavigateComplete2, this, [this, key] {
        m_pending.remove(key);
        changed();
    });
    connect(window->brwWebBrowser, &WebBrowser::DownloadComplete, this, [this, key] {
        restoredLoaded(key);
        changed();
    });
    // The window is only a QWidget by now: the list of windows drops it
    // at the next write, when its pointer reads null.
    connect(window, &QObject::destroyed, this, [this, key] {
        m_normal.remove(key);
        m_pending.remove(key);
        m_loading.remove(key);
        changed();
    });
}

// A browser window takes the focus when its page comes, which makes it the
// active one; until the last restored page has come, the window that was
// active is made so again after each.
void SessionKeeper::restoredLoaded(const QObject *window)
{
    if (!m_loading.contains(window) || m_pending.contains(window))
        return;
    m_loading.remove(window);
    if (m_restoredActive)
        WindowRegistry::bringToFront(m_restoredActive);
    if (m_loading.isEmpty())
        m_restoredActive = nullptr;
}

void SessionKeeper::activated(QMdiSubWindow *frame)
{
    if (auto *browser = frame ? qobject_cast<frmBrowser *>(frame->widget()) : nullptr) {
        m_active = browser;
        changed();
    }
}

bool SessionKeeper::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange) {
        auto *frame = qobject_cast<QMdiSubWindow *>(watched);
        if (frame && frame->widget() && stateOf(frame) == KeptWindow::State::Normal)
            m_normal.insert(frame->widget(), frame->geometry());
        changed();
    }
    return QObject::eventFilter(watched, event);
}

void SessionKeeper::changed()
{
    if (m_keeping && !m_ended && !m_writeTimer->isActive())
        m_writeTimer->start();
}

KeptWindow SessionKeeper::keptWindow(frmBrowser *window) const
{
    KeptWindow kept = m_pending.value(window);
    if (!m_pending.contains(window)) {
        WebBrowser *control = window->brwWebBrowser;
        resumeNext({[&] { kept.address = control->LocationURL(); }, [&] { kept.title = control->LocationName(); },
                    [&] { kept.history = control->saveHistory(); }});
        // A window whose first page has not come yet is kept on the address
        // it is going to.
        if (kept.address.isEmpty())
            kept.address = window->cboAddress->currentText();
    }
    if (const QMdiSubWindow *frame = frameOf(window)) {
        kept.state = stateOf(frame);
        kept.geometry = m_normal.value(window, frame->geometry());
    }
    return kept;
}

KeptSession SessionKeeper::current() const
{
    KeptSession session;
    session.restoring = m_restoring;
    for (const QPointer<frmBrowser> &window : m_windows) {
        // A closed window is gone from the frame's list at once, but lives
        // on until its deletion comes round.
        const QMdiSubWindow *frame = window ? frameOf(window) : nullptr;
        if (!window || (frame && frame->mdiArea() && !frame->mdiArea()->subWindowList().contains(frame)))
            continue;
        const KeptWindow kept = keptWindow(window);
        if (kept.address.trimmed().isEmpty() && kept.history.isEmpty())
            continue;
        if (window == m_active)
            session.active = int(session.windows.size());
        session.windows.append(kept);
    }
    return session;
}

void SessionKeeper::writeNow()
{
    if (!m_keeping || m_ended)
        return;
    m_writeTimer->stop();
    m_windows.removeAll(nullptr);
    const auto failure = firstFailure([this] { m_services.session.write(sessionrecord::encode(current())); });
    if (!failure)
        return;
    // Told once a run: the next write, half a second later, would most
    // likely fail the same way.
    if (!std::exchange(m_failureTold, true))
        m_services.errors.report(*failure);
    else
        qCWarning(lcOmbrano) << *failure;
}

void SessionKeeper::begin()
{
    if (m_begun || m_ended)
        return;
    m_begun = true;
    m_beginTimer->stop();
    const QByteArray data = m_services.session.read();
    const std::optional<KeptSession> kept = sessionrecord::decode(data);
    if (!kept || kept->windows.isEmpty()) {
        if (!data.isEmpty())
            forget();
        startKeeping();
        return;
    }
    if (kept->restoring)
        list(*kept);
    else
        ask(*kept);
}

void SessionKeeper::ask(const KeptSession &kept)
{
    MessageBox::Question asked {product::title(), question(kept.windows.size()), QMessageBox::Question,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    m_services.messages.ask(asked, this, [this, kept](QMessageBox::StandardButton answer) {
        if (m_ended)
            return;
        if (answer == QMessageBox::Yes) {
            restore(kept.windows, kept.active);
            return;
        }
        forget();
        startKeeping();
    });
}

void SessionKeeper::list(const KeptSession &kept)
{
    auto *window = qobject_cast<frmRestore *>(m_services.windows.show(WindowNames::frmRestore));
    if (!window) {
        forget();
        startKeeping();
        return;
    }
    QStringList addresses;
    for (const KeptWindow &keptWindow : kept.windows)
        addresses.append(keptWindow.address);
    window->offer(addresses);
    connect(window, &frmRestore::restoreRequested, this, [this, kept](const QList<int> &places) {
        QList<KeptWindow> chosen;
        int active = -1;
        for (const int place : places) {
            if (place == kept.active)
                active = int(chosen.size());
            chosen.append(kept.windows.value(place));
        }
        restore(chosen, active);
    });
    connect(window, &frmRestore::declined, this, [this] {
        if (m_ended)
            return;
        forget();
        startKeeping();
    });
}

void SessionKeeper::restore(const QList<KeptWindow> &windows, int active)
{
    if (windows.isEmpty()) {
        forget();
        startKeeping();
        return;
    }
    // Marked before any page is opened: a page that ends the program while
    // it loads leads the next start to the list, not to this question again.
    m_restoring = true;
    KeptSession marked {windows, active, true};
    tryStep([&] {
        m_services.session.write(sessionrecord::encode(marked));
        m_services.session.flush();
    });
    QList<frmBrowser *> opened;
    for (qsizetype i = 0; i < windows.size(); ++i)
        opened.append(restoreOne(windows.at(i), i == 0));
    m_restoredActive = opened.value(active);
    if (m_restoredActive)
        WindowRegistry::bringToFront(m_restoredActive);
    m_settleTimer->start();
    startKeeping();
}

// The default browser window takes the first kept window's part; the others
// open as further windows.
frmBrowser *SessionKeeper::restoreOne(const KeptWindow &kept, bool first)
{
    frmBrowser *window = nullptr;
    tryStep([&] {
        window = first ? &defaultBrowser(m_services.windows)
                       : qobject_cast<frmBrowser *>(m_services.windows.createInstance(WindowNames::frmBrowser));
    });
    if (!window)
        return nullptr;
    m_pending.insert(window, kept);
    m_loading.insert(window);
    if (QMdiSubWindow *frame = frameOf(window)) {
        frame->showNormal();
        if (kept.geometry.isValid()) {
            frame->setGeometry(kept.geometry);
            m_normal.insert(window, kept.geometry);
        }
        if (kept.state == KeptWindow::State::Maximised)
            frame->showMaximized();
        else if (kept.state == KeptWindow::State::Minimised)
            frame->showMinimized();
    }
    window->cboAddress->setEditText(kept.address);
    // A list that cannot be read back still leaves the window on its page.
    if (!tryStep([&] { window->brwWebBrowser->restoreHistory(kept.history); }))
        tryStep([&] { window->los(); });
    return window;
}

void SessionKeeper::startKeeping()
{
    m_keeping = true;
    changed();
}

void SessionKeeper::forget()
{
    tryStep([this] { m_services.session.clear(); });
}

void SessionKeeper::programEnded()
{
    m_ended = true;
    m_writeTimer->stop();
    m_beginTimer->stop();
    m_settleTimer->stop();
    forget();
}

SessionKeeper *keepSession(Services &services)
{
    services.windows.define(
        WindowNames::frmRestore, WindowRegistry::Placement::FrameChild, [] { return new frmRestore; },
        WindowRegistry::Border::FixedNoMinimiseOrMaximise);
    return new SessionKeeper(services);
}
