// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class LoginDialog;

// Answers the log-in dialogs the engine opens, one answer each, in order,
// as a user would: typing into the fields and clicking a button. A dialog
// past the last answer is cancelled.
class LoginAnswers : public QObject
{
    Q_OBJECT
public:
    struct Answer {
        QString user, password;
        bool cancel = false;
    };
    // What each dialog showed.
    struct Seen {
        QString title, message, realm;
        bool realmShown = false;
        bool again = false;
        bool passwordMasked = false;
    };

    explicit LoginAnswers(QList<Answer> answers);
    QList<Seen> seen;

private:
    void answerOpenDialog();

    QList<Answer> m_answers;
    QTimer m_poll;
    QPointer<LoginDialog> m_answered;
};

// The parts of a Basic or Digest Authorization header (or of a challenge):
// name="value" or name=value pairs after the scheme.
QHash<QByteArray, QByteArray> authParameters(const QByteArray &header);

// Whether an HTTP Digest answer (RFC 2617, MD5, qop "auth") to a GET of the
// path proves that password.
bool digestProves(const QByteArray &header, const QByteArray &realm, const QByteArray &user, const QByteArray &password,
                  const QByteArray &path);
