// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

//! The hash of a short string of bytes, for the tables of the compound-game finders.
inline std::uint64_t keyHash(const std::uint8_t *data, std::size_t size, std::uint64_t seed = 0)
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ size ^ (seed * 0xD6E8FEB86659FD93ull);
    while (size >= 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, data, 8);
        h = (h ^ chunk) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
        data += 8;
        size -= 8;
    }
    if (size > 0) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, data, size);
        h = (h ^ chunk) * 0xBF58476D1CE4E5B9ull;
    }
    h ^= h >> 29;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 32);
}
