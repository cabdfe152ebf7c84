// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "webbrowser.h"

#include <QJsonArray>
#include <QVariant>

class QtWebBrowser;

// The document of a page on QtWebEngine: each member runs a fixed script
// with its values handed over as JSON data, and waits for the answer for a
// bounded time.
class QtWebDocument : public WebDocument
{
public:
    explicit QtWebDocument(QtWebBrowser &browser) : m_browser(browser) { }

    QString documentElementInnerHtml() override;
    void setAllValue(const QString &name, const QString &text) override;
    int setAllValues(const QList<std::pair<QString, QString>> &table) override;
    // The page of a window the engine made is asked for its window.opener.
    bool parentWindowHasOpener() override;
    // The engine shows every page, text and pictures included, inside an
    // HTML document, once the page has one.
    bool isHtml() override;

    // How long a member waits for the page before it fails.
    static constexpr int answerTimeoutMs = 5000;

private:
    // world: the script world the function runs in (the page's own, 0, by default).
    QVariant call(const QString &function, const QJsonArray &arguments, quint32 world = 0);

    QtWebBrowser &m_browser;
};
