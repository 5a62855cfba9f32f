// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QString>

/*!
    The word lists the benchmarks run on, made from what is installed: the
    shipped complete vocabulary when it is of full size, otherwise Debian's
    Italian word list (witalian) in lower case, repeated up to the size asked
    for. Nothing is downloaded.
*/
namespace BenchWords {

//! Windows-1252 bytes, CR LF after each line: the shipped list when it holds at least minimum
//! entries, else the Debian list repeated to at least 340,000.
QByteArray vocabulary(int minimum, QString *origin = nullptr);

//! Writes bytes to a file in a temporary folder and returns its path.
QString writeTemporary(const QString &name, const QByteArray &bytes);

} // namespace BenchWords
