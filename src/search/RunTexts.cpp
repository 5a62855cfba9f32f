// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "RunTexts.h"

#include "LineList.h"

#include <QRegularExpression>

namespace RunTexts {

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

QString summary(SearchKind kind, int n)
{
    if (kind == SearchKind::Anagramma) {
        if (n == 0)
            return QStringLiteral("Nessun anagramma trovato.");
        if (n == 1)
            return QStringLiteral("1 anagramma trovato.");
        return QString::number(n) + QStringLiteral(" anagrammi trovati.");
    }
    if (n == 0)
        return QStringLiteral("Nessuna parola trovata.");
    if (n == 1)
        return QStringLiteral("1 parola trovata.");
    return QString::number(n) + QStringLiteral(" parole trovate.");
}

QString stoppedSummary(SearchKind kind, int n)
{
    QString sentence = summary(kind, n);
    sentence[0] = sentence[0].toLower(); // "Nessuna parola ..." follows the colon in lower case
    return QStringLiteral("Ricerca interrotta: ") + sentence;
}

QString progress(SearchKind kind, int n)
{
    switch (kind) {
    case SearchKind::Vocabolario:
        return QString::number(n) + QStringLiteral(" parole trovate.");
    case SearchKind::Anagramma:
        return QStringLiteral("Anagrammi trovati: ") + QString::number(n);
    case SearchKind::Lettere:
    case SearchKind::Giochi:
        return QStringLiteral("Parole trovate: ") + QString::number(n);
    case SearchKind::Bisensi:
        break;
    }
    return QString();
}

QString total(int n)
{
    return QStringLiteral("Totale: ") + QString::number(n);
}

QString total(int n, bool interrupted)
{
    return interrupted ? total(n) + QStringLiteral(" (interrotta)") : total(n);
}

QStringList noResultLines(SearchKind kind)
{
    return {QString(), kind == SearchKind::Anagramma ? noAnagramLine() : noWordLine()};
}

void closeList(SearchKind kind, int n, LineList &lines)
{
    if (n != 0)
        return;
    lines.clear();
    lines.append(noResultLines(kind));
}

QChar timeSeparator(const QLocale &locale)
{
    // The character that follows the hours in the locale's own short time format.
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype hours = format.indexOf(QRegularExpression(QStringLiteral("[hH]")));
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
