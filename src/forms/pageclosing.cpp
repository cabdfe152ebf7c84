// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pageclosing.h"

#include "webbrowser.h"
#include "windowregistry.h"

#include <QCloseEvent>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>

#include <utility>

PageCloseGuard::PageCloseGuard(QWidget &window, WebBrowser &page) : QObject(&window), m_window(window), m_page(page)
{
    connect(&page, &WebBrowser::closeAnswered, this, [this](bool mayClose) {
        // Answers to a round of the frame's are the round's to act on.
        if (!std::exchange(m_asking, false) || !mayClose)
            return;
        WindowRegistry::closeWindow(&m_window);
    });
}

bool PageCloseGuard::mayClose(QCloseEvent *event)
{
    if (m_page.closeAgreed())
        return true;
    event->ignore();
    if (!m_asking) {
        m_asking = true;
        m_page.requestClose();
    }
    return false;
}

namespace {

// The name a running round carries under its owner.
const QString roundName = QStringLiteral("closeRound");

class CloseRound : public QObject
{
public:
    CloseRound(const QList<WebBrowser *> &pages, QObject &owner, std::function<void()> allAgreed) :
        QObject(&owner), m_allAgreed(std::move(allAgreed))
    {
        setObjectName(roundName);
        for (WebBrowser *page : pages)
            m_waiting.append(page);
    }

    void askNext()
    {
        while (!m_waiting.isEmpty()) {
            QPointer<WebBrowser> page = m_waiting.takeFirst();
            if (!page)
                continue;
            m_agreed.append(page);
            m_answer = connect(page, &WebBrowser::closeAnswered, this, &CloseRound::onAnswer);
            // A page gone counts as letting go; the round goes on from the
            // event loop, not from the middle of whatever is deleting it
            // (the frame, the whole program).
            m_gone = connect(page, &QObject::destroyed, this, [this] {
                disconnect(m_answer);
                QMetaObject::invokeMethod(this, [this] { onAnswer(true); }, Qt::QueuedConnection);
            });
            page->requestClose();
            return;
        }
        // Over before what follows runs, which may start another round or
        // end the owner (and this with it).
        setObjectName(QString());
        deleteLater();
        const std::function<void()> allAgreed = std::move(m_allAgreed);
        allAgreed();
    }

private:
    void onAnswer(bool mayClose)
    {
        disconnect(m_answer);
        disconnect(m_gone);
        if (mayClose) {
            askNext();
            return;
        }
        for (const QPointer<WebBrowser> &page : std::as_const(m_agreed)) {
            if (page)
                page->forgetCloseAnswer();
        }
        setObjectName(QString());
        deleteLater();
    }

    std::function<void()> m_allAgreed;
    QList<QPointer<WebBrowser>> m_waiting;
    QList<QPointer<WebBrowser>> m_agreed;
    QMetaObject::Connection m_answer;
    QMetaObject::Connection m_gone;
};

} // namespace

bool askPagesInTurn(const QList<WebBrowser *> &pages, QObject &owner, std::function<void()> allAgreed)
{
    if (owner.findChild<QObject *>(roundName, Qt::FindDirectChildrenOnly))
        return false;
    auto *round = new CloseRound(pages, owner, std::move(allAgreed));
    round->askNext();
    return true;
}

bool allPagesAgreed(const QList<WebBrowser *> &pages)
{
    return std::all_of(pages.cbegin(), pages.cend(), [](const WebBrowser *page) { return page->closeAgreed(); });
}
