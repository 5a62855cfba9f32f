// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QDialog>

class Dialogs;
class QLabel;
class QLineEdit;
class QPushButton;

/*!
    "Controllo cernita totale": says, on every change of the phrase, whether
    all its letters pair off with equal letters, and shows the letters left
    without a partner (PhraseChecks::checkCernita).
*/
class CernitaWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CernitaWindow)

public:
    explicit CernitaWindow(Dialogs &dialogs, QWidget *parent = nullptr);

private:
    void editFraseChange();
    void Button1Click();

    QLabel *Label1;
    QLineEdit *editFrase;
    QLabel *Label2;
    QLineEdit *Edit3;
    QLabel *lblStato;
    QPushButton *Button1;
};
