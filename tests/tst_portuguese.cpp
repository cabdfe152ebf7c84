// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "connectionsign.h"
#include "desktopservices.h"
#include "fakeservices.h"
#include "frmbrowser.h"
#include "frmconnection.h"
#include "frmhistory.h"
#include "language.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "registrynames.h"
#include "spellingentries.h"
#include "windowfixture.h"
#include "zoomlabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Words of Qt's own dialogs in English, matched as whole words with their
// case (Portuguese has "no" and "a"), and Brazilian words a Portuguese user
// would not write, in any case.
const QStringList english
    = {"Cancel",   "Open",    "Save",     "Yes",         "No",        "Close",  "Apply",   "Discard",   "Help",
       "Reset",    "Restore", "Defaults", "Abort",       "Retry",     "Ignore", "All",     "Show",      "Hide",
       "Details",  "Look",    "File",     "Files",       "Name",      "Size",   "Type",    "Kind",      "Date",
       "Modified", "Back",    "Forward",  "Parent",      "Directory", "Folder", "New",     "Create",    "List",
       "View",     "Detail",  "Undo",     "Redo",        "Cut",       "Copy",   "Paste",   "Delete",    "Select",
       "Rename",   "Print",   "Printer",  "Properties",  "Options",   "Page",   "Pages",   "Portrait",  "Landscape",
       "Margins",  "Paper",   "Copies",   "Collate",     "Reverse",   "Color",  "Colors",  "Grayscale", "Enter",
       "Basic",    "Pick",    "Screen",   "Location",    "Preview",   "Output", "Current", "Selection", "Even",
       "Odd",      "Width",   "Height",   "Orientation", "Layout",    "Insert", "Letter",  "Executive", "Custom",
       "colors",   "files",   "hidden",   "value",       "to",        "of",     "from",    "the"};
const QStringList brazilian
    = {"arquivo",      "arquivos", "salvar",       "excluir",    "recortar",  "tela",   "usuário",
       "senha",        "exibição", "visualização", "diretório",  "pressione", "digite", "configurações",
       "customizadas", "deletar",  "baixar",       "aplicativo", "registro"};

// The text without its mnemonic marks and a menu entry's shortcut.
QString plain(QString text)
{
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

QStringList foreignWords(const QStringList &texts)
{
    static const QRegularExpression wordBreak(QStringLiteral("[^\\p{L}]+"));
    QStringList found;
    for (const QString &text : texts) {
        for (const QString &word : plain(text).split(wordBreak, Qt::SkipEmptyParts)) {
            if (english.contains(word) || brazilian.contains(word.toLower()))
                found.append(QStringLiteral("%1 (in \"%2\")").arg(word, text));
        }
    }
    return found;
}

// Every text a user can meet in the window: its title, buttons and their
// tips, labels, frames, actions, list entries, tabs and column headings.
QStringList textsOf(QWidget *root)
{
    QStringList texts {root->windowTitle()};
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    for (QLabel *label : root->findChildren<QLabel *>())
        texts << label->text();
    for (QGroupBox *box : root->findChildren<QGroupBox *>())
        texts << box->title();
    for (QAction *action : root->findChildren<QAction *>())
        texts << action->text() << action->toolTip();
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    for (QTabBar *tabs : root->findChildren<QTabBar *>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!model)
            continue;
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
            texts << model->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            texts << model->index(row, 0, view->rootIndex()).data().toString();
    }
    for (QLineEdit *edit : root->findChildren<QLineEdit *>())
        texts << edit->placeholderText();
    // What a screen reader says for a control.
    for (QWidget *control : root->findChildren<QWidget *>())
        texts << control->accessibleName();
    texts.removeAll(QString());
    return texts;
}

QStringList plainTexts(const QStringList &texts)
{
    QStringList result;
    for (const QString &text : texts)
        result << plain(text);
    return result;
}

} // namespace

