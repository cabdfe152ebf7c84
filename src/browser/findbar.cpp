// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "findbar.h"

#include "browserkeys.h"
#include "failure.h"
#include "webbrowser.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

QToolButton *barButton(QWidget *bar, const char *name, const QString &text, const QString &tip)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    return button;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

FindBar::FindBar(WebBrowser &control) : QWidget(&control), m_control(control)
{
    setObjectName(QStringLiteral("findBar"));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    // Below the page, the bar takes its own height and leaves the rest to
    // the page.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    findBox = new QLineEdit(this);
    findBox->setObjectName(QStringLiteral("findBox"));
    findBox->setPlaceholderText(QStringLiteral("Procurar na página"));
    findBox->setAccessibleName(QStringLiteral("Procurar na página"));
    findBox->installEventFilter(this);
    m_boxPalette = findBox->palette();

    findCount = new QLabel(this);
    findCount->setObjectName(QStringLiteral("findCount"));
    findCount->setMinimumWidth(findCount->fontMetrics().horizontalAdvance(QStringLiteral("Sem resultados")) + 8);

    findPrevious = barButton(this, "findPrevious", QStringLiteral("▲"), QStringLiteral("Anterior (Shift+F3)"));
    findNext = barButton(this, "findNext", QStringLiteral("▼"), QStringLiteral("Seguinte (F3)"));
    findClose = barButton(this, "findClose", QStringLiteral("✕"), QStringLiteral("Fechar (Esc)"));

    for (QWidget *part : std::initializer_list<QWidget *> {findPrevious, findNext, findClose})
        part->installEventFilter(this);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(findBox);
    row->addWidget(findCount);
    row->addWidget(findPrevious);
    row->addWidget(findNext);
    row->addStretch(1);
    row->addWidget(findClose);
    findBox->setMinimumWidth(findBox->fontMetrics().averageCharWidth() * 28);

    connect(findBox, &QLineEdit::textChanged, this, [this](const QString &text) { find(text, false); });
    connect(findPrevious, &QToolButton::clicked, this, [this] { find(findBox->text(), true); });
    connect(findNext, &QToolButton::clicked, this, [this] { find(findBox->text(), false); });
    connect(findClose, &QToolButton::clicked, this, &QWidget::hide);
    connect(&control, &WebBrowser::FindResult, this, &FindBar::showResult);
    // A page loaded under an open bar has marks and places of its own.
    connect(&control, &WebBrowser::DownloadComplete, this, [this] {
        if (!isHidden() && !findBox->text().isEmpty())
            find(findBox->text(), false);
    });

    if (auto *column = qobject_cast<QBoxLayout *>(control.layout())) {
        column->addWidget(this);
        m_inColumn = true;
    } else {
        control.installEventFilter(this);
    }
    hide();
}

void FindBar::open()
{
    const bool wasOpen = !isHidden();
    show();
    if (!m_inColumn)
        placeOverPage();
    findBox->setFocus(Qt::ShortcutFocusReason);
    findBox->selectAll();
    if (!wasOpen && !findBox->text().isEmpty())
        find(findBox->text(), false);
}

void FindBar::findAgain(bool backwards)
{
    const QString text = !isHidden() && !findBox->text().isEmpty() ? findBox->text() : m_lastText;
    if (text.isEmpty()) {
        open();
        return;
    }
    if (isHidden()) {
        // The box's text was searched when it was typed; showing it again
        // must not count as a search.
        const QSignalBlocker quiet(findBox);
        findBox->setText(text);
        show();
        if (!m_inColumn)
            placeOverPage();
    }
    find(text, backwards);
}

void FindBar::find(const QString &text, bool backwards)
{
    if (!text.isEmpty())
        m_lastText = text;
    else
        showResult(0, 0);
    tryStep([&] { m_control.FindText(text, backwards); });
}

void FindBar::showResult(int active, int total)
{
    // A result that arrives after the box was emptied belongs to a search
    // that no longer shows.
    if (findBox->text().isEmpty()) {
        findCount->clear();
        markNoResult(false);
    } else if (total <= 0) {
        findCount->setText(QStringLiteral("Sem resultados"));
        markNoResult(true);
    } else {
        findCount->setText(QStringLiteral("%1 de %2").arg(active).arg(total));
        markNoResult(false);
    }
    findBox->setAccessibleDescription(findCount->text());
}

void FindBar::markNoResult(bool marked)
{
    if (!marked) {
        findBox->setPalette(m_boxPalette);
        return;
    }
    // Light red under dark text, readable whatever the desktop's colours.
    QPalette palette = m_boxPalette;
    palette.setColor(QPalette::Base, QColor(0xff, 0xd0, 0xd0));
    palette.setColor(QPalette::Text, Qt::black);
    findBox->setPalette(palette);
}

void FindBar::placeOverPage()
{
    const QWidget *page = parentWidget();
    const int height = sizeHint().height();
    setGeometry(0, page->height() - height, page->width(), height);
    raise();
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize && !isHidden())
            placeOverPage();
        return false;
    }
    if (watched->parent() != this)
        return false;
    // Esc belongs to the bar while it has the focus, not to the window's
    // own Esc (stop loading).
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == findBox && isEnter(key->key())) {
            find(findBox->text(), key->modifiers() & Qt::ShiftModifier);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            hide();
            return true;
        }
    }
    return false;
}

void FindBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hiding the window with the bar does not close the bar.
    if (event->spontaneous() || !isHidden())
        return;
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    tryStep([this] { m_control.FindText(QString(), false); });
    findCount->clear();
    markNoResult(false);
    if (hadFocus)
        tryStep([this] { m_control.SetFocus(); });
}

FindBar *addFindKeys(QWidget &window, WebBrowser &control)
{
    auto *bar = new FindBar(control);
    onWindowKeys(window, {"Ctrl+F"}, bar, [bar] { bar->open(); });
    onWindowKeys(window, {"F3"}, bar, [bar] { bar->findAgain(false); });
    onWindowKeys(window, {"Shift+F3"}, bar, [bar] { bar->findAgain(true); });
    return bar;
}
