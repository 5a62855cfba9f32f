// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "lexicon/WordList.h"
#include "search/RowFormat.h"
#include "search/RowList.h"

#include <QStringList>

//! The lines a list of rows shows, as a formatter writes them: what the tests compare.
namespace RowLines {

inline QStringList text(const RowList &rows, const RowFormat &format)
{
    QStringList lines;
    ResultRow row;
    for (qsizetype i = rows.firstHeld(); i < rows.count(); ++i) {
        rows.read(i, row);
        lines.append(format.text(row));
    }
    return lines;
}

//! The rows of a search over list, whose rows Format writes.
template <typename Format> QStringList text(const RowList &rows, const WordList &list)
{
    const Format format({WordSource::borrowed(list)});
    return text(rows, format);
}

} // namespace RowLines
