// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QFileInfo>
#include <QString>

#include <memory>

/*!
    A data file kept beside the word files that the program can do without
    (the categories, the meanings): read whole the first time something needs
    it (get()), never at start-up, and then kept. A missing file leaves the
    data unavailable with a note for the user; one that is there but cannot be
    read does the same with a note that names the file and the reason, and
    failed() tells the two apart.

    Data is a reader with load(path), available() and errorString(), and a
    static missingNote() that says what is missing and what goes without it.
*/
template <typename Data> class OptionalFile final
{
public:
    OptionalFile() = default;
    Q_DISABLE_COPY_MOVE(OptionalFile)

    //! What the program shows in place of the data when it has none.
    static QString unavailableText() { return QStringLiteral("dati non disponibili"); }

    //! The file to read from its next use on.
    void setPath(const QString &path)
    {
        m_path = path;
        m_data.reset();
        m_tried = false;
        m_failed = false;
        m_note.clear();
    }
    const QString &path() const { return m_path; }

    //! Whether there is no file at all, told without reading it (a dangling link is a file
    //! that cannot be read).
    bool missing() const
    {
        if (m_tried)
            return !m_data && !m_failed;
        return m_path.isEmpty() || (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink());
    }

    //! The data, read on the first call; null when they are not available (note()).
    const Data *get() const
    {
        if (m_tried)
            return m_data.get();
        m_tried = true;
        m_note = Data::missingNote();
        if (m_path.isEmpty())
            return nullptr;
        auto data = std::make_unique<Data>();
        if (data->load(m_path)) {
            m_data = std::move(data);
            m_note.clear();
        } else if (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink()) {
            m_failed = true;
            m_note = QStringLiteral("Impossibile leggere il file %1.\r%2\r")
                         .arg(m_path, data->errorString()) +
                     Data::missingNote();
        }
        return m_data.get();
    }
    //! Whether get() has read the file (or tried to).
    bool isRead() const { return m_tried; }
    //! Why the data are not available, for the user (after get()); empty when they are.
    const QString &note() const { return m_note; }
    //! Whether the file is there but could not be read (after get()).
    bool failed() const { return m_failed; }

private:
    QString m_path;
    mutable std::unique_ptr<Data> m_data;
    mutable QString m_note;
    mutable bool m_tried = false;
    mutable bool m_failed = false;
};
