// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "MemoryReuse.h"

#include <cstdlib> // defines __GLIBC__ where the C library is GNU's

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace MemoryReuse {

void keepFreedMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

} // namespace MemoryReuse
