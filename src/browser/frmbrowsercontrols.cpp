// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser window's controls as the design places them, and how they
// follow the window's size; what they do is in frmbrowser.cpp.
#include "frmbrowser.h"

#include "beat.h"
#include "connectionsign.h"
#include "imagebutton.h"
#include "services.h"
#include "toolwindow.h"
#include "twips.h"
#include "webbrowser.h"
#include "zoomlabel.h"
#include "zoomlevels.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

using toolwindow::named;
using toolwindow::placed;

void frmBrowser::createControls()
{
    Timprogbar = named(new BeatTimer(m_services.beat, 1000, this), "Timprogbar");
    // Hidden, and kept as the design has it: the page's progress and its
    // whole, as the progress engine last read them, which the bar's timer
    // compares with the next reading.
    txtval = placed<QLineEdit>("txtval", twips::rect(120, 1320, 150, 285), this);
    txtval->setFrame(false);
    txtval->hide();
    txtmax = placed<QLineEdit>("txtmax", twips::rect(120, 1320, 975, 285), this);
    txtmax->setFrame(false);
    txtmax->hide();
    ProgressBar1 = placed<QProgressBar>("ProgressBar1", twips::rect(7200, 4920, 1335, 255), this);
    ProgressBar1->setTextVisible(false);
    Txtgoogle = placed<QLineEdit>("Txtgoogle", twips::rect(7320, 360, 2055, 285), this);
    // The words go into an address, which may be long.
    toolwindow::takeAnyLength(Txtgoogle);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    Txtgoogle->setFont(tahoma);
    Txtgoogle->installEventFilter(this);
    Timer1 = named(new BeatTimer(m_services.beat, 60, this), "Timer1");

    StatusBar1 = placed<QStatusBar>("StatusBar1", twips::rect(0, 4875, 10020, 255), this);
    StatusBar1->setSizeGripEnabled(false);
    // The panels keep their widths, none narrower than 1440 twips; a window
    // too narrow for all three cuts off the last ones at its edge.
    for (const int width : {7080, 1440, 1440}) {
        auto *panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(statusPanels.size() + 1));
        panel->setFixedWidth(twips::toPixels(qMax(width, 1440)));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(panel);
        statusPanels.append(panel);
    }
    // The bar follows the second panel wherever the status bar's layout
    // moves it, rather than waiting for its timer.
    statusPanels.at(1)->installEventFilter(this);

    // Made before the address box, so that Tab reaches it first.
    imgSecurity = placed(new ConnectionSign(this, this), "imgSecurity", twips::rect(50, 840, 315, 315));
    cboAddress = named(new QComboBox(this), "cboAddress");
    cboAddress->setEditable(true);
    // The box keeps exactly what the window puts in its list: no entries of
    // its own on Enter and no completion of typed text.
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    toolwindow::takeAnyLength(cboAddress->lineEdit());
    cboAddress->setCompleter(nullptr);
    cboAddress->setMaxVisibleItems(20);
    cboAddress->setGeometry(twips::rect(0, 840, 11835, 315));
    cboAddress->addItems(presetAddresses());
    cboAddress->setEditText(QStringLiteral("about:blank"));
    // The box would otherwise turn Enter or leaving it into a selection of a
    // matching entry, and so into a second navigation.
    disconnect(cboAddress->lineEdit(), &QLineEdit::returnPressed, cboAddress, nullptr);
    disconnect(cboAddress->lineEdit(), &QLineEdit::editingFinished, cboAddress, nullptr);
    // Keys reach the box itself, which hands them on to its line edit
    // without filters; a test or an input method may send them to the line
    // edit directly.
    cboAddress->installEventFilter(this);
    cboAddress->lineEdit()->installEventFilter(this);

    brwWebBrowser = m_services.browsers.create(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser->setHostWindow(this);
    brwWebBrowser->setAccessibleName(QStringLiteral("Página"));
    brwWebBrowser->setGeometry(twips::rect(0, 1200, 11880, 7095));
    brwWebBrowser->useZoomLevels(&m_services.zoom);
    lblZoom = new ZoomLabel(*brwWebBrowser, this);
    connect(lblZoom, &ZoomLabel::shownChanged, this, &frmBrowser::layOut);

    // Started by the navigation commands, it runs only while the page loads
    // and stops itself once the control is idle.
    timTimer = named(new QTimer(this), "timTimer");
    timTimer->setInterval(5);

    Label1 = toolwindow::label(QStringLiteral("Pesquisa rápida:"), "Label1", twips::rect(7320, 120, 1575, 255), this);
    Label1->setBuddy(Txtgoogle);
    lblAddress = toolwindow::label(QStringLiteral("&Endereço:"), "lblAddress", twips::rect(0, 600, 3075, 255), this);
    lblAddress->setBuddy(cboAddress);
}

