// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "loginanswers.h"

#include "logindialog.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

LoginAnswers::LoginAnswers(QList<Answer> answers) : m_answers(std::move(answers))
{
    // Runs inside the dialog's own event loop, too.
    connect(&m_poll, &QTimer::timeout, this, &LoginAnswers::answerOpenDialog);
    m_poll.start(20);
}

void LoginAnswers::answerOpenDialog()
{
    LoginDialog *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("LoginDialog") && w->isVisible())
            dialog = static_cast<LoginDialog *>(w);
    }
    if (!dialog || dialog == m_answered)
        return;
    m_answered = dialog;
    auto *realm = dialog->findChild<QLabel *>(QStringLiteral("lblRealm"));
    auto *again = dialog->findChild<QLabel *>(QStringLiteral("lblAgain"));
    auto *user = dialog->findChild<QLineEdit *>(QStringLiteral("txtUser"));
    auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
    seen.append({dialog->windowTitle(), dialog->findChild<QLabel *>(QStringLiteral("lblMessage"))->text(),
                 realm->text(), realm->isVisible(), again->isVisible(), password->echoMode() == QLineEdit::Password});
    const Answer answer = m_answers.isEmpty() ? Answer {{}, {}, true} : m_answers.takeFirst();
    if (answer.cancel) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        return;
    }
    QTest::keyClicks(user, answer.user);
    QTest::keyClicks(password, answer.password);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
}

QHash<QByteArray, QByteArray> authParameters(const QByteArray &header)
{
    static const QRegularExpression pair(QStringLiteral("(\\w+)=(?:\"([^\"]*)\"|([^,\\s]*))"));
    QHash<QByteArray, QByteArray> found;
    const QString text = QString::fromLatin1(header);
    for (auto it = pair.globalMatch(text, text.indexOf(QLatin1Char(' '))); it.hasNext();) {
        const auto match = it.next();
        const QString value = match.captured(2).isNull() ? match.captured(3) : match.captured(2);
        found.insert(match.captured(1).toLatin1(), value.toLatin1());
    }
    return found;
}

bool digestProves(const QByteArray &header, const QByteArray &realm, const QByteArray &user, const QByteArray &password,
                  const QByteArray &path)
{
    if (!header.startsWith("Digest "))
        return false;
    const auto p = authParameters(header);
    if (p.value("username") != user || p.value("realm") != realm || p.value("uri") != path)
        return false;
    const auto md5
        = [](const QByteArray &text) { return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex(); };
    const QByteArray ha1 = md5(user + ':' + realm + ':' + password);
    const QByteArray ha2 = md5("GET:" + path);
    const QByteArray expected = md5(ha1 + ':' + p.value("nonce") + ':' + p.value("nc") + ':' + p.value("cnonce") + ':'
                                    + p.value("qop") + ':' + ha2);
    return p.value("response") == expected;
}
