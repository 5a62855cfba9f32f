// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CommonnessRanks.h"

#include "CodePage.h"
#include "WordList.h"
#include "WordListLoader.h"

#include <QFile>
#include <QFileInfo>

QString CommonnessRanks::missingNote()
{
    return QStringLiteral("Dati di frequenza (verbix2.frq) non disponibili: "
                          "ordine per frequenza e filtro delle parole comuni disattivati.");
}

bool CommonnessRanks::ensureLoaded()
{
    if (m_loaded)
        return m_available;
    m_loaded = true;
    m_available = false;
    m_note = missingNote();
    const QFileInfo info(m_path);
    if (m_path.isEmpty() || !info.isFile() || info.size() > kMaxFileSize)
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize || file.error() != QFileDevice::NoError)
        return false;
    setData(bytes);
    return true;
}

void CommonnessRanks::setData(QByteArrayView bytes)
{
    // An open-addressing table over the forms' own bytes: a slot holds a rank (line number),
    // 0 when empty; a form listed again keeps its first rank.
    m_forms = WordListLoader::parse(bytes);
    const auto count = std::size_t(m_forms.count());
    std::size_t size = 16;
    while (size < 2 * count)
        size *= 2;
    m_mask = size - 1;
    m_slots.assign(size, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const QByteArrayView form = m_forms.bytesAt(qsizetype(i));
        if (form.isEmpty())
            continue; // a blank line still takes its rank number
        std::uint32_t &slot = m_slots[slotOf(form)];
        if (slot == 0)
            slot = std::uint32_t(i + 1);
    }
    m_loaded = true;
    m_available = true;
    m_note.clear();
}

std::size_t CommonnessRanks::slotOf(QByteArrayView form) const
{
    std::size_t slot = qHash(form) & m_mask;
    for (; m_slots[slot] != 0; slot = (slot + 1) & m_mask) {
        if (m_forms.bytesAt(qsizetype(m_slots[slot]) - 1) == form)
            break;
    }
    return slot;
}

std::uint32_t CommonnessRanks::rank(QByteArrayView form) const
{
    if (m_slots.empty())
        return kRare;
    const std::uint32_t held = m_slots[slotOf(form)];
    return held == 0 ? kRare : held;
}

std::uint32_t CommonnessRanks::rank(QStringView form) const
{
    return rank(QByteArrayView(CodePage::encode(form)));
}

std::vector<std::uint32_t> CommonnessRanks::ranksOf(const WordList &list) const
{
    std::vector<std::uint32_t> ranks(std::size_t(list.count()), kRare);
    if (m_slots.empty())
        return ranks;
    for (qsizetype i = 0; i < list.count(); ++i)
        ranks[std::size_t(i)] = rank(list.bytesAt(i));
    return ranks;
}
