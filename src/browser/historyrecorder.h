// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class WebBrowser;
struct Services;

// Puts in the history every page that any web control of the program shows
// (browser windows, the secondary window, the windows pages open): a visit
// when a load ends well, or when the address changes with no load (a
// script's pushState, an anchor); the title as it settles. The program's
// own pages (about:, data:, the pages in SysFiles, error pages) are left
// out.
class HistoryRecorder : public QObject
{
    Q_OBJECT
public:
    // Watches the controls open now and every one made later.
    HistoryRecorder(Services &services, QObject *parent);

    // Whether a page at this address goes into the history.
    bool isRecorded(const QString &address) const;

private:
    void watch(WebBrowser *control);

    Services &m_services;
};
