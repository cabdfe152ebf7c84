// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtwebbrowser.h"

#include "crashpage.h"
#include "engineaddress.h"
#include "enginepage.h"
#include "failure.h"
#include "heldview.h"
#include "pagequestions.h"
#include "pagecontextmenu.h"
#include "pagetaborder.h"
#include "qtwebbrowserfactory.h"
#include "qtwebdocument.h"
#include "starttimeline.h"
#include "webpagecommands.h"

#include <QDataStream>
#include <QIODevice>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineFindTextResult>
#include <QWheelEvent>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// What the engine reports for an address it cannot go to (net::ERR_INVALID_URL).
constexpr int invalidAddressError = -300;

} // namespace

QtWebBrowser::QtWebBrowser(QtWebBrowserFactory &factory, QWidget *parent) :
    WebBrowser(parent), m_factory(factory), m_view(new QWebEngineView(this)),
    m_held(new HeldView(m_view, [this] { return m_loading; })),
    m_document(std::make_unique<QtWebDocument>(*this)),
    m_commands(std::make_unique<WebPageCommands>(
        *this, WebPageCommands::Tools {factory.dialogs(), factory.messages(), factory.printer()}))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setPage(new EnginePage(factory.profile(), this));
    setFocusProxy(m_view);
    // The engine's own menu speaks English; the program builds its own from
    // the engine's request.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) { PageContextMenu::popUp(*this, position); });
    new PageTabOrder(this, m_view);
    // The page's surface is a child the view makes, and makes again when
    // the page's renderer changes.
    m_view->installEventFilter(this);
    connectPage();
    starttimeline::watch(m_view, QStringLiteral("web view"), true);
    connectCloseRequests();
}

QtWebBrowser::~QtWebBrowser() = default;

QWebEnginePage *QtWebBrowser::page() const
{
    return m_view->page();
}

void QtWebBrowser::connectPage()
{
    QWebEnginePage *p = page();
    connect(p, &QWebEnginePage::loadStarted, this, &QtWebBrowser::onLoadStarted);
    connect(p, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            return;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            // The engine's own error page stands at the address that failed;
            // a server's page sent with an error status is the site's.
            if (info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain)
                m_failedAddress = info.url();
            onLoadingEnded(true, info.errorCode(), info.url().toString());
            return;
        default:
            onLoadingEnded(false, 0, info.url().toString());
        }
    });
    connect(p, &QWebEnginePage::urlChanged, this, &QtWebBrowser::onUrlChanged);
    connect(p, &QWebEnginePage::loadProgress, this, [this](int progress) {
        m_held->showOnArrival();
        emit ProgressChange(progress, 100);
    });
    connect(p, &QWebEnginePage::titleChanged, this, [this] {
        m_held->showOnArrival();
        emit TitleChange(LocationName());
    });
    connect(p, &QWebEnginePage::linkHovered, this, [this](const QString &url) { emit StatusTextChange(url); });
    m_questions = new PageQuestions(*this, m_factory);
    connect(p, &QWebEnginePage::findTextFinished, this, [this](const QWebEngineFindTextResult &result) {
        emit FindResult(result.activeMatch(), result.numberOfMatches());
    });
}

void QtWebBrowser::onLoadStarted()
{
    starttimeline::mark(QStringLiteral("page load started"));
    ++m_navigation;
    m_requested = false;
    m_loading = true;
    m_insecureContent = false;
    m_failedAddress.clear();
    emit StatusTextChange(QStringLiteral("A abrir %1...").arg(LocationURL()));
}

void QtWebBrowser::onUrlChanged(const QUrl &url)
{
    starttimeline::mark(QStringLiteral("page address changed"));
    m_requested = false;
    if (!m_loadingAbout && !url.isEmpty())
        m_aboutAddress.clear();
    // The new document takes its site's level as it commits, before its
    // first frame is drawn. The engine gives a page of another site a new
    // frame that keeps no zoom, so no earlier moment would carry the level
    // over; setting it when the load starts would only zoom the page being
    // left.
    followSiteZoom(LocationURL());
    // The address changes when a navigation commits, or within the page
    // when it moves to an anchor.
    emit NavigateComplete2(this, LocationURL());
}

void QtWebBrowser::onLoadingEnded(bool failed, int statusCode, const QString &address)
{
    starttimeline::mark(QStringLiteral("page loaded"));
    m_loading = false;
    m_loadingAbout = false;
    m_loadEnded = true;
    m_held->settle(QUrl(address));
    // A navigation that did not happen leaves the page where it was.
    followSiteZoom(LocationURL());
    emit StatusTextChange(failed ? QStringLiteral("Erro ao abrir a página") : QStringLiteral("Concluído"));
    if (failed && !m_questions->showsServerAnswer(statusCode)) {
        bool cancel = false;
        emit NavigateError(this, address, QString(), statusCode, &cancel);
    }
    emit DownloadComplete();
}

void QtWebBrowser::load(const QUrl &url)
{
    if (isAboutAddress(url.toString())) {
        showAboutPage(url.toString());
        return;
    }
    ++m_navigation;
    m_requested = true;
    starttimeline::mark(QStringLiteral("page requested"));
    page()->load(url);
}

// Text that is no address the engine can go to fails as a navigation does,
// a moment later: the window's error handling runs as for any other.
void QtWebBrowser::failNavigation(const QString &address)
{
    m_requested = true;
    const int navigation = ++m_navigation;
    QTimer::singleShot(0, this, [this, navigation, address] {
        if (navigation == m_navigation)
            onLoadingEnded(true, invalidAddressError, address);
    });
}

