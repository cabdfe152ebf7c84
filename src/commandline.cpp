// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "engineenvironment.h"
#include "product.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

namespace {

QString versionText()
{
    const EngineVersions engine = engineVersions();
    return QStringLiteral("%1 %2\nQt %3\nMotor web: Qt WebEngine %4 (Chromium %5)\n"
                          "Correções de segurança: Chromium %6\n")
        .arg(product::title(), product::version(), QString::fromLatin1(qVersion()), engine.webEngine, engine.chromium,
             engine.securityPatch);
}

// Written here rather than by QCommandLineParser::helpText(), whose headings
// would need the application object for their translation.
QString helpText(const QList<QCommandLineOption> &options)
{
    QString text = QStringLiteral("Utilização: ombrano [opções] [endereço]\n\n"
                                  "Abre o Ombrano Explorer. Um endereço, ou o caminho de um ficheiro local,\n"
                                  "abre-se na janela do navegador em vez da página inicial.\n\nOpções:\n");
    for (const QCommandLineOption &option : options) {
        QStringList names;
        for (const QString &name : option.names())
            names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        text += QStringLiteral("  %1  %2\n").arg(names.join(QStringLiteral(", ")), -15).arg(option.description());
    }
    text += QStringLiteral("\nAceita também as opções comuns dos programas Qt (por exemplo -platform, -style).\n");
    return text;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("mostra esta ajuda e sai"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("mostra as versões do Ombrano, do Qt e do motor web e sai"));
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -reverse): read as
    // letters they would turn into -v or -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    // Unknown options are not an error here; what is known is still read.
    parser.parse(arguments);

    QTextStream out(stdout);
    if (parser.isSet(help)) {
        out << helpText({help, version});
        return 0;
    }
    if (parser.isSet(version)) {
        out << versionText();
        return 0;
    }
    return std::nullopt;
}
