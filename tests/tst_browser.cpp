// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "beat.h"
#include "engineaddress.h"
#include "eventcounter.h"
#include "fakeservices.h"
#include "form6.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "twips.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

using States = QList<Connection::State>;
Q_DECLARE_METATYPE(States)

class TestBrowser : public WindowFixture
{
    Q_OBJECT
private slots:
    void init()
    {
        makeServices();
        m_services->windows->define(WindowNames::frmBrowser, WindowRegistry::Placement::TopLevel,
                                    [this] { return new frmBrowser(*m_services->services); });
        m_services->windows->define(WindowNames::Form6, WindowRegistry::Placement::Hidden,
                                    [this] { return new Form6(*m_services->services); });
    }
    void cleanup() { tearDown(); }

    void startPageOpensTheStoredHomePage()
    {
        m_services->settings->write("Zevadori Reduzud", "HomePage0", "Home Page", "http://casa.pt/");
        frmBrowser *w = open();
        QCOMPARE(w->cboAddress->currentText(), QString("http://casa.pt/"));
        QCOMPARE(w->cboAddress->count(), 12);
        QCOMPARE(w->cboAddress->itemText(11), QString("http://casa.pt/"));
        QCOMPARE(control(w)->calls, QStringList({"Navigate http://casa.pt/"}));
        QVERIFY(w->timTimer->isActive());
    }

    void startPageWithoutHomeFallsBackToTheControlsHome()
    {
        frmBrowser *w = open();
        // The empty home page is tried first; the control refuses it, and the
        // fallback appends the (empty) starting address and goes home.
        QCOMPARE(control(w)->calls, QStringList({"Navigate ", "GoHome"}));
        QCOMPARE(w->cboAddress->count(), 13);
        QCOMPARE(w->cboAddress->itemText(11), QString());
        QCOMPARE(w->cboAddress->itemText(12), QString());
        QCOMPARE(w->cboAddress->currentText(), QString());
        QVERIFY(w->timTimer->isActive());
    }

    void listStartsWithTheElevenPresets()
    {
        frmBrowser *w = open();
        const QStringList presets = frmBrowser::presetAddresses();
        QCOMPARE(presets.size(), 11);
        for (int i = 0; i < presets.size(); ++i)
            QCOMPARE(w->cboAddress->itemText(i), presets[i]);
        QCOMPARE(presets[3], QString("http://www.ombrano.pt/"));
    }

