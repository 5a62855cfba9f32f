// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "WordList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

/*!
    How common each form of the complete vocabulary is: the file verbix2.frq
    beside the word files lists the ranked forms, most common first, one per
    line (Windows-1252, lines as in the word files); a form's rank is its line
    number, 1 the most common. A form that is not listed has no rank and counts
    as rare. A form listed twice keeps its first rank.

    The file is read on first use (ensureLoaded()); a missing or unreadable one
    leaves the ranks unavailable with a note for the user, and every search
    runs without ranking.
*/
class CommonnessRanks final
{
public:
    //! The file name, beside verbix2.voc.
    static constexpr auto kFileName = QLatin1StringView("verbix2.frq");
    //! The rank of a form that is not listed: after every rank.
    static constexpr std::uint32_t kRare = 0xFFFFFFFFu;
    //! A larger file is not a list of forms: it is refused rather than read whole.
    static constexpr qint64 kMaxFileSize = qint64(64) << 20;

    //! Ranks read from path when first needed.
    explicit CommonnessRanks(QString path = QString()) : m_path(std::move(path)) {}
    Q_DISABLE_COPY_MOVE(CommonnessRanks)

    //! Reads the file if that was not tried yet; true when ranks are available.
    bool ensureLoaded();
    //! Whether ranks are available (after ensureLoaded()).
    bool available() const { return m_loaded && m_available; }
    //! Why ranks are not available, for the user; empty when they are.
    QString note() const { return m_note; }

    //! Ranks from the file's bytes, as the file would give them (for tests and the loader).
    void setData(QByteArrayView bytes);

    //! The rank of a form (Windows-1252 bytes), or kRare.
    std::uint32_t rank(QByteArrayView form) const;
    std::uint32_t rank(QStringView form) const;
    //! The rank of every entry of list, by index.
    std::vector<std::uint32_t> ranksOf(const WordList &list) const;

    //! The note shown when the file is missing or cannot be read.
    static QString missingNote();

private:
    //! The slot that holds form, or the free slot where it would go.
    std::size_t slotOf(QByteArrayView form) const;

    QString m_path;
    WordList m_forms;                   // the file's lines
    std::vector<std::uint32_t> m_slots; // by hash: a rank, or 0
    std::size_t m_mask = 0;
    QString m_note;
    bool m_loaded = false;
    bool m_available = false;
};
