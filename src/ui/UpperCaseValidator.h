// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QValidator>

/*!
    Makes a line edit an upper-case box: whatever is typed, pasted or set is
    held in capitals, each character upper-cased on its own so the length and
    the cursor stay put.
*/
class UpperCaseValidator final : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpperCaseValidator)

public:
    explicit UpperCaseValidator(QObject *parent = nullptr) : QValidator(parent) {}

    State validate(QString &input, int &pos) const override;
};
