// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "webbrowser.h"

#include <QJsonArray>
#include <QVariant>

class QtWebBrowser;

// The document of a page on QtWebEngine: each member runs a fixed script
// with its values handed over as JSON data, and the engine's answer goes to
// the reply; a page that has not answered within a bounded time fails.
class QtWebDocument : public WebDocument
{
public:
    explicit QtWebDocument(QtWebBrowser &browser) : m_browser(browser) { }

    void documentElementInnerHtml(QObject *context, Reply<QString> reply) override;
    void setAllValue(const QString &name, const QString &text, QObject *context, Reply<bool> reply) override;
    void setAllValues(const QList<std::pair<QString, QString>> &table, QObject *context, Reply<int> reply) override;
    // The page of a window the engine made is asked for its window.opener.
    void parentWindowHasOpener(QObject *context, Reply<bool> reply) override;
    // The engine shows every page, text and pictures included, inside an
    // HTML document, once the page has one.
    bool isHtml() override;

    // How long the page has to answer before a member fails.
    static constexpr int answerTimeoutMs = 5000;

private:
    // The script's value, or nothing when the page did not answer in time.
    using Value = std::function<void(const std::optional<QVariant> &)>;
    // world: the script world the function runs in (the page's own, 0, by default).
    void call(const QString &function, const QJsonArray &arguments, quint32 world, QObject *context, Value value);

    QtWebBrowser &m_browser;
};
