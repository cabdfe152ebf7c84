// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include <functional>
#include <memory>

class QSocketNotifier;
class QWebEnginePage;

// Watches the renderer process of a page while the page's script waits on a
// question: the engine learns of its death only once the question has
// returned, so without this a question whose page died would wait for ever.
// When the process ends, died runs (once). Where the system cannot watch a
// process (no pidfd), nothing is watched.
class RendererWatch
{
public:
    RendererWatch(const QWebEnginePage *page, std::function<void()> died);
    ~RendererWatch();
    RendererWatch(const RendererWatch &) = delete;
    RendererWatch &operator=(const RendererWatch &) = delete;

private:
    int m_pidfd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
