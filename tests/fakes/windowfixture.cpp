// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowfixture.h"

#include "ombrano.h"

MDIForm1 *WindowFixture::startFrame()
{
    m_frame = startOmbrano(*m_services->services);
    return m_frame;
}
