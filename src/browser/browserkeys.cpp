// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserkeys.h"

#include "failure.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

namespace {

// A small box over the top of the page: each change searches from the
// start, Enter finds the next place, Shift+Enter the previous one, Esc (or
// a click elsewhere) closes it and clears the marks.
class FindBox : public QLineEdit
{
public:
    explicit FindBox(WebBrowser *control) : QLineEdit(control), m_control(control)
    {
        setObjectName(QStringLiteral("findBox"));
        setWindowFlags(Qt::Popup);
        setPlaceholderText(QStringLiteral("Procurar na página"));
        setAccessibleName(QStringLiteral("Procurar na página"));
        setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &QLineEdit::textEdited, this, [this](const QString &text) { find(text, false); });
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            find(text(), event->modifiers() & Qt::ShiftModifier);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void hideEvent(QHideEvent *event) override
    {
        find(QString(), false);
        QLineEdit::hideEvent(event);
    }

private:
    void find(const QString &text, bool backwards)
    {
        if (m_control)
            tryStep([&] { m_control->FindText(text, backwards); });
    }

    QPointer<WebBrowser> m_control;
};

void openFindBox(frmBrowser &window)
{
    WebBrowser *control = window.brwWebBrowser;
    auto *box = new FindBox(control);
    box->resize(qMin(control->width(), 300), box->sizeHint().height());
    box->move(control->mapToGlobal(QPoint(qMax(0, control->width() - box->width()), 0)));
    box->show();
    box->setFocus(Qt::PopupFocusReason);
}

void onKeys(frmBrowser &window, std::initializer_list<const char *> keys, const std::function<void()> &action)
{
    for (const char *key : keys) {
        auto *shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText), &window);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window, action);
    }
}

} // namespace

void addBrowserKeys(frmBrowser &window)
{
    onKeys(window, {"Ctrl+L"}, [&window] {
        window.cboAddress->setFocus(Qt::ShortcutFocusReason);
        window.cboAddress->lineEdit()->selectAll();
    });
    onKeys(window, {"F5", "Ctrl+R"}, [&window] { emit window.Image3->clicked(); });
    onKeys(window, {"Esc"}, [&window] { emit window.Image6->clicked(); });
    onKeys(window, {"Alt+Left"}, [&window] { emit window.Image1->clicked(); });
    onKeys(window, {"Alt+Right"}, [&window] { emit window.Image2->clicked(); });
    onKeys(window, {"Ctrl+F"}, [&window] { openFindBox(window); });
}

namespace {

// Runs its reaction whenever the window it watches changes parents.
class ParentWatch : public QObject
{
public:
    ParentWatch(QWidget *window, std::function<void()> reaction) : QObject(window), m_reaction(std::move(reaction))
    {
        window->installEventFilter(this);
        m_reaction();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange)
            m_reaction();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_reaction;
};

} // namespace

void addHistoryKey(frmBrowser &window, WindowRegistry &windows)
{
    auto *shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+H")), &window);
    shortcut->setObjectName(QStringLiteral("historyKey"));
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window,
                     [&windows] { windows.show(QStringLiteral("frmHistory")); });
    // Inside the frame its menu item "Histórico" has the key for every
    // window in it: a second shortcut there would make the key ambiguous,
    // and an ambiguous key does nothing.
    new ParentWatch(&window, [shortcut, &window] { shortcut->setEnabled(window.isWindow()); });
}
