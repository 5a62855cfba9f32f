// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "FocusKeeper.h"

#include <QApplication>

namespace {

bool canTakeFocus(const QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

} // namespace

FocusKeeper::FocusKeeper(QWidget *fallback)
    : m_widget(QApplication::focusWidget()), m_fallback(fallback)
{
}

FocusKeeper::~FocusKeeper()
{
    // A QPointer turns null when its widget is destroyed, and canTakeFocus refuses null, so a
    // deleted widget leads to the fallback.
    QWidget *target = canTakeFocus(m_widget) ? m_widget.data() : m_fallback.data();
    if (!canTakeFocus(target))
        return;
    // The focus widget of an inactive window gets no keys until that window is active.
    target->window()->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
}
