// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmbrowser.h"

#include "addresslist.h"
#include "beat.h"
#include "connection.h"
#include "connectionsign.h"
#include "defaultbrowser.h"
#include "errorreporter.h"
#include "failure.h"
#include "form6.h"
#include "homepage.h"
#include "imagebutton.h"
#include "pageclosing.h"
#include "product.h"
#include "program.h"
#include "services.h"
#include "toolwindow.h"
#include "twips.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

namespace {

// The loading caption's poll: every 5 ms from a navigation command until
// the caption reads "A carregar...". From then on only the end of the
// loading changes it, which the control reports: the poll waits longer and
// is hurried on by the report, so that a page loading for minutes does not
// wake the program 200 times a second for nothing. The longer wait still
// catches an end the control does not report (the user keeping a page that
// asked before being left).
constexpr int captionPollMs = 5;
constexpr int captionWaitMs = 500;

bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

QStringList frmBrowser::presetAddresses()
{
    return {
        QStringLiteral("http://www.google.pt/"),     QStringLiteral("http://www.hotmail.com/"),
        QStringLiteral("http://www.sapo.pt/"),       product::site() + QLatin1Char('/'),
        QStringLiteral("http://www.publico.pt/"),    QStringLiteral("http://www.dn.pt/"),
        QStringLiteral("http://www.rtp.pt/"),        QStringLiteral("http://www.expresso.pt/"),
        QStringLiteral("http://www.record.pt/"),     QStringLiteral("http://www.abola.pt/"),
        QStringLiteral("http://www.wikipedia.org/"),
    };
}

QString frmBrowser::quickSearchAddress(const QString &text)
{
    // The text is one query value: "&", "+", "#" and "%" in it are the
    // user's characters, not the address's, and the rest goes as UTF-8.
    return QStringLiteral("http://") + product::searchHost() + QStringLiteral("/search?hl=en&ie=UTF-8&oe=UTF-8&q=")
        + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

frmBrowser::frmBrowser(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(QStringLiteral("Ombrano Explorer"));
    toolwindow::whiteBackground(this);
    resize(twips::size(10020, 5130));
    createControls();
    createImages();
    connectImages();
    connectBrowser();
    m_closeGuard = new PageCloseGuard(*this, *brwWebBrowser);
    // The progress bar timer keeps the rhythm it starts here, but runs only
    // while the bar is off 0 or out of place: a progress event starts it
    // again, and its tick stops it once the bar is back in place at 0.
    Timprogbar->start();
    // The connection poll runs for one tick after each event that can change
    // what it shows: the window's creation, a change the connection reports,
    // and the check window being closed (the tick loads it again) or shown
    // (the tick hides it). Between those its tick would change nothing.
    Timer1->start();
}

frmBrowser::~frmBrowser() = default;

void frmBrowser::navigateCommand(void (WebBrowser::*command)())
{
    timTimer->start();
    tryStep([&] { (brwWebBrowser->*command)(); });
}

void frmBrowser::connectImages()
{
    connect(Image1, &ImageButton::clicked, this, [this] { navigateCommand(&WebBrowser::GoBack); });
    connect(Image2, &ImageButton::clicked, this, [this] { navigateCommand(&WebBrowser::GoForward); });
    connect(Image3, &ImageButton::clicked, this, [this] { navigateCommand(&WebBrowser::Refresh); });
    connect(Image5, &ImageButton::clicked, this, [this] { navigateCommand(&WebBrowser::GoSearch); });
    connect(Image6, &ImageButton::clicked, this, [this] {
        resumeNext({[this] {
                        timTimer->stop();
                        timTimer->setInterval(captionPollMs);
                    },
                    [this] { brwWebBrowser->Stop(); },
                    [this] { setWindowTitle(brwWebBrowser->LocationName()); }});
    });
    connect(Image4, &ImageButton::clicked, this,
            [this] { m_services.windows.popUpMenu(WindowNames::Meneu, MenuNames::menu2); });
    connect(Image7, &ImageButton::clicked, this,
            [this] { m_services.windows.popUpMenu(WindowNames::MDIForm1, MenuNames::favoritos); });
    connect(Image8, &ImageButton::clicked, this, [this] { m_services.windows.show(WindowNames::Form2); });
    connect(Image9, &ImageButton::clicked, this, [this] { m_services.windows.show(WindowNames::Form8); });
    // Every page is asked first, in turn; one kept stops the whole end.
    connect(Image10, &ImageButton::clicked, this, [this] {
        Program &program = m_services.program;
        askPagesInTurn(m_services.openBrowsers.list(), m_services.openBrowsers, [&program] { program.endNow(); });
    });
}

void frmBrowser::connectBrowser()
{
    connect(cboAddress, &QComboBox::activated, this, [this] { tryStep([this] { addressClick(); }); });
    connect(brwWebBrowser, &WebBrowser::NavigateComplete2, this, &frmBrowser::onNavigateComplete);
    connect(brwWebBrowser, &WebBrowser::DownloadComplete, this, &frmBrowser::onDownloadComplete);
    const auto hurryCaption = [this] {
        if (timTimer->isActive())
            timTimer->start(captionPollMs);
    };
    connect(brwWebBrowser, &WebBrowser::DownloadComplete, this, hurryCaption);
    connect(brwWebBrowser, &WebBrowser::NavigateComplete2, this, hurryCaption);
    connect(brwWebBrowser, &WebBrowser::connectionChanged, this, &frmBrowser::showConnection);
    connect(brwWebBrowser, &WebBrowser::NavigateError, this, [this](QObject *, const QString &address) {
        if (!isErrorPage(address))
            onNavigateError();
    });
    connect(brwWebBrowser, &WebBrowser::NewWindow2, this, [this](QObject **window) { onNewWindow(window); });
    connect(brwWebBrowser, &WebBrowser::problemReported, this,
            [this](const QString &description) { m_services.errors.report(description); });
    // What the user asks for in the page's context menu.
    connect(brwWebBrowser, &WebBrowser::NewWindowRequested, this,
            [this](const QString &address) { tryStep([&] { openInNewBrowserWindow(m_services.windows, address); }); });
    connect(brwWebBrowser, &WebBrowser::SourceRequested, this,
            [this] { m_services.windows.runCommand(ItemNames::source, *brwWebBrowser); });
    connect(brwWebBrowser, &WebBrowser::SearchRequested, this,
            [this](const QString &text) { tryStep([&] { brwWebBrowser->Navigate(quickSearchAddress(text)); }); });
    connect(brwWebBrowser, &WebBrowser::StatusTextChange, this, &frmBrowser::onStatusText);
    connect(brwWebBrowser, &WebBrowser::ProgressChange, this, &frmBrowser::onProgressChange);
    connect(timTimer, &QTimer::timeout, this, &frmBrowser::onLoadingCaption);
    connect(Timer1, &BeatTimer::timeout, this, &frmBrowser::onConnectionPoll);
    connect(&m_services.connection, &Connection::changed, Timer1, &BeatTimer::resume);
    connect(Timprogbar, &BeatTimer::timeout, this, [this] {
        tryStep([this] { placeProgressBar(); });
        stopProgressBarTimerIfSettled();
    });
}

void frmBrowser::closeEvent(QCloseEvent *event)
{
    if (m_closeGuard->mayClose(event))
        QWidget::closeEvent(event);
}

void frmBrowser::load()
{
    resumeNext({
        [this] { WindowRegistry::bringToFront(this); },
        [this] { maximiseIfFirst(); },
        [this] { placeProgressBar(); },
        [this] { layOut(); },
        [this] { placeAddressRow(); },
        [this] { loadStartPage(); },
        [this] { stopProgressBarTimerIfSettled(); },
    });
}

// The first browser window fills the frame; further ones open at their
// design size above it.
void frmBrowser::maximiseIfFirst()
{
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (sub && m_services.windows.find(WindowNames::frmBrowser) == this)
        sub->showMaximized();
}

void frmBrowser::loadStartPage()
{
    const auto failure = firstFailure([this] {
        const QString home = homepage::stored(m_services.settings);
        cboAddress->setEditText(home);
        cboAddress->addItem(home);
        timTimer->start();
        addressClick();
    });
    if (!failure)
        return;
    tryStep([this] {
        cboAddress->setEditText(StartingAddress);
        cboAddress->addItem(StartingAddress);
        timTimer->start();
        brwWebBrowser->GoHome();
    });
}

void frmBrowser::los()
{
    addressClick();
}

void frmBrowser::addressClick()
{
    if (suppressAddressClick)
        return;
    timTimer->start();
    brwWebBrowser->Navigate(cboAddress->currentText());
}

bool frmBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == statusPanels.value(1) && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        tryStep([this] { fitProgressBar(); });
        return false;
    }
    if ((watched == cboAddress || watched == cboAddress->lineEdit()) && isEnterKey(event)) {
        tryStep([this] { addressClick(); });
        toolwindow::setProgressValue(ProgressBar1, 0);
        // Taken here: the line edit passes a Return on to the box, whose
        // filter would navigate a second time.
        return true;
    }
    if (watched == Txtgoogle && isEnterKey(event)) {
        tryStep([this] { brwWebBrowser->Navigate(quickSearchAddress(Txtgoogle->text())); });
    }
    return QWidget::eventFilter(watched, event);
}

