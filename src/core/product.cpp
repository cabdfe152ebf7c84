// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "product.h"

namespace product {

QString site()
{
    QString address = qEnvironmentVariable("OMBRANO_SITE").trimmed();
    if (address.isEmpty())
        address = QStringLiteral(OMBRANO_SITE_DEFAULT);
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString version()
{
    return QStringLiteral(OMBRANO_VERSION);
}

} // namespace product