class TestPortuguese : public WindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(speakPortuguese(*qApp), "Qt's translation qt_pt_PT.qm is not installed");
        QVERIFY(m_folder.isValid());
    }
    void cleanup() { tearDown(); }

    // Qt's own dialogs, standard buttons and text-box menus as the program
    // shows them: Portuguese of Portugal, from Qt's catalogue and the
    // program's own over it.
    void qtDialogsSpeakPortuguese_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("message box, every standard button") << "message box"
                                                            << QStringList {"OK",
                                                                            "Sim",
                                                                            "Não",
                                                                            "Sim a tudo",
                                                                            "Não a tudo",
                                                                            "Abrir",
                                                                            "Guardar",
                                                                            "Guardar tudo",
                                                                            "Fechar",
                                                                            "Cancelar",
                                                                            "Aplicar",
                                                                            "Descartar",
                                                                            "Ajuda",
                                                                            "Repor",
                                                                            "Repor predefinições",
                                                                            "Abortar",
                                                                            "Tentar novamente",
                                                                            "Ignorar",
                                                                            "Mostrar detalhes..."};
        QTest::newRow("file dialog, open") << "open file"
                                           << QStringList {"Abrir",
                                                           "Cancelar",
                                                           "Procurar em:",
                                                           "Nome do ficheiro:",
                                                           "Ficheiros do tipo:",
                                                           "Nome",
                                                           "Tamanho",
                                                           "Tipo",
                                                           "Data de modificação",
                                                           "Mudar o nome",
                                                           "Eliminar",
                                                           "Mostrar ficheiros ocultos",
                                                           "Nova pasta",
                                                           "Recuar",
                                                           "Avançar",
                                                           "Pasta acima",
                                                           "Criar nova pasta",
                                                           "Vista de lista",
                                                           "Vista de detalhes",
                                                           "Todos os ficheiros (*)"};
        QTest::newRow("file dialog, save") << "save file" << QStringList {"Guardar", "Cancelar", "Nome do ficheiro:"};
        QTest::newRow("line edit menu") << "line edit menu"
                                        << QStringList {"Anular", "Refazer",  "Cortar",         "Copiar",
                                                        "Colar",  "Eliminar", "Selecionar tudo"};
        QTest::newRow("text edit menu") << "text edit menu"
                                        << QStringList {"Anular", "Refazer",  "Cortar",         "Copiar",
                                                        "Colar",  "Eliminar", "Selecionar tudo"};
        QTest::newRow("input dialog") << "input" << QStringList {"Introduza um valor:", "OK", "Cancelar"};
        QTest::newRow("colour dialog") << "colour" << QStringList {"Escolher cor",
                                                                   "Cores básicas",
                                                                   "Cores personalizadas",
                                                                   "Adicionar às cores personalizadas",
                                                                   "Escolher cor do ecrã",
                                                                   "OK",
                                                                   "Cancelar"};
        QTest::newRow("print dialog") << "print"
                                      << QStringList {"Imprimir", "Cancelar", "Impressora", "Cópias:", "Opções >>"};
        QTest::newRow("page setup dialog")
            << "page setup" << QStringList {"Configurar página", "Papel",   "Orientação", "Vertical",
                                            "Horizontal",        "Margens", "OK",         "Cancelar"};
    }
    void qtDialogsSpeakPortuguese()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, expected);
        QPrinter printer;
        std::unique_ptr<QWidget> window = make(dialog, printer);
        QVERIFY(window);
        const QStringList texts = textsOf(window.get());
        const QStringList foreign = foreignWords(texts);
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QStringLiteral("; "))));
        const QStringList shown = plainTexts(texts);
        for (const QString &text : expected)
            QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" not among: ") + shown.join('|')));
    }

    // The program's own message boxes (the MessageBox service) carry Qt's
    // standard buttons.
    void programMessageBoxSpeaksPortuguese()
    {
        QtMessageBox real;
        static_cast<MessageBox &>(real).ask({QStringLiteral("Ombrano"), QStringLiteral("Continuar?"),
                                             QMessageBox::Question,
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
                                            nullptr, {});
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        const QStringList texts = textsOf(box);
        box->close();
        QCOMPARE(foreignWords(texts), QStringList());
        const QStringList shown = plainTexts(texts);
        for (const char *text : {"Sim", "Não", "Cancelar"})
            QVERIFY2(shown.contains(QString::fromUtf8(text)), qPrintable(shown.join('|')));
    }

    // Find in the page: the frame's item and the bar with each of its
    // counts.
    void findInThePageSpeaksPortuguese()
    {
        setUp();
        TestServices &services = *m_services;
        MDIForm1 *frame = m_frame;
        auto *browser = qobject_cast<frmBrowser *>(services.windows->find(WindowNames::frmBrowser));
        QVERIFY(browser);
        auto *control = qobject_cast<FakeWebBrowser *>(browser->brwWebBrowser);
        control->placesInPage = {{QStringLiteral("fado"), 5}};
        frame->item(QStringLiteral("find"))->trigger();
        auto *bar = browser->findChild<QWidget *>(QStringLiteral("findBar"));
        auto *box = browser->findChild<QLineEdit *>(QStringLiteral("findBox"));
        QVERIFY(bar && box && bar->isVisible());
        QStringList texts {frame->item(QStringLiteral("find"))->text()};
        for (const QString &typed : {QStringLiteral("fado"), QStringLiteral("fadista")}) {
            box->setText(typed);
            texts << textsOf(bar);
        }
        for (QWidget *part : bar->findChildren<QWidget *>())
            texts << part->accessibleName();
        texts.removeAll(QString());
        QCOMPARE(foreignWords(texts), QStringList());
        const QStringList shown = plainTexts(texts);
        for (const char *text : {"Procurar na página...", "Procurar na página", "1 de 5", "Sem resultados",
                                 "Anterior (Shift+F3)", "Seguinte (F3)", "Fechar (Esc)"})
            QVERIFY2(shown.contains(QString::fromUtf8(text)), qPrintable(shown.join('|')));
    }

    // The page zoom's items in the frame's menu and the label a browser
    // window shows for a zoomed page, with its tip.
    void zoomTextsSpeakPortuguese()
    {
        setUp();
        MDIForm1 *frame = m_frame;
        auto *browser = frame->findChild<frmBrowser *>();
        QVERIFY(browser);
        qobject_cast<FakeWebBrowser *>(browser->brwWebBrowser)->finishLoading("http://127.0.0.1/", "pagina");
        frame->item("zoomin")->trigger();
        QStringList texts {browser->lblZoom->text(), browser->lblZoom->toolTip()};
        for (const char *item : {"zoomin", "zoomout", "zoomreset"})
            texts << frame->item(item)->text();
        QCOMPARE(foreignWords(texts), QStringList());
        QCOMPARE(plainTexts(texts),
                 QStringList({QString("110\u00a0%"), "Tamanho normal", "Aumentar", "Reduzir", "Tamanho normal"}));
    }

    // The sign of a page's connection and the window it opens, in every
    // state they can tell.
    void connectionSignAndWindowSpeakPortuguese_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("host"); // empty for the program's own page
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("insecureContent");
        QTest::addColumn<QStringList>("expected");
        using S = ConnectionState;
        QTest::newRow("secure") << int(S::Secure) << "a.pt" << false << false
                                << QStringList {"Ligação segura", "Informações da ligação", "Fechar", "Site: a.pt",
                                                "Certificado aceite por si: não.\nO motor não dá o certificado de "
                                                "uma ligação sem erros."};
        QTest::newRow("not secure") << int(S::NotSecure) << "a.pt" << false << false << QStringList {"Não seguro"};
        QTest::newRow("insecure content") << int(S::NotSecure) << "a.pt" << false << true
                                          << QStringList {"Não seguro"};
        QTest::newRow("accepted certificate") << int(S::AcceptedCertificate) << "a.pt" << true << false
                                              << QStringList {"Certificado não aceite pelo navegador"};
        QTest::newRow("local file") << int(S::LocalFile) << "" << false << false
                                    << QStringList {"Ficheiro local", "Site: este computador"};
        QTest::newRow("program's page") << int(S::None) << "" << false << false
                                        << QStringList {"Esta página é do próprio programa."};
        QTest::newRow("not known yet") << int(S::None) << "a.pt" << false << false
                                       << QStringList {"A página ainda está a carregar."};
    }
    void connectionSignAndWindowSpeakPortuguese()
    {
        QFETCH(int, state);
        QFETCH(QString, host);
        QFETCH(bool, accepted);
        QFETCH(bool, insecureContent);
        QFETCH(QStringList, expected);
        PageConnection connection {ConnectionState(state), host, accepted, insecureContent,
                                   {{"a.pt", "Autoridade", "01/01/2026 00:00 UTC", "01/01/2027 00:00 UTC"}}};
        ConnectionSign sign(nullptr);
        sign.showConnection(connection);
        frmConnection window;
        window.showConnection(connection);
        QStringList texts = textsOf(&window);
        texts << sign.toolTip() << sign.accessibleName();
        texts.removeAll(QString());
        QCOMPARE(foreignWords(texts), QStringList());
        for (const QString &text : expected)
            QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" not among: ") + texts.join('|')));
    }

    // The spelling entries of a page's field menu: the word for no
    // corrections and the switch.
    void spellingEntriesSpeakPortuguese()
    {
        QMenu menu;
        spellingentries::addSuggestions(menu, {}, &menu, [](const QString &) {});
        spellingentries::addSwitch(menu, true, &menu, [](bool) {});
        const QStringList texts = textsOf(&menu);
        QCOMPARE(foreignWords(texts), QStringList());
        const QStringList shown = plainTexts(texts);
        for (const char *text : {"Sem sugestões", "Verificar ortografia"})
            QVERIFY2(shown.contains(QString::fromUtf8(text)), qPrintable(shown.join('|')));
    }

    // The history window: its title, box, button, the ranges it offers to
    // clear, its day headers and the question before clearing.
    void historyWindowSpeaksPortuguese()
    {
        TestServices services;
        const QDateTime now(QDate(2026, 12, 13), QTime(15, 0));
        services.clock.time = now;
        for (int days : {0, 1, 2, 40})
            services.fakeHistory.recordVisit(QStringLiteral("http://127.0.0.1/%1").arg(days), QStringLiteral("Página"),
                                             now.addDays(-days));
        frmHistory window(*services.services);
        window.load();
        window.show();
        window.mnuClearAll->trigger();
        QStringList texts = textsOf(&window);
        for (const FakeMessageBox::Shown &shown : std::as_const(services.messages.shown))
            texts << shown.title << shown.text;
        QCOMPARE(foreignWords(texts), QStringList());
        const QStringList shown = plainTexts(texts);
        for (const char *text :
             {"Histórico", "Procurar no histórico", "Limpar histórico...", "A última hora", "Hoje", "Tudo", "Ontem",
              "sexta-feira, 11 de dezembro de 2026", "terça-feira, 3 de novembro de 2026", "Limpar histórico",
              "Apagar o histórico todo? Não é possível desfazer."})
            QVERIFY2(shown.contains(QString::fromUtf8(text)), qPrintable(shown.join('|')));
    }

    // The names a screen reader says for the controls of every window.
    void accessibleNamesSpeakPortuguese()
    {
        setUp();
        m_services->windows->runCommand(ItemNames::seenotes);
        QStringList texts;
        for (const QString &name : m_services->windows->windowNames()) {
            QWidget *window = m_services->windows->show(knownWindow(name));
            QVERIFY2(window, qPrintable(name));
            // The names only: the design's own texts keep a word or two
            // of English ("Page Setup").
            for (QWidget *control : window->findChildren<QWidget *>())
                texts << control->accessibleName();
        }
        texts.removeAll(QString());
        const QStringList foreign = foreignWords(texts);
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QStringLiteral("; "))));
        for (const char *text : {"Página",
                                 "Endereço",
                                 "Voltar à janela principal",
                                 "Ombrano",
                                 "Menu",
                                 "Parar",
                                 "Seguinte",
                                 "Anterior",
                                 "Erros",
                                 "Limpar a lista",
                                 "Esconder",
                                 "Esconder as notas",
                                 "Notas",
                                 "Código fonte",
                                 "Directório e nome do ficheiro",
                                 "Músicas",
                                 "Pasta escolhida",
                                 "Pastas",
                                 "Programas",
                                 "Programa escolhido",
                                 "Anti-vírus a correr",
                                 "Onde está o anti-vírus",
                                 "Pasta dos cookies a apagar",
                                 "Pasta dos perfis",
                                 "Nome do utilizador",
                                 "Subpasta dos cookies",
                                 "Bloqueados",
                                 "Não bloquear estes",
                                 "Janelas a restaurar"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    }

private:
    std::unique_ptr<QWidget> make(const QString &dialog, QPrinter &printer)
    {
        if (dialog == "message box") {
            auto box = std::make_unique<QMessageBox>();
            box->setStandardButtons(QMessageBox::Ok | QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Open
                                    | QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll
                                    | QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Close
                                    | QMessageBox::Cancel | QMessageBox::Discard | QMessageBox::Help
                                    | QMessageBox::Apply | QMessageBox::Reset | QMessageBox::RestoreDefaults);
            box->setDetailedText(QStringLiteral("pormenores"));
            box->show();
            return box;
        }
        if (dialog == "open file" || dialog == "save file") {
            auto files = std::make_unique<QFileDialog>(nullptr, QString(), m_folder.path());
            files->setOption(QFileDialog::DontUseNativeDialog);
            files->setAcceptMode(dialog == "open file" ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
            files->show();
            return files;
        }
        if (dialog == "line edit menu" || dialog == "text edit menu") {
            // The menu and its actions belong to the edit: the holder keeps
            // their texts.
            auto holder = std::make_unique<QWidget>();
            const auto keep = [&holder](QMenu *menu) {
                for (QAction *action : menu->actions())
                    new QAction(action->text(), holder.get());
            };
            if (dialog == "line edit menu") {
                QLineEdit edit(QStringLiteral("texto"));
                edit.selectAll();
                keep(edit.createStandardContextMenu());
            } else {
                QTextEdit edit(QStringLiteral("texto"));
                edit.selectAll();
                keep(edit.createStandardContextMenu());
            }
            return holder;
        }
        if (dialog == "input") {
            auto input = std::make_unique<QInputDialog>();
            input->show();
            return input;
        }
        if (dialog == "colour") {
            auto colour = std::make_unique<QColorDialog>();
            colour->setOption(QColorDialog::DontUseNativeDialog);
            colour->show();
            return colour;
        }
        if (dialog == "print") {
            auto print = std::make_unique<QPrintDialog>(&printer);
            print->show();
            return print;
        }
        if (dialog == "page setup") {
            auto setup = std::make_unique<QPageSetupDialog>(&printer);
            setup->show();
            return setup;
        }
        return nullptr;
    }

    QTemporaryDir m_folder;
};

QTEST_MAIN(TestPortuguese)
#include "tst_portuguese.moc"
