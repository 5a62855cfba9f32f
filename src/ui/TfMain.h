// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QMainWindow>

class Dialogs;
class Lexicon;
class QLabel;

/*!
    The main window. For now it shows the program's caption and the status
    comment over the loaded word lists; the pages come next.
*/
class TfMain final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfMain)

public:
    TfMain(const Lexicon &lexicon, Dialogs &dialogs, QWidget *parent = nullptr);

private:
    const Lexicon &m_lexicon;
    Dialogs &m_dialogs;
    QLabel *BarComment = nullptr;
};
