// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <stdexcept>

//! A word list that could not be read when it was first needed (missing, unreadable, changed, too big).
class LoadError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
