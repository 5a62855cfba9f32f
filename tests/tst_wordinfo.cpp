// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/BisensiMeanings.h"
#include "lexicon/KeyedLines.h"
#include "lexicon/OptionalFile.h"
#include "lexicon/WordCategories.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

using Cat = WordCategories::Category;
using Cats = WordCategories::Categories;

// The category file and the meanings file: their line format, their lookups, and how they are
// read (regular files only, a size limit, read errors reported).
class TestWordInfo final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: categoriesOfAForm_data() fills a table and
    // categoriesOfAForm() then runs once for each of its rows. A slot with no _data partner, such
    // as keyedLinesMatchAMap(), runs once.
    void categoriesOfAForm_data();
    void categoriesOfAForm();
    void lemmasOfAForm_data();
    void lemmasOfAForm();
    void filterLetters_data();
    void filterLetters();
    void meaningsOfAWord_data();
    void meaningsOfAWord();
    void keyedLinesMatchAMap();
    void filesAreReadOnlyWhenSound_data();
    void filesAreReadOnlyWhenSound();
    void memoryStaysNearTheFileSize();
    void describedForTheUser_data();
    void describedForTheUser();
    void optionalFileReadWhenFirstNeeded_data();
    void optionalFileReadWhenFirstNeeded();
};

// VERBIX_TEST_DATA has to expand to a string literal, because it is joined to "/wordinfo/" while
// compiling. The name is appended at run time and read as Latin-1.
static QString fixture(const char *name)
{
    return QStringLiteral(VERBIX_TEST_DATA "/wordinfo/") + QLatin1StringView(name);
}

void TestWordInfo::categoriesOfAForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<Cats>("categories");

    // Qt Test checks the type of each value against its column, so a lone enumerator is wrapped in
    // Cats. Two enumerators joined by | are a set of flags already.
    QTest::newRow("noun") << u"casa"_s << Cats(Cat::Noun);
    QTest::newRow("noun and verb form") << u"case"_s << (Cat::Noun | Cat::VerbForm);
    QTest::newRow("proper name flag") << u"parigi"_s << (Cat::Noun | Cat::ProperName);
    QTest::newRow("foreign flag") << u"weekend"_s << (Cat::Noun | Cat::Foreign);
    QTest::newRow("three categories") << u"bene"_s << (Cat::Noun | Cat::Adjective | Cat::Other);
    QTest::newRow("after a blank line, accented") << u"citt\u00E0"_s << Cats(Cat::Noun);
    QTest::newRow("listed twice keeps the first") << u"duplicato"_s << Cats(Cat::Noun);
    QTest::newRow("line without letters") << u"vuoto"_s << Cats();
    QTest::newRow("unknown letters ignored") << u"strano"_s << Cats(Cat::Noun);
    QTest::newRow("not listed") << u"gatto"_s << Cats();
    // The lookup does not fold case: "casa" is a noun in the first row, while "Casa" finds
    // nothing.
    QTest::newRow("case counts") << u"Casa"_s << Cats();
    // "casare" stands in the file as the lemma of "case" (see lemmasOfAForm_data()), but only the
    // form that begins a line can be looked up.
    QTest::newRow("a lemma is no key") << u"casare"_s << Cats();
}

void TestWordInfo::categoriesOfAForm()
{
    QFETCH(QString, form);
    QFETCH(Cats, categories);
    WordCategories words;
    QVERIFY(words.load(fixture("verbix2.cat")));
    QVERIFY(words.available());
    QCOMPARE(words.categories(QStringView(form)), categories);
    // The overload for bytes expects Latin-1, where "città" is five bytes; in UTF-8 it would be
    // six and match no key. The forms in the table all fit in Latin-1, so the conversion loses
    // nothing.
    QCOMPARE(words.categories(QByteArrayView(form.toLatin1())), categories);
}

void TestWordInfo::lemmasOfAForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QList<WordCategories::Lemmas>>("lemmas");

    using L = WordCategories::Lemmas;
    // The comparison covers the order too: one entry for each category that has a lemma, the noun
    // before the verb form.
    QTest::newRow("two categories, two lemmas")
        << u"case"_s << QList<L>{{Cat::Noun, {u"casa"_s}}, {Cat::VerbForm, {u"casare"_s}}};
    // "pesca" is both a noun and a verb form. The noun has no lemma of its own in the result, so
    // it gets no entry at all, not an entry with an empty list.
    QTest::newRow("a noun that is its own lemma")
        << u"pesca"_s << QList<L>{{Cat::VerbForm, {u"pescare"_s}}};
    // A form without lemmas and a form that is not listed both give an empty list, so a caller
    // cannot tell them apart by lemmas() alone.
    QTest::newRow("no lemma field") << u"casa"_s << QList<L>{};
    QTest::newRow("not listed") << u"gatto"_s << QList<L>{};
}

