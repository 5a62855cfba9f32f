// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

/*!
    A result list as the output commands hand it on: saved to a text file,
    copied to the clipboard. Both write the lines the list shows, in the order
    it shows them, headings, empty lines and no-result lines included, each
    followed by CR LF.
*/
namespace ResultText {

//! The text of shown line i of a list of count lines.
using LineAt = std::function<QString(qsizetype i)>;

//! The file a save writes: Windows-1252, no byte-order mark; an empty list gives no bytes.
QByteArray savedFile(qsizetype count, const LineAt &line);

//! The clipboard text of a copy.
QString clipboardText(qsizetype count, const LineAt &line);

//! "N righe copiate negli Appunti.", the same wording for every count.
QString copiedMessage(qsizetype lines);

} // namespace ResultText
