// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// Every listing command on seeded random inputs, held to the text recorded in
// tests/data/rows/cases.txt (made by make-cases.py there) when the engines still wrote their
// lines as text: whatever carries the results from an engine to the output, the lines, their
// order and the end lines stay byte for byte.
#include "cli/CliApp.h"

#include <QFile>
#include <QTest>

#include <cstdio>

namespace {

const QString kData = QStringLiteral(VERBIX_TEST_DATA "/rows");

struct Case
{
    QByteArray id;
    QStringList arguments;
    QByteArray out;
};

QList<Case> readCases()
{
    QFile file(kData + QStringLiteral("/cases.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    QList<Case> cases;
    qsizetype at = 0;
    while (at < all.size()) {
        const qsizetype headerEnd = all.indexOf('\n', at);
        const QList<QByteArray> header = all.mid(at, headerEnd - at).split(' ');
        const qsizetype argumentsEnd = all.indexOf('\n', headerEnd + 1);
        if (header.size() != 3 || header[0] != "===" || argumentsEnd < 0)
            return {};
        Case c;
        c.id = header[1];
        for (const QByteArray &argument : all.mid(headerEnd + 1, argumentsEnd - headerEnd - 1)
                                              .split('\t'))
            c.arguments.append(QString::fromUtf8(argument));
        const qsizetype size = header[2].toLongLong();
        c.out = all.mid(argumentsEnd + 1, size);
        at = argumentsEnd + 1 + size;
        cases.append(c);
    }
    return cases;
}

QByteArray contents(std::FILE *file)
{
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, qsizetype(got));
    std::fclose(file);
    return bytes;
}

} // namespace

class TestListOutput : public QObject
{
    Q_OBJECT

private slots:
    void recorded_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        const QList<Case> cases = readCases();
        QVERIFY2(cases.size() > 200, "tests/data/rows/cases.txt is missing or malformed");
        for (const Case &c : cases) {
            QTest::newRow(QByteArray(c.id + ' ' + c.arguments.join(u' ').toUtf8()).constData())
                << c.arguments << c.out;
        }
    }
    void recorded()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        std::FILE *output = std::tmpfile();
        std::FILE *errors = std::tmpfile();
        const int status =
            CliApp::run(QStringList{QStringLiteral("--data"), kData} + arguments, stdin, output,
                        errors);
        const QByteArray said = contents(errors);
        QCOMPARE(contents(output), out);
        QVERIFY2(status == 0, said.constData());
    }
};

QTEST_GUILESS_MAIN(TestListOutput)
#include "tst_listoutput.moc"
