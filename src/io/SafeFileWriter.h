// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <sys/types.h>

/*!
    Writes a file so that it is either written whole or not at all.

    The bytes go to a new temporary file in the target's folder. Every write
    must take its full count: the writer goes on with what a short write left
    and fails at the first write that fails (a full disk gives its reason there),
    or that takes nothing. The data is then flushed to the device (a failed
    fsync fails the save), the temporary is closed (a failed close too), and
    only then renamed over the target. On any failure the temporary is removed
    and an existing target is left byte for byte as it was; errorString() holds
    the system's reason, in the user's language where the C library has it.

    A target that exists and is not a regular file (a FIFO, a device, a folder)
    is refused before anything is written: renaming over it would replace the
    node with a plain file. A symbolic link is followed: the file it points to
    is replaced and the link stays. A link that points to nothing is refused
    too, and stays as it is.

    The system calls go through an Io table, which tests replace to make any
    one of them fail at a chosen point.

    Not copied or moved; one writer saves one file once.
*/
class SafeFileWriter final
{
public:
    //! The system calls a save makes; each reports failure with -1 and errno, as the system's.
    struct Io
    {
        std::function<int(const char *path, int flags, mode_t mode)> open;
        std::function<ssize_t(int fd, const void *data, size_t size)> write;
        std::function<int(int fd)> fsync;
        std::function<int(int fd)> close;
        std::function<int(const char *from, const char *to)> rename;
    };
    //! The calls of the running system.
    static const Io &systemIo();

    explicit SafeFileWriter(QString path, Io io = systemIo());
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter &) = delete;
    SafeFileWriter &operator=(const SafeFileWriter &) = delete;

    //! Checks the target and creates the temporary file; false on failure.
    bool open();
    //! Appends data; false on failure, after which the save is lost.
    bool write(QByteArrayView data);
    //! Flushes, closes and renames the temporary over the target; false on failure.
    bool commit();
    //! Gives the save up: the temporary is removed, the target untouched.
    void cancel();

    //! Why the save failed; empty while nothing failed.
    QString errorString() const { return m_error; }

    //! The whole save of data to path; on failure, false and the reason in error.
    static bool save(const QString &path, QByteArrayView data, QString &error,
                     const Io &io = systemIo());

private:
    bool fail(int error);
    bool fail(const QString &reason);

    QString m_path;
    Io m_io;
    QByteArray m_target;    // the file replaced, links resolved, in the file system's encoding
    QByteArray m_temporary; // the temporary beside it, while it exists
    int m_fd = -1;
    bool m_failed = false;
    QString m_error;
};