void TestWordInfo::lemmasOfAForm()
{
    QFETCH(QString, form);
    QFETCH(QList<WordCategories::Lemmas>, lemmas);
    WordCategories words;
    QVERIFY(words.load(fixture("verbix2.cat")));
    QCOMPARE(words.lemmas(form), lemmas);
}

void TestWordInfo::filterLetters_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<Cats>("categories");
    QTest::addColumn<bool>("ok");

    QTest::newRow("all six") << u"svgbpf"_s
                             << (Cat::Noun | Cat::VerbForm | Cat::Adjective | Cat::Other |
                                 Cat::ProperName | Cat::Foreign)
                             << true;
    QTest::newRow("repeated") << u"ss"_s << Cats(Cat::Noun) << true;
    // An unknown letter clears the flag but does not discard the rest: "sx" still gives Noun,
    // together with false.
    QTest::newRow("unknown letter") << u"sx"_s << Cats(Cat::Noun) << false;
    QTest::newRow("capital is no letter") << u"S"_s << Cats() << false;
    QTest::newRow("empty") << QString() << Cats() << true;
}

void TestWordInfo::filterLetters()
{
    QFETCH(QString, letters);
    QFETCH(Cats, categories);
    QFETCH(bool, ok);
    // Starts as the opposite of the expected answer, so a fromLetters() that never wrote to it
    // would fail the check below.
    bool known = !ok;
    QCOMPARE(WordCategories::fromLetters(letters, &known), categories);
    QCOMPARE(known, ok);
    // Going through letterOf() and back checks each letter alone. The row with all six letters
    // could not do this, since it would still pass with two letters swapped. The second argument
    // may be left out.
    for (const Cat c :
         {Cat::Noun, Cat::VerbForm, Cat::Adjective, Cat::Other, Cat::ProperName, Cat::Foreign})
        QCOMPARE(WordCategories::fromLetters(QString(QChar(WordCategories::letterOf(c)))), Cats(c));
}

void TestWordInfo::meaningsOfAWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("meanings");

    QTest::newRow("three meanings")
        << u"mora"_s
        << QStringList{u"frutto del rovo"_s, u"ritardo in un pagamento"_s,
                       u"donna dai capelli scuri"_s};
    QTest::newRow("apostrophe and accent")
        << u"prato"_s << QStringList{u"distesa d'erba"_s, u"localit\u00E0 (Prato)"_s};
    // The accent is part of the key: "àncora" is found here, while the row for "ancora" below
    // expects nothing.
    QTest::newRow("accented key") << u"\u00E0ncora"_s
                                  << QStringList{u"\u00E0ncora: ferro della nave"_s,
                                                 u"anc\u00F3ra: di nuovo"_s};
    QTest::newRow("empty fields skipped, LF line end")
        << u"buchi"_s << QStringList{u"foro"_s, u"mancanza"_s};
    // A listed word with no meanings gives the same empty list as a word that is not listed.
    QTest::newRow("line without meanings") << u"vuota"_s << QStringList();
    QTest::newRow("not listed") << u"ancora"_s << QStringList();
}

void TestWordInfo::meaningsOfAWord()
{
    QFETCH(QString, word);
    QFETCH(QStringList, meanings);
    BisensiMeanings file;
    QVERIFY(file.load(fixture("bisensi.sig")));
    QCOMPARE(file.meanings(word), meanings);
}

