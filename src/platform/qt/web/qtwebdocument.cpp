// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtwebdocument.h"

#include "failure.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <memory>

namespace {

const char *innerHtmlScript = "function () { return document.documentElement.innerHTML; }";

// Fields are looked up by name first, then by id, as the old document's
// All collection did.
const char *setValueScript = "function (name, text) {"
                             "  var field = document.getElementsByName(name)[0] || document.getElementById(name);"
                             "  if (!field) return false;"
                             "  field.value = text;"
                             "  return true;"
                             "}";

// document.all(name) gives the one element with that name or id, a
// collection when several have it, or nothing; only a single element with a
// value is written. A failing assignment (a file field refuses text) skips
// only its own entry.
const char *setValuesScript = "function (table) {"
                              "  var written = 0;"
                              "  for (var i = 0; i < table.length; ++i) {"
                              "    try {"
                              "      var field = document.all(table[i][0]);"
                              "      if (field instanceof Element && 'value' in field) {"
                              "        field.value = table[i][1];"
                              "        ++written;"
                              "      }"
                              "    } catch (e) {}"
                              "  }"
                              "  return written;"
                              "}";

// Read apart from the page's own scripts, which may shadow the name.
const char *hasOpenerScript = "function () { return window.opener !== null && window.opener !== undefined; }";

} // namespace

void QtWebDocument::call(const QString &function, const QJsonArray &arguments, quint32 world, QObject *context,
                         Value value)
{
    // The arguments reach the script as a JSON array literal: data, never code.
    const QString json = QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
    const QString script = QStringLiteral("(%1).apply(null, %2)").arg(function, json);

    // Whichever comes first, the page's answer or the end of its time, is
    // the one; it reaches the asker only if the asker still lives. Nothing
    // of this document is touched then: its window may be gone.
    struct Waiting {
        bool done = false;
        QPointer<QObject> context;
        Value value;
    };
    auto waiting = std::make_shared<Waiting>(Waiting {false, context, std::move(value)});
    const auto give = [waiting](const std::optional<QVariant> &answer) {
        if (waiting->done)
            return;
        waiting->done = true;
        const Value value = std::move(waiting->value);
        if (waiting->context)
            value(answer);
    };
    QTimer::singleShot(answerTimeoutMs, context, [give] { give(std::nullopt); });
    m_browser.page()->runJavaScript(script, world, [give](const QVariant &answer) { give(answer); });
}

namespace {

QString noDocument()
{
    return QStringLiteral("A página não tem documento");
}

QString noAnswer()
{
    return QStringLiteral("A página não respondeu a tempo");
}

} // namespace

void QtWebDocument::documentElementInnerHtml(QObject *context, Reply<QString> reply)
{
    call(QString::fromLatin1(innerHtmlScript), {}, 0, context, [reply](const std::optional<QVariant> &html) {
        if (!html)
            reply(DocumentAnswer<QString>::failed(noAnswer()));
        else if (!html->isValid())
            reply(DocumentAnswer<QString>::failed(noDocument()));
        else
            reply(html->toString());
    });
}

void QtWebDocument::setAllValue(const QString &name, const QString &text, QObject *context, Reply<bool> reply)
{
    call(QString::fromLatin1(setValueScript), {name, text}, 0, context,
         [reply, name](const std::optional<QVariant> &written) {
             if (!written)
                 reply(DocumentAnswer<bool>::failed(noAnswer()));
             else if (!written->toBool())
                 reply(DocumentAnswer<bool>::failed(QStringLiteral("Objecto necessário: %1").arg(name)));
             else
                 reply(true);
         });
}

bool QtWebDocument::isHtml()
{
    return m_browser.hasDocument();
}

void QtWebDocument::setAllValues(const QList<std::pair<QString, QString>> &table, QObject *context, Reply<int> reply)
{
    QJsonArray entries;
    for (const auto &[name, text] : table)
        entries.append(QJsonArray {name, text});
    // The table is the one argument; braces around a lone array would copy it instead.
    call(QString::fromLatin1(setValuesScript), QJsonArray {QJsonValue(entries)}, 0, context,
         [reply](const std::optional<QVariant> &written) {
             if (!written)
                 reply(DocumentAnswer<int>::failed(noAnswer()));
             else if (!written->isValid())
                 reply(DocumentAnswer<int>::failed(noDocument()));
             else
                 reply(written->toInt());
         });
}

void QtWebDocument::parentWindowHasOpener(QObject *context, Reply<bool> reply)
{
    // Only a page the engine made a window for can have an opener; the
    // program's own windows are not asked. A link with a target or a middle
    // click gives the new page none.
    if (!m_browser.madeForPage()) {
        reply(false);
        return;
    }
    call(QString::fromLatin1(hasOpenerScript), {}, QWebEngineScript::ApplicationWorld, context,
         [reply](const std::optional<QVariant> &hasOpener) {
             if (!hasOpener)
                 reply(DocumentAnswer<bool>::failed(noAnswer()));
             else if (!hasOpener->isValid())
                 reply(DocumentAnswer<bool>::failed(noDocument()));
             else
                 reply(hasOpener->toBool());
         });
}
