// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QString>

class LineList;

/*!
    A result list as the output commands hand it on: saved to a text file,
    copied to the clipboard. Both keep every line as it stands, headings, empty
    lines and no-result lines included, each followed by CR LF.
*/
namespace ResultText {

//! The file a save writes: Windows-1252, no byte-order mark; an empty list gives no bytes.
QByteArray savedFile(const LineList &lines);

//! The clipboard text of a copy.
QString clipboardText(const LineList &lines);

//! "N righe copiate negli Appunti.", the same wording for every count.
QString copiedMessage(qsizetype lines);

} // namespace ResultText
