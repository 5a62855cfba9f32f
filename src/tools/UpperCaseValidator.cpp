// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "UpperCaseValidator.h"

#include "PhraseChecks.h"

QValidator::State UpperCaseValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    input = PhraseChecks::upperCase(input);
    return Acceptable;
}
