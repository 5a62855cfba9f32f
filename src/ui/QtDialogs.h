// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "Dialogs.h"

class QWidget;

//! The desktop's own dialogs, clipboard and shell.
class QtDialogs final : public Dialogs
{
public:
    explicit QtDialogs(QWidget *parent = nullptr) : m_parent(parent) {}

    void setParent(QWidget *parent) { m_parent = parent; }
    void message(const QString &text) override;
    QString saveFileName() override;
    QString openFileName() override;
    void setClipboardText(const QString &text) override;
    void openUrl(const QUrl &url) override;

private:
    QWidget *m_parent;
    QString m_lastSaveName; // the dialog offers the last name again, as long as the program runs
};
