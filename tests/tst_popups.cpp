// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "form8.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "textcodec.h"
#include "twips.h"
#include "whitelist.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// How a browser control answers the blocker.
enum class Opener { None, Script, Unreadable };

// What a closure sounds like.
const FakeBeep::Sounded tone {800, 200};

// Gathers each item's text in row order, so a list's contents can be compared with a QStringList
// in one step; an empty list gives an empty QStringList.
QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Limits the size of files this process may write, as a full disk would;
// a write past the limit fails instead of killing the process.
class FileSizeLimit
{
public:
    // Saves the current limit and SIGXFSZ handler so the destructor can put both back, then
    // ignores the signal before lowering the limit, so that no write can kill the process in
    // between. Only the soft limit changes; the hard limit is copied from the saved one.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit first and the handler second, so writes after the guard's scope are no
    // longer held to the small size.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limit as found, used both as the base of the lowered limit and for restoring it.
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Opener is used as a data-driven column type, and QTest::addColumn and QFETCH need it to be a
// registered metatype.
Q_DECLARE_METATYPE(Opener)

// The pop-up blocker in the whole program, with fake browser controls
// standing for the windows pages open.
class TestPopups : public WindowFixture
{
    Q_OBJECT
private slots:
    // QtTest runs init and cleanup around every test function and every data row, so each one
    // starts with a fresh frame and fake services from the fixture.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The "bloq" menu item must open the blocker as a child of the frame's MDI area, with its
    // Portuguese captions and a size and list geometry given in twips. The browser's Image9 must
    // then show that same window again instead of making a second one.
    void frameItemAndBrowserImageShowTheOneBlocker()
    {
        m_frame->item("bloq")->trigger();
        auto *w = qobject_cast<Form8 *>(m_services->windows->find(WindowNames::Form8));
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(qobject_cast<QMdiSubWindow *>(w->parentWidget())->mdiArea(), m_frame->clientArea());
        QCOMPARE(w->windowTitle(), QString("Ombrano - Bloquear Pop-Ups"));
        QCOMPARE(w->size(), twips::size(6285, 4710));
        QCOMPARE(w->Frame1->title(), QString());
        QCOMPARE(w->Label1->text(), QString("Bloqueados:"));
        QCOMPARE(w->Label2->text(), QString("Não bloquear estes:"));
        QCOMPARE(w->chkBeep->text(), QString("Fazer Beep ao bloquear"));
        QCOMPARE(w->Image1->toolTip(), QString("Activar"));
        QCOMPARE(w->Image3->toolTip(), QString("Desactivar"));
        QCOMPARE(w->Image2->toolTip(), QString("Ok"));
        QCOMPARE(w->lstWhiteList->geometry(), twips::rect(120, 2280, 5775, 1590));

        // Hiding keeps the window in the registry, which is why find still returns w after the
        // browser's button is clicked.
        WindowRegistry::hideWindow(w);
        auto *browser = m_services->windows->get<frmBrowser>(WindowNames::frmBrowser);
        QTest::mouseClick(browser->Image9, Qt::LeftButton);
        QCOMPARE(m_services->windows->find(WindowNames::Form8), w);
        QVERIFY(w->isVisible());
    }

