// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "CompoundRecord.h"

#include <QString>

class WordList;

//! The text of the compound-game lists.
namespace CompoundFormat {

/*!
    The line of record, its words as list spells them: "bara / onda = baraonda",
    and for a scheme with a key piece two spaces and "[Z = piece]" (the piece
    with its accents folded: "mais / sale = maiale  [Z = s]"). With named set the
    line starts with the scheme's name and ": ".
*/
QString line(const WordList &list, const CompoundRecord &record, bool named = false);

//! Appends the line to out.
void appendLine(QString &out, const WordList &list, const CompoundRecord &record,
                bool named = false);

} // namespace CompoundFormat
