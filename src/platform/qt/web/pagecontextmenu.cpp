// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagecontextmenu.h"

#include "failure.h"
#include "qtwebbrowser.h"
#include "spellingentries.h"

#include <QMetaMethod>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

using Request = QWebEngineContextMenuRequest;

// How much of a selection the search entry shows.
constexpr int searchTextLength = 30;

// On a misspelled word the menu starts with its corrections.
void addSpellingSuggestions(QMenu &menu, QtWebBrowser &browser, const Request &request)
{
    if (request.misspelledWord().isEmpty())
        return;
    QWebEnginePage *page = browser.page();
    spellingentries::addSuggestions(menu, request.spellCheckerSuggestions(), &browser,
                                    [page](const QString &word) { page->replaceMisspelledWord(word); });
    menu.addSeparator();
}

// Checking is turned off and on for every page of the profile until the
// program ends; where there is no dictionary it cannot be turned on.
void addSpellingSwitch(QMenu &menu, QtWebBrowser &browser)
{
    QWebEngineProfile *profile = browser.page()->profile();
    if (profile->spellCheckLanguages().isEmpty())
        return;
    menu.addSeparator();
    spellingentries::addSwitch(menu, profile->isSpellCheckEnabled(), &browser,
                               [profile](bool on) { profile->setSpellCheckEnabled(on); });
}

} // namespace

