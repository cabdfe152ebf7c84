// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "webbrowser.h"

#include <QHash>
#include <QStringList>

class FakeWebDocument : public WebDocument
{
public:
    QString innerHtml;
    bool hasOpener = false;
    bool openerFails = false; // reading the opener fails
    bool html = true; // an HTML document, not a folder or a plug-in's view
    bool available = true;
    QHash<QString, QString> values; // fields that exist, by name, with what was written
    QString documentElementInnerHtml() override;
    void setAllValue(const QString &name, const QString &text) override;
    // Writes the fields of values that the table names, in order; every
    // table given is kept in tables.
    int setAllValues(const QList<std::pair<QString, QString>> &table) override;
    QList<QList<std::pair<QString, QString>>> tables;
    bool parentWindowHasOpener() override;
    bool isHtml() override { return available && html; }
};

// A scripted web browser control: records every call as text ("Navigate
// http://a/", "GoHome", "ExecWB 17 0") and raises its events when a test
// asks. Like the real control it refuses an empty address.
class FakeWebBrowser : public WebBrowser
{
    Q_OBJECT
public:
    explicit FakeWebBrowser(QWidget *parent = nullptr) : WebBrowser(parent) { }

    QStringList calls;
    QString locationName;
    QString locationUrl;
    bool busy = false;
    // Calls whose name is listed here fail ("Navigate", "GoBack",
    // "LocationURL", ...).
    QStringList failing;
    FakeWebDocument document;

    void Navigate(const QString &address) override { navigateCall(QStringLiteral("Navigate"), address); }
    void Navigate2(const QString &address) override { navigateCall(QStringLiteral("Navigate2"), address); }
    void GoBack() override { record(QStringLiteral("GoBack")); }
    void GoForward() override { record(QStringLiteral("GoForward")); }
    void GoHome() override { record(QStringLiteral("GoHome")); }
    void GoSearch() override { record(QStringLiteral("GoSearch")); }
    void Refresh() override { record(QStringLiteral("Refresh")); }
    void Stop() override { record(QStringLiteral("Stop")); }
    void ExecWB(int command, int option) override;
    void Download(const QString &address) override { record(QStringLiteral("Download ") + address); }
    void FindText(const QString &text, bool backwards) override
    {
        record((backwards ? QStringLiteral("FindBack ") : QStringLiteral("Find ")) + text);
    }
    QString LocationName() const override { return locationName; }
    QString LocationURL() const override;
    bool Busy() const override { return busy; }
    WebDocument &Document() override { return document; }
    void SetFocus() override { record(QStringLiteral("SetFocus")); }

    // A page that asks before it is closed: requestClose opens the leave
    // question, and the test gives the user's answer with answerLeave. A page
    // that does not ask answers that it may close, a moment later, as the
    // engine does.
    bool asksBeforeClose = false;
    // How many times the user was asked.
    int leaveQuestions = 0;
    void requestClose() override;
    bool leaveQuestionOpen() const { return m_leaveQuestionOpen; }
    // The user's answer to the open leave question: "Sair" (true) or
    // "Cancelar" (false).
    void answerLeave(bool leave);

    // The addresses Navigate and Navigate2 were given, in order.
    QStringList navigations() const;

    // Completes a navigation as the real control does: the address commits,
    // then the loading ends.
    void finishLoading(const QString &address, const QString &title);
    void raiseNavigateError(const QString &address, int status = 404);

private:
    void record(const QString &call);
    bool m_leaveQuestionOpen = false;
    void navigateCall(const QString &name, const QString &address);
};

class FakeWebBrowserFactory : public WebBrowserFactory
{
public:
    explicit FakeWebBrowserFactory(OpenBrowsers &open) : m_open(open) { }
    WebBrowser *create(QWidget *parent) override;
    QList<QPointer<FakeWebBrowser>> made;

private:
    OpenBrowsers &m_open;
};
