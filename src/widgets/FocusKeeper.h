// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QPointer>
#include <QWidget>

/*!
    Gives the keyboard focus back after a dialog or a tool window: made before
    it opens, it remembers the widget that has the focus, and when it goes out
    of scope it gives the focus back to that widget, or to fallback when none
    had it or that one is gone, hidden or disabled. Without it a window that
    was minimised, or a dialog that closes, can leave no widget with the focus.
*/
class FocusKeeper final
{
public:
    explicit FocusKeeper(QWidget *fallback = nullptr);
    ~FocusKeeper();
    Q_DISABLE_COPY_MOVE(FocusKeeper)

private:
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_fallback;
};