    void tickClosesScriptOpenedWindowsOffTheWhiteList_data()
    {
        QTest::addColumn<Opener>("opener");
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("addressFails");
        QTest::addColumn<QString>("whiteListed");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QStringList>("blocked");
        const QString address = "http://anuncio.pt/promo";
        const QStringList none;
        // A window is closed only when its document is HTML, its opener is a script or can't be
        // read, and its address is not on the white list. The white list is matched exactly, so
        // entries that differ in case or by a trailing slash don't protect the address. When the
        // address can't be read, the window is still closed but nothing is listed.
        QTest::newRow("pop-up") << Opener::Script << true << false << "" << true << QStringList {address};
        QTest::newRow("the user's window") << Opener::None << true << false << "" << false << none;
        QTest::newRow("white-listed") << Opener::Script << true << false << address << false << none;
        QTest::newRow("white list differs in case")
            << Opener::Script << true << false << "http://Anuncio.pt/promo" << true << QStringList {address};
        QTest::newRow("white list has a trailing slash")
            << Opener::Script << true << false << address + "/" << true << QStringList {address};
        QTest::newRow("not an HTML document") << Opener::Script << false << false << "" << false << none;
        QTest::newRow("opener unreadable, even when white-listed")
            << Opener::Unreadable << true << false << address << true << QStringList {address};
        QTest::newRow("address unreadable") << Opener::Script << true << true << "" << true << none;
        QTest::newRow("the user's window, address unreadable") << Opener::None << true << true << "" << false << none;
    }
    void tickClosesScriptOpenedWindowsOffTheWhiteList()
    {
        QFETCH(Opener, opener);
        QFETCH(bool, html);
        QFETCH(bool, addressFails);
        QFETCH(QString, whiteListed);
        QFETCH(bool, closed);
        QFETCH(QStringList, blocked);
        // An empty row value leaves an empty file. Otherwise the file holds one CRLF-ended line in
        // Latin-1.
        writeWhiteList(whiteListed.isEmpty() ? QByteArray() : whiteListed.toLatin1() + "\r\n");
        QPointer<FakeWebBrowser> window = openWindow("http://anuncio.pt/promo", opener);
        window->document.html = html;
        // Makes the fake fail when LocationURL is read, so the blocker can't learn the address.
        if (addressFails)
            window->failing << "LocationURL";
        Form8 *w = activeBlocker();
        // With beeping on, the beep count shows whether a closure happened.
        w->chkBeep->setChecked(true);

        tick(w);

        QCOMPARE(isOpen(window), !closed);
        QCOMPARE(entries(w->lstBlockedUrls), blocked);
        // Exactly one beep for a closed window and none for a window left open.
        QCOMPARE(m_services->beep.beeps.size(), closed ? 1 : 0);
        // The user's browser window is never touched.
        QVERIFY(m_services->windows->get<frmBrowser>(WindowNames::frmBrowser)->isVisible());
    }

    // With no document there is neither an opener nor an HTML type to check, so the window must
    // stay open and unlisted.
    void aWindowWithoutADocumentIsLeftAlone()
    {
        QPointer<FakeWebBrowser> window = openWindow("http://anuncio.pt/", Opener::Script);
        window->document.available = false;
        Form8 *w = activeBlocker();
        tick(w);
        QVERIFY(isOpen(window));
        QCOMPARE(w->lstBlockedUrls->count(), 0);
    }

    // In the first tick, a.pt is closed twice and b.pt once, and one more a.pt is closed in the
    // second tick. The list keeps each address once, in first-seen order, but there are four beeps
    // (3 + 1), each with the same tone.
    void repeatedAddressIsListedOnceWithABeepPerClosure()
    {
        Form8 *w = activeBlocker();
        w->chkBeep->setChecked(true);
        openWindow("http://a.pt/", Opener::Script);
        openWindow("http://b.pt/", Opener::Script);
        openWindow("http://a.pt/", Opener::Script);
        tick(w);
        openWindow("http://a.pt/", Opener::Script);
        tick(w);
        QCOMPARE(entries(w->lstBlockedUrls), QStringList({"http://a.pt/", "http://b.pt/"}));
        QCOMPARE(m_services->beep.beeps, QList<FakeBeep::Sounded>(4, tone));

        // With beeping off, c.pt must still be closed, and the beep count must stay at 4.
        w->chkBeep->setChecked(false);
        QPointer<FakeWebBrowser> quiet = openWindow("http://c.pt/", Opener::Script);
        tick(w);
        QVERIFY(!isOpen(quiet));
        QCOMPARE(m_services->beep.beeps.size(), 4);
    }

