// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<void(const QString &)> &beforeReadHook()
{
    // Built on first use and returned by reference, so the setter at the end of the file replaces
    // the same object that beforeRead() consults.
    static std::function<void(const QString &)> hook;
    return hook;
}

std::function<ssize_t(int, void *, size_t)> &readFunction()
{
    static std::function<ssize_t(int, void *, size_t)> read;
    return read;
}

// A size in the words a user reads: whole mebibytes where it is some.
QString sizeText(qint64 bytes)
{
    constexpr qint64 kMebibyte = qint64(1) << 20;
    // 3145728 gives "3 MiB", while 1500000 is no whole number of mebibytes and stays "1500000
    // byte".
    if (bytes >= kMebibyte && bytes % kMebibyte == 0)
        return QStringLiteral("%1 MiB").arg(bytes / kMebibyte);
    return QStringLiteral("%1 byte").arg(bytes);
}

} // namespace

RegularFile::~RegularFile()
{
    close();
}

bool RegularFile::open(const QString &path, qint64 sizeLimit)
{
    // An object can be opened again: the earlier descriptor is released first, and the error and
    // identity of the last file are cleared.
    close();
    m_path = path;
    m_identity = Identity();
    m_sizeLimit = sizeLimit;
    m_error = Error::None;
    m_systemError = 0;

    const QByteArray name = QFile::encodeName(path);
    // The system call stops at the first zero byte, so a name holding one would open a different,
    // shorter path.
    if (path.isEmpty() || name.contains('\0')) {
        m_error = Error::CannotOpen;
        return false;
    }
    // Non-blocking, so that a FIFO with no writer does not hold the program in open().
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        m_error = Error::CannotOpen;
        m_systemError = errno;
        return false;
    }
    // Stored before the checks, so that close() releases the descriptor when one of them fails.
    m_fd = fd;

    struct stat info;
    // Asks about the descriptor, not the path, so the answers hold for the file actually opened
    // even if the path is replaced meanwhile. A size equal to the limit passes.
    if (::fstat(fd, &info) != 0) {
        m_error = Error::CannotOpen;
        m_systemError = errno;
    } else if (!S_ISREG(info.st_mode)) {
        m_error = Error::NotRegular;
    } else if (info.st_size > sizeLimit) {
        m_error = Error::TooBig;
    }
    if (m_error != Error::None) {
        // close() leaves m_error and m_systemError alone, so errorString() can still give the
        // reason.
        close();
        return false;
    }
    // A regular file reads the same either way; plain blocking reads are simpler to reason about.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_identity.device = quint64(info.st_dev);
    m_identity.inode = quint64(info.st_ino);
    m_identity.size = qint64(info.st_size);
    m_identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return true;
}

void RegularFile::close()
{
    // -1 marks a closed file, which makes a second close() or the destructor after it do nothing.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

void RegularFile::beforeRead()
{
    if (const auto &hook = beforeReadHook())
        hook(m_path);
}

qint64 RegularFile::readSome(char *buffer, qint64 capacity)
{
    // m_error is left as it was, so the reason of a failed open() survives a read attempted after
    // it.
    if (m_fd < 0)
        return -1;
    const auto &read = readFunction();
    ssize_t got;
    do {
        got = read ? read(m_fd, buffer, std::size_t(capacity))
                   : ::read(m_fd, buffer, std::size_t(capacity));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        m_error = Error::ReadFailed;
        m_systemError = errno;
    }
    // May be less than capacity; 0 means the end of the file.
    return qint64(got);
}

bool RegularFile::readAll(char *buffer)
{
    // The hook runs after open() has recorded the size, so a change of length made in it shows up
    // as Changed below.
    beforeRead();
    qint64 done = 0;
    // A read may return fewer bytes than asked for, so it is repeated from where the last one
    // ended.
    while (done < size()) {
        const qint64 got = readSome(buffer + done, size() - done);
        if (got < 0)
            return false;
        if (got == 0) {
            m_error = Error::Changed; // shorter than when it was opened
            return false;
        }
        done += got;
    }
    // One byte more would mean the file grew while read.
    char extra;
    // Also done for a size of 0: a file that reports no size but yields bytes, as many under /proc
    // do, ends as Changed.
    const qint64 more = readSome(&extra, 1);
    if (more < 0)
        return false;
    if (more > 0) {
        m_error = Error::Changed;
        return false;
    }
    return true;
}

bool RegularFile::readInPieces(const std::function<bool(QByteArrayView)> &take, qint64 pieceSize)
{
    beforeRead();
    QByteArray piece(pieceSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 got = readSome(piece.data(), pieceSize);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        total += got;
        // The buffer is reused for the next piece, so take must copy what it wants to keep. Its
        // false ends the reading as a success, without the size check below.
        if (!take(QByteArrayView(piece.constData(), got)))
            return true;
    }
    // The length is known only at the end, so take has already been given every piece when this
    // fails.
    if (total != size()) {
        m_error = Error::Changed;
        return false;
    }
    return true;
}

QString RegularFile::errorString() const
{
    switch (m_error) {
    case Error::None:
        return QString();
    case Error::CannotOpen:
    case Error::ReadFailed:
        return qt_error_string(m_systemError);
    case Error::NotRegular:
        return QStringLiteral("Non \u00E8 un file normale (\u00E8 una cartella, una pipe o un "
                              "dispositivo).");
    case Error::TooBig:
        return QStringLiteral("Il file supera il limite di %1.").arg(sizeText(m_sizeLimit));
    case Error::Changed:
        return QStringLiteral("Il file \u00E8 cambiato mentre veniva letto.");
    }
    return QString();
}

std::optional<QByteArray> RegularFile::readFile(const QString &path, qint64 sizeLimit,
                                                QString *reason)
{
    RegularFile file;
    if (file.open(path, sizeLimit)) {
        QByteArray bytes(file.size(), Qt::Uninitialized);
        // On either failure the local file still holds the error for the reason below, and its
        // destructor closes the descriptor on every way out.
        if (file.readAll(bytes.data()))
            return bytes;
    }
    if (reason)
        *reason = file.errorString();
    return std::nullopt;
}

void RegularFile::setReadFunction(std::function<ssize_t(int, void *, size_t)> read)
{
    // An empty function brings back the system's own read().
    readFunction() = std::move(read);
}

void RegularFile::setBeforeReadHook(std::function<void(const QString &)> hook)
{
    beforeReadHook() = std::move(hook);
}
