// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Services;

// The address (a file: address or a plain absolute path) is one of the
// program's own pages in SysFiles: the welcome page, the error page.
bool isProgramFile(const Services &services, const QString &address);
