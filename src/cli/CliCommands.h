// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

class CliContext;

//! The commands of the front end, one function each; the table is in CliCommands.cpp.
namespace CliCommands {

int info(CliContext &context);
int pattern(CliContext &context);
int symbols(CliContext &context);
int anagram(CliContext &context);
int letters(CliContext &context);

} // namespace CliCommands
