// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcOmbrano)
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
// Checking the spelling of what is typed into pages.
Q_DECLARE_LOGGING_CATEGORY(lcSpelling)
// A failure that no handler caught and only the application object saw.
Q_DECLARE_LOGGING_CATEGORY(lcEscaped)
