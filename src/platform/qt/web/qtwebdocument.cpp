// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtwebdocument.h"

#include "failure.h"
#include "qtwebbrowser.h"
#include "qtwebbrowserfactory.h"

#include <QEventLoop>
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

QVariant QtWebDocument::call(const QString &function, const QJsonArray &arguments, quint32 world)
{
    // The arguments reach the script as a JSON array literal: data, never code.
    const QString json = QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
    const QString script = QStringLiteral("(%1).apply(null, %2)").arg(function, json);

    struct Answer {
        bool done = false;
        QVariant value;
    };
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    QPointer<QEventLoop> guard(&loop);
    m_browser.page()->runJavaScript(script, world, [answer, guard](const QVariant &value) {
        answer->done = true;
        answer->value = value;
        if (guard)
            guard->quit();
    });
    if (!answer->done) {
        QTimer::singleShot(answerTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!answer->done)
        throw Failure(QStringLiteral("A página não respondeu a tempo"));
    return answer->value;
}

QString QtWebDocument::documentElementInnerHtml()
{
    const QVariant html = call(QString::fromLatin1(innerHtmlScript), {});
    if (!html.isValid())
        throw Failure(QStringLiteral("A página não tem documento"));
    return html.toString();
}

void QtWebDocument::setAllValue(const QString &name, const QString &text)
{
    if (!call(QString::fromLatin1(setValueScript), {name, text}).toBool())
        throw Failure(QStringLiteral("Objecto necessário: %1").arg(name));
}

bool QtWebDocument::isHtml()
{
    return m_browser.hasDocument();
}

int QtWebDocument::setAllValues(const QList<std::pair<QString, QString>> &table)
{
    QJsonArray entries;
    for (const auto &[name, text] : table)
        entries.append(QJsonArray {name, text});
    // The table is the one argument; braces around a lone array would copy it instead.
    const QVariant written = call(QString::fromLatin1(setValuesScript), QJsonArray {QJsonValue(entries)});
    if (!written.isValid())
        throw Failure(QStringLiteral("A página não tem documento"));
    return written.toInt();
}

bool QtWebDocument::parentWindowHasOpener()
{
    // Only a page the engine made a window for can have an opener; the
    // program's own windows are not asked. A link with a target or a middle
    // click gives the new page none.
    if (!m_browser.madeForPage())
        return false;
    const QVariant hasOpener = call(QString::fromLatin1(hasOpenerScript), {}, QWebEngineScript::ApplicationWorld);
    if (!hasOpener.isValid())
        throw Failure(QStringLiteral("A página não tem documento"));
    return hasOpener.toBool();
}
