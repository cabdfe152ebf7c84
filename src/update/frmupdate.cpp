// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmupdate.h"

#include "beat.h"
#include "errorreporter.h"
#include "failure.h"
#include "httpfetch.h"
#include "messagebox.h"
#include "product.h"
#include "services.h"
#include "toolwindow.h"
#include "twips.h"
#include "versioncheck.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QUrl>

namespace {

QFont verdana(const QFont &base)
{
    QFont font = base;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8.25);
    return font;
}

// What follows the check once the window has closed; it needs nothing of
// the window. The answer belongs to the frame, whose browser window
// downloads the update: once the frame has closed there is nothing to
// download with.
void tellTheUser(Services &services, bool updateAvailable)
{
    if (!updateAvailable) {
        services.messages.tell(QStringLiteral("Up To date!"), QStringLiteral("You have the latest version of Ombrano."),
                               QMessageBox::Information);
        return;
    }
    services.messages.ask({QStringLiteral("Update Available!"),
                           QStringLiteral("There is an update available,\r\n"
                                          "Please Close Ombrano Before Instaling The Update.\r\n"
                                          "Do you want to download the update?"),
                           QMessageBox::Information, QMessageBox::Yes | QMessageBox::No},
                          services.windows.frameArea() ? static_cast<QObject *>(services.windows.frameArea())
                                                       : static_cast<QObject *>(&services.windows),
                          [&services](QMessageBox::StandardButton answer) {
                              if (answer != QMessageBox::Yes)
                                  return;
                              reportFailure(services.errors, [&services] {
                                  services.windows.defaultControl().Download(product::site()
                                                                             + QStringLiteral("/ombranoupdate.zip"));
                              });
                          });
}

} // namespace

frmupdate::frmupdate(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("frmupdate"));
    setWindowTitle(QStringLiteral("Ombrano Update"));
    toolwindow::whiteBackground(this);
    resize(twips::size(5085, 1005));

    // Hidden, and kept as the design has it: the window's record of the
    // version the update page told, which the comparison reads back.
    TxtVersion = toolwindow::placed<QLineEdit>("TxtVersion", twips::rect(120, 1080, 2175, 375), this);
    TxtVersion->hide();

    // Runs from Load until the check starts on its second tick, never after.
    Timer3 = new BeatTimer(services.beat, 1000, this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    connect(Timer3, &BeatTimer::timeout, this, [this] { tick(); });

    Frame1 = toolwindow::placed(new QGroupBox(QStringLiteral("Version Query"), this), "Frame1",
                                twips::rect(120, 0, 4815, 855));
    Frame1->setFont(verdana(font()));

    LblCommStat = new QLabel(QStringLiteral("Setting Up Communications"), Frame1);
    LblCommStat->setObjectName(QStringLiteral("LblCommStat"));
    LblCommStat->move(twips::rect(120, 360, 2370, 195).topLeft());
    LblCommStat->setFont(verdana(font()));
    LblCommStat->adjustSize();
    toolwindow::keyboardButtons(this);
}

void frmupdate::load()
{
    resumeNext({
        [this] { Timer3->start(); },
        [this] { m_ticks = 0; },
    });
}

void frmupdate::tick()
{
    resumeNext({
        [this] { ++m_ticks; },
        [this] {
            if (m_ticks == 2)
                Update_Process();
        },
    });
}

void frmupdate::Update_Process()
{
    const auto failure = firstFailure([this] {
        Timer3->stop();
        m_localVersion = versioncheck::localText(product::version());
        LblCommStat->setText(QStringLiteral("Checking for any update."));
        LblCommStat->adjustSize();
        m_services.http.get(QUrl(product::site() + QStringLiteral("/version.htm")), versioncheck::pageByteLimit, this,
                            [this](const HttpAnswer &answer) { versionArrived(answer); });
    });
    if (failure)
        showError(*failure);
}

void frmupdate::versionArrived(const HttpAnswer &answer)
{
    bool updateAvailable = false;
    const auto failure = firstFailure([this, &answer, &updateAvailable] {
        if (answer.error)
            throw Failure(*answer.error);
        TxtVersion->setText(versioncheck::pageText(answer.body));
        LblCommStat->setText(QStringLiteral("Version check is successful."));
        LblCommStat->adjustSize();
        updateAvailable = versioncheck::isNewer(TxtVersion->text(), m_localVersion);
    });
    if (failure) {
        showError(*failure);
        return;
    }
    Services &services = m_services;
    WindowRegistry::closeWindow(this);
    tellTheUser(services, updateAvailable);
}

void frmupdate::showError(const QString &description)
{
    LblCommStat->setText(QStringLiteral("An error ocurred. ") + description);
    // A long description wraps inside the frame, and the frame and the
    // window grow to show all of it rather than cut it off.
    const int margin = twips::toPixels(120);
    const int room = Frame1->width() - LblCommStat->x() - margin;
    if (LblCommStat->sizeHint().width() > room) {
        LblCommStat->setWordWrap(true);
        LblCommStat->setFixedWidth(room);
    }
    LblCommStat->adjustSize();
    const int missing = LblCommStat->geometry().bottom() + margin - Frame1->height();
    if (missing > 0) {
        Frame1->resize(Frame1->width(), Frame1->height() + missing);
        setFixedHeight(height() + missing);
    }
}
