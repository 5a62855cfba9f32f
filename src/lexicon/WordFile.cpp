// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordFile.h"

#include "LoadError.h"
#include "WordListLoader.h"

// Ties a word list to the file that check() identified: list() decodes it on demand, and count()
// can answer without decoding.
bool WordFile::check(const QString &path)
{
    m_path = path;
    m_list = WordList();
    m_decoded = false;
    QString reason;
    m_identity = WordListLoader::check(path, &reason);
    m_checkFailure = m_identity ? QString() : LoadError::details(path, reason);
    return m_identity.has_value();
}

const WordList &WordFile::list() const
{
    if (!m_decoded && m_identity) {
        m_list = WordListLoader::read(m_path, *m_identity);
        // Set only once read() has returned, so an exception leaves the list undecoded and the
        // next call reads again.
        m_decoded = true;
    }
    return m_list;
}

qsizetype WordFile::count() const
{
    if (m_decoded || !m_identity)
        return m_list.count();
    return WordListLoader::count(m_path, *m_identity);
}
