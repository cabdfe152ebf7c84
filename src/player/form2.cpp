// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form2.h"

#include "beat.h"
#include "errorreporter.h"
#include "failure.h"
#include "filelists.h"
#include "imagebutton.h"
#include "mediaplayer.h"
#include "picture1.h"
#include "product.h"
#include "services.h"
#include "settingsstore.h"
#include "toolwindow.h"
#include "twips.h"
#include "windowregistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString pathApplication = QStringLiteral("Tonalis");
const QString pathSection = QStringLiteral("MusicPath");
const QString pathKey = QStringLiteral("MusicPathIs");
const QString captionPrefix = QStringLiteral("Tonalis - ");
// A label that sizes itself to its text, repainted only when that changes.
void showText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    label->adjustSize();
}

bool isMoving(int state)
{
    switch (state) {
    case MediaPlayer::Playing:
    case MediaPlayer::ScanningForward:
    case MediaPlayer::ScanningReverse:
    case MediaPlayer::Buffering:
    case MediaPlayer::Transitioning:
        return true;
    default:
        return false;
    }
}

} // namespace

Form2::Form2(Services &services, QWidget *parent) : QWidget(parent), wmp(services.player), m_services(services)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Tonalis"));
    toolwindow::whiteBackground(this);
    resize(twips::size(7590, 5190));
    createControls();
    toolwindow::keyboardButtons(this);
    connectControls();
    enableTimer();
}

Form2::~Form2()
{
    // The player goes with the window.
    disconnect(&wmp, nullptr, this, nullptr);
    wmp.close();
}

void Form2::connectControls()
{
    connect(File1, &FileList::clicked, this, &Form2::playSelected);
    connect(Timer1, &BeatTimer::timeout, this, &Form2::tick);
    connect(&wmp, &MediaPlayer::playStateChanged, this, &Form2::wakeTimer);
    connect(&wmp, &MediaPlayer::failed, this,
            [this](const QString &description) { m_services.errors.report(errorPrefix + description); });
    connect(Image2, &ImageButton::clicked, this, &Form2::pback);
    connect(Image3, &ImageButton::clicked, this, &Form2::pstop);
    connect(Image4, &ImageButton::clicked, this, &Form2::pplay);
    connect(Image5, &ImageButton::clicked, this, &Form2::pnext);
    connect(Image6, &ImageButton::clicked, this, &Form2::ppause);
    connect(Image1, &ImageButton::clicked, this, [this] { tryStep([this] { wmp.fastReverse(); }); });
    connect(Image7, &ImageButton::clicked, this, [this] { tryStep([this] { wmp.fastForward(); }); });
    connect(Image8, &ImageButton::clicked, this, &Form2::barMode);
    connect(label1, &ImageButton::clicked, this, [this] {
        reportFailure(
            m_services.errors, [this] { m_services.windows.show(WindowNames::Form3); }, errorPrefix);
    });
    connect(label2, &ImageButton::clicked, this, [this] {
        reportFailure(
            m_services.errors, [this] { WindowRegistry::closeWindow(this); }, errorPrefix);
    });
}

void Form2::load()
{
    resumeNext({
        [this] {
            showCaptions(captionPrefix + QStringLiteral("Sem Musica..."),
                         captionPrefix + QStringLiteral("Sem Musica..."));
        },
        // With no stored folder, or one that went away, the list stays on
        // the process's current folder.
        [this] { File1->setPath(m_services.settings.read(pathApplication, pathSection, pathKey)); },
    });
}

Picture1 &Form2::bar()
{
    auto *bar = m_services.windows.get<Picture1>(WindowNames::Picture1);
    if (!bar)
        throw Failure(QStringLiteral("A barra Tonalis não existe"));
    return *bar;
}

void Form2::showCaptions(const QString &caption, const QString &barTitle)
{
    resumeNext({
        [this, &caption] { setWindowTitle(caption); },
        [this, &barTitle] { toolwindow::setTextIfChanged(bar().lbltitulo, barTitle); },
    });
}

void Form2::showFileName()
{
    const QString name = File1->fileName();
    showCaptions(captionPrefix + name, name);
}