// The keyed table against a plain map over many random files: the first line of each key wins,
// blank lines and CRs before LF vanish, keys with bytes of every kind are found.
void TestWordInfo::keyedLinesMatchAMap()
{
    // The fixed seed gives the same 400 files on every run, so a failure can be repeated.
    QRandomGenerator random(20261217);
    // Seven byte values only, so that repeated keys, empty lines and stray CRs turn up often in
    // short files. The z must stay right after \xE0: an a or b in that place is a hex digit and
    // would be read as part of the escape.
    const QByteArray alphabet("ab\t\r\n\xE0z");
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes;
        // From 0 to 59 bytes, as bounded() leaves out its upper end. The empty file is therefore
        // covered, and no key can reach the 64 bytes looked for at the end of the round.
        const int length = int(random.bounded(60));
        for (int i = 0; i < length; ++i)
            bytes.append(alphabet.at(int(random.bounded(alphabet.size()))));
        // The reference: split at LF, drop one CR before it, skip empty lines, first key wins.
        std::map<QByteArray, QByteArray> expected;
        // Counts lines, not keys. For "a\tb\r\na\n" it reaches 2, while the map holds the one key
        // "a" with the line "a\tb".
        qsizetype lines = 0;
        for (QByteArray line : bytes.split('\n')) {
            // Only one CR goes: "a\r\r" becomes the key "a\r". The last line loses its CR even
            // when no LF follows it.
            if (line.endsWith('\r'))
                line.chop(1);
            // This test comes after the CR is dropped, so a line made of a lone CR counts as empty
            // too.
            if (line.isEmpty())
                continue;
            ++lines;
            const qsizetype tab = line.indexOf('\t');
            // emplace() leaves an existing entry alone, which is what makes the first line win. A
            // line without a tab is its own key, and a line that begins with a tab has the empty
            // key.
            expected.emplace(tab < 0 ? line : line.left(tab), line);
        }
        KeyedLines keyed;
        keyed.setData(bytes);
        QCOMPARE(keyed.count(), lines);
        for (const auto &[key, line] : expected) {
            const qsizetype index = keyed.find(key);
            // The file is printed in hex because its tabs, CRs and LFs would be unreadable in the
            // message.
            QVERIFY2(index >= 0, bytes.toHex().constData());
            QCOMPARE(keyed.line(index).toByteArray(), line);
        }
        // A key longer than any line of the file is never found.
        QCOMPARE(keyed.find(QByteArray(64, 'z')), -1);
    }
}

void TestWordInfo::filesAreReadOnlyWhenSound_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("missing") << u"missing"_s << int(KeyedLines::Error::Missing);
    QTest::newRow("folder") << u"folder"_s << int(KeyedLines::Error::NotRegular);
    QTest::newRow("fifo") << u"fifo"_s << int(KeyedLines::Error::NotRegular);
    QTest::newRow("too big") << u"big"_s << int(KeyedLines::Error::TooBig);
    QTest::newRow("sound") << u"sound"_s << int(KeyedLines::Error::None);
}

// Sets up one kind of path, then loads it through both classes. For "missing" none of the branches
// applies and nothing is created.
void TestWordInfo::filesAreReadOnlyWhenSound()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"file"_s);
    if (kind == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(u"file"_s));
    } else if (kind == u"fifo") {
        // Nothing ever writes to this FIFO. A plain open for reading would wait for a writer, so
        // load() has to refuse it without waiting, or the test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind != u"missing") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mora\tfrutto\tritardo\r\n");
        // The first line is already 21 bytes long, so the file ends up 21 bytes over the limit.
        if (kind == u"big")
            file.write(QByteArray(BisensiMeanings::kMaxFileSize, 'x'));
        file.close();
    }
    BisensiMeanings meanings;
    QCOMPARE(meanings.load(path), error == int(KeyedLines::Error::None));
    QCOMPARE(int(meanings.error()), error);
    QCOMPARE(meanings.available(), error == int(KeyedLines::Error::None));
    // The lookup must also work after a failed load and then give nothing. In the sound file
    // "mora" has two fields after the key.
    QCOMPARE(meanings.meanings(u"mora").size(), error == int(KeyedLines::Error::None) ? 2 : 0);
    // The category file has a larger limit; a file that is no regular file is refused alike.
    if (kind != u"big") {
        WordCategories categories;
        QCOMPARE(categories.load(path), error == int(KeyedLines::Error::None));
        QCOMPARE(int(categories.error()), error);
        // The same line is read here as a category line. Its second field, "frutto", contains f,
        // one of the six category letters, so the flags are not empty; letters without a meaning
        // are ignored.
        QCOMPARE(bool(categories.categories(u"mora")), error == int(KeyedLines::Error::None));
    }
}

void TestWordInfo::memoryStaysNearTheFileSize()
{
    QByteArray bytes;
    for (int i = 0; i < 50000; ++i)
        bytes += "forma" + QByteArray::number(i) + "\tsv\tv=verbo" + QByteArray::number(i) + "\r\n";
    bytes.squeeze(); // a file's bytes come exactly sized; appending left room to grow
    const auto size = std::size_t(bytes.size());
    WordCategories words;
    words.setData(bytes);
    QCOMPARE(words.count(), 50000);
    // The 50000 lines take 1,377,780 bytes, so the limit is 4,133,340 bytes, or some 82 for each
    // line.
    QVERIFY2(words.memoryBytes() < 3 * size,
             qPrintable(u"%1 bytes for a file of %2"_s.arg(words.memoryBytes()).arg(size)));
    QCOMPARE(words.categories(u"forma49999"), Cat::Noun | Cat::VerbForm);
    // "forma7" is also the beginning of "forma70" and many others, so the lookup has to compare
    // whole keys. value(0) gives an empty entry if nothing was found, and the comparison then
    // fails without an index out of range.
    QCOMPARE(words.lemmas(u"forma7").value(0).lemmas, QStringList{u"verbo7"_s});
}

