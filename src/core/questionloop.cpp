// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionloop.h"

#include "failure.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>

namespace {

struct Waiting {
    QPointer<const QObject> context;
    bool needsContext = false;
    std::function<void()> step;
};

// Only the GUI thread runs questions and closes windows.
QList<QuestionLoop *> &openLoops()
{
    static QList<QuestionLoop *> loops;
    return loops;
}

QList<Waiting> &waiting()
{
    static QList<Waiting> steps;
    return steps;
}

bool inside(const QObject *object, const QObject *root)
{
    for (; object; object = object->parent()) {
        if (object == root)
            return true;
    }
    return false;
}

void runWaiting()
{
    // A question opened meanwhile: its end posts this again.
    while (QuestionLoop::openCount() == 0 && !waiting().isEmpty()) {
        const Waiting next = waiting().takeFirst();
        if (next.needsContext && !next.context)
            continue;
        tryStep(next.step);
    }
}

bool anyInside(const QObject *root)
{
    for (const QuestionLoop *loop : openLoops()) {
        if (loop->isWithin(root))
            return true;
    }
    return false;
}

// While a question loop is open, a close that reaches a window holding the
// asker (its close box, the frame closing its children, a script) is
// refused for now: the question ends, and the close is made again once
// every loop has returned. Installed only while a loop is open.
class CloseHold : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Close || !watched->isWidgetType() || !anyInside(watched))
            return false;
        event->ignore();
        QuestionLoop::endWithin(watched);
        // QWidget::close is a slot, so the close is made again without
        // this layer knowing widgets.
        QuestionLoop::whenNoneOpen(watched, [watched] { QMetaObject::invokeMethod(watched, "close"); });
        return true;
    }
};

CloseHold *closeHold()
{
    static CloseHold hold;
    return &hold;
}

// Posted, not called: the loop that just ended is still on the stack, inside
// the engine's call, until the caller of the question has returned.
void postRunWaiting()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &runWaiting, Qt::QueuedConnection);
}

} // namespace

QuestionLoop::QuestionLoop(const QObject *asker, std::function<void()> end) : m_asker(asker), m_end(std::move(end))
{
    if (openLoops().isEmpty()) {
        if (QCoreApplication *application = QCoreApplication::instance())
            application->installEventFilter(closeHold());
    }
    openLoops().append(this);
}

QuestionLoop::~QuestionLoop()
{
    openLoops().removeOne(this);
    if (!openLoops().isEmpty())
        return;
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(closeHold());
    if (!waiting().isEmpty())
        postRunWaiting();
}

bool QuestionLoop::isWithin(const QObject *root) const
{
    // A question whose asker is already gone belongs to no window left: it
    // ends with any close.
    return !root || !m_asker || inside(m_asker, root);
}

int QuestionLoop::openCount()
{
    return int(openLoops().size());
}

void QuestionLoop::endWithin(const QObject *root)
{
    // A copy: ending one may not change the list now, but stays safe if it does.
    const QList<QuestionLoop *> loops = openLoops();
    for (QuestionLoop *loop : loops) {
        if (openLoops().contains(loop) && loop->isWithin(root) && loop->m_end)
            loop->m_end();
    }
}

void QuestionLoop::whenNoneOpen(const QObject *context, std::function<void()> step)
{
    if (openLoops().isEmpty() && waiting().isEmpty()) {
        tryStep(step);
        return;
    }
    waiting().append({context, context != nullptr, std::move(step)});
    if (openLoops().isEmpty())
        postRunWaiting();
}