    // The page answers the blocker's question later. Each answer acts on its
    // own window, whatever the order the answers come in; a window closed,
    // or a blocker deactivated, before the answer came is left as it is.
    void lateAnswersActOnTheirOwnWindowsStillOpen_data()
    {
        // Indices into the answers list give the order in which the pages reply. A closedBefore of
        // 2 (the number of windows) closes both windows.
        QTest::addColumn<QList<int>>("answerOrder");
        QTest::addColumn<int>("closedBefore"); // the window the user closes first; -1 none
        QTest::addColumn<bool>("deactivated");
        QTest::addColumn<QStringList>("blocked");
        QTest::newRow("in the order asked")
            << QList<int> {0, 1} << -1 << false << QStringList {"http://a.pt/", "http://b.pt/"};
        QTest::newRow("in the other order")
            << QList<int> {1, 0} << -1 << false << QStringList {"http://b.pt/", "http://a.pt/"};
        QTest::newRow("one window closed meanwhile") << QList<int> {0, 1} << 0 << false << QStringList {"http://b.pt/"};
        QTest::newRow("both closed meanwhile, other order") << QList<int> {1, 0} << 2 << false << QStringList {};
        QTest::newRow("blocker deactivated meanwhile") << QList<int> {0, 1} << -1 << true << QStringList {};
    }
    void lateAnswersActOnTheirOwnWindowsStillOpen()
    {
        QFETCH(QList<int>, answerOrder);
        QFETCH(int, closedBefore);
        QFETCH(bool, deactivated);
        QFETCH(QStringList, blocked);
        // Both windows are script-opened HTML pages, so each would be blocked if its answer were
        // acted on.
        const QList<QPointer<FakeWebBrowser>> windows {openWindow("http://a.pt/", Opener::Script),
                                                       openWindow("http://b.pt/", Opener::Script)};
        // The answers are kept here, beyond the life of the windows.
        QList<std::shared_ptr<HeldAnswers>> answers;
        for (const QPointer<FakeWebBrowser> &window : windows) {
            // holdAnswers makes the page keep its reply in held until giveAll is called. The
            // shared_ptr copy keeps those replies alive after the window is deleted.
            window->document.holdAnswers = true;
            answers.append(window->document.held);
        }
        Form8 *w = activeBlocker();
        w->chkBeep->setChecked(true);
        tick(w);
        // The tick must ask each page exactly once, and nothing is acted on yet.
        for (const auto &held : std::as_const(answers))
            QCOMPARE(held->count(), 1);
        // Nothing is done before the page answers.
        QVERIFY(isOpen(windows[0]) && isOpen(windows[1]));
        QCOMPARE(w->lstBlockedUrls->count(), 0);

        for (int i = 0; i < windows.size(); ++i) {
            // When closedBefore equals windows.size(), the condition holds for every i, so both
            // windows are closed.
            if (closedBefore == i || closedBefore == windows.size())
                windows[i]->close();
        }
        if (deactivated)
            QTest::mouseClick(w->Image3, Qt::LeftButton);
        // Deletes the windows closed above (they delete on close) before any answer arrives, so an
        // answer may refer to a window that no longer exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The expected blocked list follows this order, not the order the pages were asked in: row
        // "in the other order" gives b.pt before a.pt.
        for (int i : answerOrder)
            answers[i]->giveAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(entries(w->lstBlockedUrls), blocked);
        // One beep per listed closure. An answer arriving for a closed window or a deactivated
        // blocker adds neither a beep nor an entry.
        QCOMPARE(m_services->beep.beeps.size(), blocked.size());
        // Windows the blocker closed were deleted and are skipped here. Any that remain must be
        // open exactly when the blocker was deactivated.
        for (const QPointer<FakeWebBrowser> &window : windows) {
            if (window)
                QCOMPARE(isOpen(window), deactivated);
        }
    }

