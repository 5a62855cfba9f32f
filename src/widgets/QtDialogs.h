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
    void message(const QString &text, Icon icon = Icon::None) override;
    void detailedMessage(const QString &text, const QString &details, Icon icon) override;
    bool question(const QString &text) override;
    QString saveFileName() override;
    void saveFinished(const QString &path, bool saved) override;
    QString openFileName() override;
    void setClipboardText(const QString &text) override;
    bool openUrl(const QUrl &url) override;
    bool print(const PrintJob &job) override;
    void printerSetup() override;
    QString saveFileNameFor(const QString &filter, const QString &suffix) override;
    QString openFileNameFor(const QString &filter) override;
    bool printPages(const QString &title,
                    const std::function<bool(QPagedPaintDevice &)> &paint) override;

    //! The folder the last save that worked went to; the save dialog starts there.
    QString lastGoodFolder() const { return m_lastGoodFolder; }
    void setLastGoodFolder(const QString &folder) { m_lastGoodFolder = folder; }

private:
    QPrinter &printer();
    //! Paints on the program's printer; a PDF file is made in memory and saved whole.
    bool printOnPrinter(const std::function<bool(QPagedPaintDevice &)> &paint);

    QWidget *m_parent;
    QString m_lastSaveName;   // the dialog offers the last name again, as long as the program runs
    QString m_lastGoodFolder; // where the last save that worked went
    std::unique_ptr<QPrinter> m_printer; // made on first use, then kept with its setup
};
