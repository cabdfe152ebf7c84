// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rendererwatch.h"

#include <QSocketNotifier>
#include <QWebEnginePage>

#include <sys/syscall.h>
#include <unistd.h>

RendererWatch::RendererWatch(const QWebEnginePage *page, std::function<void()> died)
{
    const qint64 pid = page->renderProcessPid();
    if (pid <= 0)
        return;
    // A process descriptor becomes readable when the process has ended,
    // whoever reaps it.
    m_pidfd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (m_pidfd < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_pidfd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [notifier = m_notifier.get(), died = std::move(died)] {
                         notifier->setEnabled(false);
                         died();
                     });
}

RendererWatch::~RendererWatch()
{
    m_notifier.reset();
    if (m_pidfd >= 0)
        ::close(m_pidfd);
}
