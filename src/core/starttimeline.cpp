// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "starttimeline.h"

#include <QChildEvent>
#include <QDateTime>
#include <QEvent>
#include <QObject>
#include <QSize>
#include <QVariant>

#include <cstdio>
#include <ctime>

namespace starttimeline {

namespace {

class Watcher : public QObject
{
public:
    Watcher(QObject *object, QString name, bool children) :
        QObject(object), m_name(std::move(name)), m_children(children)
    {
        object->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            mark(m_name + QStringLiteral(" shown"));
            break;
        case QEvent::Resize: {
            const QSize size = watched->property("size").toSize();
            mark(m_name + QStringLiteral(" resized %1x%2").arg(size.width()).arg(size.height()));
            break;
        }
        case QEvent::Expose:
            mark(m_name + QStringLiteral(" exposed"));
            break;
        case QEvent::Paint:
            mark(m_name + QStringLiteral(" painted"));
            break;
        case QEvent::UpdateRequest:
            mark(m_name + QStringLiteral(" update request"));
            break;
        case QEvent::ChildAdded:
            if (m_children) {
                QObject *child = static_cast<QChildEvent *>(event)->child();
                if (child->isWidgetType())
                    watch(child, m_name + QStringLiteral(" > ") + QString::fromLatin1(child->metaObject()->className()));
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QString m_name;
    bool m_children;
};

} // namespace

bool enabled()
{
    static const bool on = qEnvironmentVariableIsSet("OMBRANO_TIMELINE");
    return on;
}

void mark(const QString &what)
{
    if (!enabled())
        return;
    static const bool withCpu = qgetenv("OMBRANO_TIMELINE") == "cpu";
    const long long now = QDateTime::currentMSecsSinceEpoch();
    if (withCpu) {
        // The time the marking thread has run so far: on a busy machine the
        // wall clock mostly tells how long the program waited for a core.
        timespec cpu {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        std::printf("timeline %lld %s [cpu %lld]\n", now, what.toUtf8().constData(),
                    static_cast<long long>(cpu.tv_sec) * 1000 + cpu.tv_nsec / 1000000);
    } else {
        std::printf("timeline %lld %s\n", now, what.toUtf8().constData());
    }
    std::fflush(stdout);
}

void watch(QObject *object, const QString &name, bool children)
{
    if (enabled() && object)
        new Watcher(object, name, children);
}

} // namespace starttimeline
