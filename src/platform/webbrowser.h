// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "failure.h"
#include "pageconnection.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QWheelEvent;
class ZoomLevels;

// What a page's document answers: the value asked for, or, when there is
// none (no such field, no document, no answer in time), the description of
// the failure as the user would read it.
template<class T> class DocumentAnswer
{
public:
    DocumentAnswer(T value) : m_value(std::move(value)) { }
    static DocumentAnswer failed(QString description)
    {
        DocumentAnswer answer;
        answer.m_failure = std::move(description);
        return answer;
    }

    bool ok() const { return m_value.has_value(); }
    // The value; without one, throws Failure with the description, so that
    // a handler's step uses the answer as it would a member that fails.
    const T &value() const
    {
        if (!m_value)
            throw Failure(m_failure);
        return *m_value;
    }
    QString failure() const { return m_failure; }

private:
    DocumentAnswer() = default;
    std::optional<T> m_value;
    QString m_failure;
};

// The page's document, reached by the member names the windows use. Each
// member that asks the page returns at once and hands the page's answer to
// its reply later: no event loop runs inside the caller. The reply runs
// exactly once, unless the context object (whoever asked) has been
// destroyed by then; then it never runs. A document that knows the answer
// at once may reply before the member returns. A page that does not answer
// in time, or whose window goes away, replies with a failure.
class WebDocument
{
public:
    template<class T> using Reply = std::function<void(const DocumentAnswer<T> &)>;

    virtual ~WebDocument() = default;

    // documentElement.innerHTML: the markup inside the page's root element.
    virtual void documentElementInnerHtml(QObject *context, Reply<QString> reply) = 0;

    // All(name).Value = text: fills the first field with that name or id;
    // answers true, or fails when there is no such field.
    virtual void setAllValue(const QString &name, const QString &text, QObject *context, Reply<bool> reply) = 0;

    // For each (name, text) of the table, in order: All(name).Value = text,
    // with the page's own document.all(name) lookup (whole name or id, as
    // the engine compares them; the top-level document only). An entry whose
    // lookup yields nothing, several elements, or an element without a value
    // is skipped, as is one whose assignment fails. The whole table goes to
    // the page in one call. Answers how many entries were written.
    virtual void setAllValues(const QList<std::pair<QString, QString>> &table, QObject *context, Reply<int> reply) = 0;

    // parentWindow.opener is an object: a script of another page opened
    // this window.
    virtual void parentWindowHasOpener(QObject *context, Reply<bool> reply) = 0;

    // The control holds an HTML document, not a view of something else (a
    // folder, a plug-in's document). False when it holds none; never fails
    // and asks the page nothing.
    virtual bool isHtml() = 0;
};

// Page commands for ExecWB.
namespace olecmd {
enum Id {
    Open = 1,
    Save = 3,
    SaveAs = 4,
    Print = 6,
    PageSetup = 8,
    Properties = 10,
    Cut = 11,
    Copy = 12,
    Paste = 13,
    SelectAll = 17
};
enum Option { Default = 0, PromptUser = 1 };
} // namespace olecmd

// The embedded web browser control: the members and events the windows use.
// Members that cannot do what is asked throw Failure, as the old control
// raised an error; an empty address is such a case.
class WebBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit WebBrowser(QWidget *parent = nullptr) : QWidget(parent) { }

    // Starts loading the address, taken as typed; events follow.
    virtual void Navigate(const QString &address) = 0;
    virtual void Navigate2(const QString &address) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // The control's own home page (the local welcome page) and search page.
    virtual void GoHome() = 0;
    virtual void GoSearch() = 0;
    virtual void Refresh() = 0;
    virtual void Stop() = 0;
    // Runs a page command (olecmd::Id) with its option.
    virtual void ExecWB(int command, int option) = 0;
    // Hands the address to the download path: the user chooses where to
    // save it and sees its progress. Returns without waiting for it.
    virtual void Download(const QString &address) = 0;
    // Finds the next (or the previous) place of the text in the page with
    // the engine's own search and marks it; an empty text clears the marks.
    // The same text again moves on from the current place, wrapping at the
    // end. FindResult follows each call, later or at once.
    virtual void FindText(const QString &text, bool backwards) = 0;
signals:
    // Where the last FindText landed: the current place, counted from 1,
    // and how many places match; 0, 0 when nothing matches or the marks
    // were cleared.
    void FindResult(int active, int total);

