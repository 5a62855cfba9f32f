// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "RunTexts.h"

#include "RowList.h"

#include <QRegularExpression>

namespace RunTexts {

// Builds the Italian texts of a search run, from the status while it goes on to the summary, the
// total and the elapsed time. wordsFound() and anagramsFound() fill a RunReport, from which
// summary(), stoppedSummary(), progress(), noResultLines() and closeList() take their wording for
// the run. The functions keep no state between calls, and only closeList() changes something of
// its caller's, the result list.
QString running()
{
    return QStringLiteral("Ricerca in corso...");
}

QString nothingToSearch()
{
    return QStringLiteral("Niente da cercare!");
}

QString nothingToAnagram()
{
    return QStringLiteral("Niente da anagrammare!");
}

QString inputError()
{
    return QStringLiteral("Errore nell'immissione dei dati.");
}

QString loadError()
{
    return QStringLiteral("Errore nel caricamento del vocabolario.");
}

QString outOfResources()
{
    return QStringLiteral("La ricerca ha prodotto un numero troppo elevato\r"
                          "di termini e verrà automaticamente fermata.");
}

QString noAnagramLine()
{
    return QStringLiteral(" Nessun anagramma trovato.");
}

QString noIncludedWordLine()
{
    return QStringLiteral(" Nessuna parola inclusa.");
}

QString noWordLine()
{
    return QStringLiteral(" Nessuna parola trovata.");
}

RunReport wordsFound(const QString &progress)
{
    return {QStringLiteral("Nessuna parola trovata."), QStringLiteral("1 parola trovata."),
            QStringLiteral(" parole trovate."), progress, noWordLine()};
}

RunReport anagramsFound()
{
    return {QStringLiteral("Nessun anagramma trovato."), QStringLiteral("1 anagramma trovato."),
            QStringLiteral(" anagrammi trovati."), QStringLiteral("Anagrammi trovati: %1"),
            noAnagramLine()};
}

QString wordsFoundProgress()
{
    return QStringLiteral("%1 parole trovate.");
}

QString wordsProgress()
{
    return QStringLiteral("Parole trovate: %1");
}

// The count is joined to many as it stands, so many has to begin with its own space: 12 gives "12
// parole trovate."
QString summary(const RunReport &report, int n)
{
    if (n == 0)
        return report.none;
    if (n == 1)
        return report.one;
    return QString::number(n) + report.many;
}

QString stoppedSummary(const RunReport &report, int n)
{
    QString sentence = summary(report, n);
    // An empty sentence has no first character to change; one that starts with a digit comes
    // through toLower() as it was, as in "Ricerca interrotta: 3 parole trovate."
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower(); // "Nessuna parola ..." follows the colon in lower case
    return QStringLiteral("Ricerca interrotta: ") + sentence;
}

QString progress(const RunReport &report, int n)
{
    if (report.progress.isEmpty())
        return QString();
    // Works on a copy, so the report's template keeps its "%1" for the next call.
    return QString(report.progress).replace(QStringLiteral("%1"), QString::number(n));
}

QString total(int n)
{
    return QStringLiteral("Totale: ") + QString::number(n);
}

QString total(int n, bool interrupted)
{
    return interrupted ? total(n) + QStringLiteral(" (interrotta)") : total(n);
}

QString total(int n, int all, bool filtered, bool interrupted)
{
    QString text = total(n);
    // 5 shown of 20, filtered and stopped, reads "Totale: 5 di 20 (interrotta)"; without a filter,
    // all is ignored.
    if (filtered)
        text += QStringLiteral(" di ") + QString::number(all);
    if (interrupted)
        text += QStringLiteral(" (interrotta)");
    return text;
}

QStringList noResultLines(const RunReport &report)
{
    return {QString(), report.noResultLine};
}

void closeList(const RunReport &report, int n, RowList &rows)
{
    if (n != 0)
        return;
    // Headings or other rows already in the list go too, leaving just the blank row and the
    // no-result row.
    rows.clear();
    rows.append(ResultRow::blank());
    rows.append(ResultRow::noResult(report.noResultLine));
}

QChar timeSeparator(const QLocale &locale)
{
    // The character that follows the hours in the locale's own short time format.
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype hours = format.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    // Starts at the hours, or at the first character when there are none, and passes over letters
    // and quotes: "HH:mm" gives ':', "HH.mm" gives '.', and a format of letters and quotes alone
    // falls to the colon below.
    for (qsizetype i = hours < 0 ? 0 : hours; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != u'h' && c != u'H' && c != u'\'' && !c.isLetter())
            return c;
    }
    return u':';
}

QString elapsed(qint64 milliseconds, QChar separator)
{
    if (milliseconds < 0)
        milliseconds = 0;
    // 3725042 ms splits into 1 hour, 2 minutes, 5 seconds and 42 milliseconds, shown as
    // "1:02:05:042" with a colon; the leading unit is not padded.
    const qint64 millis = milliseconds % 1000;
    const qint64 seconds = (milliseconds / 1000) % 60;
    const qint64 minutes = (milliseconds / 60000) % 60;
    const qint64 hours = milliseconds / 3600000; // never wraps: a run of a day shows 24 hours
    const auto twoDigits = [](qint64 n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    const QString zzz = QStringLiteral("%1").arg(millis, 3, 10, QLatin1Char('0'));
    if (hours > 0)
        return QString::number(hours) + separator + twoDigits(minutes) + separator +
               twoDigits(seconds) + separator + zzz;
    if (minutes == 0)
        return QString::number(seconds) + separator + zzz;
    return QString::number(minutes) + separator + twoDigits(seconds) + separator + zzz;
}

QString timeLabel(qint64 milliseconds, QChar separator)
{
    return QStringLiteral("Tempo: ") + elapsed(milliseconds, separator);
}

} // namespace RunTexts
