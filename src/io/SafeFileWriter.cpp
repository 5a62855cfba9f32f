// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "SafeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries a system call again as long as a signal interrupts it.
template <typename Call> auto retried(Call call)
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

} // namespace

const SafeFileWriter::Io &SafeFileWriter::systemIo()
{
    static const Io io{
        [](const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, const void *data, size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char *from, const char *to) { return ::rename(from, to); },
    };
    return io;
}

SafeFileWriter::SafeFileWriter(QString path, Io io) : m_path(std::move(path)), m_io(std::move(io))
{
}

SafeFileWriter::~SafeFileWriter()
{
    cancel();
}

bool SafeFileWriter::fail(int error)
{
    return fail(qt_error_string(error));
}

bool SafeFileWriter::fail(const QString &reason)
{
    if (!m_failed) {
        m_failed = true;
        m_error = reason;
    }
    cancel();
    return false;
}

bool SafeFileWriter::open()
{
    if (m_fd >= 0 || m_failed)
        return !m_failed;
    if (m_path.isEmpty())
        return fail(ENOENT);

    // A link is followed: the file it names is the one replaced. A link to nothing is left
    // alone: renaming over it would put a plain file in its place and never create the file it
    // names.
    const QFileInfo info(m_path);
    if (info.isSymLink() && !info.exists())
        return fail(QStringLiteral("\u00C8 un collegamento a un file che non esiste: non viene "
                                   "sostituito."));
    const QString target = info.isSymLink() ? info.canonicalFilePath() : m_path;
    m_target = QFile::encodeName(target);
    struct stat status;
    // A new file gets the usual mode less the umask, as a file created in place would; a
    // replaced one keeps its own.
    mode_t mode = 0666;
    const bool replacing = ::stat(m_target.constData(), &status) == 0;
    if (!replacing) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    } else {
        if (!S_ISREG(status.st_mode))
            return fail(QStringLiteral("Non è un file normale (è una cartella, una pipe o un "
                                       "dispositivo): non viene sostituito."));
        mode = status.st_mode & 07777;
    }

    // A name beside the target that nothing else uses: the rename stays within one file system.
    const QString folder = QFileInfo(target).absolutePath();
    const QString name = QFileInfo(target).fileName();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = folder + QStringLiteral("/.") + name + u'.' +
                                  QString::number(QRandomGenerator::global()->generate(), 36) +
                                  QStringLiteral(".tmp");
        const QByteArray encoded = QFile::encodeName(candidate);
        const int fd = retried([&] {
            return m_io.open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        });
        if (fd >= 0) {
            m_fd = fd;
            m_temporary = encoded;
            ::fchmod(m_fd, mode);
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

bool SafeFileWriter::write(QByteArrayView data)
{
    if (m_fd < 0)
        return m_failed ? false : fail(EBADF);
    const char *next = data.data();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = retried([&] { return m_io.write(m_fd, next, size_t(left)); });
        if (written < 0)
            return fail(errno);
        // A write that takes nothing and says nothing: the device is full.
        if (written == 0)
            return fail(ENOSPC);
        next += written;
        left -= written;
    }
    return true;
}

bool SafeFileWriter::commit()
{
    if (m_fd < 0)
        return m_failed ? false : fail(EBADF);
    if (retried([&] { return m_io.fsync(m_fd); }) != 0)
        return fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    // A failed close may be the first report of a lost write (NFS, quotas): never retried, as
    // the descriptor is gone either way.
    if (m_io.close(fd) != 0)
        return fail(errno);
    if (m_io.rename(m_temporary.constData(), m_target.constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    // The rename itself reaches the disk with the folder; a folder that cannot be synced
    // (some file systems refuse) leaves a saved file all the same.
    const QByteArray folder =
        QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void SafeFileWriter::cancel()
{
    if (m_fd >= 0) {
        m_io.close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}

bool SafeFileWriter::save(const QString &path, QByteArrayView data, QString &error, const Io &io)
{
    SafeFileWriter writer(path, io);
    if (writer.open() && writer.write(data) && writer.commit())
        return true;
    error = writer.errorString();
    return false;
}
