// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QLatin1StringView>

//! Widgets named where they are made.
namespace ObjectName {

//! Sets widget's objectName to name and returns widget.
template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

} // namespace ObjectName
