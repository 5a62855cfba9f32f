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

int analyze(CliContext &context);
int palindromes(CliContext &context);
int bifronti(CliContext &context);
int bisensi(CliContext &context);
int describe(CliContext &context);

int palindrome(CliContext &context);
int cernita(CliContext &context);
int cfa(CliContext &context);
int afa(CliContext &context);
int mirror(CliContext &context);

int query(CliContext &context);

//! The crosswords (CrosswordCommands.cpp).
int fill(CliContext &context);
int listSlots(CliContext &context);

//! The compound games and the word ladders (CompoundCommands.cpp).
int combina(CliContext &context);
int catena(CliContext &context);

} // namespace CliCommands
