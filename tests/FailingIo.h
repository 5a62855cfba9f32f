// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

// System calls that fail as a full or broken disk would, for the checked writer's Io table and
// the read function of RegularFile.
#include "io/SafeFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <unistd.h>

enum class Failure { None, FirstByte, Middle, ShortThenRest, Fsync, Close, Rename };

//! The system's calls, but for one that fails as a full or broken disk would: a write that
//! reaches byte failAtByte (ENOSPC), fsync (EIO), close (EDQUOT) or rename (EXDEV). writeCalls,
//! when given, counts the writes.
inline SafeFileWriter::Io failing(Failure failure, qsizetype failAtByte = 0,
                                  int *writeCalls = nullptr)
{
    SafeFileWriter::Io io = SafeFileWriter::systemIo();
    auto written = std::make_shared<qsizetype>(0);
    const SafeFileWriter::Io system = SafeFileWriter::systemIo();
    io.write = [=](int fd, const void *data, size_t size) -> ssize_t {
        if (writeCalls)
            ++*writeCalls;
        const bool limited = failure == Failure::FirstByte || failure == Failure::Middle ||
                             failure == Failure::ShortThenRest;
        if (!limited || *written + qsizetype(size) <= failAtByte) {
            const ssize_t n = system.write(fd, data, size);
            *written += n;
            return n;
        }
        if (*written < failAtByte) {
            // The disk takes what it still has room for: a short count, not an error.
            const ssize_t n = system.write(fd, data, size_t(failAtByte - *written));
            *written += n;
            return n;
        }
        if (failure == Failure::ShortThenRest)
            return system.write(fd, data, size);
        errno = ENOSPC;
        return -1;
    };
    if (failure == Failure::Fsync) {
        io.fsync = [](int) {
            errno = EIO;
            return -1;
        };
    }
    if (failure == Failure::Close) {
        io.close = [system](int fd) {
            system.close(fd);
            errno = EDQUOT;
            return -1;
        };
    }
    if (failure == Failure::Rename) {
        io.rename = [](const char *, const char *) {
            errno = EXDEV;
            return -1;
        };
    }
    return io;
}

//! A read() that fails with error once the first failAfter bytes of a file have been read.
inline std::function<ssize_t(int, void *, size_t)> failingRead(qsizetype failAfter, int error)
{
    auto done = std::make_shared<qsizetype>(0);
    return [=](int fd, void *buffer, size_t size) -> ssize_t {
        if (*done >= failAfter) {
            errno = error;
            return -1;
        }
        const ssize_t n = ::read(fd, buffer, std::min(size, size_t(failAfter - *done)));
        if (n > 0)
            *done += n;
        return n;
    };
}