PageContextMenu::PageContextMenu(QtWebBrowser &browser, const QWebEngineContextMenuRequest &request) :
    QMenu(browser.view()), m_browser(browser)
{
    setObjectName(QStringLiteral("pageContextMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QUrl link = request.linkUrl();
    const bool image = request.mediaType() == Request::MediaTypeImage && request.mediaUrl().isValid();
    const bool editable = request.isContentEditable();
    const QString selection = request.selectedText();
    if (editable)
        addSpellingSuggestions(*this, browser, request);
    if (link.isValid())
        addLinkEntries(link.toString());
    if (image)
        addImageEntries(request.mediaUrl().toString());
    if (editable) {
        addEditEntries(int(request.editFlags()));
        addSpellingSwitch(*this, browser);
    }
    if (!selection.trimmed().isEmpty())
        addSelectionEntries(selection, editable);
    if (!link.isValid() && !image && !editable && selection.trimmed().isEmpty())
        addPageEntries();
}

void PageContextMenu::popUp(QtWebBrowser &browser, const QPoint &position)
{
    const QWebEngineContextMenuRequest *request = browser.view()->lastContextMenuRequest();
    if (!request)
        return;
    auto *menu = new PageContextMenu(browser, *request);
    menu->popup(browser.view()->mapToGlobal(position));
}

QString PageContextMenu::searchText(const QString &selection)
{
    QString text = selection.simplified();
    if (text.size() > searchTextLength)
        text = text.left(searchTextLength - 1) + QChar(0x2026);
    // A "&" would mark the next letter as the entry's shortcut.
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("Procurar \"%1\"").arg(text);
}

// Every entry runs its step as the window's handlers do: a failure (no page
// before this one, say) is logged and goes no further.
QAction *PageContextMenu::entry(const char *name, const QString &text, std::function<void()> run, bool enabled)
{
    QAction *action = addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, &m_browser, [run = std::move(run)] { tryStep(run); });
    return action;
}

void PageContextMenu::addPageEntries()
{
    QtWebBrowser *browser = &m_browser;
    QWebEngineHistory *history = browser->page()->history();
    entry(
        "back", QStringLiteral("Anterior"), [browser] { browser->GoBack(); }, history->canGoBack());
    entry(
        "forward", QStringLiteral("Seguinte"), [browser] { browser->GoForward(); }, history->canGoForward());
    entry("reload", QStringLiteral("Recarregar"), [browser] { browser->Refresh(); });
    addSeparator();
    entry("savePage", QStringLiteral("Guardar página como..."),
          [browser] { browser->ExecWB(olecmd::SaveAs, olecmd::PromptUser); });
    entry("print", QStringLiteral("Imprimir..."), [browser] { browser->ExecWB(olecmd::Print, olecmd::PromptUser); });
    if (browser->isHandled(QMetaMethod::fromSignal(&WebBrowser::SourceRequested))) {
        addSeparator();
        entry("viewSource", QStringLiteral("Ver código fonte"), [browser] { emit browser->SourceRequested(); });
    }
}

void PageContextMenu::addLinkEntries(const QString &link)
{
    QtWebBrowser *browser = &m_browser;
    QWebEnginePage *page = browser->page();
    entry("openLink", QStringLiteral("Abrir ligação"),
          [page] { page->triggerAction(QWebEnginePage::OpenLinkInThisWindow); });
    // A window the user opens is a browser window of the program's own, not
    // one of the engine's: only where the control's host opens such windows.
    if (browser->isHandled(QMetaMethod::fromSignal(&WebBrowser::NewWindowRequested)))
        entry("openLinkInNewWindow", QStringLiteral("Abrir ligação numa nova janela"),
              [browser, link] { emit browser->NewWindowRequested(link); });
    entry("copyLinkAddress", QStringLiteral("Copiar endereço da ligação"),
          [page] { page->triggerAction(QWebEnginePage::CopyLinkToClipboard); });
    entry("saveLink", QStringLiteral("Guardar ligação como..."),
          [page] { page->triggerAction(QWebEnginePage::DownloadLinkToDisk); });
    addSeparator();
}

void PageContextMenu::addImageEntries(const QString &image)
{
    QtWebBrowser *browser = &m_browser;
    QWebEnginePage *page = browser->page();
    if (browser->isHandled(QMetaMethod::fromSignal(&WebBrowser::NewWindowRequested)))
        entry("openImageInNewWindow", QStringLiteral("Abrir imagem numa nova janela"),
              [browser, image] { emit browser->NewWindowRequested(image); });
    entry("saveImage", QStringLiteral("Guardar imagem como..."),
          [page] { page->triggerAction(QWebEnginePage::DownloadImageToDisk); });
    entry("copyImage", QStringLiteral("Copiar imagem"),
          [page] { page->triggerAction(QWebEnginePage::CopyImageToClipboard); });
    entry("copyImageAddress", QStringLiteral("Copiar endereço da imagem"),
          [page] { page->triggerAction(QWebEnginePage::CopyImageUrlToClipboard); });
    addSeparator();
}

void PageContextMenu::addSelectionEntries(const QString &selection, bool editable)
{
    QtWebBrowser *browser = &m_browser;
    QWebEnginePage *page = browser->page();
    // An editable field has its own copy entry.
    if (editable)
        addSeparator();
    else
        entry("copy", QStringLiteral("Copiar"), [page] { page->triggerAction(QWebEnginePage::Copy); });
    if (browser->isHandled(QMetaMethod::fromSignal(&WebBrowser::SearchRequested)))
        entry("searchSelection", searchText(selection),
              [browser, text = selection.simplified()] { emit browser->SearchRequested(text); });
}

void PageContextMenu::addEditEntries(int flags)
{
    QWebEnginePage *page = m_browser.page();
    const auto can = [flags](Request::EditFlag flag) { return (flags & flag) != 0; };
    const auto action
        = [page](QWebEnginePage::WebAction webAction) { return [page, webAction] { page->triggerAction(webAction); }; };
    entry("undo", QStringLiteral("Anular"), action(QWebEnginePage::Undo), can(Request::CanUndo));
    entry("redo", QStringLiteral("Refazer"), action(QWebEnginePage::Redo), can(Request::CanRedo));
    addSeparator();
    entry("cut", QStringLiteral("Cortar"), action(QWebEnginePage::Cut), can(Request::CanCut));
    entry("copy", QStringLiteral("Copiar"), action(QWebEnginePage::Copy), can(Request::CanCopy));
    entry("paste", QStringLiteral("Colar"), action(QWebEnginePage::Paste), can(Request::CanPaste));
    // The engine has no action of its own for deleting the selection; the
    // editing command is run apart from the page's scripts.
    entry(
        "deleteSelection", QStringLiteral("Eliminar"),
        [page] {
            page->runJavaScript(QStringLiteral("document.execCommand('delete')"), QWebEngineScript::ApplicationWorld);
        },
        can(Request::CanDelete));
    addSeparator();
    entry("selectAll", QStringLiteral("Selecionar tudo"), action(QWebEnginePage::SelectAll),
          can(Request::CanSelectAll));
}
