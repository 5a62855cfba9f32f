// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "search/AnagramSearch.h"

#include <QString>

class CommonnessRanks;
class UserWords;

#include <optional>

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
//! anagram with any option of the "Ricerca avanzata" window (QueryCommands.cpp).
int constrainedAnagram(CliContext &context);
//! Whether the anagram command was given an option of the advanced window.
bool wantsConstrainedAnagram(const CliContext &context);
//! Checks the anagram phrase's length and reads --words into counts (default 1 and 2):
//! CliContext::kOk, or the status of the usage message given.
int readAnagramInput(CliContext &context, AnagramSearch::WordCounts &counts);

//! The user's own words (--vocab personale, personal set) and those of --user-words FILE
//! together; false when a file cannot be read, the message left on the context.
bool readUserWords(CliContext &context, bool personal, UserWords &words);
//! The commonness ranks, read now; false, with a note on stderr, when they are missing.
bool loadRanks(CliContext &context, CommonnessRanks &ranks);

//! The compound games and the word ladders (CompoundCommands.cpp).
int combina(CliContext &context);
int catena(CliContext &context);

} // namespace CliCommands
