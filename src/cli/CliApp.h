// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdio>

/*!
    The command-line front end as a whole: parse, load the word files as the
    program does at start-up, run one command, print its result list.

    Output that cannot be written, input that cannot be read and memory that
    runs out end the command with a message on err and status 1, whatever the
    command; nothing of it ends in an abort.
*/
namespace CliApp {

//! Runs the command line (program name excluded) with the given streams; returns the exit
//! status.
int run(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err);

} // namespace CliApp
