// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "widgets/Dialogs.h"

#include <QList>
#include <QStringList>
#include <QUrl>

//! Dialogs that answer from fields and record what the window asked of them.
class RecordingDialogs final : public Dialogs
{
public:
    void message(const QString &text) override { messages.append(text); }
    QString saveFileName() override
    {
        ++saveAsked;
        return saveName;
    }
    QString openFileName() override
    {
        ++openAsked;
        return openName;
    }
    void setClipboardText(const QString &text) override { clipboard = text; }
    void openUrl(const QUrl &url) override { opened.append(url); }
    bool printPage(const QList<PrintedText> &page) override
    {
        printed.append(page);
        return printerReady;
    }
    void printerSetup() override { ++setupAsked; }

    QStringList messages;
    QString saveName; // what the save dialog answers; empty: the user cancels
    QString openName; // what the open dialog answers; empty: the user cancels
    int saveAsked = 0;
    int openAsked = 0;
    QString clipboard;
    QList<QUrl> opened;
    QList<QList<PrintedText>> printed; // the pages printed, one entry each
    bool printerReady = true;          // false: no print job can be started
    int setupAsked = 0;
};
