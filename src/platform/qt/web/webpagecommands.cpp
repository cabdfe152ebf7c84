// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "webpagecommands.h"

#include "failure.h"
#include "filedialogs.h"
#include "messagebox.h"
#include "pageprinter.h"
#include "qtwebbrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>

WebPageCommands::WebPageCommands(QtWebBrowser &browser, Tools tools) : m_browser(browser), m_tools(tools) { }

void WebPageCommands::run(int command)
{
    QWebEnginePage *page = m_browser.page();
    switch (command) {
    case olecmd::Open:
        return openFile();
    case olecmd::Save:
        return savePage(false);
    case olecmd::SaveAs:
        return savePage(true);
    case olecmd::Print:
        return m_tools.printer.print(m_browser.view(), &m_browser);
    case olecmd::PageSetup:
        return m_tools.printer.pageSetup(&m_browser);
    case olecmd::Properties:
        return showProperties();
    case olecmd::Cut:
        return page->triggerAction(QWebEnginePage::Cut);
    case olecmd::Copy:
        return page->triggerAction(QWebEnginePage::Copy);
    case olecmd::Paste:
        return page->triggerAction(QWebEnginePage::Paste);
    case olecmd::SelectAll:
        return page->triggerAction(QWebEnginePage::SelectAll);
    default:
        throw Failure(QStringLiteral("Comando desconhecido: %1").arg(command));
    }
}

// The choosers return at once; the answer comes to the control only if it
// is still there, and is acted on as things stand then.
void WebPageCommands::openFile()
{
    m_tools.dialogs.openFileName(&m_browser, QStringLiteral("Abrir"), QDir::homePath(),
                                 QStringLiteral("Páginas (*.htm *.html *.xhtml *.txt);;Todos os ficheiros (*)"),
                                 &m_browser, [this](const QString &path) {
                                     if (!path.isEmpty())
                                         m_browser.Navigate(path);
                                 });
}

void WebPageCommands::savePage(bool askAlways)
{
    QWebEnginePage *page = m_browser.page();
    // Saving again without asking is for the page saved before only; another
    // page would silently overwrite that page's file.
    const QString path = page->url() == m_savedUrl ? m_savedPath : QString();
    if (!askAlways && !path.isEmpty())
        return saveTo(path, page->url());
    QString name = QFileInfo(page->url().path()).fileName();
    if (name.isEmpty())
        name = QStringLiteral("pagina.html");
    m_tools.dialogs.saveFileName(&m_browser, QStringLiteral("Guardar Página"),
                                 QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
                                     + name,
                                 &m_browser, [this](const QString &chosen) {
                                     if (!chosen.isEmpty())
                                         saveTo(chosen, m_browser.page()->url());
                                 });
}

void WebPageCommands::saveTo(const QString &path, const QUrl &url)
{
    m_savedPath = path;
    m_savedUrl = url;
    m_browser.page()->save(path, QWebEngineDownloadRequest::CompleteHtmlSaveFormat);
}

void WebPageCommands::showProperties()
{
    const QUrl url = m_browser.page()->url();
    const QString type = m_browser.showsAboutText() ? QStringLiteral("Página interna") : QStringLiteral("Documento HTML");
    const QString size = url.isLocalFile() ? QStringLiteral("%1 bytes").arg(QFileInfo(url.toLocalFile()).size())
                                           : QStringLiteral("desconhecido");
    m_tools.messages.tell(QStringLiteral("Propriedades"),
                          QStringLiteral("Título: %1\nEndereço: %2\nTipo: %3\nTamanho: %4")
                              .arg(m_browser.LocationName(), m_browser.LocationURL(), type, size),
                          QMessageBox::Information);
}