void frmBrowser::createImages()
{
    createImageButtons(
        this,
        {
            {Image10, "Image10", "Fechar Tudo!", "application-exit", QStyle::SP_DialogCloseButton,
             twips::rect(6600, 120, 480, 480)},
            {Image9, "Image9", "Bloquear Pop-Ups", "security-high", QStyle::SP_MessageBoxWarning,
             twips::rect(5880, 120, 480, 480)},
            {Image8, "Image8", "Tonalis", "audio-x-generic", QStyle::SP_MediaPlay, twips::rect(5160, 120, 480, 480)},
            {Image7, "Image7", "Favoritos", "bookmark-new", QStyle::SP_DirLinkIcon, twips::rect(4440, 120, 480, 480)},
            {Image6, "Image6", "Parar", "process-stop", QStyle::SP_BrowserStop, twips::rect(1560, 120, 480, 480)},
            {Image5, "Image5", "Procurar", "edit-find", QStyle::SP_FileDialogContentsView,
             twips::rect(3720, 120, 480, 480)},
            {Image4, "Image4", "Homepage", "go-home", QStyle::SP_DirHomeIcon, twips::rect(3000, 120, 480, 480)},
            {Image3, "Image3", "Refrescar", "view-refresh", QStyle::SP_BrowserReload, twips::rect(2280, 120, 480, 480)},
            {Image2, "Image2", "Seguinte", "go-next", QStyle::SP_ArrowForward, twips::rect(840, 120, 495, 495)},
            {Image1, "Image1", "Anterior", "go-previous", QStyle::SP_ArrowBack, twips::rect(120, 120, 480, 480)},
        });
}

// The connection's sign keeps its place at the left of the address box,
// shown or not, so the box does not move as the sign comes and goes.
int frmBrowser::addressIndent() const
{
    return imgSecurity->width() + 2;
}

void frmBrowser::placeAddressRow()
{
    const int top = lblAddress->y() + lblAddress->height() + twips::toPixels(15);
    imgSecurity->move(twips::toPixels(50), top);
    cboAddress->move(twips::toPixels(50) + addressIndent(), top);
}

QRect frmBrowser::progressBarPlace() const
{
    const QRect part = statusPanels.at(1)->geometry();
    const int top = twips::fromPixels(part.top());
    const int left = twips::fromPixels(part.left());
    const int height = twips::fromPixels(part.top() + part.height()) - top;
    const int width = twips::fromPixels(part.left() + part.width()) - left;
    return twips::rect(left, top, width, height);
}

// Puts the bar over the second panel, leaving its value alone. The bar is
// only moved, raised or shown when it is not already where it belongs.
void frmBrowser::fitProgressBar()
{
    if (ProgressBar1->parentWidget() != StatusBar1) {
        ProgressBar1->setParent(StatusBar1);
        ProgressBar1->raise();
    }
    const QRect place = progressBarPlace();
    if (ProgressBar1->geometry() != place)
        ProgressBar1->setGeometry(place);
    if (ProgressBar1->isHidden())
        ProgressBar1->show();
}

void frmBrowser::placeProgressBar()
{
    if (StatusBar1->layout())
        StatusBar1->layout()->activate();
    fitProgressBar();
    toolwindow::setProgressValue(ProgressBar1, 0);
}

void frmBrowser::stopProgressBarTimerIfSettled()
{
    const bool inPlace = ProgressBar1->parentWidget() == StatusBar1 && !ProgressBar1->isHidden()
        && ProgressBar1->geometry() == progressBarPlace();
    if (inPlace && ProgressBar1->value() == 0)
        Timprogbar->stop();
}

void frmBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void frmBrowser::layOut()
{
    const int innerWidth = twips::fromPixels(width());
    const int innerHeight = twips::fromPixels(height());
    // A size the window cannot give (minimised, or smaller than the margins)
    // is skipped; the other sizes still apply.
    const int boxWidth = innerWidth - 55;
    const int pageHeight = innerHeight - 1500;
    if (boxWidth >= 0) {
        // The zoom label takes the right end of the address row while shown.
        const int zoomWidth = lblZoom->isHidden() ? 0 : lblZoom->minimumWidth();
        cboAddress->resize(qMax(0, twips::toPixels(boxWidth) - addressIndent() - zoomWidth), cboAddress->height());
        lblZoom->setGeometry(cboAddress->geometry().right() + 1, cboAddress->y(), zoomWidth, cboAddress->height());
    }
    // One resize for both sides: each resize of the page's view makes the
    // engine lay the page out again.
    const QSize page(boxWidth >= 0 ? twips::toPixels(boxWidth) : brwWebBrowser->width(),
                     pageHeight >= 0 ? twips::toPixels(pageHeight) : brwWebBrowser->height());
    if (page != brwWebBrowser->size())
        brwWebBrowser->resize(page);
    StatusBar1->setGeometry(0, height() - twips::toPixels(255), width(), twips::toPixels(255));
}
