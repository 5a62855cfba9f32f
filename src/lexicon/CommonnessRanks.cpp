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
    const WordList forms = WordListLoader::parse(bytes);
    m_ranks.clear();
    m_ranks.reserve(forms.count());
    for (qsizetype i = 0; i < forms.count(); ++i) {
        const QByteArrayView form = forms.bytesAt(i);
        if (form.isEmpty())
            continue; // a blank line still takes its rank number
        const QByteArray key = form.toByteArray();
        if (!m_ranks.contains(key))
            m_ranks.insert(key, std::uint32_t(i + 1));
    }
    m_loaded = true;
    m_available = true;
    m_note.clear();
}

std::uint32_t CommonnessRanks::rank(QByteArrayView form) const
{
    const auto it = m_ranks.constFind(QByteArray::fromRawData(form.data(), form.size()));
    return it == m_ranks.cend() ? kRare : *it;
}

std::uint32_t CommonnessRanks::rank(QStringView form) const
{
    return rank(QByteArrayView(CodePage::encode(form)));
}

std::vector<std::uint32_t> CommonnessRanks::ranksOf(const WordList &list) const
{
    std::vector<std::uint32_t> ranks(std::size_t(list.count()), kRare);
    if (m_ranks.isEmpty())
        return ranks;
    for (qsizetype i = 0; i < list.count(); ++i)
        ranks[std::size_t(i)] = rank(list.bytesAt(i));
    return ranks;
}
