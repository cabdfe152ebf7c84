// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolwindow.h"

#include "twips.h"
#include "windowregistry.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace toolwindow {

namespace {

// The text documents of a window's boxes the user can type several lines
// into.
QList<QTextDocument *> editableDocuments(QWidget *window)
{
    QList<QTextDocument *> documents;
    for (auto *box : window->findChildren<QPlainTextEdit *>())
        if (!box->isReadOnly())
            documents.append(box->document());
    for (auto *box : window->findChildren<QTextEdit *>())
        if (!box->isReadOnly())
            documents.append(box->document());
    return documents;
}

bool hasUnsavedText(QWidget *window)
{
    const QList<QTextDocument *> documents = editableDocuments(window);
    return std::any_of(documents.begin(), documents.end(), [](const QTextDocument *d) { return d->isModified(); });
}

// Esc reaches the window when the control with the focus leaves it unused
// (an open list or menu takes it first). A window holding text typed since
// it was filled or saved stays open: one stray key would otherwise throw the
// text away. Its close box and buttons still close it.
class EscapeKey : public QObject
{
public:
    EscapeKey(QWidget *window, QPushButton *cancelButton) : QObject(window), m_cancel(cancelButton) { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        if (hasUnsavedText(static_cast<QWidget *>(watched)))
            return true;
        // Either may close the window: it is the last thing done here.
        if (m_cancel)
            m_cancel->click();
        else
            WindowRegistry::closeWindow(static_cast<QWidget *>(watched));
        return true;
    }

private:
    QPointer<QPushButton> m_cancel;
};

} // namespace

void keyboardButtons(QWidget *window, QPushButton *defaultButton, QPushButton *cancelButton)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->setAutoDefault(true);
    if (defaultButton)
        defaultButton->setDefault(true);
    window->installEventFilter(new EscapeKey(window, cancelButton));
}

void markTextSaved(QWidget *window)
{
    for (QTextDocument *document : editableDocuments(window))
        document->setModified(false);
}

void whiteBackground(QWidget *window)
{
    window->setAutoFillBackground(true);
    QPalette white = window->palette();
    white.setColor(QPalette::Window, Qt::white);
    window->setPalette(white);
}

void fixedSingleBorder(QWidget *window, bool minimiseButton)
{
    Qt::WindowFlags buttons
        = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimiseButton)
        buttons |= Qt::WindowMinimizeButtonHint;
    window->setFixedSize(window->size());
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        // Changing the flags hides the frame around the window; a shown one
        // is shown again.
        const bool shown = sub->isVisible();
        sub->setWindowFlags(Qt::SubWindow | buttons);
        // The frame around the window follows the window's own fixed size.
        sub->adjustSize();
        sub->setFixedSize(sub->size());
        if (shown)
            sub->show();
        return;
    }
    window->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | buttons);
}

QPushButton *whiteButton(const QString &caption, const char *name, const QRect &place, QWidget *parent)
{
    auto *button = placed(new QPushButton(caption, parent), name, place);
    QPalette white = button->palette();
    white.setColor(QPalette::Button, Qt::white);
    button->setPalette(white);
    return button;
}

void designFont(QWidget *window)
{
    QFont small = window->font();
    small.setPointSizeF(8);
    window->setFont(small);
}

QLabel *label(const QString &text, const char *name, const QRect &place, QWidget *parent)
{
    return placed(new QLabel(text, parent), name, place);
}

void fitToText(QWidget *control)
{
    control->resize(qMax(control->width(), control->sizeHint().width()), control->height());
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect place = window->frameGeometry();
    place.moveCenter(screen->availableGeometry().center());
    window->move(place.topLeft());
}

void takeAnyLength(QLineEdit *box)
{
    box->setMaxLength(std::numeric_limits<int>::max());
}

void setProgressValue(QProgressBar *bar, int value)
{
    if (bar->value() == value || !bar->updatesEnabled()) {
        bar->setValue(value);
        return;
    }
    // With its updates held the bar's own repaint does nothing; letting
    // them go again asks for an ordinary update.
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    bar->setUpdatesEnabled(true);
}

void setUpWindow(QWidget *window, const char *name, const QString &caption, int width, int height)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    whiteBackground(window);
    window->resize(twips::size(width, height));
    designFont(window);
}

void setDesignFont(QWidget *control, const QString &family, double pointSize, const QString &text, int width)
{
    QFont font = control->font();
    if (!family.isEmpty())
        font.setFamilies({family});
    font.setPointSizeF(pointSize);
    constexpr double smallest = 6;
    while (font.pointSizeF() > smallest && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    control->setFont(font);
}

void maskWithStars(QLineEdit *box)
{
    box->setEchoMode(QLineEdit::Password);
    // The style's own mask is a dot; the design's is "*".
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

} // namespace toolwindow
