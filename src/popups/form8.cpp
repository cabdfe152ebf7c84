// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form8.h"

#include "beat.h"
#include "beep.h"
#include "errorreporter.h"
#include "failure.h"
#include "imagebutton.h"
#include "messagebox.h"
#include "product.h"
#include "services.h"
#include "settingsstore.h"
#include "toolwindow.h"
#include "twips.h"
#include "webbrowser.h"
#include "whitelist.h"
#include "windowregistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

namespace {

const QString caption = QStringLiteral("Ombrano - Bloquear Pop-Ups");

// Where the beep choice is kept, under the program's title.
const QString optionsSection = QStringLiteral("Options");
const QString beepKey = QStringLiteral("Beep");

} // namespace

Form8::Form8(Services &services, QWidget *parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(caption);
    toolwindow::whiteBackground(this);
    resize(twips::size(6285, 4710));
    // The design's places were made for an 8-point font; the texts fit them
    // only in one of that size.
    QFont small = font();
    small.setPointSizeF(8.25);
    setFont(small);

    Frame1 = toolwindow::placed<QGroupBox>("Frame1", twips::rect(120, 0, 6015, 4575), this);
    Label1 = toolwindow::label(QStringLiteral("Bloqueados:"), "Label1", twips::rect(120, 240, 975, 255), Frame1);
    lstBlockedUrls = toolwindow::placed<QListWidget>("lstBlockedUrls", twips::rect(120, 480, 5775, 1395), Frame1,
                                                     QStringLiteral("Bloqueados"));
    Label1->setBuddy(lstBlockedUrls);
    Label2
        = toolwindow::label(QStringLiteral("Não bloquear estes:"), "Label2", twips::rect(120, 2040, 2055, 255), Frame1);
    lstWhiteList = toolwindow::placed<QListWidget>("lstWhiteList", twips::rect(120, 2280, 5775, 1590), Frame1,
                                                   QStringLiteral("Não bloquear estes"));
    Label2->setBuddy(lstWhiteList);
    chkBeep = toolwindow::placed(new QCheckBox(QStringLiteral("Fazer Beep ao bloquear"), Frame1), "chkBeep",
                                 twips::rect(120, 4080, 2175, 255));
    for (QWidget *text : std::initializer_list<QWidget *> {Label1, Label2, chkBeep})
        toolwindow::fitToText(text);
    createImageButtons(
        Frame1,
        {
            {Image1, "Image1", "Activar", "media-playback-start", QStyle::SP_MediaPlay,
             twips::rect(3960, 3960, 480, 480)},
            {Image3, "Image3", "Desactivar", "media-playback-stop", QStyle::SP_MediaStop,
             twips::rect(4680, 3960, 480, 480)},
            {Image2, "Image2", "Ok", "emblem-default", QStyle::SP_DialogApplyButton, twips::rect(5400, 3960, 480, 480)},
        });

    toolwindow::keyboardButtons(this);

    // Runs only while the blocker is activated: a tick of a deactivated
    // blocker would change nothing.
    Timer1 = new BeatTimer(services.beat, 1000, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connect(Timer1, &BeatTimer::timeout, this, &Form8::tick);
    connect(Image1, &ImageButton::clicked, this, &Form8::activateBlocker);
    connect(Image3, &ImageButton::clicked, this, &Form8::deactivateBlocker);
    connect(Image2, &ImageButton::clicked, this, [this] {
        resumeNext({
            [this] { WindowRegistry::hideWindow(this); },
            [this] { storeChoices(); },
        });
    });
    connect(lstBlockedUrls, &QListWidget::itemDoubleClicked, this, &Form8::askToAllow);
    connect(lstWhiteList, &QListWidget::itemDoubleClicked, this, &Form8::askToRemove);
}

void Form8::load()
{
    resumeNext({
        [this] { loadWhiteList(); },
        [this] {
            const QString stored
                = m_services.settings.read(product::title(), optionsSection, beepKey, QStringLiteral("0"));
            bool number = false;
            const int value = stored.trimmed().toInt(&number);
            if (!number)
                throw Failure(QStringLiteral("Tipo incompatível: %1").arg(stored));
            chkBeep->setChecked(value == 1);
        },
    });
}

bool Form8::isInList(const QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return true;
    }
    return false;
}

// Reading stops at the first failure, keeping what was read; nothing is
// shown to the user.
void Form8::loadWhiteList()
{
    tryStep([this] {
        for (const QString &entry : whitelist::read(whitelist::path(m_services.dataFolder))) {
            if (!isInList(lstWhiteList, entry))
                lstWhiteList->addItem(entry);
        }
    });
}