    // A page that has not answered yet is not asked again by the next
    // ticks; once it has answered, it is asked again.
    void aWindowStillToAnswerIsNotAskedAgain()
    {
        // These windows have no opener, so they are never closed and can be asked on every tick.
        QPointer<FakeWebBrowser> window = openWindow("http://a.pt/", Opener::None);
        QPointer<FakeWebBrowser> other = openWindow("http://b.pt/", Opener::None);
        window->document.holdAnswers = true;
        Form8 *w = activeBlocker();
        tick(w);
        tick(w);
        tick(w);
        // The window with a pending reply was asked only in the first tick, while the other was
        // asked in each of the three ticks.
        QCOMPARE(window->document.asked(), 1);
        QCOMPARE(other->document.asked(), 3);
        // Releasing the reply makes the window askable again, so the next tick brings its count to
        // 2. It stays open because it has no opener.
        window->document.held->giveAll();
        tick(w);
        QCOMPARE(window->document.asked(), 2);
        QVERIFY(isOpen(window));
    }

    void onlyAnActivatedBlockerCloses()
    {
        m_frame->item("bloq")->trigger();
        auto *w = m_services->windows->get<Form8>(WindowNames::Form8);
        QPointer<FakeWebBrowser> popUp = openWindow("http://a.pt/", Opener::Script);
        // Fresh: nothing runs, and a tick would change nothing.
        QVERIFY(!w->Timer1->isActive());
        // Firing the timeout by hand runs the slot even though the timer is stopped. The pop-up
        // must survive, so not being activated is enough on its own to stop a closure.
        emit w->Timer1->timeout();
        QVERIFY(isOpen(popUp));

        // Image1 activates and Image3 deactivates. Each adds a suffix to the title, and
        // deactivating also stops Timer1.
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QCOMPARE(w->windowTitle(), QString("Ombrano - Bloquear Pop-Ups - Activado"));
        QTest::mouseClick(w->Image3, Qt::LeftButton);
        QCOMPARE(w->windowTitle(), QString("Ombrano - Bloquear Pop-Ups - Desactivado"));
        QVERIFY(!w->Timer1->isActive());
        emit w->Timer1->timeout();
        QVERIFY(isOpen(popUp));

        QTest::mouseClick(w->Image1, Qt::LeftButton);
        tick(w);
        QVERIFY(!isOpen(popUp));
    }

    // Image2 hides the MDI sub-window and writes the white list and the beep choice, but blocking
    // keeps running. Reopening from the menu must bring back the same instance with its blocked
    // entries and its "Activado" title.
    void okHidesTheWindowAndBlockingGoesOn()
    {
        Form8 *w = activeBlocker();
        w->lstWhiteList->addItem("http://café.pt/");
        w->chkBeep->setChecked(true);
        QTest::mouseClick(w->Image2, Qt::LeftButton);
        QVERIFY(!w->parentWidget()->isVisible());
        // The file holds the entry encoded in Windows-1252, so the é is the single byte shown, and
        // the line ends with CRLF.
        QCOMPARE(whiteListFile(), QByteArray("http://caf\xe9.pt/\r\n"));
        QCOMPARE(beepSetting(), QString("1"));

        QPointer<FakeWebBrowser> popUp = openWindow("http://a.pt/", Opener::Script);
        tick(w);
        QVERIFY(!isOpen(popUp));

        m_frame->item("bloq")->trigger();
        QCOMPARE(m_services->windows->find(WindowNames::Form8), w);
        QVERIFY(w->isVisible());
        QCOMPARE(entries(w->lstBlockedUrls), QStringList {"http://a.pt/"});
        QCOMPARE(w->windowTitle(), QString("Ombrano - Bloquear Pop-Ups - Activado"));
    }

