// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "names.h"

#include <QString>

#include <optional>

// Tests hold some names as strings: tables of cases, object names, the
// registry's lists. These give the declared name spelt so, if there is one.
template<class Name, std::size_t Count> std::optional<Name> declaredNamed(const Name (&all)[Count], const QString &text)
{
    for (const Name &name : all) {
        if (text == name)
            return name;
    }
    return std::nullopt;
}

inline std::optional<WindowName> windowNamed(const QString &text)
{
    return declaredNamed(WindowNames::all, text);
}

inline std::optional<ItemName> itemNamed(const QString &text)
{
    return declaredNamed(ItemNames::all, text);
}

// The declared name a test's table names; a name nobody declared is a
// mistake of the test, which stops it.
inline WindowName knownWindow(const QString &text)
{
    const std::optional<WindowName> name = windowNamed(text);
    if (!name)
        qFatal("no window is named %s", qPrintable(text));
    return *name;
}

inline ItemName knownItem(const QString &text)
{
    const std::optional<ItemName> name = itemNamed(text);
    if (!name)
        qFatal("no item is named %s", qPrintable(text));
    return *name;
}
