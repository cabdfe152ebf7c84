// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeservices.h"
#include "mdiform1.h"
#include "ombrano.h"
#include "webbrowser.h"
#include "windowcontrols.h"
#include "windowfixture.h"

#include <QMdiSubWindow>
#include <QtTest>

namespace {

// The control a keyboard stop stands for: inner parts of a control (the text
// area of a list, the edit line of a combo box, the engine's page view) carry
// no name of ours, so the stop is the nearest named widget around them.
QWidget *namedControl(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            return w;
    }
    return nullptr;
}

// The names of a window's own controls in the order Tab moves through them.
QStringList tabOrder(QWidget *window, const WindowRegistry &windows)
{
    QStringList order;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!isTabStop(w, window))
            continue;
        QWidget *control = namedControl(w);
        if (!control || ownerWindow(control, windows) != window)
            continue;
        if (order.isEmpty() || order.last() != control->objectName())
            order.append(control->objectName());
    }
    return order;
}

} // namespace

// For every window, Tab moves through its controls in the window's form
// order: the order its controls were laid out in, which people who used the
// program know by heart.
class TestTabOrder : public WindowFixture
{
    Q_OBJECT
private slots:
    void cleanup() { tearDown(); }

    void tabFollowsFormOrder_data()
    {
        QTest::addColumn<QString>("window");
        // A frame item run first, for controls that start hidden.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("MDIForm1") << "MDIForm1"
                                  << "seenotes" << QStringList {"Text1", "Image2", "Image3", "Image4", "Image5"};
        QTest::newRow("play bar") << "Picture1"
                                  << "" << QStringList {"Imagestop", "imgplay", "imgpause", "imgback(0)",
                                                        "imgnext",   "Image1",  "Check1"};
        QTest::newRow("frmBrowser") << "frmBrowser"
                                    << ""
                                    << QStringList {"Txtgoogle", "cboAddress", "brwWebBrowser", "Image10", "Image9",
                                                    "Image8",    "Image7",     "Image6",        "Image5",  "Image4",
                                                    "Image3",    "Image2",     "Image1"};
        QTest::newRow("Form11") << "Form11"
                                << "" << QStringList {"Text1",  "Image6", "Image5",    "Image4",
                                                      "Image3", "Image2", "Image1(0)", "brwWebBrowser"};
        QTest::newRow("optionhomepage") << "optionhomepage"
                                        << "" << QStringList {"Command4", "Command3", "Command2", "Command1", "Text1"};
        QTest::newRow("Form6") << "Form6"
                               << "" << QStringList {"Text2", "Text1", "Image2", "Image1"};
        QTest::newRow("Form5") << "Form5"
                               << "" << QStringList {"List1", "Image3", "Image2"};
        QTest::newRow("soucercode") << "soucercode"
                                    << "" << QStringList {"Text2", "Text1", "Image2", "label2", "label1", "Image1"};
        QTest::newRow("Form4") << "Form4"
                               << "" << QStringList {"Command4", "Command3", "Command2", "Command1", "Text1"};
        QTest::newRow("Form1") << "Form1"
                               << "" << QStringList {"Image1"};
        QTest::newRow("diaehora") << "diaehora"
                                  << "" << QStringList {"hour", "day", "Image1"};
        QTest::newRow("Form8") << "Form8"
                               << "" << QStringList {"lstBlockedUrls", "lstWhiteList", "chkBeep",
                                                     "Image1",         "Image3",       "Image2"};
        QTest::newRow("Form2") << "Form2"
                               << "" << QStringList {"Check1", "File1",  "Image8", "label1", "label2", "Image7",
                                                     "Image1", "Image2", "Image3", "Image4", "Image5", "Image6"};
        QTest::newRow("Form3") << "Form3"
                               << "" << QStringList {"Text1", "Dir1", "Drive1", "Image1"};
        QTest::newRow("Form9") << "Form9"
                               << "" << QStringList {"Text1",    "Text5",    "Text2",    "Command5",
                                                     "Command4", "Command3", "Command2", "Command1"};
        QTest::newRow("ConfigForms") << "ConfigForms"
                                     << "" << QStringList {"Text1", "Text8", "Text2", "Text3",    "Text4",
                                                           "Text5", "Text6", "Text7", "Command3", "Command2"};
        QTest::newRow("Frmcookies") << "Frmcookies"
                                    << ""
                                    << QStringList {"Text1", "Text2", "Text3", "Text4", "status", "Image1", "Image2"};
        QTest::newRow("Form7") << "Form7"
                               << "" << QStringList {"Command5", "Command4", "Text2", "Command3",
                                                     "Command2", "Command1", "Text1"};
        QTest::newRow("Form10") << "Form10"
                                << "" << QStringList {"Command2", "Command1", "Text1", "File1", "Dir1", "Drive1"};
        // Nothing on it takes the focus: a status line in a frame.
        QTest::newRow("frmupdate") << "frmupdate"
                                   << "" << QStringList {};
    }
    void tabFollowsFormOrder()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(QStringList, expected);
        setUp();
        TestServices &services = *m_services;
        MDIForm1 *frame = m_frame;
        QVERIFY(frame);
        if (!item.isEmpty())
            services.windows->runCommand(knownItem(item));
        QWidget *w = services.windows->show(knownWindow(window));
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(tabOrder(w, *services.windows), expected);
    }
};

QTEST_MAIN(TestTabOrder)
#include "tst_taborder.moc"
