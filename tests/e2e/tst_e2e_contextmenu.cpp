// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2esupport.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "pagecontextmenu.h"
#include "soucercode.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QHttpServerResponse>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {

// Milliseconds, so twenty seconds; it is the timeout for every QTRY check, every runUntil and
// every wait for the menu to open.
constexpr int patience = 20000;

// Each element has an id that the tests use as a CSS selector. The zero body margin, fixed font
// size, 60 by 40 image and 200 pixel tall empty div give each element a centre that can be
// clicked. The empty div is where the right click falls for the page's own menu. The paragraph
// text and the field value are the strings the selection and cut tests expect back.
const QByteArray menuPage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Menu</title>
<style>body { margin: 0; } * { font-size: 20px; } #fundo { height: 200px; }</style></head><body>
<p id="texto">Fado e guitarra</p>
<p><a id="ligacao" href="/destino.html">Uma ligação</a></p>
<p><img id="imagem" src="/imagem.png" width="60" height="40"></p>
<p><input id="campo" value="palavra"></p>
<div id="fundo"></div>
</body></html>)";

// Encodes a dark green 60 by 40 picture as PNG in memory. This matches the img element's size and
// the size that copyImagePutsThePictureOnTheClipboard expects on the clipboard.
QByteArray pngImage()
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image.save(&bytes, "PNG");
    return bytes.data();
}

using Entries = QList<std::pair<QString, QString>>;

} // namespace

// Needed so that Entries can be a QTest column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(Entries)

