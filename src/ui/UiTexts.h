// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>

//! Texts of the program's windows that are not a page's own.
namespace UiTexts {

inline QString applicationTitle()
{
    return QStringLiteral("VerBix");
}

inline QString mainCaption()
{
    return QStringLiteral("Verbix 2.9.5");
}

inline QString startNotice()
{
    return mainCaption() + QStringLiteral(" - banco di lavoro per enigmisti");
}

} // namespace UiTexts