    // Closing writes the white list and a beep value of "0" (the box was never ticked) and
    // destroys the blocker. After that, a pop-up must survive even when the clock is moved on and
    // the shared beat timer is fired.
    void closingWritesTheListsAndStopsBlocking()
    {
        QPointer<Form8> w = activeBlocker();
        w->lstWhiteList->addItem("http://a.pt/?x=1,2");
        w->lstWhiteList->addItem("http://b.pt/");
        openWindow("http://c.pt/", Opener::Script);
        tick(w);
        QCOMPARE(w->lstBlockedUrls->count(), 1);
        // The window is deleted later, so the posted deletions are flushed before checking that
        // the QPointer is null.
        WindowRegistry::closeWindow(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        // Entries are written one per CRLF line without quotes, so the comma in the first entry
        // goes out as it is.
        QCOMPARE(whiteListFile(), QByteArray("http://a.pt/?x=1,2\r\nhttp://b.pt/\r\n"));
        QCOMPARE(beepSetting(), QString("0"));

        QPointer<FakeWebBrowser> popUp = openWindow("http://d.pt/", Opener::Script);
        // Moves the fake clock 5 seconds on and fires the beat timer only if it is running, so any
        // periodic work still hooked up would get a chance to close the pop-up.
        m_services->clock.time = m_services->clock.time.addSecs(5);
        if (m_services->beat.timer()->isActive())
            fireTimer(m_services->beat.timer());
        QVERIFY(isOpen(popUp));

        // Loaded afresh: off, nothing blocked, the address with a comma back
        // as two entries.
        m_frame->item("bloq")->trigger();
        w = m_services->windows->get<Form8>(WindowNames::Form8);
        QCOMPARE(w->windowTitle(), QString("Ombrano - Bloquear Pop-Ups"));
        QCOMPARE(w->lstBlockedUrls->count(), 0);
        QCOMPARE(entries(w->lstWhiteList), QStringList({"http://a.pt/?x=1", "2", "http://b.pt/"}));
    }

    // The entry is added while the blocker is hidden, so the white list must come from the hidden
    // window's list when the frame closes. QTRY waits because the frame closes only after its
    // pages have let go.
    void closingTheFrameWritesTheListOfAHiddenBlocker()
    {
        Form8 *w = activeBlocker();
        QTest::mouseClick(w->Image2, Qt::LeftButton);
        w->lstWhiteList->addItem("http://a.pt/");
        m_frame->close();
        // The frame closes once its pages have let go.
        QTRY_COMPARE(whiteListFile(), QByteArray("http://a.pt/\r\n"));
    }

    void whiteListFileIsReadFieldByField_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        // The file is read as comma- and line-separated fields. Leading spaces and tabs are
        // skipped but trailing ones kept, quotes protect commas, text after a closing quote up to
        // the next separator is dropped, a bare LF ends a line, and the final line end is
        // optional. Duplicates keep only their first position, bytes are decoded as Windows-1252,
        // and an empty file gives no entries.
        QTest::newRow("lines") << QByteArray("http://a.pt/\r\nhttp://b.pt/\r\n")
                               << QStringList {"http://a.pt/", "http://b.pt/"};
        QTest::newRow("duplicates give one entry") << QByteArray("http://a.pt/\r\nhttp://b.pt/\r\nhttp://a.pt/\r\n")
                                                   << QStringList {"http://a.pt/", "http://b.pt/"};
        QTest::newRow("a comma splits") << QByteArray("http://a.pt/?x=1,2\r\n")
                                        << QStringList {"http://a.pt/?x=1", "2"};
        QTest::newRow("blanks before a field are skipped")
            << QByteArray("  http://a.pt/,\thttp://b.pt/ \r\n") << QStringList {"http://a.pt/", "http://b.pt/ "};
        QTest::newRow("a quoted field keeps its comma") << QByteArray("\"http://a.pt/?x=1,2\"\r\nhttp://b.pt/\r\n")
                                                        << QStringList {"http://a.pt/?x=1,2", "http://b.pt/"};
        QTest::newRow("text after a closing quote is dropped")
            << QByteArray("\"http://a.pt/\"resto,http://b.pt/\r\n") << QStringList {"http://a.pt/", "http://b.pt/"};
        QTest::newRow("bare line feeds, no last line end")
            << QByteArray("http://a.pt/\nhttp://b.pt/") << QStringList {"http://a.pt/", "http://b.pt/"};
        QTest::newRow("Windows-1252") << QByteArray("http://caf\xe9.pt/\x80\r\n") << QStringList {"http://café.pt/€"};
        QTest::newRow("empty file") << QByteArray("") << QStringList {};
    }
    void whiteListFileIsReadFieldByField()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        writeWhiteList(file);
        // Each row writes the file before the blocker opens, since the list is loaded when the
        // window is created.
        QCOMPARE(entries(openBlocker()->lstWhiteList), expected);
    }

