// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

class RowList;

/*!
    What the runs of one page report, as the page describes them: the summary
    sentence for none, one and n results, the progress text the timer shows,
    and the no-result line. The pages of the program take one of the two
    countings below (words, anagrams) with their own progress text; a new
    page brings its own.
*/
struct RunReport
{
    QString none;         //!< "Nessuna parola trovata."
    QString one;          //!< "1 parola trovata."
    QString many;         //!< what follows n: " parole trovate."
    QString progress;     //!< the timer's text, "%1" standing for n; empty: the timer shows none
    QString noResultLine; //!< " Nessuna parola trovata."
};

/*!
    The texts of the run frame that every search shares, and the messages with
    which a search refuses its input. Each has this one definition.
*/
namespace RunTexts {

QString running();            //!< "Ricerca in corso..."
QString nothingToSearch();    //!< "Niente da cercare!"
QString nothingToAnagram();   //!< "Niente da anagrammare!"
QString inputError();         //!< "Errore nell'immissione dei dati."
QString loadError();          //!< "Errore nel caricamento del vocabolario."
QString outOfResources();     //!< the two lines shown when a result list is full
QString noAnagramLine();      //!< " Nessun anagramma trovato."
QString noIncludedWordLine(); //!< " Nessuna parola inclusa."
QString noWordLine();         //!< " Nessuna parola trovata."

//! Runs that count words: "Nessuna parola trovata.", "1 parola trovata.", "n parole
//! trovate.", the no-result line " Nessuna parola trovata.", and progress as given.
RunReport wordsFound(const QString &progress = QString());
//! Runs that count anagrams: "Nessun anagramma trovato.", ..., progress "Anagrammi trovati: n",
//! the no-result line " Nessun anagramma trovato.".
RunReport anagramsFound();
//! The progress text "n parole trovate." of the Vocabolario page.
QString wordsFoundProgress();
//! The progress text "Parole trovate: n" of the Lettere and Giochi pages.
QString wordsProgress();

//! The summary sentence of a run that found n results.
QString summary(const RunReport &report, int n);
//! The progress text the timer shows once a second, or a null string when the run shows none.
QString progress(const RunReport &report, int n);
//! The summary sentence of a run that Stop ended after n results: it says the search was
//! interrupted, so a list cut short never reads as a complete one.
QString stoppedSummary(const RunReport &report, int n);
//! "Totale: " and n.
QString total(int n);
//! "Totale: " and n, then " (interrotta)" for a list that Stop cut short.
QString total(int n, bool interrupted);
//! "Totale: " and n, or, when a filter hid some of all results, "Totale: n di all"; then
//! " (interrotta)" for a list that Stop cut short.
QString total(int n, int all, bool filtered, bool interrupted);
//! The no-result lines: an empty line and the report's no-result line.
QStringList noResultLines(const RunReport &report);
//! What the close of a run does to the result list: with no result it holds the no-result lines.
void closeList(const RunReport &report, int n, RowList &rows);

//! The time separator of locale's short time format (":" when it shows none).
QChar timeSeparator(const QLocale &locale = QLocale::system());
//! An elapsed time as the status bar shows it: "s:zzz" within the first minute, "n:ss:zzz"
//! within the first hour, "h:nn:ss:zzz" from then on (the hours never wrap).
QString elapsed(qint64 milliseconds, QChar separator);
//! "Tempo: " and the elapsed time.
QString timeLabel(qint64 milliseconds, QChar separator);

} // namespace RunTexts
