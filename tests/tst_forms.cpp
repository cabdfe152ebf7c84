// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "configforms.h"
#include "fakeservices.h"
#include "frmbrowser.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString app = QStringLiteral("Zevadori Reduzud");
const QString section = QStringLiteral("Forms");

// Box, label, its caption and key, in the order of the window.
struct Field {
    const char *box, *label, *caption, *key;
};
const Field fields[] = {
    {"Text1", "Label1", "1º Nome:", "Name"},       {"Text8", "Label8", "2º Nome:", "secondName"},
    {"Text2", "Label2", "E-mail", "Email"},        {"Text3", "Label4", "Username:", "Username"},
    {"Text4", "Label3", "Password:", "Seted"},     {"Text5", "Label5", "Webpage:", "Webpage"},
    {"Text6", "Label6", "Cidade:", "Cidade"},      {"Text7", "Label7", "País:", "País"},
};

} // namespace

// The form-filling profile window and "Preencher" against the fake control.
class TestForms : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each test gets its own fake services and its own frame started on them, so settings
        // written by one test are gone before the next one starts.
        m_services = std::make_unique<TestServices>();
        m_frame = startOmbrano(*m_services->services);
    }
    void cleanup()
    {
        // The services are dropped first. Then the pending deleteLater calls are run at once,
        // because nothing returns to an event loop between this cleanup and the next init.
        m_services.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void firstUseShowsEmptyBoxesInTheirOrder()
    {
        ConfigForms *w = profileWindow();
        QVERIFY(w->isVisible());
        QVERIFY(w->isWindow());
        QCOMPARE(w->windowTitle(), QString("Configurar Preenchimento de Formulários"));
        // Sizes are given in twips, as in the window's design, and the twips helpers turn them
        // into pixels for the comparison.
        QCOMPARE(w->size(), twips::size(5430, 3675));
        // Rows start 120 twips down and sit 360 apart. The first label is at 120, the second at
        // 480, and the eighth at 120 + 7 × 360 = 2640.
        int top = 120;
        for (const Field &field : fields) {
            auto *box = w->findChild<QLineEdit *>(field.box);
            auto *label = w->findChild<QLabel *>(field.label);
            QCOMPARE(label->text(), QString::fromUtf8(field.caption));
            QCOMPARE(label->geometry(), twips::rect(120, top, 855, 255));
            // Each box shares its label's top edge. It starts at x 1200, to the right of the
            // label, which ends at 120 + 855 = 975.
            QCOMPARE(box->geometry(), twips::rect(1200, top, 4095, 285));
            QVERIFY(box->text().isEmpty());
            top += 360;
        }
        // Text4 is the box labelled Password:, so its text is masked.
        QCOMPARE(w->Text4->echoMode(), QLineEdit::Password);
        QCOMPARE(w->Command3->text(), QString("Ok"));
        QCOMPARE(w->Command2->text(), QString("Cancelar"));
    }

    void okStoresEveryBoxUnderItsKeyAndTheNextShowingBringsThemBack()
    {
        // Ok destroys the window, so a QPointer is used. It turns null instead of dangling, and
        // QTRY_VERIFY polls for that.
        QPointer<ConfigForms> w = profileWindow();
        // Each box gets a value built from its own object name; for example, Text1 receives "valor
        // de Text1". A value stored under the wrong key then shows up in the comparison.
        for (const Field &field : fields)
            QTest::keyClicks(w->findChild<QLineEdit *>(field.box), QString("valor de %1").arg(field.box));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        QList<SettingsStore::Entry> expected;
        for (const Field &field : fields)
            expected.append({QString::fromUtf8(field.key), QString("valor de %1").arg(field.box)});
        // The expected list follows the order of fields, so this one comparison checks the keys,
        // their values and their order.
        QCOMPARE(m_services->settings->list(app, section), expected);

        // Opening the window again must load every saved value back into its box.
        w = profileWindow();
        for (const Field &field : fields)
            QCOMPARE(w->findChild<QLineEdit *>(field.box)->text(), QString("valor de %1").arg(field.box));
        QCOMPARE(w->Text4->echoMode(), QLineEdit::Password);
        // displayText is what the user sees, so the stored password text must not appear in it.
        QVERIFY(!w->Text4->displayText().contains("valor"));
    }

    void okWithEmptyBoxesClearsTheProfile()
    {
        // Every key first holds an old value, so an empty result below shows the keys were
        // overwritten, not merely left unwritten.
        for (const Field &field : fields)
            m_services->settings->write(app, section, field.key, "antigo");
        QPointer<ConfigForms> w = profileWindow();
        for (const Field &field : fields)
            w->findChild<QLineEdit *>(field.box)->clear();
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        for (const Field &field : fields)
            QCOMPARE(m_services->settings->read(app, section, field.key, "ausente"), QString());
    }

    void cancelStoresNothing()
    {
        // Only Email is stored beforehand. After Cancel the section must still hold that one entry
        // unchanged, so neither the edited Email nor the new first name was saved.
        m_services->settings->write(app, section, "Email", "ana@correio.pt");
        QPointer<ConfigForms> w = profileWindow();
        QCOMPARE(w->Text2->text(), QString("ana@correio.pt"));
        w->Text2->setText("outro@correio.pt");
        w->Text1->setText("Ana");
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        QCOMPARE(m_services->settings->list(app, section),
                 QList<SettingsStore::Entry>({{"Email", "ana@correio.pt"}}));
    }

    // The 44 keywords go to the page in one call, in their order, each with
    // its row's value; an empty value is written too.
    void fillHandsThePageTheWholeTableAtOnce()
    {
        // There is one value per row of fields, written under fields[i].key in the same order. The
        // fifth value, stored under Seted, mixes quotes, a closing script tag and a backslash. The
        // sixth, stored under Webpage, is empty.
        const QStringList values = {"Ana", "Silva", "ana@correio.pt", "ana77", "s\"e'g</script>\\", "", "Porto",
                                    "Portugal"};
        for (int i = 0; i < 8; ++i)
            m_services->settings->write(app, section, fields[i].key, values[i]);
        FakeWebDocument &page = document();
        // The page already holds values. email and site are expected to be overwritten, while
        // email_address, which is not among the keywords, keeps its text.
        page.values = {{"email", "escrito"}, {"site", "escrito"}, {"email_address", "escrito"}};
        m_frame->item("fieldprench")->trigger();

        // Each stored value is listed with the page field names it fills. The first name fills the
        // English first-name keywords and also nome. The empty Webpage value still produces its
        // five rows.
        const QList<std::pair<const char *, QStringList>> rows = {
            {"Ana", {"name", "first", "firstname", "first-name", "first name"}},
            {"Silva", {"2name", "secondname", "second-name", "second", "last", "lastname", "last-name", "last name"}},
            {"Ana", {"nome"}},
            {"ana77", {"user", "username", "member"}},
            {"ana@correio.pt", {"mail", "email", "e-mail"}},
            {"s\"e'g</script>\\", {"pass", "password", "palavra passe", "palavrapasse", "palavra-passe",
                                    "palavrachave", "palavra chave", "userpass", "palavra-chave", "chave",
                                    "palavrasecreta", "palavra secreta", "palavra-secreta"}},
            {"", {"homepage", "home page", "webpage", "page", "site"}},
            {"Porto", {"city", "cidade"}},
            {"Portugal", {"country", "país", "pais", "origem"}},
        };
        QList<std::pair<QString, QString>> expected;
        for (const auto &[value, keywords] : rows) {
            for (const QString &keyword : keywords)
                expected.append({keyword, QString::fromUtf8(value)});
        }
        // 5 + 8 + 1 + 3 + 3 + 13 + 5 + 2 + 4 = 44 pairs, which guards the table above against a
        // dropped or added keyword.
        QCOMPARE(expected.size(), 44);
        // A single recorded table means the whole list reached the page in one call.
        QCOMPARE(page.tables.size(), 1);
        QCOMPARE(page.tables[0], expected);
        QCOMPARE(page.values.value("email"), QString("ana@correio.pt"));
        QCOMPARE(page.values.value("site"), QString());
        QCOMPARE(page.values.value("email_address"), QString("escrito"));
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    void fillWithoutADocumentReportsNothing()
    {
        // With no document available, the fill still hands over its one table and adds no error
        // line.
        FakeWebDocument &page = document();
        page.available = false;
        m_frame->item("fieldprench")->trigger();
        QCOMPARE(page.tables.size(), 1);
        QVERIFY(m_services->errors.lines.isEmpty());
    }

private:
    // Triggers the Configurar item, then fetches the window the registry holds under ConfigForms.
    // qobject_cast gives null if the window there is of another type.
    ConfigForms *profileWindow()
    {
        m_frame->item("configfields")->trigger();
        return qobject_cast<ConfigForms *>(m_services->windows->find("ConfigForms"));
    }
    // The default browser window's control is cast to the fake browser, whose document records the
    // tables and values that Preencher writes.
    FakeWebDocument &document()
    {
        auto *browser = qobject_cast<frmBrowser *>(m_services->windows->find("frmBrowser"));
        return qobject_cast<FakeWebBrowser *>(browser->brwWebBrowser)->document;
    }

    std::unique_ptr<TestServices> m_services;
    MDIForm1 *m_frame = nullptr;
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
