// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The word files shipped in data/: the program must find every word of its vocabularies by its
// own lookup, which holds only while the files are sorted as the lookup compares.
#include "lexicon/Collation.h"
#include "lexicon/Lexicon.h"

#include <QTest>

class TestShippedData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_lexicon.load({QStringLiteral(VERBIX_SHIPPED_DATA)})); }

    void vocabularies_data()
    {
        QTest::addColumn<Lexicon::Vocabulary>("choice");
        QTest::newRow("ridotto") << Lexicon::Vocabulary::Reduced;
        QTest::newRow("completo") << Lexicon::Vocabulary::Complete;
    }
    void vocabularies()
    {
        QFETCH(Lexicon::Vocabulary, choice);
        const WordList &words = m_lexicon.vocabulary(choice);
        QVERIFY(words.count() > 0);
        const qsizetype disorder = Collation::firstOutOfOrder(words);
        QVERIFY2(disorder < 0,
                 qPrintable(QStringLiteral("out of order at line %1: %2")
                                .arg(disorder + 1)
                                .arg(disorder < 0 ? QString() : words.at(disorder).toString())));
        for (qsizetype i = 0; i < words.count(); ++i) {
            const QStringView word = words.at(i);
            QVERIFY2(!word.isEmpty() && word.toString() == word.toString().toLower(),
                     qPrintable(QStringLiteral("line %1").arg(i + 1)));
            QVERIFY2(words.lookup(word), qPrintable(word.toString()));
        }
    }

    void bisensiLinesHaveAWordAndTypes()
    {
        const WordList &lines = m_lexicon.bisensi();
        QVERIFY(lines.count() > 0);
        for (qsizetype i = 0; i < lines.count(); ++i) {
            const QStringView line = lines.at(i);
            const qsizetype comma = line.indexOf(u',');
            QVERIFY2(comma > 0 && comma + 1 < line.size(), qPrintable(line.toString()));
        }
    }

private:
    Lexicon m_lexicon;
};

QTEST_APPLESS_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
