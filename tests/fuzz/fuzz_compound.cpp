// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The lengths diagram of the compound games and the finders' options on any input: the parser
// refuses a text with a message that names a place inside it, or reads lengths from 1 to 63;
// every line the finders give, on a list made from the input, is a line of its scheme (its
// letters add up, its piece Z is where the line says, the rules and filters hold); every chain
// of the word ladders goes one step at a time between the words asked for.
#include "FuzzCheck.h"

#include "compound/CompoundIndex.h"
#include "compound/CompoundRowFormat.h"
#include "compound/CompoundSearch.h"
#include "compound/WordLadder.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"
#include "search/ShapingSink.h"

#include <QStringList>

#include <algorithm>

namespace {

// A list's word as the finders compare it, and a typed word (its A to Z lowered first).
QString fold(QStringView word)
{
    return StringUtils::FoldAccents(word);
}

QString typed(const QString &word)
{
    return fold(StringUtils::toLowerAscii(word));
}

QString sorted(QString letters)
{
    std::sort(letters.begin(), letters.end());
    return letters;
}

class Lines final : public ResultSink
{
public:
    bool append(const ResultRow &row) override
    {
        records.append(CompoundRowFormat::record(row));
        return true;
    }
    bool pump(int) override { return false; }
    QList<CompoundRecord> records;
};

class Chains final : public WordLadder::ChainSink
{
public:
    bool add(std::span<const std::uint32_t> chain) override
    {
        chains.append(QList<std::uint32_t>(chain.begin(), chain.end()));
        return true;
    }
    bool pump(int) override { return false; }
    QList<QList<std::uint32_t>> chains;
};

bool oneStep(const QString &a, const QString &b)
{
    if (a.size() == b.size()) {
        int differ = 0;
        for (qsizetype i = 0; i < a.size(); ++i)
            differ += a[i] != b[i] ? 1 : 0;
        return differ == 1;
    }
    const QString &shorter = a.size() < b.size() ? a : b;
    const QString &longer = a.size() < b.size() ? b : a;
    if (longer.size() != shorter.size() + 1)
        return false;
    for (qsizetype i = 0; i < longer.size(); ++i) {
        if (QString(longer).remove(i, 1) == shorter)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString diagramText = QString::fromUtf8(input.until('\n'));
    PartsDiagram::Error error;
    const std::optional<PartsDiagram> diagram = PartsDiagram::parse(diagramText, &error);
    if (diagram) {
        for (const PartsDiagram::Range &r : {diagram->part1, diagram->part2, diagram->total})
            FUZZ_CHECK(r.min >= 1 && r.min <= r.max && r.max <= PartsDiagram::kMaxLength,
                       diagramText);
    } else {
        FUZZ_CHECK(error.position >= 1 && error.position <= diagramText.size() + 1 &&
                       error.message.contains(QString::number(error.position)),
                   diagramText + QStringLiteral(": ") + error.message);
    }

    const auto schemes = CompoundSchemes::all();
    CompoundSearch::Query query;
    query.scheme = schemes[input.number(CompoundSchemes::kCount)];
    query.mode = CompoundSearch::Mode(input.number(3));
    query.keyMin = 1 + int(input.number(5));
    query.keyMax = query.keyMin + int(input.number(6));
    query.pieces = 3 + int(input.number(4));
    RowView::Shape shape;
    shape.order = RowView::Order(input.number(3));
    const qsizetype limit = qsizetype(input.number(6));
    query.fixedPart = int(input.number(4)) - 1;
    if (diagram)
        query.diagram = *diagram;
    query.contains = QString::fromUtf8(input.until('\n')).left(6);
    query.fixedWord = QString::fromUtf8(input.until('\n')).left(12);
    query.word1 = QString::fromUtf8(input.until('\n')).left(12);
    query.word2 = QString::fromUtf8(input.until('\n')).left(12);
    QStringList words;
    for (const QByteArray &w : input.rest().split('\n')) {
        if (words.size() < 40)
            words << QString::fromUtf8(w).left(12);
    }
    const WordList list = WordList::fromStrings(words);
    const CompoundIndex index(list);
    std::vector<std::uint32_t> ranks(std::size_t(list.count()));
    for (std::size_t i = 0; i < ranks.size(); ++i)
        ranks[i] = std::uint32_t(i % 7 == 3 ? 0xFFFFFFFFu : i + 1);
    shape.commonOnly = !input.atEnd();
    shape.threshold = 30;

    // The rows as a list shows them: in its order, its filter and its limit.
    const CompoundRowFormat format(
        WordSource::borrowed(list, std::make_shared<const std::vector<std::uint32_t>>(ranks)),
        !query.scheme.has_value());
    Lines lines;
    const CommonnessRanks known; // the rows' ranks are the format's source's
    ShapingSink shaper(lines, format, &known, shape, limit);
    CompoundSearch::run(index, query, shaper);
    FUZZ_CHECK(shaper.finish(), QStringLiteral("rows refused"));
    FUZZ_CHECK(limit == 0 || lines.records.size() <= limit, QString::number(lines.records.size()));
    for (const CompoundRecord &r : lines.records) {
        FUZZ_CHECK(r.part1 < list.count() && r.part2 < list.count() && r.total < list.count(),
                   QStringLiteral("word out of the list"));
        const QString a = fold(list.at(r.part1));
        const QString b = fold(list.at(r.part2));
        const QString t = fold(list.at(r.total));
        const QString what = a + QStringLiteral(" / ") + b + QStringLiteral(" = ") + t;
        FUZZ_CHECK(a != b && t != a && t != b, what);
        FUZZ_CHECK(query.diagram.fits(int(a.size()), int(b.size()), int(t.size())), what);
        if (!query.contains.isEmpty()) {
            const QString c = typed(query.contains);
            FUZZ_CHECK(a.contains(c) || b.contains(c) || t.contains(c), what);
        }
        FUZZ_CHECK(r.keyStart + r.keyLength <= a.size(), what);
        const QString z = a.mid(r.keyStart, r.keyLength);
        const bool keyed = CompoundSchemes::hasKey(r.scheme);
        FUZZ_CHECK(keyed == (r.keyLength > 0), what);
        if (keyed)
            FUZZ_CHECK(z.size() >= query.keyMin && z.size() <= query.keyMax, what);
        // The letters add up: the total and Z (once where the parts keep it in the total,
        // twice where both lose it) are the two parts.
        const int shared = r.scheme == CompoundScheme::Incatenata ? 1 : keyed ? 2 : 0;
        QString given = t;
        for (int i = 0; i < shared; ++i)
            given += z;
        FUZZ_CHECK(sorted(given) == sorted(a + b), what);
        if (keyed && r.scheme != CompoundScheme::Biscarto) {
            // Z stands at its place in the second part too.
            QString zb = z;
            if (r.scheme == CompoundScheme::Riflesso)
                std::reverse(zb.begin(), zb.end());
            const bool atStart = r.scheme == CompoundScheme::Incatenata ||
                                 r.scheme == CompoundScheme::Lucchetto ||
                                 r.scheme == CompoundScheme::Riflesso ||
                                 r.scheme == CompoundScheme::BiscartoIniziale;
            FUZZ_CHECK(atStart ? b.startsWith(zb) : b.endsWith(zb), what);
        }
    }

    WordLadder::Query ladder;
    ladder.from = query.word1;
    ladder.to = query.word2;
    ladder.steps = {true, query.pieces > 4, query.pieces % 2 == 0};
    ladder.limit = int(limit);
    Chains chains;
    const WordLadder::Outcome outcome = WordLadder::run(list, ladder, ranks, chains);
    FUZZ_CHECK(outcome.run.count == chains.chains.size(), QStringLiteral("chains counted"));
    FUZZ_CHECK(std::uint64_t(chains.chains.size()) <= outcome.shortest,
               QStringLiteral("more chains than the count"));
    for (const QList<std::uint32_t> &chain : chains.chains) {
        FUZZ_CHECK(chain.size() == outcome.steps + 1, QStringLiteral("chain length"));
        FUZZ_CHECK(fold(list.at(chain.first())) == typed(ladder.from) &&
                       fold(list.at(chain.last())) == typed(ladder.to),
                   QStringLiteral("chain ends"));
        for (qsizetype i = 1; i < chain.size(); ++i)
            FUZZ_CHECK(oneStep(fold(list.at(chain[i - 1])), fold(list.at(chain[i]))),
                       list.at(chain[i - 1]).toString() + QStringLiteral(" → ") +
                           list.at(chain[i]).toString());
    }
    return 0;
}
