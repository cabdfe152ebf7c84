// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserkeys.h"

#include "findbar.h"
#include "frmbrowser.h"
#include "imagebutton.h"
#include "webbrowser.h"
#include "windowregistry.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QShortcut>

void onWindowKeys(QWidget &window, std::initializer_list<const char *> keys, QObject *context,
                  const std::function<void()> &action)
{
    for (const char *key : keys) {
        auto *shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText), &window);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, context, action);
    }
}

void addBrowserKeys(frmBrowser &window)
{
    const auto onKeys = [&window](std::initializer_list<const char *> keys, const std::function<void()> &action) {
        onWindowKeys(window, keys, &window, action);
    };
    onKeys({"Ctrl+L"}, [&window] {
        window.cboAddress->setFocus(Qt::ShortcutFocusReason);
        window.cboAddress->lineEdit()->selectAll();
    });
    onKeys({"F5", "Ctrl+R"}, [&window] { emit window.Image3->clicked(); });
    onKeys({"Esc"}, [&window] { emit window.Image6->clicked(); });
    onKeys({"Alt+Left"}, [&window] { emit window.Image1->clicked(); });
    onKeys({"Alt+Right"}, [&window] { emit window.Image2->clicked(); });
    addFindKeys(window, *window.brwWebBrowser);
    addZoomKeys(window, *window.brwWebBrowser);
}

void addZoomKeys(QWidget &window, WebBrowser &control)
{
    const struct {
        std::initializer_list<const char *> keys;
        void (WebBrowser::*step)();
    } zoomKeys[] = {
        {{"Ctrl++", "Ctrl+="}, &WebBrowser::zoomIn},
        {{"Ctrl+-"}, &WebBrowser::zoomOut},
        {{"Ctrl+0"}, &WebBrowser::zoomReset},
    };
    for (const auto &[keys, step] : zoomKeys)
        onWindowKeys(window, keys, &control, [&control, step] { (control.*step)(); });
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
    QObject::connect(shortcut, &QShortcut::activated, &window, [&windows] { windows.show(WindowNames::frmHistory); });
    // Inside the frame its menu item "Histórico" has the key for every
    // window in it: a second shortcut there would make the key ambiguous,
    // and an ambiguous key does nothing.
    new ParentWatch(&window, [shortcut, &window] { shortcut->setEnabled(window.isWindow()); });
}
