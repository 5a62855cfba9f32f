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
    void message(const QString &text, Icon icon = Icon::None) override
    {
        detailedMessage(text, QString(), icon);
    }
    void detailedMessage(const QString &text, const QString &more, Icon icon) override
    {
        messages.append(text);
        icons.append(icon);
        details.append(more);
    }
    bool question(const QString &text) override
    {
        questions.append(text);
        return answerYes;
    }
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
    void saveFinished(const QString &path, bool saved) override
    {
        savesFinished.append({path, saved});
    }
    void setClipboardText(const QString &text) override { clipboard = text; }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return urlOpens;
    }
    bool print(const PrintJob &job) override
    {
        jobs.append(job);
        return printerReady;
    }
    void printerSetup() override { ++setupAsked; }
    QString saveFileNameFor(const QString &filter, const QString &suffix) override
    {
        fileFilters.append(filter + u'|' + suffix);
        return saveFileName();
    }
    QString openFileNameFor(const QString &filter) override
    {
        fileFilters.append(filter);
        return openFileName();
    }
    bool printPages(const QString &title,
                    const std::function<bool(QPagedPaintDevice &)> &paint) override
    {
        printedTitles.append(title);
        if (!printerReady)
            return false;
        return !printDevice || paint(*printDevice);
    }

    QStringList messages;
    QList<Icon> icons;   // the picture of each message
    QStringList details; // the details of each message, empty for most
    QStringList questions;
    bool answerYes = true; // the answer to every question
    QString saveName;      // what the save dialog answers; empty: the user cancels
    QString openName;      // what the open dialog answers; empty: the user cancels
    int saveAsked = 0;
    int openAsked = 0;
    QList<QPair<QString, bool>> savesFinished; // each file written, and whether it worked
    QString clipboard;
    QList<QUrl> opened;
    bool urlOpens = true;     // false: the desktop has no program for what is opened
    QList<PrintJob> jobs;     // the result lists printed
    bool printerReady = true; // false: no print job can be started
    int setupAsked = 0;
    QStringList fileFilters;                  // the filters of the dialogs of other files than text
    QStringList printedTitles;                // the documents printed by pages
    QPagedPaintDevice *printDevice = nullptr; // where those pages are painted (none: nowhere)
};
