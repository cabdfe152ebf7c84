// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// The address a control goes to for text typed as an address: about:
// addresses stay as they are, a path becomes a file address, a bare host
// name a web address. Throws Failure for empty text and for text the
// engine cannot go to (words with spaces, a web address without a host, FTP).
QUrl addressToUrl(const QString &address);

// An about: address other than about:blank shows its own text as the page.
bool isAboutAddress(const QString &address);
QString aboutPageHtml(const QString &address);

// The address of a page that has loaded nothing of its own.
bool isBlankAddress(const QUrl &url);