void TestWordInfo::describedForTheUser_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("text");
    QTest::newRow("its own lemma") << u"casa"_s << u"sostantivo"_s;
    QTest::newRow("each category with its lemma")
        << u"case"_s << u"sostantivo (casa), forma verbale (casare)"_s;
    QTest::newRow("lemma of one category only")
        << u"pesca"_s << u"sostantivo, forma verbale (pescare)"_s;
    QTest::newRow("flags last") << u"marco"_s
                                << u"sostantivo, forma verbale (marcare), nome proprio"_s;
    QTest::newRow("foreign") << u"weekend"_s << u"sostantivo, parola straniera"_s;
    QTest::newRow("three categories")
        << u"bene"_s << u"sostantivo, aggettivo, avverbio o altra parola"_s;
    QTest::newRow("accented") << u"citt\u00E0"_s << u"sostantivo"_s;
    QTest::newRow("without letters") << u"vuoto"_s << u"categoria non nota"_s;
    QTest::newRow("not listed") << u"gatto"_s << u"categoria non nota"_s;
}

void TestWordInfo::describedForTheUser()
{
    QFETCH(QString, form);
    QFETCH(QString, text);
    WordCategories words;
    QVERIFY(words.load(fixture("verbix2.cat")));
    QCOMPARE(words.describe(form), text);
}

// The optional files are read at their first use only, and tell a missing file from one that
// is there but cannot be read.
void TestWordInfo::optionalFileReadWhenFirstNeeded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("sound") << u"sound"_s << true << false << false << QString();
    QTest::newRow("missing") << u"missing"_s << false << true << false << QString();
    QTest::newRow("folder") << u"folder"_s << false << false << true
                            << u"non \u00E8 un file normale"_s;
    // The link itself exists although its target does not, so this counts as a file that cannot be
    // read, not as a missing one.
    QTest::newRow("link to nothing")
        << u"dangling"_s << false << false << true << u"No such file"_s;
    // setPath() is not called for this row; get() must then give null and the file counts as
    // missing.
    QTest::newRow("no path") << u"none"_s << false << true << false << QString();
}

void TestWordInfo::optionalFileReadWhenFirstNeeded()
{
    QFETCH(QString, kind);
    QFETCH(bool, available);
    QFETCH(bool, missing);
    QFETCH(bool, failed);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bisensi.sig"_s);
    if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(u"bisensi.sig"_s));
    else if (kind == u"dangling")
        QVERIFY(QFile::link(dir.filePath(u"assente"_s), path));
    // Truncate makes a second call replace the content, not add to it. The QVERIFY inside leaves
    // only the lambda: a failed open is reported, but the test function goes on.
    const auto write = [&path](const QByteArray &bytes) {
        QFile sound(path);
        QVERIFY(sound.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sound.write(bytes);
    };
    if (kind == u"sound")
        write("mora\tprima\r\n");
    OptionalFile<BisensiMeanings> file;
    if (kind != u"none")
        file.setPath(path);
    QCOMPARE(file.missing(), missing);
    // Changed after setPath() and missing(): the file is read at get(), not before.
    if (kind == u"sound")
        write("mora\tfrutto\tritardo\r\n");
    const BisensiMeanings *meanings = file.get();
    QCOMPARE(meanings != nullptr, available);
    QCOMPARE(file.failed(), failed);
    // Asked again after get(), because trying to read the file must not change the answer: a
    // folder, for example, stays failed and does not become missing.
    QCOMPARE(file.missing(), missing);
    QCOMPARE(file.get(), meanings); // read once
    if (available) {
        QCOMPARE(meanings->meanings(u"mora"), (QStringList{u"frutto"_s, u"ritardo"_s}));
        QVERIFY(file.note().isEmpty());
    } else {
        QVERIFY2(file.note().contains(BisensiMeanings::missingNote()), qPrintable(file.note()));
        QVERIFY(file.note().contains(u"dati non disponibili"));
        // The note names the path only when something is there that could not be read.
        QCOMPARE(file.note().contains(path), failed);
        QVERIFY2(file.note().contains(reason, Qt::CaseInsensitive), qPrintable(file.note()));
    }
}

// This main creates no application object, so the tests here cannot use anything that needs one,
// such as an event loop.
QTEST_APPLESS_MAIN(TestWordInfo)
#include "tst_wordinfo.moc"