void frmBrowser::onNavigateComplete()
{
    tryStep([this] { setWindowTitle(brwWebBrowser->LocationName()); });
    // An address the control cannot give fails the search and the insertion
    // alone: the list stays as it was, and the rest still runs.
    qsizetype equal = -1;
    tryStep([this, &equal] {
        QStringList addresses;
        for (int i = 0; i < cboAddress->count(); ++i)
            addresses.append(cboAddress->itemText(i));
        equal = addresslist::moveToTop(addresses, brwWebBrowser->LocationURL());
    });
    suppressAddressClick = true;
    if (equal >= 0)
        cboAddress->removeItem(int(equal));
    tryStep([this] { cboAddress->insertItem(0, brwWebBrowser->LocationURL()); });
    cboAddress->setCurrentIndex(0);
    suppressAddressClick = false;
    showConnection();
    tryStep([this] { brwWebBrowser->SetFocus(); });
}

void frmBrowser::onDownloadComplete()
{
    resumeNext({[this] { cboAddress->setEditText(brwWebBrowser->LocationURL()); }, [this] { showConnection(); },
                [this] { brwWebBrowser->SetFocus(); }});
}

// Read from the control's present state wherever the address box is set, so
// the sign never tells of another page than the address does.
void frmBrowser::showConnection()
{
    tryStep([this] { imgSecurity->showConnection(shownConnection(m_services, *brwWebBrowser)); });
}