// The page's context menu on the real engine: the engine's request for a
// right click on a link, an image, a selection, a field or the page itself.
class TestE2EContextMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_server.http.route("/menu.html", [] { return QHttpServerResponse("text/html; charset=utf-8", menuPage); });
        m_server.http.route("/destino.html", [] {
            return QHttpServerResponse("text/html", "<html><head><title>Destino</title></head><body>d</body></html>");
        });
        m_server.http.route("/imagem.png", [] { return QHttpServerResponse("image/png", pngImage()); });
        QVERIFY(m_server.port != 0);
    }
    // Each test function, and each row of a data-driven one, gets a fresh program on the menu page
    // titled "Menu". The clipboard is cleared so that a copy test cannot pass on text left over by
    // an earlier one.
    void init()
    {
        m_services = std::make_unique<EngineServices>();
        m_frame = startOmbranoOn(*m_services, m_server.url("/menu.html"), "Menu");
        QVERIFY(m_frame);
        m_browser = m_services->windows->get<frmBrowser>(WindowNames::frmBrowser);
        QGuiApplication::clipboard()->clear();
    }
    // The two raw pointers are cleared together with the services, so none of them is carried into
    // the next run.
    void cleanup()
    {
        m_services.reset();
        m_frame = nullptr;
        m_browser = nullptr;
    }

    // Each row gives a selector, whether to select its contents before the click, and the expected
    // (objectName, text) pairs in menu order with separators left out. The selection row shows
    // that the search entry quotes the selected text.
    void entriesSpeakPortugueseForWhatIsUnderTheMouse_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("select");
        QTest::addColumn<Entries>("entries");
        QTest::newRow("page") << "#fundo" << false
                              << Entries {{"back", "Anterior"},     {"forward", "Seguinte"},
                                          {"reload", "Recarregar"}, {"savePage", "Guardar página como..."},
                                          {"print", "Imprimir..."}, {"viewSource", "Ver código fonte"}};
        QTest::newRow("link") << "#ligacao" << false
                              << Entries {{"openLink", "Abrir ligação"},
                                          {"openLinkInNewWindow", "Abrir ligação numa nova janela"},
                                          {"copyLinkAddress", "Copiar endereço da ligação"},
                                          {"saveLink", "Guardar ligação como..."}};
        QTest::newRow("image") << "#imagem" << false
                               << Entries {{"openImageInNewWindow", "Abrir imagem numa nova janela"},
                                           {"saveImage", "Guardar imagem como..."},
                                           {"copyImage", "Copiar imagem"},
                                           {"copyImageAddress", "Copiar endereço da imagem"}};
        QTest::newRow("selection") << "#texto" << true
                                   << Entries {{"copy", "Copiar"}, {"searchSelection", "Procurar \"Fado e guitarra\""}};
        QTest::newRow("field") << "#campo" << false
                               << Entries {{"undo", "Anular"},
                                           {"redo", "Refazer"},
                                           {"cut", "Cortar"},
                                           {"copy", "Copiar"},
                                           {"paste", "Colar"},
                                           {"deleteSelection", "Eliminar"},
                                           {"selectAll", "Selecionar tudo"},
                                           {"checkSpelling", "Verificar ortografia"}};
    }
    // The whole list is compared, so an extra, missing or reordered entry fails the row.
    void entriesSpeakPortugueseForWhatIsUnderTheMouse()
    {
        QFETCH(QString, target);
        QFETCH(bool, select);
        QFETCH(Entries, entries);
        if (select)
            selectContents(target);
        QMenu *menu = rightClick(target);
        QVERIFY(menu);
        QCOMPARE(entriesOf(menu), entries);
    }

    // What a field's entries allow follows what can be done in it.
    void fieldEntriesFollowTheField()
    {
        // With nothing selected in the field, only paste, selectAll and checkSpelling are enabled.
        // Once the field is selected, cut, copy and deleteSelection are enabled too, and
        // searchSelection joins the menu.
        QMenu *menu = rightClick("#campo");
        QVERIFY(menu);
        QCOMPARE(enabledNames(menu), QStringList({"paste", "selectAll", "checkSpelling"}));
        // The first menu is closed before the second right click opens another one.
        menu->close();
        selectContents("#campo");
        menu = rightClick("#campo");
        QVERIFY(menu);
        QCOMPARE(
            enabledNames(menu),
            QStringList({"cut", "copy", "paste", "deleteSelection", "selectAll", "checkSpelling", "searchSelection"}));
    }

    // Each step builds on the one before. Cut fills the clipboard and empties the field, and undo
    // brings the text back. selectAll followed by deleteSelection empties the field but leaves the
    // clipboard alone. So paste restores "palavra" from the earlier cut. Every check retries
    // because the engine applies the edits asynchronously.
    void fieldEntriesEditTheField()
    {
        selectContents("#campo");
        trigger(rightClick("#campo"), "cut");
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), QString("palavra"), patience);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("document.getElementById('campo').value").toString(), QString(), patience);
        trigger(rightClick("#campo"), "undo");
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("document.getElementById('campo').value").toString(), QString("palavra"),
                                  patience);
        trigger(rightClick("#campo"), "selectAll");
        trigger(rightClick("#campo"), "deleteSelection");
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("document.getElementById('campo').value").toString(), QString(), patience);
        trigger(rightClick("#campo"), "paste");
        QTRY_COMPARE_WITH_TIMEOUT(evaluate("document.getElementById('campo').value").toString(), QString("palavra"),
                                  patience);
    }

    // The expected addresses come from m_server.url, so they carry the server's port; initTestCase
    // has already run when this data function is called.
    void copyEntriesFillTheClipboard_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("copied");
        QTest::newRow("link address") << "#ligacao" << false << "copyLinkAddress" << m_server.url("/destino.html");
        QTest::newRow("image address") << "#imagem" << false << "copyImageAddress" << m_server.url("/imagem.png");
        QTest::newRow("selection") << "#texto" << true << "copy"
                                   << "Fado e guitarra";
    }
    void copyEntriesFillTheClipboard()
    {
        QFETCH(QString, target);
        QFETCH(bool, select);
        QFETCH(QString, entry);
        QFETCH(QString, copied);
        if (select)
            selectContents(target);
        trigger(rightClick(target), entry);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), copied, patience);
    }

    // Only the size is checked; 60 by 40 is the size pngImage produces.
    void copyImagePutsThePictureOnTheClipboard()
    {
        trigger(rightClick("#imagem"), "copyImage");
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->image().size(), QSize(60, 40), patience);
    }

    // A new window is one of the program's browser windows on the address;
    // the window of the page stays where it was.
    void newWindowEntriesOpenABrowserWindowOnTheAddress_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("address");
        QTest::newRow("link") << "#ligacao"
                              << "openLinkInNewWindow" << m_server.url("/destino.html");
        QTest::newRow("image") << "#imagem"
                               << "openImageInNewWindow" << m_server.url("/imagem.png");
    }
    // There must be exactly two browser windows, and the new one is taken as the last in
    // openBrowsers order. Its address box's first item must be the address. The original window
    // must still be on menu.html.
    void newWindowEntriesOpenABrowserWindowOnTheAddress()
    {
        QFETCH(QString, target);
        QFETCH(QString, entry);
        QFETCH(QString, address);
        trigger(rightClick(target), entry);
        QTRY_COMPARE_WITH_TIMEOUT(browserWindows().size(), 2, patience);
        frmBrowser *opened = browserWindows().last();
        QVERIFY(opened != m_browser);
        QTRY_VERIFY_WITH_TIMEOUT(opened->brwWebBrowser->LocationURL() == address && !opened->brwWebBrowser->Busy(),
                                 patience);
        QCOMPARE(opened->cboAddress->itemText(0), address);
        QVERIFY(engineWindows(*m_services).isEmpty());
        QCOMPARE(m_browser->brwWebBrowser->LocationURL(), m_server.url("/menu.html"));
    }

    // openLink navigates the same window and opens no new one. The "back" entry from the page menu
    // returns to Menu. The test waits until the load finishes before the next right click, and
    // forward is then enabled because history holds an entry ahead.
    void openLinkGoesThereInThisWindow()
    {
        trigger(rightClick("#ligacao"), "openLink");
        QTRY_COMPARE_WITH_TIMEOUT(m_browser->brwWebBrowser->LocationName(), QString("Destino"), patience);
        QCOMPARE(browserWindows().size(), 1);
        // Back, from the page's own menu.
        trigger(rightClick("body"), "back");
        QTRY_COMPARE_WITH_TIMEOUT(m_browser->brwWebBrowser->LocationName(), QString("Menu"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!m_browser->brwWebBrowser->Busy(), patience);
        QMenu *menu = rightClick("#fundo");
        QVERIFY(menu);
        QVERIFY(menu->findChild<QAction *>("forward")->isEnabled());
    }

    void saveEntriesAskWhereToSave_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("link") << "#ligacao"
                              << "saveLink"
                              << "destino.html";
        QTest::newRow("image") << "#imagem"
                               << "saveImage"
                               << "imagem.png";
        QTest::newRow("page") << "#fundo"
                              << "savePage"
                              << "menu.html";
    }
    // A save entry saves nothing straight away; it asks through the dialogs service. The suggested
    // file name is the last part of the address, for example "imagem.png" from /imagem.png.
    void saveEntriesAskWhereToSave()
    {
        QFETCH(QString, target);
        QFETCH(QString, entry);
        QFETCH(QString, suggested);
        trigger(rightClick(target), entry);
        QTRY_COMPARE_WITH_TIMEOUT(m_services->dialogs.asked.size(), 1, patience);
        QCOMPARE(QFileInfo(m_services->dialogs.asked.first()).fileName(), suggested);
    }

    // The wait also ends on an error line, so a failed source fetch shows its errors in the
    // failure message instead of only timing out.
    void viewSourceShowsThePageInTheSourceViewer()
    {
        trigger(rightClick("#fundo"), "viewSource");
        // The page's markup comes with its answer, a moment later.
        QVERIFY(runUntil(
            [this] {
                return m_services->windows->find(WindowNames::soucercode) || !m_services->errors.lines.isEmpty();
            },
            patience));
        auto *viewer = qobject_cast<soucercode *>(m_services->windows->find(WindowNames::soucercode));
        QVERIFY2(viewer, qPrintable(m_services->errors.lines.join('\n')));
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QString("Código Fonte De: Menu"));
        QVERIFY(viewer->Text1->toPlainText().contains("<a id=\"ligacao\" href=\"/destino.html\">"));
    }

    // Whitespace is collapsed and trimmed, so "  fado\n lisboa " becomes "fado lisboa". An
    // ampersand is doubled so that the action text shows it instead of taking it as a mnemonic.
    // Forty "a" characters are cut to 29 plus an ellipsis.
    void searchTextIsShortAndKeepsAmpersands_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "  fado\n lisboa "
                               << "Procurar \"fado lisboa\"";
        QTest::newRow("ampersand") << "fado & guitarra"
                                   << "Procurar \"fado && guitarra\"";
        QTest::newRow("long") << QString(40, 'a') << "Procurar \"" + QString(29, 'a') + QChar(0x2026) + "\"";
    }
    void searchTextIsShortAndKeepsAmpersands()
    {
        QFETCH(QString, selection);
        QFETCH(QString, text);
        QCOMPARE(PageContextMenu::searchText(selection), text);
    }

