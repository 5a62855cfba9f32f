// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The ipuz reader on any bytes: it never crashes, refuses with a message, and a crossword it
// accepts has a size in range and comes back the same from the file it is saved as.
#include "FuzzCheck.h"
#include "crossword/IpuzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    GridError error;
    const std::optional<CrosswordPuzzle> puzzle = IpuzFile::read(bytes, &error);
    if (!puzzle) {
        FUZZ_CHECK(!error.reason.isEmpty(), QString());
        return 0;
    }
    FUZZ_CHECK(CrosswordGrid::validSize(puzzle->grid.width(), puzzle->grid.height()), QString());
    const QByteArray saved = IpuzFile::write(*puzzle);
    const std::optional<CrosswordPuzzle> again = IpuzFile::read(saved, &error);
    FUZZ_CHECK(again, error.text());
    FUZZ_CHECK(again->grid == puzzle->grid, QString::fromUtf8(saved));
    FUZZ_CHECK(again->title == puzzle->title && again->author == puzzle->author,
               QString::fromUtf8(saved));
    FUZZ_CHECK(IpuzFile::write(*again) == saved, QString::fromUtf8(saved));
    return 0;
}