public:

    virtual QString LocationName() const = 0;
    virtual QString LocationURL() const = 0;
    // The back-and-forward list with its current entry (and what the pages
    // hold of the user's input), as data restoreHistory takes back. Empty
    // when the control has been nowhere yet.
    virtual QByteArray saveHistory() const = 0;
    // Replaces the back-and-forward list with one saveHistory gave and goes
    // to its current entry; events follow as for a navigation. Throws
    // Failure when the data holds no list.
    virtual void restoreHistory(const QByteArray &history) = 0;
    // True from a navigation request until its loading ends.
    virtual bool Busy() const = 0;
    virtual WebDocument &Document() = 0;
    virtual void SetFocus() { setFocus(Qt::OtherFocusReason); }

    // The window that holds this control: closing the control's window
    // closes this one. The window itself unless a host says otherwise.
    QWidget *hostWindow() const { return m_host ? m_host.data() : window(); }
    void setHostWindow(QWidget *host) { m_host = host; }

    // Asks the page whether it may be closed, as going to another address
    // does: a page that asks before it is left (beforeunload) has the user
    // asked, "Sair" or "Cancelar". closeAnswered follows, later, once; a
    // request made while one is open is answered with it. A page that asks
    // nothing answers that it may close without a delay the user would
    // notice; one that cannot answer (its renderer dead or stuck in a
    // script) counts as letting go after a few seconds.
    virtual void requestClose() = 0;
    // The page's last answer let it be closed: its window may close without
    // asking again. Cleared by forgetCloseAnswer, when the close it was
    // asked for did not happen (another page kept the frame open).
    bool closeAgreed() const { return m_closeAgreed; }
    void forgetCloseAnswer() { m_closeAgreed = false; }

    // Page zoom.
    // The zoom the page is shown at, in percent; 100 is its own size.
    virtual int zoomPercent() const = 0;
    // Hands the control the levels kept per site: from then on each address
    // it goes to shows at its site's level from the first paint, and a new
    // level of that site shows at once. Without them every page shows at
    // 100 %.
    void useZoomLevels(ZoomLevels *levels);
    ZoomLevels *zoomLevels() const;
    // One step up or down, or back to 100 %, kept for the page's site, so
    // that every window showing the site follows; a page of no site (about:,
    // the program's own pages) changes alone until it is left.
    void zoomIn();
    void zoomOut();
    void zoomReset();
    // How safe the connection of the page shown now is: worked out from the
    // control's current address whenever it is asked, so it follows back,
    // forward and moves within the page as the address does.
    virtual PageConnection connection() const = 0;

signals:
    // Loading ended, successfully or not.
    void DownloadComplete();
    // A navigation committed; window is the frame's object where known.
    void NavigateComplete2(QObject *window, const QString &address);
    // A navigation failed (an unreachable host, an HTTP error status).
    void NavigateError(QObject *window, const QString &address, const QString &frame, int statusCode, bool *cancel);
    // A page asks for a new window; a handler may hand one back, otherwise
    // the control opens a window of its own.
    void NewWindow2(QObject **window, bool *cancel);
    void TitleChange(const QString &text);
    void StatusTextChange(const QString &text);
    void ProgressChange(int progress, int maximum);
    // The control met a problem the user should find in the error list (a
    // certificate refused, the page's renderer gone), described in full.
    // A load it ends still raises NavigateError as well.
    void problemReported(const QString &description);
    // The user asked, from the page's context menu, for the address to open
    // in a browser window of the program's own.
    void NewWindowRequested(const QString &address);
    // The user asked, from the page's context menu, for the page's source.
    void SourceRequested();
    // The user asked, from the page's context menu, for a quick search of
    // the text.
    void SearchRequested(const QString &text);
    // The page's answer to requestClose: true when it may be closed.
    void closeAnswered(bool mayClose);
    // The page is now shown at another zoom, in percent.
    void zoomChanged(int percent);
    // What connection() gives has changed without the address changing
    // (the page loaded insecure content).
    void connectionChanged();

protected:
    // Shows the page at the level (brought within 25-500 %), nothing kept.
    virtual void setPageZoom(int percent) = 0;
    // The control shows, or is about to show, the address: the page takes
    // its site's level.
    void followSiteZoom(const QString &address);
    // Ctrl with the wheel turns the zoom one step a notch; true when the
    // event was such a turn and is taken.
    bool takeZoomWheel(QWheelEvent *event);

    // Gives the page's answer to requestClose.
    void answerClose(bool mayClose)
    {
        m_closeAgreed = mayClose;
        emit closeAnswered(mayClose);
    }

private:
    void zoomTo(int percent);
    void showZoom(int percent);

    QPointer<QWidget> m_host;
    bool m_closeAgreed = false;
    QPointer<ZoomLevels> m_zoomLevels;
    QString m_zoomSite;
    QString m_zoomPage;
    int m_wheelTurn = 0;
};

// Every web browser control the program and its engine have open, in
// creation order, as the system's list of browser windows.
class OpenBrowsers : public QObject
{
    Q_OBJECT
public:
    explicit OpenBrowsers(QObject *parent = nullptr) : QObject(parent) { }

    void add(WebBrowser *browser);
    QList<WebBrowser *> list() const;

signals:
    void added(WebBrowser *browser);

private:
    QList<QPointer<WebBrowser>> m_browsers;
};

// Makes the controls for the windows that host one.
class WebBrowserFactory
{
public:
    virtual ~WebBrowserFactory() = default;
    virtual WebBrowser *create(QWidget *parent) = 0;
};
