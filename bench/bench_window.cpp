// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The real main window against its engine alone. Each case runs the search the way a user does
// (the page's box typed into, its button pressed, the run waited for until the list is laid
// out) and the same engine writing into a plain in-memory list; the two take turns, after one
// warm-up each, and the medians are compared. See bench/README.md.
#include "io/MemoryReuse.h"
#include "lexicon/Lexicon.h"
#include "search/AnagramSearch.h"
#include "search/RowListSink.h"
#include "search/VocabularySearch.h"
#include "ui/MainWindow.h"
#include "widgets/Dialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Answers every question as a user who cancels would, and shows nothing.
class SilentDialogs final : public Dialogs
{
public:
    void message(const QString &text, Icon) override { messages.append(text); }
    void detailedMessage(const QString &text, const QString &, Icon) override
    {
        messages.append(text);
    }
    bool question(const QString &) override { return false; }
    QString saveFileName() override { return QString(); }
    void saveFinished(const QString &, bool) override {}
    QString openFileName() override { return QString(); }
    void setClipboardText(const QString &) override {}
    bool openUrl(const QUrl &) override { return true; }
    bool print(const PrintJob &) override { return false; }
    void printerSetup() override {}
    QStringList messages;
};

struct Case
{
    const char *name;
    std::function<qsizetype(MainWindow &)> window; // returns the rows the list shows
    std::function<qsizetype()> engine;             // returns the lines written
};

template <typename W> W *child(MainWindow &window, const char *name)
{
    W *widget = window.findChild<W *>(QLatin1StringView(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

qsizetype shownRows(MainWindow &window, const char *list)
{
    return child<QListView>(window, list)->model()->rowCount();
}

qsizetype windowAnagrams(MainWindow &window, int words)
{
    auto *pages = child<QTabWidget>(window, "PageControl1");
    pages->setCurrentWidget(child<QWidget>(window, "Anagramma"));
    for (int k = 1; k <= 5; ++k)
        child<QCheckBox>(window, qPrintable(QStringLiteral("np%1").arg(k)))->setChecked(k <= words);
    auto *edit = child<QLineEdit>(window, "EditAnagramma");
    edit->setText(QStringLiteral("il gatto mangia la trota"));
    child<QPushButton>(window, "RicercaA")->click();
    QCoreApplication::processEvents(); // the view lays the rows out and paints
    return shownRows(window, "ListBoxA");
}

qsizetype engineAnagrams(const Lexicon &lexicon, int words)
{
    AnagramSearch::WordCounts counts{};
    for (int k = 0; k < words; ++k)
        counts[std::size_t(k)] = true;
    AnagramSearch search(lexicon.reduced(),
                         QStringLiteral("il gatto mangia la trota"), counts);
    // Kept from run to run and emptied, as the window's lists are: the same warm state.
    static WordList included;
    static RowList includedLines;
    static RowList anagramLines;
    includedLines.clear();
    anagramLines.clear();
    RowListSink includedSink(includedLines);
    RowListSink anagramSink(anagramLines);
    search.run(included, includedSink, anagramSink);
    // The window leaves out the last empty line of the list at the end.
    return anagramLines.count() - 1;
}

qsizetype windowVocabulary(MainWindow &window)
{
    auto *pages = child<QTabWidget>(window, "PageControl1");
    pages->setCurrentWidget(child<QWidget>(window, "Vocabolario"));
    auto *edit = child<QLineEdit>(window, "EditRicerca");
    edit->setText(QStringLiteral("*"));
    child<QPushButton>(window, "RicercaV")->click();
    QCoreApplication::processEvents(); // the view lays the rows out and paints
    return shownRows(window, "ListBoxV");
}

qsizetype engineVocabulary(const Lexicon &lexicon)
{
    static RowList lines;
    lines.clear();
    RowListSink sink(lines);
    VocabularySearch::run(lexicon.complete(), u"*",
                          VocabularySearch::LengthRange{true, 1, VocabularySearch::kMaxLength},
                          sink);
    return lines.count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    MemoryReuse::keepFreedMemory(); // as the programs do
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int runs = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 5;
    const QString data = args.size() > 2 ? args.at(2) : QStringLiteral(VERBIX_SHIPPED_DATA);
    // "window" as third argument: the window side only, for a profiler.
    const bool windowOnly = args.size() > 3 && args.at(3) == QStringLiteral("window");

    Lexicon lexicon;
    if (!lexicon.load({data})) {
        std::fprintf(stderr, "cannot load the word files from %s\n", qPrintable(data));
        return 1;
    }
    SilentDialogs dialogs;
    MainWindow window(lexicon, dialogs);
    window.show();
    QCoreApplication::processEvents();

    const std::vector<Case> cases = {
        {"anagram 1-4 words", [](MainWindow &w) { return windowAnagrams(w, 4); },
         [&] { return engineAnagrams(lexicon, 4); }},
        {"anagram 1-5 words", [](MainWindow &w) { return windowAnagrams(w, 5); },
         [&] { return engineAnagrams(lexicon, 5); }},
        {"Vocabolario *", [](MainWindow &w) { return windowVocabulary(w); },
         [&] { return engineVocabulary(lexicon); }},
    };

    std::printf("| case | lines | engine median (s) | window median (s) | window / engine |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    std::vector<double> ratios;
    for (const Case &c : cases) {
        std::vector<double> engineTimes;
        std::vector<double> windowTimes;
        qsizetype engineLines = 0;
        qsizetype windowRows = 0;
        QElapsedTimer timer;
        for (int round = 0; round <= runs; ++round) { // round 0 warms up
            timer.start();
            engineLines = windowOnly ? 1 : c.engine();
            const double engineSeconds = double(timer.nsecsElapsed()) / 1e9;
            timer.start();
            windowRows = c.window(window);
            const double windowSeconds = double(timer.nsecsElapsed()) / 1e9;
            if (round > 0) {
                engineTimes.push_back(engineSeconds);
                windowTimes.push_back(windowSeconds);
            }
        }
        const double engine = median(engineTimes);
        const double shown = median(windowTimes);
        ratios.push_back(shown / engine);
        std::printf("| %s | %lld | %.3f | %.3f | %.2f |\n", c.name,
                    static_cast<long long>(engineLines), engine, shown, shown / engine);
        if (windowRows != engineLines) {
            std::fprintf(stderr, "%s: the window shows %lld rows, the engine wrote %lld lines\n",
                         c.name, static_cast<long long>(windowRows),
                         static_cast<long long>(engineLines));
        }
        std::fflush(stdout);
    }
    std::printf("\nGrowth from 1-4 to 1-5 words, window ratio over engine ratio: %.2f\n",
                ratios[1] / ratios[0]);
    if (!dialogs.messages.isEmpty())
        std::fprintf(stderr, "messages: %s\n", qPrintable(dialogs.messages.join(u" | ")));
    return 0;
}
