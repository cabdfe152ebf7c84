// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "addresslist.h"

namespace addresslist {

qsizetype moveToTop(QStringList &addresses, const QString &address)
{
    const qsizetype equal = addresses.indexOf(address);
    if (equal >= 0)
        addresses.removeAt(equal);
    addresses.prepend(address);
    return equal;
}

} // namespace addresslist
