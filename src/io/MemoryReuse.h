// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

/*!
    How the program's memory allocator treats memory a search frees.

    A search builds large temporary tables (its candidate words, their letter
    counts, the levels of the anagram walk, the lines of a ranked run) and frees
    them when it ends. By default the allocator hands freed memory at the top of
    the heap back to the system, and serves blocks of 128 KiB or more with fresh
    mappings; the next search then touches fresh pages again, and on a virtual
    machine a page fault per 4 KiB costs more than the work done in that memory.
    keepFreedMemory() has the allocator keep up to 64 MiB of freed memory and
    serve blocks below 16 MiB from it, so repeated searches reuse their memory.
    Larger buffers are still mapped and returned.

    Called once, first thing, by the programs and by the benchmarks that measure
    them. Does nothing where the C library is not GNU's.
*/
namespace MemoryReuse {

void keepFreedMemory();

} // namespace MemoryReuse
