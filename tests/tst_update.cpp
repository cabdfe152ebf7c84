// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "beat.h"
#include "failure.h"
#include "fakeservices.h"
#include "frmbrowser.h"
#include "frmupdate.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "product.h"
#include "twips.h"
#include "versioncheck.h"
#include "windowfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

QString ownVersion()
{
    return versioncheck::localText(product::version());
}

} // namespace

// The update check: its version rules, and the window in the whole program
// against a fake fetch.
class TestUpdate : public WindowFixture
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    // OMBRANO_SITE is cleared so that a site set by one row can't redirect the requests of the
    // next test.
    void cleanup()
    {
        qunsetenv("OMBRANO_SITE");
        tearDown();
    }

    void localTextIsMajorMinorAndRevision_data()
    {
        QTest::addColumn<QString>("programVersion");
        QTest::addColumn<QString>("text");
        QTest::newRow("9.0.0.1") << "9.0.0.1"
                                 << "9.0.1";
        QTest::newRow("build number left out") << "10.2.3.4"
                                               << "10.2.4";
        QTest::newRow("plain integers") << "01.00.00.07"
                                        << "1.0.7";
    }
    void localTextIsMajorMinorAndRevision()
    {
        QFETCH(QString, programVersion);
        QFETCH(QString, text);
        QCOMPARE(versioncheck::localText(programVersion), text);
    }

    // The expected results of the later answers all rest on this fixed version: any page above
    // 9.0.1 counts as newer.
    void theProgramIsVersion9001AndChecksFor901()
    {
        QCOMPARE(product::version(), QString("9.0.0.1"));
        QCOMPARE(ownVersion(), QString("9.0.1"));
    }

    // Each row asks whether the remote text is newer than the local version. Numbers are compared
    // as values, not as text, so 9.0.10 comes after 9.0.9. White space around the text and a
    // trailing line break are ignored, as are leading zeros. A missing number counts as 0, so
    // "9.0" equals "9.0.0", while a fourth number makes a version newer.
    void versionsCompareNumberByNumber_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("local");
        QTest::addColumn<bool>("newer");
        QTest::newRow("equal") << "9.0.1"
                               << "9.0.1" << false;
        QTest::newRow("a line break after it") << "9.0.1\r\n"
                                               << "9.0.1" << false;
        QTest::newRow("white space around it") << " \t9.0.2 \n"
                                               << "9.0.1" << true;
        QTest::newRow("9.0.10 after 9.0.9") << "9.0.10"
                                            << "9.0.9" << true;
        QTest::newRow("9.0.9 before 9.0.10") << "9.0.9"
                                             << "9.0.10" << false;
        QTest::newRow("10.0.0 after 9.0.1") << "10.0.0"
                                            << "9.0.1" << true;
        QTest::newRow("9.0.2 after 9.0.1") << "9.0.2"
                                           << "9.0.1" << true;
        QTest::newRow("an older minor") << "8.9.9"
                                        << "9.0.1" << false;
        QTest::newRow("leading zeros") << "09.00.001"
                                       << "9.0.1" << false;
        QTest::newRow("a missing number is 0") << "9.0"
                                               << "9.0.0" << false;
        QTest::newRow("a fourth number") << "9.0.1.1"
                                         << "9.0.1" << true;
        // Numbers of 23 and 24 digits are too long for any integer type, yet they must still
        // compare by value.
        QTest::newRow("longer than any integer") << "9.0.100000000000000000000000"
                                                 << "9.0.99999999999999999999999" << true;
    }
    void versionsCompareNumberByNumber()
    {
        QFETCH(QString, remote);
        QFETCH(QString, local);
        QFETCH(bool, newer);
        QCOMPARE(versioncheck::isNewer(remote, local), newer);
    }

    // Each row is a text that isn't a version: one made only of digits and dots, with at most
    // white space around it. Two lines are refused even though each line alone would pass.
    void aTextThatIsNoVersionFails_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::newRow("empty") << "";
        QTest::newRow("white space only") << " \r\n";
        QTest::newRow("a web page") << "<html><body>9.0.2</body></html>";
        QTest::newRow("words") << "versão 9.0.2";
        QTest::newRow("a letter in a number") << "9.0.1a";
        QTest::newRow("an empty number") << "9..1";
        QTest::newRow("a sign") << "9.0.-1";
        QTest::newRow("two lines") << "9.0.1\r\n9.0.2";
    }
    void aTextThatIsNoVersionFails()
    {
        QFETCH(QString, remote);
        // The check throws a Failure for each row rather than giving an answer.
        QVERIFY_THROWS_EXCEPTION(Failure, versioncheck::isNewer(remote, "9.0.1"));
    }

    // Each page byte becomes exactly one character. In the code page row, 0x80 becomes € and 0xE9
    // becomes é. Up to 32767 bytes are accepted.
    void pageBytesBecomeOneCharacterEach_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QByteArray("9.0.1\r\n") << "9.0.1\r\n";
        QTest::newRow("code page") << QByteArray("\x80 \xe9") << "€ é";
        QTest::newRow("32767 bytes") << QByteArray(32767, 'x') << QString(32767, 'x');
    }
    void pageBytesBecomeOneCharacterEach()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(versioncheck::pageText(bytes), text);
    }

    // One byte more than the largest accepted page makes pageText throw a Failure described as
    // "Overflow". QFAIL catches the case where nothing is thrown.
    void aPageOf32768BytesOverflows()
    {
        try {
            versioncheck::pageText(QByteArray(32768, 'x'));
            QFAIL("no overflow");
        } catch (const Failure &failure) {
            QCOMPARE(failure.description(), QString("Overflow"));
        }
    }

    // The update window is a top-level window outside the frame. Its size comes from twips, and it
    // opens with its version field hidden and Timer3 running.
    void theCheckStartsOnTheSecondTick()
    {
        frmupdate *w = openUpdate();
        QVERIFY(w->isWindow());
        QVERIFY(!m_frame->isAncestorOf(w));
        QCOMPARE(w->windowTitle(), QString("Ombrano Update"));
        QCOMPARE(w->size(), twips::size(5085, 1005));
        QCOMPARE(w->Frame1->title(), QString("Version Query"));
        QVERIFY(w->TxtVersion->isHidden());
        QCOMPARE(w->LblCommStat->text(), QString("Setting Up Communications"));
        QVERIFY(w->Timer3->isActive());

        // The first tick makes no request; only the second fetches version.htm from the site.
        fireTimer(w->Timer3);
        QVERIFY(m_services->http.addresses.isEmpty());
        fireTimer(w->Timer3);
        QCOMPARE(m_services->http.addresses, QStringList({product::site() + "/version.htm"}));
        // The fetch may read 32768 bytes, one more than pageText accepts, so a longer page still
        // reaches it and overflows.
        QCOMPARE(m_services->http.pending[0].byteLimit, 32768);
        QCOMPARE(w->LblCommStat->text(), QString("Checking for any update."));
        // The timer stops once the request is made, so no second request follows.
        QVERIFY(!w->Timer3->isActive());

        // An open window is only brought forward.
        m_frame->item("checkupdates")->trigger();
        // Running the command again returns the same registered window and sends no new request.
        QCOMPARE(m_services->windows->find(WindowNames::frmupdate), w);
        QCOMPARE(m_services->http.addresses.size(), 1);
    }

    void theAnswerSaysWhetherAnUpdateIsThere_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("newer");
        QTest::newRow("the same version") << QByteArray("9.0.1") << false;
        QTest::newRow("the same with a line break") << QByteArray("9.0.1\r\n") << false;
        QTest::newRow("an older version") << QByteArray("0.9.9") << false;
        QTest::newRow("a later revision") << QByteArray("9.0.10") << true;
        QTest::newRow("a later major") << QByteArray("10.0.0") << true;
        // The version plus 32762 spaces makes 32767 bytes, the largest page accepted. The trailing
        // spaces count as white space around the version.
        QTest::newRow("32767 bytes are still read") << QByteArray("9.0.2") + QByteArray(32762, ' ') << true;
    }
    // The answer is No, so an update question never downloads. Either way the window closes after
    // a single information message and adds nothing to the error list.
    void theAnswerSaysWhetherAnUpdateIsThere()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, newer);
        m_services->messages.answer = QMessageBox::No;
        QPointer<frmupdate> w = checkStarted();
        m_services->http.answer(page);
        QTRY_VERIFY(w.isNull());
        QCOMPARE(m_services->messages.shown.size(), 1);
        const FakeMessageBox::Shown &shown = m_services->messages.shown[0];
        QCOMPARE(shown.icon, QMessageBox::Information);
        if (newer) {
            QCOMPARE(shown.title, QString("Update Available!"));
            QCOMPARE(shown.text,
                     QString("There is an update available,\r\nPlease Close Ombrano Before Instaling "
                             "The Update.\r\nDo you want to download the update?"));
        } else {
            QCOMPARE(shown.title, QString("Up To date!"));
            QCOMPARE(shown.text, QString("You have the latest version of Ombrano."));
        }
        QVERIFY(!browserControl()->calls.join(' ').contains("Download"));
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // Each row gives a page, or a fetch error, and the status line expected. The status is always
    // "An error ocurred. " followed by the description. A page of 32768 bytes or more overflows,
    // and a text that is no version gets its own description.
    void aFailedCheckShowsItsErrorAndStaysOpen_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("fetchError");
        QTest::addColumn<QString>("status");
        QTest::newRow("32768 bytes") << QByteArray(32768, '9') << ""
                                     << "An error ocurred. Overflow";
        QTest::newRow("a longer page, read no further") << QByteArray(100000, '9') << ""
                                                        << "An error ocurred. Overflow";
        QTest::newRow("a web page") << QByteArray("<html><body>Not Found</body></html>") << ""
                                    << "An error ocurred. The version page holds no version";
        QTest::newRow("an empty page") << QByteArray() << ""
                                       << "An error ocurred. The version page holds no version";
        QTest::newRow("no network") << QByteArray() << "Host www.ombrano.pt not found"
                                    << "An error ocurred. Host www.ombrano.pt not found";
        // A long description checks that the status line wraps and still fits inside the window.
        const QString longError = "SSL handshake failed: The host name did not match any of the valid hosts "
                                  "for this certificate";
        QTest::newRow("a long description") << QByteArray() << longError << "An error ocurred. " + longError;
    }
    void aFailedCheckShowsItsErrorAndStaysOpen()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, fetchError);
        QFETCH(QString, status);
        frmupdate *w = checkStarted();
        if (fetchError.isEmpty())
            m_services->http.answer(page);
        else
            m_services->http.fail(fetchError);
        QCOMPARE(w->LblCommStat->text(), status);
        // Pending deferred deletions are run first, so a window scheduled for deletion would be
        // gone before the registry lookup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After a failure the window stays registered and visible, its timer stays stopped, and no
        // message is shown.
        QCOMPARE(m_services->windows->find(WindowNames::frmupdate), w);
        QVERIFY(w->isVisible());
        QVERIFY(!w->Timer3->isActive());
        QVERIFY(m_services->messages.shown.isEmpty());
        QVERIFY(m_services->errors.lines.isEmpty());
        // The whole text stays in view inside the frame.
        QLabel *line = w->LblCommStat;
        QVERIFY(w->Frame1->contentsRect().contains(line->geometry()));
        // The status text, wrapped at the label's width, must fit within the label's height. On
        // failure the message gives both sizes.
        const QRect needed = line->fontMetrics().boundingRect(QRect(0, 0, line->width(), 0), Qt::TextWordWrap, status);
        QVERIFY2(needed.width() <= line->width() && needed.height() <= line->height(),
                 qPrintable(QString("%1x%2 in %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(line->width())
                                .arg(line->height())));
    }

    // The site comes from OMBRANO_SITE. With or without a trailing slash, both rows must build the
    // same addresses, with no doubled slash.
    void yesHandsTheArchiveToTheDownloadPath_data()
    {
        QTest::addColumn<QString>("site");
        QTest::newRow("a mirror") << "http://127.0.0.1:8080/espelho";
        QTest::newRow("with a trailing slash") << "http://127.0.0.1:8080/espelho/";
    }
    void yesHandsTheArchiveToTheDownloadPath()
    {
        QFETCH(QString, site);
        // The variable is set before the window opens, so both the version request and the
        // download use the mirror.
        qputenv("OMBRANO_SITE", site.toUtf8());
        m_services->messages.answer = QMessageBox::Yes;
        QPointer<frmupdate> w = checkStarted();
        QCOMPARE(m_services->http.addresses, QStringList({"http://127.0.0.1:8080/espelho/version.htm"}));
        // "99" is newer than 9.0.1. With Yes as the answer, the frame's browser is handed
        // ombranoupdate.zip from the same site.
        m_services->http.answer("99");
        QTRY_VERIFY(w.isNull());
        QCOMPARE(m_services->messages.shown.size(), 1);
        QCOMPARE(browserControl()->calls.filter("Download"),
                 QStringList({"Download http://127.0.0.1:8080/espelho/ombranoupdate.zip"}));
    }

    // The question comes after the window has closed and returns at once;
    // the download needs the frame's browser window. Closed with the frame
    // while the question is open, the answer downloads nothing and makes
    // no browser window; with the frame still there it downloads.
    void theUpdateQuestionAnsweredAfterTheFrameClosedDownloadsNothing_data()
    {
        // Each row says whether the frame closes while the question is open, which answer is
        // given, and how many downloads must follow.
        QTest::addColumn<bool>("frameCloses");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("downloads");
        QTest::newRow("frame open, yes") << false << int(QMessageBox::Yes) << 1;
        QTest::newRow("frame open, no") << false << int(QMessageBox::No) << 0;
        QTest::newRow("frame closed, yes") << true << int(QMessageBox::Yes) << 0;
    }
    void theUpdateQuestionAnsweredAfterTheFrameClosedDownloadsNothing()
    {
        QFETCH(bool, frameCloses);
        QFETCH(int, answer);
        QFETCH(int, downloads);
        // Held answers keep the question open until answerHeld is called, so the frame can close
        // in between.
        m_services->messages.holdAnswers = true;
        QPointer<frmupdate> w = checkStarted();
        m_services->http.answer("99");
        QTRY_VERIFY(w.isNull());
        QCOMPARE(m_services->messages.held(), 1);
        QCOMPARE(m_services->messages.shown.first().title, QString("Update Available!"));
        // A QPointer shows whether the frame was destroyed.
        QPointer<MDIForm1> frame = m_frame;
        if (frameCloses) {
            m_frame->close();
            // The frame asks its pages before it closes: the close comes a moment later.
            QTRY_VERIFY(!m_services->windows->find(WindowNames::frmBrowser));
        }
        // The held question is answered only now, after the frame may already be gone.
        m_services->messages.answerHeld(QMessageBox::StandardButton(answer));
        QCOMPARE(frame.isNull(), frameCloses);
        if (frameCloses)
            QVERIFY(!m_services->windows->find(WindowNames::frmBrowser));
        // Once the browser window is gone there is no control to ask, and that counts as no
        // download.
        const int downloaded = browserControl() ? int(browserControl()->calls.filter("Download").size()) : 0;
        QCOMPARE(downloaded, downloads);
        QVERIFY(m_services->errors.lines.isEmpty());
    }

    // Each row gives the ticks fired before closing. One tick closes before any request; two close
    // while the request is pending.
    void closingBeforeTheAnswerAbandonsTheCheck_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::newRow("before the second tick") << 1;
        QTest::newRow("while fetching") << 2;
    }
    void closingBeforeTheAnswerAbandonsTheCheck()
    {
        QFETCH(int, ticks);
        QPointer<frmupdate> w = openUpdate();
        for (int i = 0; i < ticks; ++i)
            fireTimer(w->Timer3);
        w->close();
        QTRY_VERIFY(w.isNull());
        // A pending request is answered after the close, and that answer must show no message.
        if (!m_services->http.pending.isEmpty())
            m_services->http.answer("99");
        // Only the second tick sends a request, so the number of addresses is one less than the
        // ticks.
        QCOMPARE(m_services->http.addresses.size(), ticks - 1);
        QVERIFY(m_services->messages.shown.isEmpty());
        // A new window checks afresh.
        checkStarted();
        QCOMPARE(m_services->http.addresses.size(), ticks);
    }

private:
    // Runs the frame's update command and fetches the window from the registry, or returns null if
    // none is registered.
    frmupdate *openUpdate()
    {
        m_frame->item("checkupdates")->trigger();
        return qobject_cast<frmupdate *>(m_services->windows->find(WindowNames::frmupdate));
    }
    // Fires two ticks, because the request goes out only on the second.
    frmupdate *checkStarted()
    {
        frmupdate *w = openUpdate();
        fireTimer(w->Timer3);
        fireTimer(w->Timer3);
        return w;
    }
    // The fake web control inside the frame's browser window, or null when no browser window is
    // registered.
    FakeWebBrowser *browserControl()
    {
        auto *browser = qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
        return browser ? qobject_cast<FakeWebBrowser *>(browser->brwWebBrowser) : nullptr;
    }
};

QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
