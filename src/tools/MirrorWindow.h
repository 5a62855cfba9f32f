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
    //! The biggest text file loaded, as much as the command-line mirror reads from stdin.
    static constexpr qint64 kMaxFileSize = qint64(64) << 20;

    explicit MirrorWindow(Dialogs &dialogs, QWidget *parent = nullptr);

private:
    void rebuildMirror();
    void loadText();
    void saveOriginal();
    void saveMirror();
    void saveText(const QString &text);

    Dialogs &m_dialogs;
    QString m_mirror;            // what m_mirrorEdit shows, with its breaks as built
    bool m_mirrorEdited = false; // m_mirrorEdit typed into since it was last rebuilt

    QWidget *m_buttonPanel;
    QPushButton *m_loadButton;
    QPushButton *m_saveButton;
    QPushButton *m_saveMirrorButton;
    QSplitter *m_splitter;
    QPlainTextEdit *m_textEdit;
    QPlainTextEdit *m_mirrorEdit;
};
