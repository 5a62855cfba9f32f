// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

class LineList;

//! The page a search belongs to; it picks the counter, texts and list a run reports on.
enum class SearchKind : quint8 {
    Vocabolario = 0,
    Anagramma = 1,
    Lettere = 2,
    Giochi = 3,
    Bisensi = 4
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

//! The summary sentence of a run of kind that found n results.
QString summary(SearchKind kind, int n);
//! The progress text the timer shows once a second, or a null string when the kind shows none.
QString progress(SearchKind kind, int n);
//! The summary sentence of a run of kind that Stop ended after n results: it says the search
//! was interrupted, so a list cut short never reads as a complete one.
QString stoppedSummary(SearchKind kind, int n);
//! "Totale: " and n.
QString total(int n);
//! "Totale: " and n, then " (interrotta)" for a list that Stop cut short.
QString total(int n, bool interrupted);
//! The no-result lines of a kind: an empty line and its no-result line.
QStringList noResultLines(SearchKind kind);
//! What the close of a run does to the result list: with no result it holds the no-result lines.
void closeList(SearchKind kind, int n, LineList &lines);

//! The time separator of locale's short time format (":" when it shows none).
QChar timeSeparator(const QLocale &locale = QLocale::system());
//! An elapsed time as the status bar shows it: "s:zzz" within the first minute, "n:ss:zzz"
//! within the first hour, "h:nn:ss:zzz" from then on (the hours never wrap).
QString elapsed(qint64 milliseconds, QChar separator);
//! "Tempo: " and the elapsed time.
QString timeLabel(qint64 milliseconds, QChar separator);

} // namespace RunTexts
