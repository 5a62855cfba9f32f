// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <stdexcept>

//! stdout could not be written or stdin could not be read; what() says which and why.
class CliStreamError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
