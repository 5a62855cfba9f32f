// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordAnalysis.h"

#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"

#include <QSet>

#include <utility>

namespace {

/*
    Writes the lines of one analysis and keeps its count; once the sink refuses a line every
    further line is dropped and the run ends as overflowed.

    A section lists a word once, where it first arises, and never the text itself: two ways to
    the same word (the two l's of "alla" each dropped) or a change that gives the text back (the
    two s's of "cassa" exchanged) would list a word twice, or a word as its own game, and count
    it in the total. Candidates are the same word when they are equal with A to Z lowered;
    accented letters are other letters.
*/
class Writer
{
public:
    Writer(const WordList &list, ResultSink &sink, QStringView text)
        : m_list(list), m_sink(sink), m_self(StringUtils::toLowerAscii(text))
    {
    }

    bool row(const ResultRow &row)
    {
        if (m_result.end == RunEnd::Completed && !m_sink.append(row))
            m_result.end = RunEnd::Overflowed;
        return m_result.end == RunEnd::Completed;
    }
    bool line(QStringView text) { return row(ResultRow::heading(text)); }
    bool blank() { return row(ResultRow::blank()); }
    //! A section's heading and its blank line; the section starts with no word listed.
    void heading(QStringView text)
    {
        line(text);
        blank();
        m_listed.clear();
    }
    //! Lists candidate when the list holds it, counting it toward the run's total.
    void counted(QStringView candidate)
    {
        if (!overflowed() && m_list.lookup(candidate) && isNew(candidate) &&
            row(candidateRow(candidate, WordAnalysis::NoTag)))
            ++m_result.count;
    }
    /*!
        Lists candidate with tag when the list holds candidate; such lines are not counted. A
        reversal that is the text itself is listed all the same (kept): it says the text is a
        palindrome.
    */
    void tagged(QStringView candidate, WordAnalysis::Tag tag, bool kept = false)
    {
        if (overflowed() || !m_list.lookup(candidate))
            return;
        if (isNew(candidate) || kept)
            row(candidateRow(candidate, tag));
    }
    bool overflowed() const { return m_result.end != RunEnd::Completed; }
    RunResult result() const { return m_result; }

private:
    // The candidate as built: the entry when the list holds that very spelling, else its text.
    const ResultRow &candidateRow(QStringView candidate, WordAnalysis::Tag tag)
    {
        m_row.reset();
        const qsizetype entry = m_list.find(candidate);
        if (entry >= 0)
            m_row.addEntry(0, entry);
        else
            m_row.addText(candidate);
        m_row.setTag(tag);
        m_row.setCounted(tag == WordAnalysis::NoTag);
        return m_row;
    }

    // Whether a found candidate is neither the text nor a word already listed in this section;
    // it counts as listed from now on. Only found candidates come here, so the few words listed
    // cost the keys, not the thousands of candidates looked up.
    bool isNew(QStringView candidate)
    {
        const QString key = StringUtils::toLowerAscii(candidate);
        if (key == m_self)
            return false;
        const qsizetype before = m_listed.size();
        m_listed.insert(key);
        return m_listed.size() != before;
    }

