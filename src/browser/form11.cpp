// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form11.h"

#include "browserkeys.h"
#include "connectionsign.h"
#include "defaultbrowser.h"
#include "failure.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "pageclosing.h"
#include "services.h"
#include "toolwindow.h"
#include "twips.h"
#include "webbrowser.h"
#include "windowregistry.h"
#include "zoomlabel.h"
#include "zoomlevels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>

namespace {

const QString notFoundPage = QStringLiteral("about:Página não encontrada!");

} // namespace

Form11::Form11(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form11"));
    toolwindow::whiteBackground(this);
    // The restored size, centred; the window opens maximised (setVisible).
    resize(twips::size(8250, 4365));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The tool bar keeps the system's window colours under the white page.
    Picture1->setAutoFillBackground(true);
    QPalette system = Picture1->palette();
    system.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    Picture1->setPalette(system);
    Picture1->setGeometry(twips::rect(0, 3870, 8250, 495));
    // Made before the address box, so that Tab reaches it first; it sits in
    // the gap between the last image and the box.
    imgSecurity
        = toolwindow::placed(new ConnectionSign(this, Picture1), "imgSecurity", twips::rect(3765, 120, 285, 285));
    Text1 = toolwindow::placed<QLineEdit>("Text1", twips::rect(4080, 120, 5175, 285), Picture1,
                                          QStringLiteral("Endereço"));
    Text1->setText(QStringLiteral("about:Tarvesk"));
    toolwindow::takeAnyLength(Text1);
    // The design gives the images no tool tips; a screen reader says what
    // each does. The browser's picture does nothing, as in the design, and
    // is still a stop of its own, named after the program.
    ImageButton *back = nullptr;
    createImageButtons(
        Picture1,
        {
            {Image6, "Image6", "", "go-up", QStyle::SP_ArrowUp, twips::rect(3240, 0, 495, 495)},
            {Image5, "Image5", "", "web-browser", QStyle::SP_DesktopIcon, twips::rect(1800, 0, 495, 495)},
            {Image4, "Image4", "", "go-home", QStyle::SP_DirHomeIcon, twips::rect(2400, 0, 495, 495)},
            {Image3, "Image3", "", "process-stop", QStyle::SP_BrowserStop, twips::rect(1200, 0, 495, 495)},
            {Image2, "Image2", "", "go-next", QStyle::SP_ArrowForward, twips::rect(600, 0, 495, 495)},
            {back, "Image1(0)", "", "go-previous", QStyle::SP_ArrowBack, twips::rect(0, 0, 495, 495)},
        });
    Image1.append(back);
    Image6->setAccessibleName(QStringLiteral("Voltar à janela principal"));
    Image5->setAccessibleName(QStringLiteral("Ombrano"));
    Image4->setAccessibleName(QStringLiteral("Menu"));
    Image3->setAccessibleName(QStringLiteral("Parar"));
    Image2->setAccessibleName(QStringLiteral("Seguinte"));
    back->setAccessibleName(QStringLiteral("Anterior"));

    // Made after the tool bar, so Tab reaches the page after the bar's
    // controls; the bar stays drawn over it.
    brwWebBrowser = m_services.browsers.create(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser->setHostWindow(this);
    brwWebBrowser->setAccessibleName(QStringLiteral("Página"));
    brwWebBrowser->setGeometry(twips::rect(0, 0, 4695, 3135));
    Picture1->raise();
    brwWebBrowser->useZoomLevels(&m_services.zoom);
    lblZoom = new ZoomLabel(*brwWebBrowser, Picture1);
    lblZoom->setGeometry(Text1->geometry().right() + 1, Text1->y(), lblZoom->minimumWidth(), Text1->height());
    addZoomKeys(*this, *brwWebBrowser);

    connectControls();
    m_closeGuard = new PageCloseGuard(*this, *brwWebBrowser);
}

void Form11::connectControls()
{
    connect(Text1, &QLineEdit::returnPressed, this, [this] { tryStep([this] { go(); }); });
    for (ImageButton *image : std::as_const(Image1))
        connect(image, &ImageButton::clicked, this, [this] { tryStep([this] { brwWebBrowser->GoBack(); }); });
    connect(Image2, &ImageButton::clicked, this, [this] { tryStep([this] { brwWebBrowser->GoForward(); }); });
    connect(Image3, &ImageButton::clicked, this, [this] { tryStep([this] { brwWebBrowser->Stop(); }); });
    connect(Image4, &ImageButton::clicked, this,
            [this] { m_services.windows.popUpMenu(WindowNames::Meneu, MenuNames::menu2); });
    connect(Image6, &ImageButton::clicked, this, &Form11::returnToFrame);

    connect(brwWebBrowser, &WebBrowser::DownloadComplete, this, &Form11::showAddress);
    connect(brwWebBrowser, &WebBrowser::NavigateComplete2, this, &Form11::showAddress);
    connect(brwWebBrowser, &WebBrowser::connectionChanged, this, [this] {
        tryStep([this] { imgSecurity->showConnection(shownConnection(m_services, *brwWebBrowser)); });
    });
    connect(brwWebBrowser, &WebBrowser::TitleChange, this,
            [this] { tryStep([this] { setWindowTitle(brwWebBrowser->LocationName()); }); });
    connect(brwWebBrowser, &WebBrowser::NavigateError, this, [this](QObject *, const QString &address) {
        // The message page itself failing must not be asked for again and
        // again.
        if (address != notFoundPage)
            tryStep([this] { brwWebBrowser->Navigate2(notFoundPage); });
    });
    // The request stays with the control, which opens the page in a window
    // of its own; this only adds an empty secondary window beside it.
    connect(brwWebBrowser, &WebBrowser::NewWindow2, this,
            [this] { m_services.windows.createInstance(WindowNames::Form11); });
}

// Maximised once shown: a window holding the web engine's view loses a state
// set before it is mapped. It keeps its maximise button, since window
// managers refuse to maximise a window that has none.
void Form11::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible && !m_opened) {
        m_opened = true;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// The connection's sign is read with the address, from the control's
// present state, so that it never tells of another page.
void Form11::showAddress()
{
    tryStep([this] { Text1->setText(brwWebBrowser->LocationURL()); });
    tryStep([this] { imgSecurity->showConnection(shownConnection(m_services, *brwWebBrowser)); });
}

void Form11::go()
{
    brwWebBrowser->Navigate2(Text1->text());
}

void Form11::returnToFrame()
{
    frmBrowser *browser = nullptr;
    resumeNext({
        [&] {
            browser = &defaultBrowser(m_services.windows);
            browser->cboAddress->setEditText(Text1->text());
        },
        [&] {
            if (!browser)
                throw Failure(QStringLiteral("Não há janela de navegação"));
            browser->brwWebBrowser->Navigate2(browser->cboAddress->currentText());
        },
        [&] { WindowRegistry::bringToFront(m_services.windows.find(WindowNames::MDIForm1)); },
    });
    close();
}

void Form11::closeEvent(QCloseEvent *event)
{
    // The page may ask the user first; the window closes on its answer.
    if (!m_closeGuard->mayClose(event))
        return;
    showFrameIfLast();
    QWidget::closeEvent(event);
}

// However it is closed (by its close box, or returning when the frame could
// not be shown), the last secondary window leaves the frame visible, so that
// nobody is left without a window to go back to.
void Form11::showFrameIfLast()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this && qobject_cast<Form11 *>(window) && window->isVisible())
            return;
    }
    QWidget *frame = m_services.windows.find(WindowNames::MDIForm1);
    if (frame && frame->isHidden())
        WindowRegistry::bringToFront(frame);
}

void Form11::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int innerWidth = twips::fromPixels(width());
    const int innerHeight = twips::fromPixels(height());
    Picture1->setGeometry(0, height() - twips::toPixels(495), width(), twips::toPixels(495));
    // A size the control cannot take (negative) is skipped.
    const int pageWidth = innerWidth - 55;
    const int pageHeight = innerHeight - 500;
    if (pageWidth >= 0)
        brwWebBrowser->resize(twips::toPixels(pageWidth), brwWebBrowser->height());
    if (pageHeight >= 0)
        brwWebBrowser->resize(brwWebBrowser->width(), twips::toPixels(pageHeight));
}
