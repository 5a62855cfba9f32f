// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QDialog>

class Dialogs;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

/*!
    "Specchio": the text of the left memo, typed or loaded from a file, shown
    in the right memo followed by its reversal (Mirror::mirrored), rebuilt on
    every change. Either memo can be saved as a text file.

    A memo keeps paragraphs, not line breaks; the left memo's text is read with
    every break as CR LF, and the mirrored text is kept as it was built, so the
    right memo saves its reversed breaks as LF CR.
*/
class MirrorWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MirrorWindow)

public:
    explicit MirrorWindow(Dialogs &dialogs, QWidget *parent = nullptr);

private:
    void Memo1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void saveText(const QString &text);

    Dialogs &m_dialogs;
    QString m_mirror;            // what Memo2 shows, with its breaks as built
    bool m_mirrorEdited = false; // Memo2 typed into since it was last rebuilt

    QWidget *Panel1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn4;
    QSplitter *Splitter1;
    QPlainTextEdit *Memo1;
    QPlainTextEdit *Memo2;
};