bool frmBrowser::isErrorPage(const QString &address) const
{
    const QUrl url(address);
    if (!url.isLocalFile() && !QFileInfo(address).isAbsolute())
        return false;
    const QString path = url.isLocalFile() ? url.toLocalFile() : address;
    return QDir::cleanPath(path) == QDir::cleanPath(m_services.sysFile(product::errorPage()));
}

void frmBrowser::onNavigateError()
{
    tryStep([this] { brwWebBrowser->Navigate(m_services.sysFile(product::errorPage())); });
}

void frmBrowser::onNewWindow(QObject **window)
{
    // The request carries no window object, so its default value cannot be
    // read and the address stays empty; the control then keeps its page and
    // opens the new window itself.
    QString address;
    tryStep([&] {
        if (!window || !*window)
            throw Failure(QStringLiteral("Objecto necessário"));
        address = (*window)->property("LocationURL").toString();
    });
    tryStep([&] { brwWebBrowser->Navigate2(address); });
}

void frmBrowser::onLoadingCaption()
{
    tryStep([this] {
        if (!brwWebBrowser->Busy()) {
            timTimer->stop();
            timTimer->setInterval(captionPollMs);
            setWindowTitle(brwWebBrowser->LocationName());
        } else {
            setWindowTitle(QStringLiteral("A carregar..."));
            if (timTimer->interval() != captionWaitMs)
                timTimer->setInterval(captionWaitMs);
        }
    });
}

void frmBrowser::onStatusText(const QString &text)
{
    toolwindow::setTextIfChanged(statusPanels.at(0), text);
}

void frmBrowser::onConnectionPoll()
{
    Form6 *check = nullptr;
    resumeNext({
        [&] {
            check = m_services.windows.get<Form6>(WindowNames::Form6);
            if (!check)
                throw Failure(QStringLiteral("Form6 não existe"));
            followCheckWindow(check);
            check->go();
        },
        [&] {
            if (!check)
                throw Failure(QStringLiteral("Form6 não existe"));
            toolwindow::setTextIfChanged(statusPanels.at(2), check->Text3->text());
        },
    });
    Timer1->stop();
}

// The check window can close (its Ok) or be shown without the connection
// changing; the poll then runs once more to load it again or hide it.
void frmBrowser::followCheckWindow(Form6 *check)
{
    if (m_check == check)
        return;
    m_check = check;
    connect(check, &QObject::destroyed, Timer1, &BeatTimer::resume);
    connect(check, &Form6::shown, Timer1, &BeatTimer::resume);
}

void frmBrowser::onProgressChange(int progress, int maximum)
{
    toolwindow::setTextIfChanged(txtmax, QString::number(maximum));
    toolwindow::setTextIfChanged(txtval, QString::number(progress));
    // The bar refuses a maximum of 0 and values outside its range and then
    // keeps its previous setting.
    const float newMaximum = txtmax->text().toFloat();
    if (newMaximum > 0)
        ProgressBar1->setMaximum(int(newMaximum));
    const float value = txtval->text().toFloat();
    if (value >= 0 && value <= ProgressBar1->maximum())
        toolwindow::setProgressValue(ProgressBar1, int(value));
    if (ProgressBar1->value() != 0)
        Timprogbar->resume();
}

// The second panel's rectangle, through twips as the design places it.
