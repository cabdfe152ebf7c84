// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyrecorder.h"

#include "clock.h"
#include "failure.h"
#include "historystore.h"
#include "programpages.h"
#include "services.h"
#include "webbrowser.h"

#include <QUrl>

namespace {

QString addressOf(const WebBrowser &control)
{
    try {
        return control.LocationURL();
    } catch (const Failure &) {
        return {};
    }
}

QString titleOf(const WebBrowser &control)
{
    try {
        return control.LocationName();
    } catch (const Failure &) {
        return {};
    }
}

// What one control has shown since its last visit was counted.
class ControlState : public QObject
{
public:
    using QObject::QObject;
    // A load committed its address; the visit counts when it ends well.
    bool loadCommitted = false;
    // The load under way failed; it ends without a visit.
    bool failed = false;
};

} // namespace

HistoryRecorder::HistoryRecorder(Services &services, QObject *parent) : QObject(parent), m_services(services)
{
    for (WebBrowser *control : services.openBrowsers.list())
        watch(control);
    connect(&services.openBrowsers, &OpenBrowsers::added, this, &HistoryRecorder::watch);
}

bool HistoryRecorder::isRecorded(const QString &address) const
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp"))
        return !url.host().isEmpty();
    if (scheme != QLatin1String("file"))
        return false;
    return !url.toLocalFile().isEmpty() && !isProgramFile(m_services, address);
}

void HistoryRecorder::watch(WebBrowser *control)
{
    auto *state = new ControlState(control);
    HistoryStore &history = m_services.history;
    const auto record = [this, control, &history] {
        const QString address = addressOf(*control);
        if (isRecorded(address))
            history.recordVisit(address, titleOf(*control), m_services.clock.now());
    };
    // The state goes with its control, whose signals stop with it; the
    // recorder as context cuts them if it goes first.
    connect(control, &WebBrowser::NavigateComplete2, this, [control, state, record] {
        if (control->Busy()) {
            state->loadCommitted = true;
            return;
        }
        // No load under way: a script or an anchor moved the address.
        state->loadCommitted = false;
        record();
    });
    connect(control, &WebBrowser::NavigateError, this, [state] { state->failed = true; });
    // A load that ends well counts once its address committed: a reload,
    // or a load stopped before it reached its page, is no new visit.
    connect(control, &WebBrowser::DownloadComplete, this, [state, record] {
        const bool counts = !state->failed && state->loadCommitted;
        state->loadCommitted = false;
        state->failed = false;
        if (counts)
            record();
    });
    connect(control, &WebBrowser::TitleChange, this, [this, control, &history](const QString &title) {
        const QString address = addressOf(*control);
        if (!title.isEmpty() && isRecorded(address))
            history.updateTitle(address, title);
    });
}
