// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CliContext.h"

#include "CliParser.h"
#include "CliStreamError.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/UserWords.h"
#include "search/WordsFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

// Carries one command from its parsed options to the rows it prints. Each row that m_output
// releases is turned to text by the current m_format and written through m_out. A listing command
// calls listing(), which picks that format and puts the sinks in front of m_output, runs its
// search into the sink it gets, and then calls finishListing(), which sets the end and the count.
// Messages gather in m_errors along the way, while m_status records a failed load for the calls
// that return nothing.
CliContext::CliContext(QStringList arguments, QHash<QString, QString> options,
                       const Lexicon &lexicon, std::FILE *in, CliOutput &out)
    : m_arguments(std::move(arguments)), m_options(std::move(options)), m_lexicon(lexicon),
      m_in(in), m_out(out)
{
    m_format = std::make_shared<WordsFormat>();
    // m_format is read afresh for each row, so the format that listing() sets later applies
    // without a new callback. The captured this stays valid because the class can be neither
    // copied nor moved.
    m_output.streamTo([this](const ResultRow &row) {
        m_line.resize(0);
        m_format->appendText(row, m_line);
        m_out.writeLine(m_line);
    });
}

int CliContext::clampedNumber(const QString &option, int fallback, int low, int high) const
{
    if (!has(option))
        return fallback;
    // The clamp runs in 64 bits before the cast, so 5000000000 with a high of 1 << 30 gives
    // 1073741824 and not a wrapped int. Text that is no number counts as low.
    const qint64 number = CliParser::wholeNumber(value(option)).value_or(low);
    return int(std::clamp<qint64>(number, low, high));
}

// Both sources go into one UserWords, the personal list first. On failure, list is left as it was.
bool CliContext::userWords(bool personal, WordList &list)
{
    UserWords words;
    if (personal) {
        UserWords::setApplicationIdentity();
        QString message;
        if (!words.load(UserWords::defaultPath(), &message)) {
            fail(message, kLoadFailed);
            return false;
        }
    }
    const QString option = QStringLiteral("user-words");
    if (has(option)) {
        const QString path = value(option);
        QString message;
        const std::optional<QByteArray> bytes = UserWords::readFile(path, &message);
        if (!bytes) {
            fail(message, kLoadFailed);
            return false;
        }
        const UserWords::ImportReport report = words.importText(*bytes);
        // Bad lines leave a message but do not stop the load; the kOk handed to fail() has no
        // effect here.
        for (const QString &line : report.problemLines())
            fail(path + QStringLiteral(": ") + line, kOk);
    }
    list = words.toWordList();
    return true;
}

std::optional<Vocabulary> CliContext::vocabulary(Vocabulary::Choice pageDefault)
{
    // The dereference relies on parse() having refused the names that fromName() does not know.
    const Vocabulary::Choice choice = has(QStringLiteral("vocab"))
                                          ? *Vocabulary::fromName(value(QStringLiteral("vocab")))
                                          : pageDefault;
    auto user = std::make_shared<WordList>();
    if ((Vocabulary::isPersonal(choice) || has(QStringLiteral("user-words"))) &&
        !userWords(Vocabulary::isPersonal(choice), *user)) {
        // fail() does not touch m_status, so it is set here for the command to return through
        // status().
        m_status = kLoadFailed;
        return std::nullopt;
    }
    return Vocabulary(m_lexicon, choice, std::move(user));
}

bool CliContext::checkSort(const QStringList &allowed)
{
    if (!has(QStringLiteral("sort")) || allowed.contains(value(QStringLiteral("sort"))))
        return true;
    usage(QStringLiteral("--sort takes %1").arg(allowed.join(QStringLiteral(", "))));
    return false;
}

ResultSink *CliContext::listing(std::shared_ptr<const RowFormat> format)
{
    m_format = std::move(format);
    m_sink = std::make_unique<RowListSink>(m_output);
    const QString sort = value(QStringLiteral("sort"));
    RowView::Shape shape;
    // A missing --sort, found and alpha all end as Found.
    shape.order = sort == QStringLiteral("freq")     ? RowView::Order::Commonness
                  : sort == QStringLiteral("length") ? RowView::Order::Length
                                                     : RowView::Order::Found;
    const int common = clampedNumber(QStringLiteral("common"), 0, 0, 1 << 30);
    shape.commonOnly = common > 0;
    shape.threshold = std::uint32_t(common);
    const int limit = clampedNumber(QStringLiteral("limit"), 0, 0, 1 << 30);
    if (shape.order == RowView::Order::Commonness || shape.commonOnly) {
        m_ranks = m_lexicon.ranks();
        if (!m_ranks) {
            fail(m_lexicon.ranksNote(), kOk);
            if (m_lexicon.ranksFailed()) {
                m_status = kLoadFailed;
                return nullptr;
            }
        }
    }
    // The threshold is copied into the compared shape so that just the order and commonOnly
    // decide. With nothing to shape, m_shaper stays null and finishListing() skips it.
    if (shape == RowView::Shape{RowView::Order::Found, false, shape.threshold} && limit == 0)
        return m_sink.get();
    m_shaper = std::make_unique<ShapingSink>(*m_sink, *m_format, m_ranks, shape, limit);
    return m_shaper.get();
}

RunResult CliContext::finishListing(RunResult result)
{
    if (m_shaper) {
        // finish() must come before the count below, since it lets out the rows still held. A
        // limit reached overrides whatever end the search gave, but a failed finish changes only a
        // Completed one.
        const bool passed = m_shaper->finish();
        if (m_shaper->limitReached())
            result.end = RunEnd::Completed;
        else if (!passed && result.end == RunEnd::Completed)
            result.end = RunEnd::Overflowed;
    }
    result.count = m_sink ? m_sink->results() : 0;
    if (result.end == RunEnd::Overflowed)
        m_errors.append(RunTexts::outOfResources());
    return result;
}

std::optional<QByteArray> CliContext::readInput()
{
    QByteArray data;
    char buffer[1 << 16];
    for (;;) {
        errno = 0;
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, m_in);
        // Checked before appending: exactly 64 MiB passes, one byte more gives nothing.
        if (data.size() + qsizetype(read) > kMaxInputBytes)
            return std::nullopt;
        data.append(buffer, qsizetype(read));
        // A short read means the end or an error; ferror() below tells them apart.
        if (read < sizeof buffer)
            break;
    }
    // A folder or a failing device as stdin is an error, not an empty input.
    if (std::ferror(m_in)) {
        const int error = errno;
        throw CliStreamError(std::string("cannot read the input: ") +
                             (error != 0 ? std::strerror(error) : "read error"));
    }
    return data;
}

int CliContext::fail(const QString &message, int status)
{
    m_errors.append(message);
    return status;
}