    void enterNavigatesWithTextUnchanged_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("toTheLineEdit");
        QTest::newRow("plain") << "http://a.pt/x" << false;
        QTest::newRow("blanks kept") << "  www.b.pt " << false;
        // Equal to a preset except for case: must not also select that entry.
        QTest::newRow("preset in other case") << "HTTP://WWW.SAPO.PT/" << false;
        QTest::newRow("preset exactly") << "http://www.sapo.pt/" << false;
        // The line edit hands an unused Return on to its box.
        QTest::newRow("key to the line edit") << "http://c.pt/" << true;
        QTest::newRow("a megabyte") << "http://d.pt/?q=" + QString(1024 * 1024, QChar('x')) << false;
    }
    void enterNavigatesWithTextUnchanged()
    {
        QFETCH(QString, typed);
        QFETCH(bool, toTheLineEdit);
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        c->calls.clear();
        w->ProgressBar1->setValue(40);
        w->cboAddress->lineEdit()->setText(typed);
        if (toTheLineEdit)
            QTest::keyClick(w->cboAddress->lineEdit(), Qt::Key_Return);
        else
            QTest::keyClick(w->cboAddress, Qt::Key_Return);
        w->Txtgoogle->setFocus(); // leaving the box must not navigate again
        QCOMPARE(c->navigations(), QStringList({typed}));
        QCOMPARE(w->ProgressBar1->value(), 0);
        QCOMPARE(w->cboAddress->count(), 13);
    }

    void enterResetsProgressEvenWhenNavigationFails()
    {
        frmBrowser *w = open();
        control(w)->failing << "Navigate";
        w->ProgressBar1->setValue(40);
        w->cboAddress->lineEdit()->setText("http://falha/");
        QTest::keyClick(w->cboAddress, Qt::Key_Enter);
        QCOMPARE(w->ProgressBar1->value(), 0);
    }

    void choosingAnEntryNavigatesToIt()
    {
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        c->calls.clear();
        w->cboAddress->setCurrentIndex(2);
        emit w->cboAddress->activated(2);
        QCOMPARE(c->navigations(), QStringList({"http://www.sapo.pt/"}));
    }

    void completedAddressMovesToTheTop_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("oldPlace"); // where the preset is afterwards
        QTest::newRow("in the list") << "http://www.sapo.pt/" << 13 << -1;
        QTest::newRow("other case is another address") << "http://www.SAPO.pt/" << 14 << 3;
        QTest::newRow("missing slash is another address") << "http://www.sapo.pt" << 14 << 3;
        QTest::newRow("new") << "http://novo.pt/" << 14 << 3;
    }
    void completedAddressMovesToTheTop()
    {
        QFETCH(QString, address);
        QFETCH(int, count);
        QFETCH(int, oldPlace);
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        c->calls.clear();
        c->finishLoading(address, "Título");
        QCOMPARE(w->cboAddress->itemText(0), address);
        QCOMPARE(w->cboAddress->count(), count);
        if (oldPlace >= 0)
            QCOMPARE(w->cboAddress->itemText(oldPlace), QString("http://www.sapo.pt/"));
        QCOMPARE(w->cboAddress->findText(address), 0);
        QCOMPARE(w->windowTitle(), QString("Título"));
        // Selecting entry 0 starts no second navigation.
        QVERIFY(c->navigations().isEmpty());
        QVERIFY(c->calls.contains("SetFocus"));
    }

    void oneCompletionPerFrameLeavesTheAddressOnce()
    {
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        c->locationUrl = "http://frames.pt/";
        for (int frame = 0; frame < 3; ++frame)
            emit c->NavigateComplete2(c, QString("http://frames.pt/frame%1").arg(frame));
        QCOMPARE(w->cboAddress->itemText(0), QString("http://frames.pt/"));
        int copies = 0;
        for (int i = 0; i < w->cboAddress->count(); ++i)
            copies += w->cboAddress->itemText(i) == "http://frames.pt/";
        QCOMPARE(copies, 1);
    }

    // Each step of the completion goes on without the one before: an
    // address the control cannot give leaves the list as it was, with its
    // first entry chosen and no navigation, and the rest still runs.
    void completionWithoutAnAddressKeepsTheListAndGoesOn()
    {
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        QStringList before;
        for (int i = 0; i < w->cboAddress->count(); ++i)
            before << w->cboAddress->itemText(i);
        c->failing << "LocationURL";
        c->locationName = "Sem endereço";
        c->calls.clear();
        emit c->NavigateComplete2(c, "http://127.0.0.1/");
        QStringList after;
        for (int i = 0; i < w->cboAddress->count(); ++i)
            after << w->cboAddress->itemText(i);
        QCOMPARE(after, before);
        QCOMPARE(w->cboAddress->currentIndex(), 0);
        QCOMPARE(w->windowTitle(), QString("Sem endereço"));
        QVERIFY(c->navigations().isEmpty());
        QVERIFY(c->calls.contains("SetFocus"));
        // The flag was cleared: choosing an entry navigates again.
        c->failing.clear();
        w->cboAddress->setCurrentIndex(2);
        emit w->cboAddress->activated(2);
        QCOMPARE(c->navigations(), QStringList({w->cboAddress->itemText(2)}));
    }

    void storedHomeReportedInAnotherFormStaysAtTheEnd()
    {
        m_services->settings->write("Zevadori Reduzud", "HomePage0", "Home Page", "casa.pt");
        frmBrowser *w = open();
        control(w)->finishLoading("http://casa.pt/", "Casa");
        QCOMPARE(w->cboAddress->itemText(0), QString("http://casa.pt/"));
        QCOMPARE(w->cboAddress->itemText(w->cboAddress->count() - 1), QString("casa.pt"));
    }

    void downloadCompleteReplacesTypedText()
    {
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        c->locationUrl = "http://carregada.pt/";
        w->cboAddress->lineEdit()->setText("http://a-meio");
        c->calls.clear();
        emit c->DownloadComplete();
        QCOMPARE(w->cboAddress->currentText(), QString("http://carregada.pt/"));
        QVERIFY(c->navigations().isEmpty());
    }

    void navigationErrorShowsTheErrorPageOnce()
    {
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        c->calls.clear();
        const QString errorPage = m_services->programFolder() + "/SysFiles/Página_não_encontrada.htm";
        c->raiseNavigateError("http://127.0.0.1:9/", 404);
        QCOMPARE(c->navigations(), QStringList({errorPage}));
        // The error page itself failing must not request it again, neither
        // as a path nor as the file address the engine reports.
        c->raiseNavigateError(errorPage);
        c->raiseNavigateError(QUrl::fromLocalFile(errorPage).toString());
        c->raiseNavigateError(QUrl::fromLocalFile(errorPage).toString(QUrl::FullyEncoded));
        QCOMPARE(c->navigations(), QStringList({errorPage}));
        // A later failure of another page leads there again.
        c->raiseNavigateError("http://outra/");
        QCOMPARE(c->navigations().size(), 2);
    }

    void problemOfTheControlGoesToTheErrorList()
    {
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        emit c->problemReported("Ligação a 127.0.0.1:8443 recusada: o certificado foi revogado.");
        QCOMPARE(m_services->errors.lines,
                 QStringList({"Ligação a 127.0.0.1:8443 recusada: o certificado foi revogado."}));
    }

    void newWindowRequestLeavesThePageAlone()
    {
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        c->calls.clear();
        QObject *window = nullptr;
        bool cancel = false;
        emit c->NewWindow2(&window, &cancel);
        QCOMPARE(c->calls, QStringList({"Navigate2 "}));
        QVERIFY(!cancel);
        QCOMPARE(window, nullptr);
    }

    void toolImagesRunTheirCommands_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("captionTimer");
        QTest::newRow("back") << "Image1"
                              << "Anterior"
                              << "GoBack" << true;
        QTest::newRow("forward") << "Image2"
                                 << "Seguinte"
                                 << "GoForward" << true;
        QTest::newRow("reload") << "Image3"
                                << "Refrescar"
                                << "Refresh" << true;
        QTest::newRow("search") << "Image5"
                                << "Procurar"
                                << "GoSearch" << true;
        QTest::newRow("stop") << "Image6"
                              << "Parar"
                              << "Stop" << false;
    }
    void toolImagesRunTheirCommands()
    {
        QFETCH(QString, image);
        QFETCH(QString, toolTip);
        QFETCH(QString, call);
        QFETCH(bool, captionTimer);
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        c->calls.clear();
        c->locationName = "Página";
        c->failing << call; // a failing command is skipped, nothing more
        auto *button = w->findChild<ImageButton *>(image);
        QVERIFY(button);
        QCOMPARE(button->toolTip(), toolTip);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(c->calls, QStringList({call}));
        QCOMPARE(w->timTimer->isActive(), captionTimer);
        if (!captionTimer)
            QCOMPARE(w->windowTitle(), QString("Página"));
    }

    void closeAllEndsTheProgram()
    {
        frmBrowser *w = open();
        auto *button = w->findChild<ImageButton *>("Image10");
        QCOMPARE(button->toolTip(), QString("Fechar Tudo!"));
        QTest::mouseClick(button, Qt::LeftButton);
        // Once the page has answered that it may close.
        QTRY_COMPARE(m_services->program.ended, 1);
    }

    // The typed text is the search's query value: read back from the
    // address (as the engine's address of the request), it is what was
    // typed, and the address's own parameters stay as they are.
    void quickSearchSendsTheTextAsItsQuery_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("an ampersand") << "fado & guitarra";
        QTest::newRow("a plus") << "+";
        QTest::newRow("a percent") << "%";
        QTest::newRow("a percent and digits") << "100%25";
        QTest::newRow("non-ASCII") << "canção à Zé ✓";
        QTest::newRow("a hash") << "#";
        QTest::newRow("an equals sign") << "a=b&q=c";
        QTest::newRow("spaces around") << "  fado  ";
    }
    void quickSearchSendsTheTextAsItsQuery()
    {
        QFETCH(QString, typed);
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        w->timTimer->stop();
        c->calls.clear();
        w->Txtgoogle->setFocus();
        w->Txtgoogle->setText(typed);
        QCOMPARE(c->calls, QStringList());
        QTest::keyClick(w->Txtgoogle, Qt::Key_Return);
        QCOMPARE(c->navigations().size(), 1);
        const QString address = c->navigations().first();
        QVERIFY2(address.startsWith("http://www.google.pt/search?hl=en&ie=UTF-8&oe=UTF-8&q="), qPrintable(address));
        for (const QUrl &url : {QUrl(address, QUrl::StrictMode), addressToUrl(address)}) {
            QVERIFY2(url.isValid(), qPrintable(url.errorString()));
            QCOMPARE(url.host(), QString("www.google.pt"));
            QCOMPARE(url.fragment(), QString());
            const QUrlQuery query(url);
            QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 4);
            QCOMPARE(query.queryItemValue("hl"), QString("en"));
            QCOMPARE(query.queryItemValue("ie"), QString("UTF-8"));
            QCOMPARE(query.queryItemValue("oe"), QString("UTF-8"));
            // Read as a web server reads a form's value: "+" is a space.
            QString q = query.queryItemValue("q", QUrl::FullyEncoded);
            q.replace('+', ' ');
            QCOMPARE(QUrl::fromPercentEncoding(q.toLatin1()), typed);
        }
        QVERIFY(!w->timTimer->isActive());
    }

    void captionShowsLoadingUntilIdle()
    {
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        c->busy = true;
        c->locationName = "Fim";
        w->timTimer->start();
        fireTimer(w->timTimer);
        QCOMPARE(w->windowTitle(), QString("A carregar..."));
        QVERIFY(w->timTimer->isActive());
        c->busy = false;
        fireTimer(w->timTimer);
        QCOMPARE(w->windowTitle(), QString("Fim"));
        QVERIFY(!w->timTimer->isActive());
    }

    // Once the caption reads "A carregar..." a long load polls no more every
    // 5 ms; the control's report of the end hurries the poll on, and the
    // next navigation command polls at 5 ms again from its start.
    void aLongLoadIsNotPolledEveryFewMilliseconds_data()
    {
        QTest::addColumn<bool>("stoppedByTheUser");
        QTest::newRow("the page ends loading") << false;
        QTest::newRow("the user stops it") << true;
    }
    void aLongLoadIsNotPolledEveryFewMilliseconds()
    {
        QFETCH(bool, stoppedByTheUser);
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        c->busy = true;
        w->timTimer->start();
        fireTimer(w->timTimer);
        QCOMPARE(w->windowTitle(), QString("A carregar..."));
        QVERIFY(w->timTimer->isActive());
        QVERIFY(w->timTimer->interval() > 5);
        fireTimer(w->timTimer);
        QVERIFY(w->timTimer->interval() > 5);

        if (stoppedByTheUser) {
            QTest::mouseClick(w->findChild<ImageButton *>("Image6"), Qt::LeftButton);
            QVERIFY(!w->timTimer->isActive());
        } else {
            c->finishLoading("http://a.pt/", "Fim");
            QVERIFY(w->timTimer->isActive());
            QCOMPARE(w->timTimer->interval(), 5);
            fireTimer(w->timTimer);
            QCOMPARE(w->windowTitle(), QString("Fim"));
            QVERIFY(!w->timTimer->isActive());
        }
        QCOMPARE(w->timTimer->interval(), 5);
        c->busy = true;
        QTest::mouseClick(w->findChild<ImageButton *>("Image3"), Qt::LeftButton);
        QVERIFY(w->timTimer->isActive());
        QCOMPARE(w->timTimer->interval(), 5);
    }

    void refusedProgressLeavesTheBar_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("barValue");
        QTest::addColumn<int>("barMaximum");
        QTest::newRow("accepted") << 30 << 100 << 30 << 100;
        QTest::newRow("negative") << -1 << 100 << 20 << 100;
        QTest::newRow("above maximum") << 150 << 100 << 20 << 100;
        QTest::newRow("maximum zero") << 30 << 0 << 30 << 50;
    }
    void refusedProgressLeavesTheBar()
    {
        QFETCH(int, progress);
        QFETCH(int, maximum);
        QFETCH(int, barValue);
        QFETCH(int, barMaximum);
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        emit c->ProgressChange(20, 50);
        emit c->ProgressChange(progress, maximum);
        QCOMPARE(w->txtval->text(), QString::number(progress));
        QCOMPARE(w->txtmax->text(), QString::number(maximum));
        if (maximum > 0)
            barMaximum = maximum;
        QCOMPARE(w->ProgressBar1->maximum(), barMaximum);
        QCOMPARE(w->ProgressBar1->value(), barValue);
    }

    void losNavigatesToTheAddressText()
    {
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        c->calls.clear();
        w->cboAddress->setEditText("http://los.pt/");
        w->los();
        QCOMPARE(c->navigations(), QStringList({"http://los.pt/"}));
    }

    void statusBarHasThreePanelsOverWhichTheBarSits()
    {
        frmBrowser *w = open();
        QCOMPARE(w->statusPanels.size(), 3);
        const int widths[] = {7080, 1440, 1440};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w->statusPanels[i]->objectName(), QString("Panel%1").arg(i + 1));
            QCOMPARE(w->statusPanels[i]->width(), twips::toPixels(widths[i]));
            QVERIFY(w->statusPanels[i]->minimumWidth() >= twips::toPixels(1440));
        }
        QCOMPARE(w->ProgressBar1->parentWidget(), w->StatusBar1);
        QCOMPARE(w->ProgressBar1->geometry(), w->statusPanels[1]->geometry());
        QVERIFY(w->ProgressBar1->isVisibleTo(w));
        QCOMPARE(w->StatusBar1->geometry().bottom(), w->height() - 1);
    }

    void timersAtCreation()
    {
        frmBrowser *w = open();
        // The first poll is still to come; the bar is already in place at 0.
        QVERIFY(w->Timer1->isActive());
        QCOMPARE(w->Timer1->interval(), 60);
        QVERIFY(!w->Timprogbar->isActive());
        QCOMPARE(w->Timprogbar->interval(), 1000);
        QCOMPARE(w->ProgressBar1->value(), 0);
        QCOMPARE(w->timTimer->interval(), 5);
    }

    void statusTextGoesToTheFirstPanel()
    {
        frmBrowser *w = open();
        emit control(w)->StatusTextChange("A abrir http://a.pt/...");
        QCOMPARE(w->statusPanels[0]->text(), QString("A abrir http://a.pt/..."));
        emit control(w)->StatusTextChange(QString());
        QCOMPARE(w->statusPanels[0]->text(), QString());
    }

    void barFallsBackToZeroEachSecondAndRisesAgain()
    {
        frmBrowser *w = open();
        FakeWebBrowser *c = control(w);
        emit c->ProgressChange(40, 100);
        QCOMPARE(w->ProgressBar1->value(), 40);
        fireTimer(w->Timprogbar);
        QCOMPARE(w->ProgressBar1->value(), 0);
        QCOMPARE(w->ProgressBar1->geometry(), w->statusPanels[1]->geometry());
        emit c->ProgressChange(70, 100);
        QCOMPARE(w->ProgressBar1->value(), 70);
        // Refused values leave the bar at what it last took, 0 after a tick.
        fireTimer(w->Timprogbar);
        emit c->ProgressChange(-1, 100);
        QCOMPARE(w->ProgressBar1->value(), 0);
        QCOMPARE(w->txtval->text(), QString("-1"));
        QCOMPARE(w->txtmax->text(), QString("100"));
    }

    // The window is made at 0; a progress event comes at the given time. The
    // bar drops back to 0 on the tick of the window's own one-second rhythm,
    // as a timer that had run all along would drop it, and then nothing
    // wakes the program.
    void barDropsOnItsRhythmAfterProgressThenSleeps_data()
    {
        QTest::addColumn<int>("progressAt");
        QTest::addColumn<int>("droppedAt");
        QTest::newRow("early in a second") << 100 << 1000;
        QTest::newRow("late in a second") << 1900 << 2000;
        QTest::newRow("seconds later") << 5300 << 6000;
    }
    void barDropsOnItsRhythmAfterProgressThenSleeps()
    {
        QFETCH(int, progressAt);
        QFETCH(int, droppedAt);
        const QDateTime made = m_services->clock.time;
        frmBrowser *w = open();
        runBeat(60); // the first poll
        QCOMPARE(runBeat(progressAt - 60), 0);
        emit control(w)->ProgressChange(40, 100);
        QVERIFY(w->Timprogbar->isActive());
        QDateTime dropped;
        connect(w->ProgressBar1, &QProgressBar::valueChanged, this, [&] { dropped = m_services->clock.time; });
        QCOMPARE(runBeat(10000), 1);
        QCOMPARE(made.msecsTo(dropped), qint64(droppedAt));
        QCOMPARE(w->ProgressBar1->value(), 0);
        QVERIFY(!w->Timprogbar->isActive());
    }

    // The bar follows the second panel when the status bar lays it out
    // anew, at once and without losing its value.
    void theBarFollowsTheSecondPanel()
    {
        frmBrowser *w = open();
        emit control(w)->ProgressChange(30, 100);
        w->statusPanels[0]->setFixedWidth(w->statusPanels[0]->width() - 40);
        QTRY_COMPARE(w->ProgressBar1->geometry(), w->statusPanels[1]->geometry());
        QCOMPARE(w->ProgressBar1->value(), 30);
    }

    void idleWindowsScheduleNoWakeUp()
    {
        QList<frmBrowser *> windows = openWindows(10);
        for (frmBrowser *w : windows) {
            control(w)->finishLoading("http://a.pt/", "A");
            fireTimer(w->timTimer);
            QVERIFY(!w->timTimer->isActive());
        }
        // The first poll of every window shares one wake-up; then nothing is
        // left to do.
        QCOMPARE(runBeat(60), 1);
        for (frmBrowser *w : windows)
            QCOMPARE(w->statusPanels[2]->text(), QString("Conectado"));
        QVERIFY(!m_services->beat.timer()->isActive());
        QCOMPARE(runBeat(10000), 0);
        for (frmBrowser *w : windows) {
            for (const QTimer *timer : w->findChildren<QTimer *>())
                QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
        }
    }

    // Each change the system reports reaches panel 3 of every window, in the
    // order the windows were made, and the check window's Text3, within one
    // poll; then the program sleeps again.
    void connectionChangeReachesEveryWindowOnTheNextPoll_data()
    {
        QTest::addColumn<States>("changes");
        QTest::addColumn<QStringList>("panels");
        const Connection::State none, modem {true, true, false};
        QTest::newRow("lost") << States {none} << QStringList {"Não há conecção!"};
        QTest::newRow("lost and back") << States {none, modem} << QStringList {"Não há conecção!", "Conectado"};
        QTest::newRow("another kind") << States {modem} << QStringList {"Conectado"};
    }
    void connectionChangeReachesEveryWindowOnTheNextPoll()
    {
        QFETCH(States, changes);
        QFETCH(QStringList, panels);
        QList<frmBrowser *> windows = openWindows(3);
        runBeat(60);
        QList<int> order;
        for (int i = 0; i < windows.size(); ++i)
            connect(windows[i]->Timer1, &BeatTimer::timeout, this, [&order, i] { order << i; });
        Form6 *check = qobject_cast<Form6 *>(m_services->windows->find(WindowNames::Form6));
        for (qsizetype i = 0; i < changes.size(); ++i) {
            order.clear();
            runBeat(500);
            m_services->connection.change({changes[i]});
            QCOMPARE(runBeat(Beat::period), 1);
            QCOMPARE(order, QList<int>({0, 1, 2}));
            for (frmBrowser *w : windows)
                QCOMPARE(w->statusPanels[2]->text(), panels[i]);
            QCOMPARE(check->Text3->text(), panels[i]);
            QCOMPARE(runBeat(10000), 0);
        }
    }

    // Closed by its Ok, the check window is loaded again, hidden, by the next
    // poll; shown by somebody, it is hidden again by the next poll.
    void theNextPollPutsTheCheckWindowBack_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("closed") << true;
        QTest::newRow("shown") << false;
    }
    void theNextPollPutsTheCheckWindowBack()
    {
        QFETCH(bool, close);
        frmBrowser *w = open();
        runBeat(60);
        QPointer<Form6> check = qobject_cast<Form6 *>(m_services->windows->find(WindowNames::Form6));
        QVERIFY(check);
        if (close) {
            QTest::mouseClick(check->Image1, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(check.isNull());
        } else {
            m_services->windows->show(WindowNames::Form6);
            QVERIFY(check->isVisible());
        }
        m_services->connection.queued = {{}};
        QCOMPARE(runBeat(Beat::period), 1);
        auto *again = qobject_cast<Form6 *>(m_services->windows->find(WindowNames::Form6));
        QVERIFY(again);
        QVERIFY(!again->isVisible());
        QCOMPARE(w->statusPanels[2]->text(), QString("Não há conecção!"));
        QCOMPARE(runBeat(10000), 0);
    }

    void pollWithoutTheCheckWindowLeavesThePanel()
    {
        TestServices alone;
        alone.windows->define(WindowNames::frmBrowser, WindowRegistry::Placement::TopLevel,
                              [&alone] { return new frmBrowser(*alone.services); });
        auto *w = alone.windows->get<frmBrowser>(WindowNames::frmBrowser);
        fireTimer(w->Timer1);
        QCOMPARE(w->statusPanels[2]->text(), QString());
    }

    void layoutFitsTheWindowAndSkipsRefusedSizes_data()
    {
        QTest::addColumn<QSize>("size"); // pixels
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<int>("pageHeight");
        QTest::newRow("roomy") << QSize(800, 600) << 800 - 4 << 600 - 100;
        // Too low for the page: its height keeps the last, the widths apply.
        QTest::newRow("too low") << QSize(500, 90) << 500 - 4 << 600 - 100;
        // Too narrow for the widths: only the height applies.
        QTest::newRow("too narrow") << QSize(3, 400) << 800 - 4 << 400 - 100;
    }
    void layoutFitsTheWindowAndSkipsRefusedSizes()
    {
        QFETCH(QSize, size);
        QFETCH(int, boxWidth);
        QFETCH(int, pageHeight);
        frmBrowser *w = open();
        w->resize(800, 600);
        w->resize(size);
        // The box starts after the connection's sign and ends where the
        // page does.
        QCOMPARE(w->cboAddress->x() + w->cboAddress->width(), twips::toPixels(50) + boxWidth);
        QCOMPARE(w->brwWebBrowser->width(), boxWidth);
        QCOMPARE(w->brwWebBrowser->height(), pageHeight);
        QCOMPARE(w->brwWebBrowser->pos(), twips::rect(0, 1200, 1, 1).topLeft());
        // Restored, everything fits again.
        w->resize(700, 500);
        QCOMPARE(w->cboAddress->x() + w->cboAddress->width(), twips::toPixels(50) + 700 - 4);
        QCOMPARE(w->brwWebBrowser->size(), QSize(700 - 4, 500 - 100));
    }

    // Each resize of the page's view makes the engine lay the page out
    // again: a new window size resizes it once, whichever sides change.
    void pageIsResizedOnceForEachWindowSize_data()
    {
        QTest::addColumn<QSize>("size"); // pixels, from 800 x 600
        QTest::addColumn<int>("resizes");
        QTest::newRow("both sides") << QSize(900, 700) << 1;
        QTest::newRow("width only") << QSize(900, 600) << 1;
        QTest::newRow("height only") << QSize(800, 700) << 1;
        QTest::newRow("too low, the width still applies") << QSize(500, 90) << 1;
        QTest::newRow("too low and too narrow") << QSize(3, 90) << 0;
    }
    void pageIsResizedOnceForEachWindowSize()
    {
        QFETCH(QSize, size);
        QFETCH(int, resizes);
        frmBrowser *w = open();
        w->resize(800, 600);
        EventCounter counted(QEvent::Resize);
        w->brwWebBrowser->installEventFilter(&counted);
        w->resize(size);
        QCOMPARE(counted.count, resizes);
    }

    // The bar's new value is drawn with the window's next paint, not by a
    // paint of its own the moment the value changes; and drawn it is, also
    // when the window's drawing was held at the time.
    void progressIsDrawnWithTheWindowsNextPaint()
    {
        frmBrowser *w = open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        FakeWebBrowser *c = control(w);
        EventCounter paints(QEvent::Paint);
        w->ProgressBar1->installEventFilter(&paints);
        QCoreApplication::processEvents();

        paints.count = 0;
        emit c->ProgressChange(40, 100);
        QCOMPARE(w->ProgressBar1->value(), 40);
        QCOMPARE(paints.count, 0);
        QTRY_VERIFY(paints.count > 0);

        paints.count = 0;
        fireTimer(w->Timprogbar);
        QCOMPARE(w->ProgressBar1->value(), 0);
        QCOMPARE(paints.count, 0);
        QTRY_VERIFY(paints.count > 0);

        paints.count = 0;
        w->setUpdatesEnabled(false);
        emit c->ProgressChange(70, 100);
        w->setUpdatesEnabled(true);
        QCOMPARE(w->ProgressBar1->value(), 70);
        QVERIFY(w->ProgressBar1->updatesEnabled());
        QTRY_VERIFY(paints.count > 0);
    }

private:
    frmBrowser *open() { return m_services->windows->get<frmBrowser>(WindowNames::frmBrowser); }
    QList<frmBrowser *> openWindows(int count)
    {
        QList<frmBrowser *> windows {open()};
        while (windows.size() < count)
            windows << qobject_cast<frmBrowser *>(m_services->windows->createInstance(WindowNames::frmBrowser));
        return windows;
    }
    // Runs the shared beat as its system timer would while the fake clock
    // moves on by the given time; returns how often it woke the program.
    int runBeat(qint64 ms)
    {
        QDateTime &time = m_services->clock.time;
        const QDateTime end = time.addMSecs(ms);
        QTimer *beat = m_services->beat.timer();
        int wakeUps = 0;
        while (beat->isActive() && time.addMSecs(beat->interval()) <= end) {
            time = time.addMSecs(beat->interval());
            fireTimer(beat);
            ++wakeUps;
        }
        time = end;
        return wakeUps;
    }
};

QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
