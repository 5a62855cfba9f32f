// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include <sys/mman.h>
#include <type_traits>
#include <utility>

/*!
    An allocator whose resize() leaves new trivial elements uninitialised: the
    buffers of a word list are sized once from the file and then overwritten in
    full, so zero-filling them first would only cost a second pass over memory
    that the system has just handed out zeroed. Elements given a value are
    constructed as usual.

    Buffers of a megabyte or more are mapped directly, on a 2 MiB boundary, and
    offered to the system as huge pages: a freshly mapped buffer costs one page
    fault per 4 KiB otherwise, which on a virtual machine costs more than the
    decoding that fills it.
*/
template <typename T> class UninitializedAllocator : public std::allocator<T>
{
    static_assert(std::is_trivially_default_constructible_v<T>);
    static constexpr std::size_t kMapped = std::size_t(1) << 20;
    static constexpr std::size_t kHuge = std::size_t(2) << 20;
    static constexpr std::size_t kPage = 4096;
#ifdef MADV_POPULATE_WRITE
    static constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
    static constexpr int kPopulateWrite = 23; // Linux 5.14 and later
#endif
    static std::size_t mappedSize(std::size_t bytes) { return (bytes + kPage - 1) & ~(kPage - 1); }

public:
    using value_type = T;
    template <typename U> struct rebind
    {
        using other = UninitializedAllocator<U>;
    };

    UninitializedAllocator() noexcept = default;
    template <typename U> UninitializedAllocator(const UninitializedAllocator<U> &) noexcept {}

    T *allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kMapped)
            return std::allocator<T>::allocate(n);
        const std::size_t size = mappedSize(bytes);
        void *raw = ::mmap(nullptr, size + kHuge, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            throw std::bad_alloc();
        // Keep the 2 MiB-aligned part only.
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (start + kHuge - 1) & ~std::uintptr_t(kHuge - 1);
        if (aligned > start)
            ::munmap(raw, aligned - start);
        if (const std::size_t tail = start + kHuge - aligned)
            ::munmap(reinterpret_cast<void *>(aligned + size), tail);
        ::madvise(reinterpret_cast<void *>(aligned), size, MADV_HUGEPAGE);
        // The buffer is about to be written in full: its pages are made now, in one call,
        // rather than one fault at a time (a kernel without this advice faults them as before).
        ::madvise(reinterpret_cast<void *>(aligned), size, kPopulateWrite);
        return reinterpret_cast<T *>(aligned);
    }
    void deallocate(T *p, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kMapped)
            std::allocator<T>::deallocate(p, n);
        else
            ::munmap(p, mappedSize(bytes));
    }

    template <typename U> void construct(U *p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <typename U, typename... Args> void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }
};

template <typename T, typename U>
bool operator==(const UninitializedAllocator<T> &, const UninitializedAllocator<U> &) noexcept
{
    return true;
}