void Form2::playSelected()
{
    reportFailure(
        m_services.errors,
        [this] {
            enableTimer();
            const QString name = File1->fileName();
            // Previous on the first entry leaves nothing selected: the folder
            // itself is no file to play, so what plays stops, and the next tick
            // starts the list again from its first file.
            if (name.isEmpty())
                wmp.stop();
            else
                wmp.setURL(QDir(File1->path()).filePath(name));
            setWindowTitle(captionPrefix + name);
            toolwindow::setTextIfChanged(bar().lbltitulo, name);
        },
        errorPrefix);
}

void Form2::tick()
{
    resumeNext({
        [this] { toolwindow::setTextIfChanged(Text1, QString::number(wmp.playState())); },
        [this] { showTimes(); },
        // Past the last entry the index is out of range: the step fails and
        // playback ends there, without wrapping round.
        [this] {
            if (Text1->text() == QLatin1String("1"))
                File1->setListIndex(File1->listIndex() + 1);
        },
    });
    if (!tickMayChangeSomething())
        Timer1->stop();
}

// Each tick shows the position's whole second as it is now, so a new
// second appears within one tick of being reached; a label is repainted
// only when its text changes.
void Form2::showTimes()
{
    const auto show = [](QLabel *window, QLabel *onBar, const QString &text) {
        showText(window, text);
        toolwindow::setTextIfChanged(onBar, text);
    };
    resumeNext({
        [&] { show(posi2, bar().lbltmpactual, wmp.currentPositionString()); },
        [&] { show(posi3, bar().lbltmptotal, wmp.durationString()); },
    });
}

void Form2::pback()
{
    resumeNext({
        [this] { File1->setListIndex(File1->listIndex() - 1); },
        [this] { showFileName(); },
    });
}

void Form2::pnext()
{
    resumeNext({
        [this] { enableTimer(); },
        // With nothing selected, -1 becomes 0: the first file plays.
        [this] { File1->setListIndex(File1->listIndex() + 1); },
        [this] { showFileName(); },
    });
}

void Form2::pstop()
{
    const QString stopped = captionPrefix + QStringLiteral("Stop");
    resumeNext({
        [this, &stopped] { showCaptions(stopped, stopped); },
        [this] { wmp.stop(); },
        // A stop by the user does not move on to the next file, and the times
        // keep their last texts.
        [this] { disableTimer(); },
    });
}

void Form2::pplay()
{
    resumeNext({
        [this] { enableTimer(); },
        [this] { wmp.play(); },
        [this] { showFileName(); },
    });
}

void Form2::ppause()
{
    const QString paused = captionPrefix + QStringLiteral("Em pausa...");
    resumeNext({
        [this] { enableTimer(); },
        [this] { wmp.pause(); },
        [this, &paused] { showCaptions(paused, paused); },
    });
}

void Form2::barMode()
{
    resumeNext({
        [this] { hideWindow(); },
        [this] { m_services.windows.runCommand(ItemNames::chk); },
    });
}

void Form2::hideWindow()
{
    WindowRegistry::hideWindow(this);
}

void Form2::unload()
{
    resumeNext({
        [this] {
            m_services.settings.write(product::title(), QStringLiteral("Options"), QStringLiteral("SaveMusicPath"),
                                      Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        },
        [this] {
            if (Check1->isChecked())
                m_services.settings.write(pathApplication, pathSection, pathKey, File1->path());
        },
    });
}

void Form2::closeEvent(QCloseEvent *event)
{
    unload();
    disableTimer();
    event->accept();
}

void Form2::enableTimer()
{
    m_timerEnabled = true;
    wakeTimer();
}

void Form2::disableTimer()
{
    m_timerEnabled = false;
    Timer1->stop();
}

// Timer1 is enabled as the window's handlers say, but it runs only while a
// tick can change something: while the window is shown, or while a file is
// opened, plays or scans (its times move and its end may come). A tick that
// finds neither puts it to sleep; a new state of the player, the window being
// shown or a handler enabling it wakes it.
void Form2::wakeTimer()
{
    if (m_timerEnabled && !Timer1->isActive() && tickMayChangeSomething())
        Timer1->start();
}

bool Form2::tickMayChangeSomething() const
{
    return isVisible() || isMoving(wmp.playState());
}

void Form2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    wakeTimer();
}
