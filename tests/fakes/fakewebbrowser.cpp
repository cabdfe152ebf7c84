// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakewebbrowser.h"

#include "failure.h"

#include <QTimer>
#include <QWheelEvent>

namespace {

QString noDocument()
{
    return QStringLiteral("A página não tem documento");
}

} // namespace

void HeldAnswers::giveAll()
{
    // The list is taken out first. An answer asked while this loop gives others waits for the next
    // giveAll instead of being given here.
    const QList<Held> waiting = std::exchange(m_answers, {});
    for (const Held &held : waiting) {
        if (held.context)
            held.give();
    }
}

void FakeWebDocument::answer(QObject *context, std::function<void()> give)
{
    // Every call is counted, whether it is given now, held, or never given.
    ++m_asked;
    HeldAnswers::Held held {context, std::move(give)};
    // A held answer goes into the shared HeldAnswers, so a test can give it after this document is
    // gone. An answer whose context is null or already destroyed is never given, held or not.
    if (holdAnswers)
        this->held->m_answers.append(std::move(held));
    else if (held.context)
        held.give();
}

void FakeWebDocument::documentElementInnerHtml(QObject *context, Reply<QString> reply)
{
    // The reply is fixed now: changing innerHtml or available after the call does not change an
    // answer that is still held.
    const DocumentAnswer<QString> markup
        = answers() ? DocumentAnswer<QString>(innerHtml) : DocumentAnswer<QString>::failed(noDocument());
    answer(context, [reply, markup] { reply(markup); });
}

void FakeWebDocument::setAllValue(const QString &name, const QString &text, QObject *context, Reply<bool> reply)
{
    // A field is written only when the document answers and values already has that name. Any
    // other name fails with "Objecto necessário: <name>".
    const bool found = answers() && values.contains(name);
    if (found)
        values[name] = text;
    const DocumentAnswer<bool> written = found
        ? DocumentAnswer<bool>(true)
        : DocumentAnswer<bool>::failed(QStringLiteral("Objecto necessário: %1").arg(name));
    answer(context, [reply, written] { reply(written); });
}

void FakeWebDocument::setAllValues(const QList<std::pair<QString, QString>> &table, QObject *context, Reply<int> reply)
{
    // The table is kept even when the document does not answer. The count is of writes, so
    // {a,x},{b,y},{a,z} over values holding only a gives 2 and leaves a as z.
    tables.append(table);
    int count = 0;
    for (const auto &[name, text] : table) {
        if (answers() && values.contains(name)) {
            values[name] = text;
            ++count;
        }
    }
    const DocumentAnswer<int> written
        = answers() ? DocumentAnswer<int>(count) : DocumentAnswer<int>::failed(noDocument());
    answer(context, [reply, written] { reply(written); });
}

void FakeWebDocument::parentWindowHasOpener(QObject *context, Reply<bool> reply)
{
    // This fails when the document does not answer or openerFails is set; otherwise it replies
    // with hasOpener.
    const DocumentAnswer<bool> opener
        = !answers() || openerFails ? DocumentAnswer<bool>::failed(noDocument()) : DocumentAnswer<bool>(hasOpener);
    answer(context, [reply, opener] { reply(opener); });
}

void FakeWebBrowser::record(const QString &call)
{
    calls.append(call);
    if (failing.contains(call.section(QLatin1Char(' '), 0, 0)))
        throw Failure(QStringLiteral("%1 falhou").arg(call));
}

void FakeWebBrowser::navigateCall(const QString &name, const QString &address)
{
    // A blank or whitespace-only address fails with "Endereço vazio" before the failing list is
    // consulted; both cases are still recorded.
    calls.append(name + QLatin1Char(' ') + address);
    if (address.trimmed().isEmpty())
        throw Failure(QStringLiteral("Endereço vazio"));
    if (failing.contains(name))
        throw Failure(QStringLiteral("%1 falhou").arg(name));
}

QString FakeWebBrowser::LocationURL() const
{
    if (failing.contains(QLatin1String("LocationURL")))
        throw Failure(QStringLiteral("LocationURL falhou"));
    return locationUrl;
}

