// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "RowFormat.h"

#include <cstdint>

/*!
    "word (length) [+leftover]": the lines of the letter search. A row holds
    its word and one value, the positions of the word that the typed letters
    took (bit p for position p, from 0); the leftover is the characters at the
    other positions, in word order.
*/
class LettersFormat final : public RowFormat
{
public:
    using RowFormat::RowFormat;

protected:
    void appendResult(const ResultRow &row, QString &out) const override;
};