    // With no file present, opening the blocker shows an empty list and leaves a zero-byte file at
    // the white list path.
    void absentWhiteListFileIsCreatedEmpty()
    {
        const QString path = whitelist::path(m_services->programFolder());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(openBlocker()->lstWhiteList->count(), 0);
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void fieldsAfterACommaAtTheEndAreEmpty()
    {
        // Calls the field splitter directly. A trailing comma gives a final empty field, and a
        // blank line between two lines gives an empty field of its own.
        QCOMPARE(whitelist::fields("a,"), QStringList({"a", ""}));
        QCOMPARE(whitelist::fields("a\r\n\r\nb"), QStringList({"a", "", "b"}));
        // A quote that is never closed makes the rest of the text, including the comma and CRLF,
        // part of one field.
        QCOMPARE(whitelist::fields("\"a,\r\nb"), QStringList({"a,\r\nb"}));
    }

    // One hundred new entries are far more than 64 bytes, so the save must fail part-way. The old
    // file must still read exactly as before, the window is hidden anyway, and exactly one error
    // line names the file.
    void failedSaveLeavesTheOldListWholeAndIsReported()
    {
        writeWhiteList("http://velho.pt/\r\n");
        Form8 *w = openBlocker();
        for (int i = 0; i < 100; ++i)
            w->lstWhiteList->addItem(QString("http://novo%1.pt/").arg(i));
        {
            FileSizeLimit fullDisk(64);
            QTest::mouseClick(w->Image2, Qt::LeftButton);
        }
        QVERIFY(!w->parentWidget()->isVisible());
        QCOMPARE(whiteListFile(), QByteArray("http://velho.pt/\r\n"));
        QCOMPARE(m_services->errors.lines.size(), 1);
        QVERIFY(m_services->errors.lines.first().contains("Whitelst.txt"));
    }

    // A directory put where the white list file goes makes the save on close fail. One error is
    // reported, and the beep choice is still stored as "1".
    void failedSaveStillStoresTheBeepChoice()
    {
        Form8 *w = openBlocker();
        QVERIFY(QFile::remove(whitelist::path(m_services->programFolder())));
        QVERIFY(QDir().mkdir(whitelist::path(m_services->programFolder())));
        w->chkBeep->setChecked(true);
        WindowRegistry::closeWindow(w);
        QCOMPARE(m_services->errors.lines.size(), 1);
        QCOMPARE(beepSetting(), QString("1"));
    }

    void doubleClickAsksAboutTheEntry_data()
    {
        QTest::addColumn<bool>("fromBlocked");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("whiteList");
        // A double-click on a blocked address asks to add it to the white list; one on a
        // white-listed address asks to remove it. Only "Yes" changes the white list, and the
        // blocked list is left alone either way.
        QTest::newRow("allow, yes") << true << QMessageBox::Yes << "Adicionar http://b.pt/ á lista?"
                                    << QStringList {"http://a.pt/", "http://b.pt/"};
        QTest::newRow("allow, no") << true << QMessageBox::No << "Adicionar http://b.pt/ á lista?"
                                   << QStringList {"http://a.pt/"};
        QTest::newRow("remove, yes") << false << QMessageBox::Yes << "Remover http://a.pt/ da lista?" << QStringList {};
        QTest::newRow("remove, no") << false << QMessageBox::No << "Remover http://a.pt/ da lista?"
                                    << QStringList {"http://a.pt/"};
    }
    void doubleClickAsksAboutTheEntry()
    {
        QFETCH(bool, fromBlocked);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, question);
        QFETCH(QStringList, whiteList);
        writeWhiteList("http://a.pt/\r\n");
        Form8 *w = openBlocker();
        w->lstBlockedUrls->addItem("http://b.pt/");
        m_services->messages.answer = answer;
        // Row 0 is b.pt in the blocked list and a.pt in the white list, which matches the
        // questions in the data rows.
        doubleClick(fromBlocked ? w->lstBlockedUrls : w->lstWhiteList, 0);
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(m_services->messages.shown.first().title, QString("Ombrano"));
        QCOMPARE(m_services->messages.shown.first().text, question);
        QCOMPARE(entries(w->lstWhiteList), whiteList);
        QCOMPARE(entries(w->lstBlockedUrls), QStringList {"http://b.pt/"});
    }

