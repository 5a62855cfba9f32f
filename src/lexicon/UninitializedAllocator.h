// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

/*!
    An allocator whose resize() leaves new trivial elements uninitialised: the
    buffers of a word list are sized once from the file and then overwritten in
    full, so zero-filling them first would only cost a second pass over memory
    that the system has just handed out zeroed. Elements given a value are
    constructed as usual.
*/
template <typename T> class UninitializedAllocator : public std::allocator<T>
{
    static_assert(std::is_trivially_default_constructible_v<T>);

public:
    using value_type = T;
    template <typename U> struct rebind
    {
        using other = UninitializedAllocator<U>;
    };

    UninitializedAllocator() noexcept = default;
    template <typename U> UninitializedAllocator(const UninitializedAllocator<U> &) noexcept {}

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