private:
    // The default window's control is cast to QtWebBrowser, the type the page helpers
    // elementCentre, openPageMenu and evaluate are given.
    QtWebBrowser *control() const { return static_cast<QtWebBrowser *>(m_browser->brwWebBrowser); }

    // Keeps only the open browsers whose host window is a frmBrowser, in the order of
    // openBrowsers. Callers rely on that order when they take last() as the window just opened.
    QList<frmBrowser *> browserWindows() const
    {
        QList<frmBrowser *> windows;
        for (WebBrowser *browser : m_services->openBrowsers.list()) {
            if (auto *window = qobject_cast<frmBrowser *>(browser->hostWindow()))
                windows.append(window);
        }
        return windows;
    }

    // The global scope is written out because this member hides the free function of the same
    // name.
    QVariant evaluate(const QString &script) const { return ::evaluate(control(), script); }

    // The selector goes through a compact JSON array, so quotes and backslashes arrive as a valid
    // script literal that "[0]" then picks out. An element with select(), such as the input, is
    // focused and has its value selected. Any other element has its children selected in the
    // document.
    void selectContents(const QString &selector)
    {
        const QString json = QString::fromUtf8(QJsonDocument(QJsonArray {selector}).toJson(QJsonDocument::Compact));
        evaluate("(function (s) { var e = document.querySelector(s); if ('select' in e) { e.focus(); e.select(); }"
                 " else window.getSelection().selectAllChildren(e); })("
                 + json + "[0])");
    }

    // Right-clicks the middle of the element and waits for the menu.
    QMenu *rightClick(const QString &selector)
    {
        // A negative x stands for an element that was not found; this returns a null menu, which
        // the callers' QVERIFY catches.
        const QPoint place = elementCentre(control(), selector);
        if (place.x() < 0)
            return nullptr;
        return openPageMenu(control(), place, patience);
    }

    // The action must exist and be enabled. The menu is closed before the action is triggered, so
    // the action runs with no popup open. A failed QVERIFY only returns from this helper.
    static void trigger(QMenu *menu, const QString &name)
    {
        QVERIFY(menu);
        auto *action = menu->findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        QVERIFY(action->isEnabled());
        menu->close();
        action->trigger();
    }

    // Pairs of object name and shown text, in menu order, with separators left out.
    static Entries entriesOf(const QMenu *menu)
    {
        Entries entries;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries.append({action->objectName(), action->text()});
        }
        return entries;
    }

    // Object names of the enabled, non-separator actions only, in menu order.
    static QStringList enabledNames(const QMenu *menu)
    {
        QStringList names;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator() && action->isEnabled())
                names.append(action->objectName());
        }
        return names;
    }

    TestServer m_server;
    std::unique_ptr<EngineServices> m_services;
    // The main frame that startOmbranoOn returns; init checks that it is there.
    MDIForm1 *m_frame = nullptr;
    frmBrowser *m_browser = nullptr;
};

OMBRANO_E2E_MAIN(TestE2EContextMenu)
#include "tst_e2e_contextmenu.moc"
