// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowwalk.h"

#include "beat.h"
#include "fakeservices.h"
#include "imagebutton.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace windowwalk {

Watch watch;

namespace {

const QString typedAddress = QStringLiteral("http://127.0.0.1/");
QtMessageHandler previousHandler = nullptr;

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category;
    if (category == "ombrano.escaped")
        watch.escaped.append(watch.step + QStringLiteral(": ") + message);
    else if (category == "ombrano" && message.startsWith(QLatin1String("step skipped")))
        ++watch.caught;
    else if (previousHandler)
        previousHandler(type, context, message);
}

// The window a control or action belongs to: the nearest window of the
// program around it. Further instances (browser windows opened by the
// walk) are walked as their default instance is.
bool belongsTo(const WindowRegistry &windows, QObject *object, const QWidget *window)
{
    for (QObject *o = object->parent(); o; o = o->parent()) {
        auto *w = qobject_cast<QWidget *>(o);
        const std::optional<WindowName> name = w ? windowNamed(w->objectName()) : std::nullopt;
        // A control may carry a window's name (Form11's own Picture1).
        const bool aWindow
            = name && (windows.find(*name) == w || w->isWindow() || qobject_cast<QMdiSubWindow *>(w->parentWidget()));
        if (aWindow && windows.isDefined(*name))
            return w == window;
    }
    return false;
}

// The program's controls of one kind in the window, in the order they
// were made; Qt's own parts (the menu bar's overflow button, say) and
// those of windows inside it are left out.
template<class T> QList<T *> controlsOf(const WindowRegistry &windows, QWidget *window)
{
    QList<T *> controls;
    for (T *control : window->findChildren<T *>()) {
        if (!control->objectName().startsWith(QLatin1String("qt_")) && belongsTo(windows, control, window))
            controls.append(control);
    }
    return controls;
}

// Acts on each control of that kind in turn. A step may close the
// window: the next control is then reached in the window made again,
// as the user would open it again.
template<class T> void eachControl(WindowRegistry &windows, const QString &name, const std::function<void(T *)> &act)
{
    const auto window = [&windows, &name]() -> QWidget * {
        if (!windows.find(knownWindow(name)))
            step("show again " + name, [&] { windows.show(knownWindow(name)); });
        return windows.find(knownWindow(name));
    };
    if (!window())
        return;
    // Controls are known by name (and which of that name), since the
    // window made again holds new ones.
    QStringList names;
    for (T *control : controlsOf<T>(windows, window()))
        names.append(control->objectName());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const qsizetype occurrence = names.mid(0, i).count(names.at(i));
        QWidget *current = window();
        if (!current)
            return;
        QList<T *> named;
        for (T *control : controlsOf<T>(windows, current)) {
            if (control->objectName() == names.at(i))
                named.append(control);
        }
        if (occurrence < named.size())
            act(named.at(occurrence));
    }
}

void doubleClick(QListWidget &list, int row)
{
    QListWidgetItem *item = list.item(row);
    list.scrollToItem(item);
    const QRect place = list.visualItemRect(item);
    if (place.isEmpty())
        emit list.itemDoubleClicked(item);
    else
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place.center());
}

} // namespace

void startWatching()
{
    QLoggingCategory::setFilterRules(QStringLiteral("ombrano.info=true"));
    previousHandler = qInstallMessageHandler(watchMessages);
}

void stopWatching()
{
    qInstallMessageHandler(previousHandler);
}

void reset(FakeMessageBox *messages)
{
    watch = Watch {};
    watch.messages = messages;
}

// Runs one step of the walk as the event loop would, then lets what it
// queued run and closes any menu it opened. A failure thrown straight
// back (a signal raised here rather than by an event) escaped as well.
void step(const QString &name, const std::function<void()> &body)
{
    watch.step = name;
    if (qEnvironmentVariableIsSet("OMBRANO_WALK_TRACE"))
        qDebug("%s", qPrintable(name));
    try {
        body();
    } catch (const std::exception &error) {
        watch.escaped.append(name + QStringLiteral(": thrown to the caller: ") + QString::fromUtf8(error.what()));
    }
    // Yes goes furthest: into what the question guarded.
    for (int round = 0; round < 3 && watch.messages && watch.messages->held() > 0; ++round) {
        try {
            watch.messages->answerHeld(QMessageBox::Yes);
        } catch (const std::exception &error) {
            watch.escaped.append(name + QStringLiteral(": thrown by an answer: ") + QString::fromUtf8(error.what()));
        }
    }
    while (QWidget *popUp = QApplication::activePopupWidget())
        popUp->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void walkWindow(WindowRegistry &windows, const QString &name)
{
    eachControl<ImageButton>(windows, name, [&](ImageButton *image) {
        if (image->isEnabled())
            step(name + " click " + image->objectName(), [&] { QTest::mouseClick(image, Qt::LeftButton); });
    });
    eachControl<QAbstractButton>(windows, name, [&](QAbstractButton *button) {
        // The images were clicked above.
        if (button->isEnabled() && !qobject_cast<ImageButton *>(button))
            step(name + " press " + button->objectName(), [&] { QTest::keyClick(button, Qt::Key_Space); });
    });
    eachControl<QLineEdit>(windows, name, [&](QLineEdit *box) {
        if (!box->isEnabled() || box->isReadOnly())
            return;
        const QPointer<QLineEdit> alive(box);
        step(name + " type in " + box->objectName(), [&] {
            box->clear();
            QTest::keyClicks(box, typedAddress);
            if (alive)
                QTest::keyClick(box, Qt::Key_Return);
        });
    });
    eachControl<QComboBox>(windows, name, [&](QComboBox *box) {
        if (box->isEnabled() && box->count() > 1)
            step(name + " choose in " + box->objectName(), [&] { QTest::keyClick(box, Qt::Key_Down); });
    });
    eachControl<QListWidget>(windows, name, [&](QListWidget *list) {
        if (!list->isEnabled())
            return;
        if (list->count() == 0)
            list->addItem(typedAddress);
        // The list may go with its window, or fill itself anew, at a
        // double click.
        const QPointer<QListWidget> alive(list);
        for (int row = 0; row < 3 && alive && row < alive->count(); ++row)
            step(name + " double-click in " + list->objectName(), [&] { doubleClick(*alive, row); });
    });
    eachControl<QAction>(windows, name, [&](QAction *action) {
        if (action->isEnabled() && !action->isSeparator() && !action->menu() && !action->objectName().isEmpty())
            step(name + " action " + action->objectName(), [&] { action->trigger(); });
    });
    eachControl<QTimer>(windows, name, [&](QTimer *timer) {
        if (timer->isActive())
            step(name + " timer " + timer->objectName(), [&] { fireTimer(timer); });
    });
    eachControl<BeatTimer>(windows, name, [&](BeatTimer *timer) {
        if (timer->isActive())
            step(name + " timer " + timer->objectName(), [&] { fireTimer(timer); });
    });
}

} // namespace windowwalk