void QtWebBrowser::showAboutPage(const QString &address)
{
    ++m_navigation;
    m_requested = true;
    if (address.compare(QLatin1String("about:blank"), Qt::CaseInsensitive) == 0) {
        m_aboutAddress.clear();
        page()->load(QUrl(QStringLiteral("about:blank")));
        return;
    }
    m_aboutAddress = address;
    m_loadingAbout = true;
    page()->setHtml(aboutPageHtml(address), QUrl(QStringLiteral("about:blank")));
}

void QtWebBrowser::Navigate(const QString &address)
{
    // Only empty text is refused outright.
    if (address.trimmed().isEmpty())
        throw Failure(QStringLiteral("Endereço vazio"));
    if (isAboutAddress(address.trimmed())) {
        showAboutPage(address.trimmed());
        return;
    }
    QUrl url;
    if (!tryStep([&] { url = addressToUrl(address); })) {
        failNavigation(address);
        return;
    }
    load(url);
}

void QtWebBrowser::Navigate2(const QString &address)
{
    Navigate(address);
}

void QtWebBrowser::GoBack()
{
    if (!page()->history()->canGoBack())
        throw Failure(QStringLiteral("Não há página anterior"));
    m_requested = true;
    m_view->back();
}

void QtWebBrowser::GoForward()
{
    if (!page()->history()->canGoForward())
        throw Failure(QStringLiteral("Não há página seguinte"));
    m_requested = true;
    m_view->forward();
}

void QtWebBrowser::GoHome()
{
    Navigate(m_factory.pages().home);
}

void QtWebBrowser::GoSearch()
{
    Navigate(m_factory.pages().search);
}

void QtWebBrowser::Refresh()
{
    if (auto *crash = findChild<CrashPage *>(QString(), Qt::FindDirectChildrenOnly); crash && crash->reloadDeadPage())
        return;
    m_requested = true;
    m_view->reload();
}

void QtWebBrowser::Stop()
{
    ++m_navigation;
    m_view->stop();
    m_requested = false;
}

QString QtWebBrowser::LocationName() const
{
    if (!m_aboutAddress.isEmpty())
        return m_aboutAddress;
    return page()->title();
}

QString QtWebBrowser::LocationURL() const
{
    if (!m_aboutAddress.isEmpty())
        return m_aboutAddress;
    const QUrl url = page()->url();
    if (!url.isLocalFile())
        return url.toString();
    // The file's path in its plain form, with the query and the anchor the
    // page was opened with.
    QUrl local = QUrl::fromLocalFile(url.toLocalFile());
    if (url.hasQuery())
        local.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
    if (url.hasFragment())
        local.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return local.toString(QUrl::PrettyDecoded);
}

QByteArray QtWebBrowser::saveHistory() const
{
    const QWebEngineHistory *history = page()->history();
    if (history->count() == 0)
        return {};
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << *history;
    return bytes;
}

void QtWebBrowser::restoreHistory(const QByteArray &history)
{
    if (history.isEmpty())
        throw Failure(QStringLiteral("Não há histórico para restaurar"));
    QDataStream in(history);
    ++m_navigation;
    m_requested = true;
    m_aboutAddress.clear();
    in >> *page()->history();
    if (in.status() != QDataStream::Ok || page()->history()->count() == 0) {
        m_requested = false;
        throw Failure(QStringLiteral("O histórico guardado não pôde ser lido"));
    }
}

bool QtWebBrowser::Busy() const
{
    return m_requested || m_loading;
}

bool QtWebBrowser::hasDocument() const
{
    return m_loadEnded || !page()->url().isEmpty();
}

WebDocument &QtWebBrowser::Document()
{
    return *m_document;
}

void QtWebBrowser::SetFocus()
{
    m_view->setFocus(Qt::OtherFocusReason);
}

QWebEnginePage *QtWebBrowser::pageForNewWindow()
{
    QObject *handed = nullptr;
    bool cancel = false;
    emit NewWindow2(&handed, &cancel);
    if (cancel)
        return nullptr;
    auto *browser = qobject_cast<QtWebBrowser *>(handed);
    if (!browser)
        browser = m_factory.createEngineWindow(this);
    browser->holdViewUntilLoaded(page()->url());
    return browser->page();
}

void QtWebBrowser::FindText(const QString &text, bool backwards)
{
    page()->findText(text, backwards ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
    // Clearing the marks reports nothing of its own.
    if (text.isEmpty())
        emit FindResult(0, 0);
}

void QtWebBrowser::Download(const QString &address)
{
    page()->download(addressToUrl(address));
}

void QtWebBrowser::holdViewUntilLoaded(const QUrl &openerAddress)
{
    m_held->hold(openerAddress);
}

void QtWebBrowser::ExecWB(int command, int option)
{
    Q_UNUSED(option);
    m_commands->run(command);
}

int QtWebBrowser::zoomPercent() const
{
    return qRound(page()->zoomFactor() * 100);
}

void QtWebBrowser::setPageZoom(int percent)
{
    page()->setZoomFactor(percent / 100.0);
}

bool QtWebBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::ChildAdded) {
        if (auto *surface = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            surface->installEventFilter(this);
    } else if (event->type() == QEvent::Wheel && watched != m_view) {
        return takeZoomWheel(static_cast<QWheelEvent *>(event));
    }
    return WebBrowser::eventFilter(watched, event);
}
