// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QWebEnginePage>

class QtWebBrowser;

// When the process that renders a control's page dies (killed, crashed, out
// of memory), the control shows a page saying so, with a link that loads
// the address again, and reports the death. It never reloads by itself: a
// page whose renderer dies again before the user goes anywhere is reported
// and left as it is.
class CrashPage : public QObject
{
    Q_OBJECT
public:
    explicit CrashPage(QtWebBrowser &browser);

    // While the control stands for a dead page, loads that page again as
    // the message's link does and returns true; otherwise returns false.
    // Reloading the message itself would only show the message again.
    bool reloadDeadPage();

private:
    void onTerminated(QWebEnginePage::RenderProcessTerminationStatus status);

    QtWebBrowser &m_browser;
    QString m_deadAddress;
    QString m_pendingReport;
    bool m_showing = false; // the page stands for a dead one
    bool m_ownLoadPending = false; // its own load has yet to start
};
