// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QValidator>

/*!
    Makes a line edit an upper-case box: whatever is typed or pasted is taken
    in with every character in its upper-case form, accented letters included
    (PhraseChecks::upperCase), so the checks always read upper-case phrases.
    The length never changes, so the cursor stays where it was.
*/
class UpperCaseValidator final : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpperCaseValidator)

public:
    explicit UpperCaseValidator(QObject *parent = nullptr) : QValidator(parent) {}

    State validate(QString &input, int &pos) const override;
};
