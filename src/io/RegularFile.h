// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QString>
#include <QtGlobal>

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>
#include <sys/types.h>

/*!
    A regular file opened for reading, never anything else: a folder, a FIFO,
    a device or a link to one is refused at once, without blocking (a FIFO is
    opened non-blocking and the kind is checked on the open descriptor before a
    byte is read). A file bigger than the caller's limit is refused too.

    The file's identity (device, inode, size, modification time) is taken when
    it is opened, so a later open of the same path can tell whether it is still
    the same file. readAll() reads exactly the size seen at opening: a file
    that shrank or grew meanwhile is reported as changed, never read in part.
*/
class RegularFile final
{
public:
    enum class Error {
        None,
        CannotOpen, //!< missing, not accessible, bad name
        NotRegular, //!< a folder, FIFO, device, socket
        TooBig,     //!< over the caller's size limit
        Changed,    //!< not the file it was, or its size changed while read
        ReadFailed, //!< the system reported a read error
    };

    //! What tells one file from another, and one version of it from the next.
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        friend bool operator==(const Identity &, const Identity &) = default;
    };

    RegularFile() = default;
    ~RegularFile();
    Q_DISABLE_COPY_MOVE(RegularFile)

    //! Opens path for reading; false, with error(), when it is not a readable regular file of
    //! at most sizeLimit bytes.
    bool open(const QString &path, qint64 sizeLimit);
    void close();

    Error error() const { return m_error; }
    //! Why the file could not be read, for the user: the system's own words where it gave a
    //! reason; empty while nothing failed.
    QString errorString() const;
    const Identity &identity() const { return m_identity; }
    qint64 size() const { return m_identity.size; }

    //! Reads the whole file, size() bytes, into buffer; false with Changed when the file ended
    //! early or holds more, with ReadFailed on a read error.
    bool readAll(char *buffer);
    //! Reads up to capacity bytes from the current position; -1 on a read error, 0 at the end.
    qint64 readSome(char *buffer, qint64 capacity);
    /*!
        Reads the file from the current position in pieces of at most
        pieceSize bytes, handing each to take, which returns false when it
        wants no more. False with ReadFailed on a read error, or with Changed
        when the file, read to its end, was not size() bytes long.
    */
    bool readInPieces(const std::function<bool(QByteArrayView piece)> &take,
                      qint64 pieceSize = 64 * 1024);

    /*!
        The whole file at path, when it is a regular file of at most sizeLimit
        bytes that reads whole; else nothing, with the reason (errorString())
        in reason.
    */
    static std::optional<QByteArray> readFile(const QString &path, qint64 sizeLimit,
                                              QString *reason = nullptr);

    //! For tests: called with the path when a file is about to be read, after its checks.
    static void setBeforeReadHook(std::function<void(const QString &path)> hook);
    //! For tests: the read() call every file goes through, to make it fail as a broken disk
    //! would (-1 and errno); an empty function gives the system's back.
    static void setReadFunction(std::function<ssize_t(int fd, void *buffer, size_t size)> read);

private:
    void beforeRead();

    int m_fd = -1;
    QString m_path;
    Identity m_identity;
    qint64 m_sizeLimit = 0;
    Error m_error = Error::None;
    int m_systemError = 0; // errno of a failed open or read
};
