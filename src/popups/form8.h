// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designwindow.h"
#include "webbrowser.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class BeatTimer;
class ImageButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
struct Services;

// The pop-up blocker "Bloquear Pop-Ups": while activated, once a second it
// closes every browser window that another page's script opened, unless
// its address is on the white list, and lists each address it closed.
class Form8 : public QWidget, public DesignWindow
{
    Q_OBJECT
public:
    explicit Form8(Services &services, QWidget *parent = nullptr);

    // Reads the white list and the beep choice; the blocker starts off.
    void load() override;

    QGroupBox *Frame1;
    QLabel *Label1;
    QListWidget *lstBlockedUrls;
    QLabel *Label2;
    QListWidget *lstWhiteList;
    QCheckBox *chkBeep;
    ImageButton *Image1;
    ImageButton *Image3;
    ImageButton *Image2;
    BeatTimer *Timer1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static bool isInList(const QListWidget *list, const QString &text);
    void loadWhiteList();
    void saveWhiteList();
    void activateBlocker();
    void deactivateBlocker();
    void tick();
    void closeIfPopUp(WebBrowser *item);
    void blockIfPopUp(WebBrowser *item, const DocumentAnswer<bool> &opener);
    void storeChoices();
    void askToAllow(QListWidgetItem *item);
    void askToRemove(QListWidgetItem *item);

    Services &m_services;
    bool m_blockerActive = false;
    // The windows asked for their opener whose answer has not come yet.
    QList<QPointer<WebBrowser>> m_asking;
};
