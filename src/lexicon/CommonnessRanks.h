// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "WordList.h"

#include <QByteArray>
#include <QByteArrayView>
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

    The file is read on first use (ensureLoaded()), in pieces, as every outside
    file is (RegularFile: a regular file only, without blocking, within
    kMaxFileSize). A missing one leaves the ranks unavailable with a note for
    the user, and every search runs without ranking; one that is there but
    cannot be read (no regular file, too big, a read error) does the same with
    a note that names the file and the reason, and failed() tells it apart.

    Only the distinct forms are kept, back to back, each with its rank and
    length, under an open-addressing table of their places: blank lines and
    repeated forms cost nothing, so the ranks take at most a few times the
    file's size whatever its lines (memoryUsed()).
*/
class CommonnessRanks final
{
public:
    //! The file name, beside verbix2.voc.
    static constexpr auto kFileName = QLatin1StringView("verbix2.frq");
    //! The rank of a form that is not listed: after every rank.
    static constexpr std::uint32_t kRare = 0xFFFFFFFFu;
    //! A larger file is not a list of forms: it is refused rather than read.
    static constexpr qint64 kMaxFileSize = qint64(64) << 20;

    //! Ranks read from path when first needed.
    explicit CommonnessRanks(QString path = QString()) : m_path(std::move(path)) {}
    Q_DISABLE_COPY_MOVE(CommonnessRanks)

    //! Reads the file if that was not tried yet; true when ranks are available.
    bool ensureLoaded();
    //! Whether ranks are available (after ensureLoaded()).
    bool available() const { return m_loaded && m_available; }
    //! Whether the file is there but could not be read (after ensureLoaded()).
    bool failed() const { return m_failed; }
    //! Why ranks are not available, for the user; empty when they are.
    QString note() const { return m_note; }

    //! Ranks from the file's bytes, as the file would give them (for tests and the loader).
    void setData(QByteArrayView bytes);

    //! The rank of a form (Windows-1252 bytes), or kRare.
    std::uint32_t rank(QByteArrayView form) const;
    std::uint32_t rank(QStringView form) const;
    //! The rank of every entry of list, by index.
    std::vector<std::uint32_t> ranksOf(const WordList &list) const;

    //! The distinct forms ranked.
    std::size_t formCount() const { return m_count; }
    //! The bytes the ranks hold in memory, reserved room included.
    std::size_t memoryUsed() const;

    //! The note shown when the file is missing or cannot be read.
    static QString missingNote();

private:
    class Reader;

    void clear();
    //! Gives form its rank, unless it has one already.
    void add(QByteArrayView form, std::uint32_t rank);
    //! The slot that holds form, or the free slot where it would go.
    std::size_t slotOf(QByteArrayView form, std::size_t hash) const;
    //! The form, and its rank, of the record at offset; next is set past the record.
    QByteArrayView recordAt(std::size_t offset, std::uint32_t *rank = nullptr,
                            std::size_t *next = nullptr) const;
    void grow();

    QString m_path;
    // One record for each distinct form, back to back: its rank (4 bytes), its length (7 bits a
    // byte, the last byte below 128) and its bytes. A probe reads one place of memory.
    std::vector<char> m_records;
    std::vector<std::uint32_t> m_slots; // by hash: a record's offset + 1, or 0
    std::size_t m_mask = 0;
    std::size_t m_count = 0; // the records
    QString m_note;
    bool m_loaded = false;
    bool m_available = false;
    bool m_failed = false;
};
