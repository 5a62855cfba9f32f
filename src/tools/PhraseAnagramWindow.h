// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QDialog>

class Dialogs;
class QLabel;
class QLineEdit;
class QPushButton;

/*!
    "Controllo frase anagrammata": says, on every change of either phrase,
    whether the two are anagrams of each other (blanks aside), and shows the
    characters of each that find no partner in the other
    (PhraseChecks::checkAnagram).
*/
class PhraseAnagramWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PhraseAnagramWindow)

public:
    explicit PhraseAnagramWindow(Dialogs &dialogs, QWidget *parent = nullptr);

private:
    void Edit1Change();
    void Button1Click();

    QLabel *Label1;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLabel *Label2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QLabel *lblStato;
    QPushButton *Button1;
};
