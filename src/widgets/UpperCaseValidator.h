// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>
#include <QStringView>
#include <QValidator>

/*!
    Makes a line edit an upper-case box: whatever is typed, pasted or set is
    held in capitals, each character upper-cased on its own so the length and
    the cursor stay put. The upper-casing is the caller's (the phrase tools'
    StringUtils::upperCase), so the box and the checks agree on every character.
*/
class UpperCaseValidator final : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpperCaseValidator)

public:
    //! The text as an upper-case box holds it.
    using UpperCase = QString (*)(QStringView text);

    explicit UpperCaseValidator(UpperCase upperCase, QObject *parent = nullptr)
        : QValidator(parent), m_upperCase(upperCase)
    {
    }

    State validate(QString &input, int &pos) const override;

private:
    UpperCase m_upperCase;
};