    // The question returns at once; the blocker can close while it is open
    // (its close box, or the frame), and the white list it wrote on closing
    // stays as it was whatever the answer.
    void aQuestionAnsweredAfterTheBlockerClosedChangesNothing_data()
    {
        // In every row the question is answered "Yes" only after the blocker is gone. The file
        // must still hold what the blocker wrote as it closed.
        QTest::addColumn<bool>("fromBlocked");
        QTest::addColumn<bool>("frameCloses");
        QTest::newRow("allow, the blocker closes") << true << false;
        QTest::newRow("remove, the blocker closes") << false << false;
        QTest::newRow("allow, the frame closes") << true << true;
        QTest::newRow("remove, the frame closes") << false << true;
    }
    void aQuestionAnsweredAfterTheBlockerClosedChangesNothing()
    {
        QFETCH(bool, fromBlocked);
        QFETCH(bool, frameCloses);
        writeWhiteList("http://a.pt/\r\n");
        QPointer<Form8> w = openBlocker();
        w->lstBlockedUrls->addItem("http://b.pt/");
        m_services->messages.holdAnswers = true;
        doubleClick(fromBlocked ? w->lstBlockedUrls : w->lstWhiteList, 0);
        // The question is still waiting for an answer when the blocker is closed.
        QCOMPARE(m_services->messages.held(), 1);
        if (frameCloses)
            m_frame->close();
        else
            WindowRegistry::closeWindow(w);
        // A frame asks its pages before it closes: the close comes a moment later.
        QTRY_VERIFY(w.isNull());
        m_services->messages.answerHeld(QMessageBox::Yes);
        QCOMPARE(whiteListFile(), QByteArray("http://a.pt/\r\n"));
    }

    // The entry asked about is looked for again when the answer comes: one
    // the list lost meanwhile is not mistaken for another.
    void removingAnEntryThatWentMeanwhileRemovesNoOther()
    {
        // Once a.pt is taken out while the question waits, c.pt moves to row 0. Answering "Yes"
        // must not remove c.pt just because it now holds the row that was asked about.
        writeWhiteList("http://a.pt/\r\nhttp://c.pt/\r\n");
        Form8 *w = openBlocker();
        m_services->messages.holdAnswers = true;
        doubleClick(w->lstWhiteList, 0);
        QCOMPARE(m_services->messages.shown.first().text, QString("Remover http://a.pt/ da lista?"));
        delete w->lstWhiteList->takeItem(0);
        m_services->messages.answerHeld(QMessageBox::Yes);
        QCOMPARE(entries(w->lstWhiteList), QStringList {"http://c.pt/"});
    }

