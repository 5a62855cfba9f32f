// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The grid text reader on any bytes: it never crashes, a grid it accepts has a size in range and
// reads back the same from its own text, and its slots cover exactly the cells they should.
#include "FuzzCheck.h"
#include "crossword/CrosswordSlots.h"
#include "crossword/GridText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    GridError error;
    const std::optional<CrosswordGrid> grid = GridText::read(bytes, &error);
    if (!grid) {
        FUZZ_CHECK(error.row >= 1 && error.column >= 1 && !error.reason.isEmpty(), error.text());
        return 0;
    }
    FUZZ_CHECK(CrosswordGrid::validSize(grid->width(), grid->height()), QString());
    const QByteArray text = GridText::write(*grid);
    const std::optional<CrosswordGrid> again = GridText::read(text);
    FUZZ_CHECK(again && *again == *grid, QString::fromLatin1(text));

    const CrosswordSlots layout(*grid);
    std::vector<int> covered(std::size_t(grid->cellCount()), 0);
    for (const CrosswordSlots::Slot &slot : layout.list()) {
        FUZZ_CHECK(slot.length() >= 2, QString::fromLatin1(text));
        for (const int cell : slot.cells) {
            FUZZ_CHECK(!grid->isBlack(cell), QString::fromLatin1(text));
            ++covered[std::size_t(cell)];
        }
    }
    for (int cell = 0; cell < grid->cellCount(); ++cell) {
        const bool unchecked = layout.uncheckedCells().contains(cell);
        FUZZ_CHECK(covered[std::size_t(cell)] <= 2, QString::fromLatin1(text));
        FUZZ_CHECK(unchecked == (!grid->isBlack(cell) && covered[std::size_t(cell)] == 0),
                   QString::fromLatin1(text));
    }
    FUZZ_CHECK(GridText::uncheckedCell(*grid).has_value() == !layout.uncheckedCells().isEmpty(),
               QString::fromLatin1(text));
    return 0;
}