void Form8::saveWhiteList()
{
    QStringList entries;
    for (int i = 0; i < lstWhiteList->count(); ++i)
        entries.append(lstWhiteList->item(i)->text());
    whitelist::write(whitelist::path(m_services.dataFolder), entries);
}

void Form8::activateBlocker()
{
    m_blockerActive = true;
    setWindowTitle(caption + QStringLiteral(" - Activado"));
    Timer1->start();
}

void Form8::deactivateBlocker()
{
    m_blockerActive = false;
    setWindowTitle(caption + QStringLiteral(" - Desactivado"));
    Timer1->stop();
}

void Form8::tick()
{
    if (!m_blockerActive)
        return;
    // A window still asked from an earlier tick is not asked again until it
    // has answered; one closed meanwhile drops out. Every other control open
    // now is asked, in the order it was made, and each answer is acted on
    // as it comes.
    m_asking.removeIf([](const QPointer<WebBrowser> &item) { return item.isNull(); });
    QList<QPointer<WebBrowser>> items;
    for (WebBrowser *item : m_services.openBrowsers.list())
        items.append(item);
    for (const QPointer<WebBrowser> &item : std::as_const(items)) {
        if (item && !m_asking.contains(item))
            closeIfPopUp(item);
    }
}

void Form8::closeIfPopUp(WebBrowser *item)
{
    WebDocument *document = nullptr;
    tryStep([&] { document = &item->Document(); });
    if (!document || !document->isHtml())
        return;
    // The window may be gone when its page answers, closed by its own
    // script or by the user; the answer then changes nothing.
    const QPointer<WebBrowser> asked(item);
    m_asking.append(asked);
    document->parentWindowHasOpener(this, [this, asked](const DocumentAnswer<bool> &opener) {
        m_asking.removeOne(asked);
        if (asked && m_blockerActive)
            blockIfPopUp(asked, opener);
    });
}

void Form8::blockIfPopUp(WebBrowser *item, const DocumentAnswer<bool> &opener)
{
    // A test that fails lets the steps it guards run: a window whose opener
    // cannot be read, or that has an opener but whose address cannot be
    // read, is taken for a pop-up. A window known to have no opener is the
    // user's and is left alone whatever else fails.
    bool popUp = true;
    tryStep([&] { popUp = opener.value() && !isInList(lstWhiteList, item->LocationURL()); });
    if (!popUp)
        return;
    resumeNext({
        [&] {
            const QString address = item->LocationURL();
            if (!isInList(lstBlockedUrls, address))
                lstBlockedUrls->addItem(address);
        },
        [&] {
            if (chkBeep->isChecked())
                m_services.beep.beep(800, 200);
        },
        [&] { WindowRegistry::closeWindow(item->hostWindow()); },
    });
}

// A white list that cannot be written is reported rather than lost
// silently; the beep choice is stored all the same.
void Form8::storeChoices()
{
    reportFailure(m_services.errors, [this] { saveWhiteList(); });
    tryStep([this] {
        m_services.settings.write(product::title(), optionsSection, beepKey,
                                  chkBeep->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void Form8::askToAllow(QListWidgetItem *item)
{
    if (lstBlockedUrls->count() == 0 || !item)
        return;
    const QString entry = item->text();
    // The address stays on the blocked list; the file is written at the
    // next Ok or close.
    m_services.messages.ask({product::title(), QStringLiteral("Adicionar ") + entry + QStringLiteral(" á lista?"),
                             QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
                            this, [this, entry](QMessageBox::StandardButton answer) {
                                if (answer == QMessageBox::Yes && !isInList(lstWhiteList, entry))
                                    lstWhiteList->addItem(entry);
                            });
}

void Form8::askToRemove(QListWidgetItem *item)
{
    if (lstWhiteList->count() == 0 || !item)
        return;
    // The item may have gone while the question was open: the entry is
    // looked for again by its text.
    const QString entry = item->text();
    m_services.messages.ask({product::title(), QStringLiteral("Remover ") + entry + QStringLiteral(" da lista?"),
                             QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
                            this, [this, entry](QMessageBox::StandardButton answer) {
                                if (answer != QMessageBox::Yes)
                                    return;
                                const QList<QListWidgetItem *> found = lstWhiteList->findItems(entry, Qt::MatchExactly);
                                if (!found.isEmpty())
                                    delete found.first();
                            });
}

void Form8::closeEvent(QCloseEvent *event)
{
    Timer1->stop();
    m_blockerActive = false;
    storeChoices();
    QWidget::closeEvent(event);
}