    // Allowing an address that is already on the white list must not add a second copy.
    void allowingAnAddressAlreadyAllowedChangesNothing()
    {
        writeWhiteList("http://a.pt/\r\n");
        Form8 *w = openBlocker();
        w->lstBlockedUrls->addItem("http://a.pt/");
        m_services->messages.answer = QMessageBox::Yes;
        doubleClick(w->lstBlockedUrls, 0);
        QCOMPARE(entries(w->lstWhiteList), QStringList {"http://a.pt/"});
    }

    void doubleClickOnAnEmptyListAsksNothing()
    {
        Form8 *w = openBlocker();
        // The point (10, 5) on an empty list hits no item, so neither list should ask anything.
        for (QListWidget *list : {w->lstBlockedUrls, w->lstWhiteList})
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(m_services->messages.shown.size(), 0);
    }

    void beepSettingIsReadAtLoad_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        // Only the exact value "1" ticks the box. "0", other numbers, text and a missing key all
        // leave it unticked.
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("not a number") << "sim" << false;
        QTest::newRow("another number") << "2" << false;
        QTest::newRow("absent") << QString() << false;
    }
    void beepSettingIsReadAtLoad()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        // A null QString marks the "absent" row, where no setting is written.
        if (!stored.isNull())
            m_services->settings->write("Ombrano", "Options", "Beep", stored);
        QCOMPARE(openBlocker()->chkBeep->isChecked(), ticked);
    }

private:
    // Opens the blocker through the frame's menu item, as the user would, and returns the Form8
    // held by the registry.
    Form8 *openBlocker()
    {
        m_frame->item("bloq")->trigger();
        return m_services->windows->get<Form8>(WindowNames::Form8);
    }

    // Opens the blocker and clicks Image1, so its timer runs and ticks can close windows.
    Form8 *activeBlocker()
    {
        Form8 *w = openBlocker();
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        return w;
    }

    // A window of its own on the screen, known to the list of open browsers,
    // that goes away once closed, as the engine's windows do.
    QPointer<FakeWebBrowser> openWindow(const QString &address, Opener opener)
    {
        // WA_DeleteOnClose turns close() into a posted deletion, so the returned QPointer becomes
        // null once deferred deletes are sent. Registering with openBrowsers is what lets the
        // blocker see the window. Opener::None leaves both opener flags false.
        auto *window = new FakeWebBrowser;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->locationUrl = address;
        window->document.hasOpener = opener == Opener::Script;
        window->document.openerFails = opener == Opener::Unreadable;
        m_services->openBrowsers.add(window);
        window->show();
        return window;
    }

    // Flushes posted deletions first, so a window that was closed counts as not open, whether its
    // pointer is now null or the window is only hidden.
    static bool isOpen(const QPointer<FakeWebBrowser> &window)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window && window->isVisible();
    }

    // One tick of the blocker's timer, then what the event loop does before
    // the next: windows closed by it go away.
    static void tick(Form8 *w)
    {
        // fireTimer runs the timer's timeout, whether or not the timer is active.
        fireTimer(w->Timer1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Clicks the centre of the row's item. The first click selects it, so the double click lands
    // on an item that is already current.
    void doubleClick(QListWidget *list, int row)
    {
        // The second press of a double click is the one the list reacts to.
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }

    void writeWhiteList(const QByteArray &bytes)
    {
        // Truncating the file means each test's contents replace what an earlier write left.
        QFile file(whitelist::path(m_services->programFolder()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QByteArray whiteListFile() const
    {
        QFile file(whitelist::path(m_services->programFolder()));
        // "(absent)" differs from any content the tests write, including an empty file, so a
        // missing file can't pass as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
    }

    // Returns "(absent)" when the key was never written, which keeps it apart from "0".
    QString beepSetting() const { return m_services->settings->read("Ombrano", "Options", "Beep", "(absent)"); }
};

QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
