// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

/*!
    The lengths a compound-game line may have, as the magazines' diagram
    writes them: the first part's, the second part's and, after "=", the
    total's, e.g. "4/4=8". Each is a length, "?" for any length, or a range
    "4-6". Spaces between the signs are allowed.
*/
struct PartsDiagram
{
    //! Longest length a diagram may name.
    static constexpr int kMaxLength = 63;

    struct Range
    {
        int min = 1;
        int max = kMaxLength;
        bool contains(int length) const { return length >= min && length <= max; }
        friend bool operator==(const Range &, const Range &) = default;
    };

    //! Why a text is not a diagram: the character where it went wrong (from 1) and the
    //! Italian message for the user, which names that position.
    struct Error
    {
        int position = 0;
        QString message;
    };

    Range part1;
    Range part2;
    Range total;

    //! Whether the lengths of a line fit.
    bool fits(int length1, int length2, int totalLength) const
    {
        return part1.contains(length1) && part2.contains(length2) && total.contains(totalLength);
    }

    //! The diagram of text, or nothing with the error filled in.
    static std::optional<PartsDiagram> parse(QStringView text, Error *error = nullptr);

    friend bool operator==(const PartsDiagram &, const PartsDiagram &) = default;
};
