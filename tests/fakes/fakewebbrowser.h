// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "webbrowser.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

// Answers of a fake document that wait until a test gives them. A test may
// keep them past the life of the document's window, to give them after the
// window has closed.
class HeldAnswers
{
public:
    int count() const { return int(m_answers.size()); }
    // Gives every waiting answer, in the order asked; an answer whose asker
    // is gone is dropped.
    void giveAll();

private:
    friend class FakeWebDocument;
    struct Held {
        QPointer<QObject> context;
        std::function<void()> give;
    };
    QList<Held> m_answers;
};

// A document that answers at once, inside the call, by default. With
// holdAnswers set its answers wait in held until a test gives them, or for
// ever: a test can close the window, or answer several windows in another
// order, while a question is pending. The answer (and what the page does,
// writing fields) is worked out when the member is called.
class FakeWebDocument : public WebDocument
{
public:
    QString innerHtml;
    bool hasOpener = false;
    bool openerFails = false; // reading the opener fails
    bool html = true; // an HTML document, not a folder or a plug-in's view
    bool available = true;
    // The page holds a document that answers nothing (a script that never
    // returns): every member but isHtml fails, as the real one does when
    // its time runs out.
    bool silent = false;
    QHash<QString, QString> values; // fields that exist, by name, with what was written
    bool holdAnswers = false;

    void documentElementInnerHtml(QObject *context, Reply<QString> reply) override;
    void setAllValue(const QString &name, const QString &text, QObject *context, Reply<bool> reply) override;
    // Writes the fields of values that the table names, in order; every
    // table given is kept in tables.
    void setAllValues(const QList<std::pair<QString, QString>> &table, QObject *context, Reply<int> reply) override;
    QList<QList<std::pair<QString, QString>>> tables;
    void parentWindowHasOpener(QObject *context, Reply<bool> reply) override;
    bool isHtml() override { return available && html; }

    // How many members were asked, answered or not.
    int asked() const { return m_asked; }
    std::shared_ptr<HeldAnswers> held = std::make_shared<HeldAnswers>();

private:
    void answer(QObject *context, std::function<void()> give);
    bool answers() const { return available && !silent; }

    int m_asked = 0;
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
    // Finding: each call is recorded ("Find fado", "FindBack fado", "Find "
    // to clear) and answered at once with FindResult, as the engine counts:
    // a new text lands on its first place (its last going backwards), the
    // same text again moves on one place, wrapping round. How many places
    // each text has is the test's to say; a text not listed has none.
    QHash<QString, int> placesInPage;
    void FindText(const QString &text, bool backwards) override;
    QString LocationName() const override { return locationName; }
    QString LocationURL() const override;
    // What saveHistory gives; restoreHistory records its data as text
    // ("RestoreHistory a|b") and keeps it here. Data "unreadable" fails.
    QByteArray history;
    QByteArray saveHistory() const override { return history; }
    void restoreHistory(const QByteArray &data) override;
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

    // Page zoom: the level the page shows at. A Ctrl+wheel over the control
    // turns it; a finished loading takes the new site's level.
    int zoom = 100;
    int zoomPercent() const override { return zoom; }
    // The connection follows locationUrl as the real control's follows its
    // address. The sites whose certificate the user accepted, each with the
    // chain the engine showed, and whether the page loaded insecure content
    // are the test's to set.
    QHash<QString, QList<CertificateFacts>> acceptedCertificates;
    bool insecureContent = false;
    PageConnection connection() const override;

    // The addresses Navigate and Navigate2 were given, in order.
    QStringList navigations() const;

    // Completes a navigation as the real control does: the address commits,
    // then the loading ends.
    void finishLoading(const QString &address, const QString &title);
    void raiseNavigateError(const QString &address, int status = 404);

protected:
    void setPageZoom(int percent) override { zoom = percent; }
    void wheelEvent(QWheelEvent *event) override;

private:
    void record(const QString &call);
    bool m_leaveQuestionOpen = false;
    QString m_foundText;
    int m_foundPlace = 0;
    void navigateCall(const QString &name, const QString &address);
};

class FakeWebBrowserFactory : public WebBrowserFactory
{
public:
    explicit FakeWebBrowserFactory(OpenBrowsers &open) : m_open(open) { }
    WebBrowser *create(QWidget *parent) override;
    QList<QPointer<FakeWebBrowser>> made;
    // Runs on every control made from now on, before its window uses it:
    // a test makes every control fail, say.
    std::function<void(FakeWebBrowser &)> prepare;

private:
    OpenBrowsers &m_open;
};
