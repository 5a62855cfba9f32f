// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "Dialogs.h"

#include <memory>

class QPrinter;
class QWidget;

//! The desktop's own dialogs, clipboard and shell.
class QtDialogs final : public Dialogs
{
public:
    explicit QtDialogs(QWidget *parent = nullptr);
    ~QtDialogs() override;

    void setParent(QWidget *parent) { m_parent = parent; }
    void message(const QString &text) override;
    QString saveFileName() override;
    QString openFileName() override;
    void setClipboardText(const QString &text) override;
    void openUrl(const QUrl &url) override;
    bool printPage(const QList<PrintedText> &page) override;
    void printerSetup() override;

private:
    QWidget *m_parent;
    QString m_lastSaveName; // the dialog offers the last name again, as long as the program runs
    std::unique_ptr<QPrinter> m_printer; // made on first use, then kept with its setup
};
