// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdio>

/*!
    The command-line front end as a whole: parse, load the word files as the
    program does at start-up, run one command, print its result list.
*/
namespace CliApp {

//! Runs the command line (program name excluded); returns the exit status.
int run(const QStringList &arguments, std::FILE *out, std::FILE *err);

} // namespace CliApp
