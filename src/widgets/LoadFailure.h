// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>

class Dialogs;

//! The one report of a word file that failed to load, wherever the windows meet one.
namespace LoadFailure {

/*!
    Shows the load error's own text in an error message box, with details (the
    file and the reason, LoadError::details()) under it, and writes both on
    stderr.
*/
void report(Dialogs &dialogs, const QString &details);

} // namespace LoadFailure
