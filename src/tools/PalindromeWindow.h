// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QDialog>

class Dialogs;
class QLabel;
class QLineEdit;
class QPushButton;

/*!
    "Controllo frase palindroma": says, on every change of the phrase, whether
    its letters read the same backwards (PhraseChecks::palindromeVerdict).
*/
class PalindromeWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PalindromeWindow)

public:
    explicit PalindromeWindow(Dialogs &dialogs, QWidget *parent = nullptr);

private:
    void editFraseChange();
    void Button1Click();

    QLabel *Label1;
    QLineEdit *editFrase;
    QLabel *lblStato;
    QPushButton *Button1;
};
