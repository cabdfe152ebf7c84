// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakeservices.h"
#include "frmbrowser.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

class MDIForm1;

// What every window test sets up and clears away: fresh fakes, the program
// started on them, and one clean-up; with the lookups the tests share. A
// test derives from it, calls setUp (or makeServices, then startFrame when
// it has prepared what the start reads) in its init, and tearDown in its
// cleanup.
class WindowFixture : public QObject
{
protected:
    // Fresh fakes. A home page given is stored before anything reads it.
    void makeServices(const QString &homePage = {})
    {
        m_services = std::make_unique<TestServices>();
        if (!homePage.isEmpty())
            m_services->settings->write("Zevadori Reduzud", "HomePage0", "Home Page", homePage);
    }

    // Starts the program on the fakes: the frame with its default browser
    // window and play bar. (A test that starts it links the program's
    // windows, and with them the library "windowfixture".)
    MDIForm1 *startFrame();

    void setUp(const QString &homePage = {})
    {
        makeServices(homePage);
        startFrame();
    }

    // Ends what the test started: the services take every window with them,
    // and what was left to be deleted later goes now, so that nothing of one
    // test reaches the next.
    void tearDown()
    {
        m_frame = nullptr;
        m_services.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The default browser window if it is there, without making it.
    frmBrowser *defaultBrowser() const
    {
        return qobject_cast<frmBrowser *>(m_services->windows->find(WindowNames::frmBrowser));
    }
    // The scripted web control of a browser window.
    template<class Window> static FakeWebBrowser *control(Window *w)
    {
        return qobject_cast<FakeWebBrowser *>(w->brwWebBrowser);
    }
    template<class Window> static FakeWebBrowser *control(const QPointer<Window> &w) { return control(w.data()); }

    std::unique_ptr<TestServices> m_services;
    MDIForm1 *m_frame = nullptr;
};
