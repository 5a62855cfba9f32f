// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "io/SettingsFile.h"

#include <QRect>
#include <QString>

#include <cstdio>

class QWidget;

/*!
    What the main window remembers from one run to the next, kept in the
    settings file (SettingsFile): what each part of it remembers (a page, the
    print dialog: RememberedSettings, under keys of its own), the window's
    place and size, and the last folder a save succeeded in.

    Every part of the window that remembers settings is asked in turn, so a
    page is remembered by saying what it remembers. A value that is missing,
    of the wrong type or out of range leaves its control as the window built
    it, that is at its start-up default. A file
    that does not parse gives the defaults throughout and is written afresh at the next save;
    one that cannot be read, or is no regular file (a FIFO, a device, a folder, a link to one
    of them or to nothing), gives the defaults and is never written. Either is said once on the
    notes stream (stderr), as is a save that fails. Nothing here ever stops the program from
    starting, or holds it: the file is read without blocking.
*/
class WindowSettings final
{
public:
    //! Reads the settings file at path; io are the system calls its saves make.
    explicit WindowSettings(const QString &path, std::FILE *notes = stderr,
                            SafeFileWriter::Io io = SafeFileWriter::systemIo());
    Q_DISABLE_COPY_MOVE(WindowSettings)

    //! Sets the remembered choices, place and size on window; before it is shown.
    void restore(QWidget *window) const;
    //! Writes window's choices, place and size, and the save folder, to the file; false when
    //! it could not be written (said on the notes stream, unless it was at reading).
    bool save(const QWidget *window);

    //! Restores what window and each of its parts remember, nothing else.
    void restoreParts(QWidget *window) const;
    //! Takes what window and each of its parts remember, to be written by the next save().
    void saveParts(const QWidget *window);
    //! Forgets everything: the next start is a first start.
    bool reset();

    //! The last folder a save succeeded in; empty when none is remembered.
    QString saveFolder() const { return m_saveFolder; }
    void setSaveFolder(const QString &folder) { m_saveFolder = folder; }

    /*!
        Where a window saved at saved goes on a screen whose free area is available: as large
        as saved but no larger than available, moved the least that puts it wholly inside.
    */
    static QRect fitToScreen(const QRect &saved, const QRect &available);

private:
    bool readable() const;
    bool write();
    void note(const QString &text) const;

    SettingsFile m_file;
    std::FILE *m_notes;
    QString m_saveFolder;
    bool m_replacing = false; // a file that did not parse, emptied for the values taken since
};
