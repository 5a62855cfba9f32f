// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>

class Dialogs;

//! The one way the windows save a text file the user names.
namespace ResultFile {

/*!
    Asks for a file name with the save dialog and writes bytes there; nothing
    when the user cancels. A file that cannot be written is reported in a
    message box and the old file, if any, stays whole.
*/
void save(Dialogs &dialogs, const QByteArray &bytes);

} // namespace ResultFile
