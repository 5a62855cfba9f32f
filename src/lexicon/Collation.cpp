// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "Collation.h"

#include "WordList.h"

#include <QCollator>
#include <QLocale>

#include <unicode/ucol.h>

#include <cstring>
#include <memory>

namespace {

// Orders text by Italian rules, ignoring case, in two ways: directly through Qt's collator, or
// through ICU sort keys that are built once and then compared as bytes. appendSortKey() packs the
// keys one after another into a shared vector, and compareKeys() works on two such keys. Both
// collators are created on first use and kept, and their settings must stay in step for the two
// ways to agree.
QLocale italian()
{
    return QLocale(QLocale::Italian, QLocale::Italy);
}

const QCollator &qtCollator()
{
    static const QCollator collator = [] {
        QCollator c(italian());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

struct UCollatorCloser
{
    void operator()(UCollator *c) const { ucol_close(c); }
};

// The same settings QCollator applies on ICU for a case-insensitive collator.
UCollator *icuCollator()
{
    static const std::unique_ptr<UCollator, UCollatorCloser> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray name = italian().bcp47Name().replace(u'-', u'_').toLatin1();
        UCollator *c = ucol_open(name.constData(), &status);
        if (U_FAILURE(status))
            qFatal("Cannot open the Italian collator (ICU error %d)", int(status));
        // ucol_open() can leave a warning in status, so it is reset. The calls below do nothing
        // once status holds an error, so one check after them covers all four.
        status = U_ZERO_ERROR;
        ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        // Secondary strength tells accents apart but not upper from lower case.
        ucol_setAttribute(c, UCOL_STRENGTH, UCOL_SECONDARY, &status);
        ucol_setAttribute(c, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_FAILURE(status))
            qFatal("Cannot configure the Italian collator (ICU error %d)", int(status));
        return std::unique_ptr<UCollator, UCollatorCloser>(c);
    }();
    return collator.get();
}

} // namespace

namespace Collation {

int compare(QStringView a, QStringView b)
{
    return qtCollator().compare(a, b);
}

// Returns an offset, not a pointer, because a later append may move the vector's storage.
std::size_t appendSortKey(QStringView text, std::vector<std::uint8_t> &keys)
{
    const std::size_t start = keys.size();
    const auto *units = reinterpret_cast<const UChar *>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    // A first guess that usually spares a second call: four units get 16 + 4 * 4 = 32 bytes.
    std::size_t room = 16 + static_cast<std::size_t>(text.size()) * 4;
    keys.resize(start + room);
    int32_t size = ucol_getSortKey(icuCollator(), units, length, keys.data() + start,
                                   static_cast<int32_t>(room));
    // ICU returns the full size needed even when the key did not fit, so the second call has
    // enough room.
    if (static_cast<std::size_t>(size) > room) {
        room = static_cast<std::size_t>(size);
        keys.resize(start + room);
        size = ucol_getSortKey(icuCollator(), units, length, keys.data() + start,
                               static_cast<int32_t>(room));
    }
    keys.resize(start + static_cast<std::size_t>(size));
    // compareKeys() relies on this closing zero to find the end of a key.
    if (size == 0 || keys.back() != 0)
        keys.push_back(0);
    return start;
}

// The flags settle empty texts before either pointer is read; an empty text sorts first.
int compareKeys(const std::uint8_t *a, bool aEmpty, const std::uint8_t *b, bool bEmpty)
{
    if (aEmpty)
        return bEmpty ? 0 : -1;
    if (bEmpty)
        return 1;
    return std::strcmp(reinterpret_cast<const char *>(a), reinterpret_cast<const char *>(b));
}

qsizetype firstOutOfOrder(const WordList &list)
{
    for (qsizetype i = 1; i < list.count(); ++i) {
        // Equal neighbours count as in order; the index returned is that of the later word of the
        // pair.
        if (compare(list.at(i - 1), list.at(i)) > 0)
            return i;
    }
    return -1;
}

} // namespace Collation