    const WordList &m_list;
    ResultSink &m_sink;
    const QString m_self;
    QSet<QString> m_listed;
    ResultRow m_row;
    RunResult m_result;
};

constexpr auto kCambi = u"--- Cambi:";
constexpr auto kZeppe = u"--- Zeppe:";
constexpr auto kScarti = u"--- Scarti:";
constexpr auto kScambi = u"--- Scambi:";
constexpr auto kSpostamenti = u"--- Spostamenti:";
constexpr auto kPalindromi = u"--- Palindromi/antipodi:";

void cambi(QStringView text, Writer &out)
{
    QString candidate = text.toString();
    for (qsizetype p = 0; p < text.size(); ++p) {
        for (char16_t c = u'a'; c <= u'z'; ++c) {
            // The text itself, in its exact spelling, is never a change.
            if (text[p] == c)
                continue;
            candidate[p] = c;
            out.counted(candidate);
        }
        candidate[p] = text[p];
    }
}

void zeppe(QStringView text, Writer &out)
{
    for (qsizetype p = 0; p <= text.size(); ++p) {
        QString candidate = text.toString();
        candidate.insert(p, u'a');
        for (char16_t c = u'a'; c <= u'z'; ++c) {
            candidate[p] = c;
            out.counted(candidate);
        }
    }
}

void scarti(QStringView text, Writer &out)
{
    for (qsizetype p = 0; p < text.size(); ++p)
        out.counted(text.toString().remove(p, 1));
}

void scambi(QStringView text, Writer &out)
{
    QString candidate = text.toString();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        for (qsizetype j = i + 1; j < text.size(); ++j) {
            std::swap(candidate[i], candidate[j]);
            out.counted(candidate);
            std::swap(candidate[i], candidate[j]);
        }
    }
}

void spostamenti(QStringView text, Writer &out)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString rest = text.toString();
        rest.remove(i, 1);
        for (qsizetype j = 0; j < text.size(); ++j) {
            if (j != i)
                out.counted(QString(rest).insert(j, text[i]));
        }
    }
}

// The characters of text from last to first, spaces left out.
QString reversedWithoutSpaces(QStringView text)
{
    QString reversed;
    reversed.reserve(text.size());
    for (qsizetype k = text.size() - 1; k >= 0; --k) {
        if (text[k] != u' ')
            reversed.append(text[k]);
    }
    return reversed;
}

void palindromi(QStringView text, Writer &out)
{
    const qsizetype n = text.size();
    if (n == 0)
        return;
    out.tagged(reversedWithoutSpaces(text), WordAnalysis::PalindromeTag, true);
    // The first character stays first, even a space; so in the reverse antipode the last stays
    // last.
    out.tagged(QString(text.first(1).toString() + reversedWithoutSpaces(text.sliced(1))),
               WordAnalysis::AntipodeTag);
    out.tagged(reversedWithoutSpaces(text.first(n - 1)).append(text.last(1)),
               WordAnalysis::ReverseAntipodeTag);
}

} // namespace

namespace WordAnalysis {

QStringView tagText(int tag)
{
    switch (tag) {
    case PalindromeTag:
        return u" (palindromo)";
    case AntipodeTag:
        return u" (antipodo)";
    case ReverseAntipodeTag:
        return u" (antipodo inverso)";
    default:
        return {};
    }
}

bool acceptsText(QStringView text)
{
    return text.size() >= kMinTextLength;
}

QString lengthLine(QStringView text)
{
    qsizetype letters = 0;
    for (QChar c : text) {
        if (c >= u'a' && c <= u'z')
            ++letters;
    }
    const qsizetype others = text.size() - letters;
    return QString::number(text.size()) + QStringLiteral(" caratteri (") +
           QString::number(letters) + QStringLiteral(" lettere,") +
           (others == 1 ? QStringLiteral("1 spazio)")
                        : QString::number(others) + QStringLiteral(" spazi)"));
}

RunResult run(const WordList &list, QStringView text, Sections sections, ResultSink &sink)
{
    Writer out(list, sink, text);
    out.heading(u"--- Lunghezza parola:");
    out.line(lengthLine(text));
    out.blank();

    struct Section
    {
        bool ticked;
        const char16_t *heading;
        void (*walk)(QStringView, Writer &);
    };
    const Section order[] = {
        {sections.cambi, kCambi, cambi},
        {sections.zeppe, kZeppe, zeppe},
        {sections.scarti, kScarti, scarti},
        {sections.scambi, kScambi, scambi},
        {sections.spostamenti, kSpostamenti, spostamenti},
        {sections.palindromi, kPalindromi, palindromi},
    };
    for (const Section &section : order) {
        if (!section.ticked || out.overflowed())
            continue;
        out.heading(section.heading);
        section.walk(text, out);
        out.blank();
    }
    return out.result();
}

} // namespace WordAnalysis