PageConnection FakeWebBrowser::connection() const
{
    // The certificate counts as accepted only over https for a host listed in
    // acceptedCertificates. An http page on a listed host gets an empty chain.
    const QUrl address(locationUrl);
    PageConnection page;
    page.host = address.host();
    const auto accepted = acceptedCertificates.constFind(page.host);
    page.certificateAccepted = accepted != acceptedCertificates.constEnd() && address.scheme() == QLatin1String("https");
    if (page.certificateAccepted)
        page.chain = *accepted;
    page.insecureContent = insecureContent;
    page.state = connectionStateOf(address, page.certificateAccepted, insecureContent);
    return page;
}

void FakeWebBrowser::restoreHistory(const QByteArray &data)
{
    // On failure the call stays recorded and history keeps its old data.
    record(QStringLiteral("RestoreHistory ") + QString::fromUtf8(data));
    if (data.isEmpty() || data == "unreadable")
        throw Failure(QStringLiteral("O histórico guardado não pôde ser lido"));
    history = data;
}

void FakeWebBrowser::requestClose()
{
    // While a leave question is open, a new request is only recorded; the user's answer comes
    // through answerLeave.
    calls.append(QStringLiteral("requestClose"));
    if (m_leaveQuestionOpen)
        return;
    forgetCloseAnswer();
    if (asksBeforeClose) {
        m_leaveQuestionOpen = true;
        ++leaveQuestions;
        return;
    }
    // The permission arrives on a later turn of the event loop, not inside requestClose. Because
    // the timer is tied to this browser, the answer is dropped if the browser is deleted first.
    QTimer::singleShot(0, this, [this] { answerClose(true); });
}

void FakeWebBrowser::answerLeave(bool leave)
{
    // Answering with no question open throws Failure("Nenhuma pergunta aberta").
    if (!m_leaveQuestionOpen)
        throw Failure(QStringLiteral("Nenhuma pergunta aberta"));
    m_leaveQuestionOpen = false;
    answerClose(leave);
}

void FakeWebBrowser::FindText(const QString &text, bool backwards)
{
    record((backwards ? QStringLiteral("FindBack ") : QStringLiteral("Find ")) + text);
    // Example with 3 places: forward from place 2 gives (2-1+1)%3+1 = 3, and from 3 it wraps to 1.
    // Backward from 1 gives (0+2)%3+1 = 3. An empty or unlisted text gives place 0 of 0.
    const int total = text.isEmpty() ? 0 : placesInPage.value(text);
    if (total == 0)
        m_foundPlace = 0;
    else if (text != m_foundText || m_foundPlace == 0)
        m_foundPlace = backwards ? total : 1;
    else
        m_foundPlace = (m_foundPlace - 1 + (backwards ? total - 1 : 1)) % total + 1;
    m_foundText = text;
    emit FindResult(m_foundPlace, total);
}

void FakeWebBrowser::ExecWB(int command, int option)
{
    record(QStringLiteral("ExecWB %1 %2").arg(command).arg(option));
}

QStringList FakeWebBrowser::navigations() const
{
    // Calls starting with "Navigate" include Navigate2. The address is everything after the first
    // space.
    QStringList addresses;
    for (const QString &call : calls) {
        if (call.startsWith(QLatin1String("Navigate")))
            addresses.append(call.section(QLatin1Char(' '), 1));
    }
    return addresses;
}

void FakeWebBrowser::finishLoading(const QString &address, const QString &title)
{
    // The location is set before NavigateComplete2, so its handlers read the new address. busy is
    // cleared before DownloadComplete, so that handler sees loading as finished.
    locationUrl = address;
    locationName = title;
    // A new page: the next search of any text starts on its first place.
    m_foundText.clear();
    followSiteZoom(address);
    emit NavigateComplete2(this, address);
    busy = false;
    emit DownloadComplete();
}

void FakeWebBrowser::wheelEvent(QWheelEvent *event)
{
    // Base handling runs only when takeZoomWheel does not take the event.
    if (!takeZoomWheel(event))
        WebBrowser::wheelEvent(event);
}

void FakeWebBrowser::raiseNavigateError(const QString &address, int status)
{
    // The cancel flag is handed to the handlers, but its value is ignored after the emit.
    bool cancel = false;
    emit NavigateError(this, address, QString(), status, &cancel);
}

WebBrowser *FakeWebBrowserFactory::create(QWidget *parent)
{
    // made keeps a QPointer to each browser, so an entry becomes null once its browser is deleted.
    // prepare runs before the browser joins the open browsers.
    auto *browser = new FakeWebBrowser(parent);
    made.append(browser);
    if (prepare)
        prepare(*browser);
    m_open.add(browser);
    return browser;
}
