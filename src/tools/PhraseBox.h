// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

class QLineEdit;
class QWidget;

//! The phrase box of the tool windows.
namespace PhraseBox {

//! An upper-case box named name that takes at most PhraseChecks::kMaxPhraseLength characters.
QLineEdit *create(QWidget *parent, const char *name);

} // namespace PhraseBox
