// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// A page the program does not have, made here out of the pieces every page is made of: its
// own run texts, counter, engine, row formatter and remembered settings. It runs under the
// run frame, orders and filters its list, and keeps its choices, with nothing of the core or
// of the other pages told about it.
#include "RecordingDialogs.h"
#include "WordFiles.h"
#include "io/SettingsFile.h"
#include "lexicon/Lexicon.h"
#include "search/ListWalk.h"
#include "search/RowFormat.h"
#include "ui/RunFrame.h"
#include "ui/SearchPage.h"
#include "widgets/RememberedSettings.h"
#include "widgets/ResultListModel.h"
#include "widgets/WindowSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// "word <- ending": a rhyme of the typed ending. A row is the word, entry of list 0, and the
// length of the ending as its value.
class RhymeFormat final : public RowFormat
{
public:
    using RowFormat::RowFormat;

protected:
    // A row holds no text, just a word index and a number, so the line is put together here. For
    // casa found with the ending sa, the value is 2 and the line reads casa <- sa.
    void appendResult(const ResultRow &row, QString &out) const override
    {
        const QStringView word = wordText(row.word(0));
        out.append(word);
        out.append(u" <- "_s);
        // QStringView::last needs a length no greater than the word's. That holds because run()
        // keeps a row just when the word ends with the ending whose size is stored.
        out.append(word.last(qsizetype(row.value(0))));
    }
};

// The words of the complete vocabulary that end with the typed letters.
class RhymePage final : public SearchPage
{
public:
    RhymePage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs, QWidget *parent)
        : SearchPage(lexicon, frame, dialogs, parent)
    {
        setObjectName(u"Rime"_s);
        // In order: nothing found, one result, the tail after a larger count, the running count,
        // and the row shown in an empty list. Five results give 5 plus the third text, hence its
        // leading blank.
        m_report = {u"Nessuna rima trovata."_s, u"1 rima trovata."_s, u" rime trovate."_s,
                    u"Rime trovate: %1"_s, u" Nessuna rima trovata."_s};
        m_ending = new QLineEdit(this);
        m_ending->setObjectName(u"EditRima"_s);
        auto *search = new QPushButton(u"Inizia ricerca"_s, this);
        search->setObjectName(u"RicercaR"_s);
        auto *left = new QVBoxLayout;
        left->addWidget(m_ending);
        left->addWidget(search);
        // m_results is still null here. The lambdas capture this and read the member when called,
        // so they see the model that resultColumn() sets further down.
        left->addLayout(outputButtons(
            m_ending, "SalvaR", "CopiaR", "StampaR", "AiutoR", [this] { return m_results; },
            [this] { return m_results; }));
        makeListControls({"OrdinaR", "MostraFrequenzaR", "SoloComuniR", "SogliaComuniR"});
        QListView *view = nullptr;
        auto *layout = new QHBoxLayout(this);
        layout->addLayout(left);
        layout->addLayout(resultColumn("TotaleR", "ListBoxR", m_totalLabel, view, m_results), 1);
        connect(search, &QPushButton::clicked, this, [this] { run(m_ending->text()); });
    }

    void restoreSettings(const SettingsFile &file) override
    {
        if (const QString ending = file.value(u"choices/RimaTesto"_s); !ending.isNull())
            m_ending->setText(ending);
        SearchPage::restoreSettings(file);
    }
    void saveSettings(SettingsFile &file) const override
    {
        // The key must match the one in restoreSettings(), or a saved ending is no longer found.
        file.setValue(u"choices/RimaTesto"_s, m_ending->text());
        SearchPage::saveSettings(file);
    }

private:
    // Hands the frame the texts, the counter, the model with a maker for its formatter, the total
    // label and the walk that finds the rows. The search is over when this returns, which the
    // tests rely on.
    void run(const QString &ending)
    {
        const WordList &list = m_lexicon.complete();
        m_frame.run(
            m_report, m_counter,
            {m_results,
             [&list] {
                 // The formatter borrows the vocabulary, so the word list must outlive the rows.
                 // It is the one source in the vector, hence list 0 in addEntry().
                 return std::make_shared<RhymeFormat>(std::vector{WordSource::borrowed(list)});
             }},
            *m_totalLabel,
            [&](ResultSink &sink) {
                return ListWalk::run(list, sink, [&](qsizetype i, ResultRow &row) {
                    // A word equal to the ending is left out, as it would rhyme with itself. The
                    // ending osa accepts cosa and rosa; an empty ending accepts each non-empty
                    // word and stores 0.
                    if (!list.at(i).endsWith(ending) || list.at(i) == ending)
                        return false;
                    row.addEntry(0, i);
                    row.addValue(std::uint32_t(ending.size()));
                    return true;
                });
            },
            runOptions());
        // Captured by value: the click handler passes a temporary, and a reference to it would
        // dangle if the lambda is called after this run.
        ranOnce([this, ending] { run(ending); });
    }

    QLineEdit *m_ending = nullptr;
    ResultListModel *m_results = nullptr;
};

// A window with a tabbed area, a status bar and the new page on it.
struct Window
{
    // The order matters: the frame takes the labels, the Stop button and the tabs, and the page
    // takes the frame. The child widgets belong to widget, a value member, so the pointers to them
    // last as long as the Window.
    Window(const Lexicon &lexicon, Dialogs &dialogs)
    {
        auto *layout = new QVBoxLayout(&widget);
        pages = new QTabWidget(&widget);
        comment = new QLabel(&widget);
        auto *time = new QLabel(&widget);
        auto *stop = new QPushButton(u"Stop"_s, &widget);
        layout->addWidget(pages);
        layout->addWidget(comment);
        layout->addWidget(time);
        layout->addWidget(stop);
        frame = new RunFrame(comment, time, stop, pages, dialogs, &widget);
        page = new RhymePage(lexicon, *frame, dialogs, pages);
        pages->addTab(page, u"Rime"_s);
        widget.show();
    }
    // findChild returns null unless both type and name match, and callers use the result at once,
    // so the names must be those RhymePage sets.
    template <typename W> W *child(const QString &name) { return widget.findChild<W *>(name); }
    QStringList lines()
    {
        // Reading the view's own model gives the rows as shown, after ordering and filtering.
        const QAbstractItemModel *model = child<QListView>(u"ListBoxR"_s)->model();
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, 0).data().toString();
        return out;
    }
    void search(const QString &ending)
    {
        child<QLineEdit>(u"EditRima"_s)->setText(ending);
        QTest::mouseClick(child<QPushButton>(u"RicercaR"_s), Qt::LeftButton);
    }

    QWidget widget;
    QTabWidget *pages = nullptr;
    QLabel *comment = nullptr;
    RunFrame *frame = nullptr;
    RhymePage *page = nullptr;
};

bool writeFixture(const QString &folder, int extraWords)
{
    QByteArray words = "casa\r\ncassa\r\ncosa\r\nmessa\r\nrosa\r\n";
    // Six-digit numbers from 100000 keep the added words equally long and in alphabetical order
    // after rosa. All of them end in sa, so each one adds a result to that search.
    for (int i = 0; i < extraWords; ++i)
        words += "zz" + QByteArray::number(100000 + i) + "sa\r\n";
    const WordFiles files{
        {"verbix2.voc", words},
        {"verbix2.ana", "casa\r\n"},
        {"bisensi.txt", "casa,s\r\n"},
        {"verbix2.frq", "rosa\r\ncasa\r\nmessa\r\n"},
    };
    return writeWordFiles(folder, files);
}

} // namespace

class TestPagePlugIn : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so each starts from rewritten word files and a
    // reloaded lexicon, though both members are shared.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeFixture(m_dir.path(), 0));
        QVERIFY(m_lexicon.load({m_dir.path()}));
    }

    void runsUnderTheFrameWithItsOwnTexts()
    {
        RecordingDialogs dialogs;
        Window window(m_lexicon, dialogs);
        window.search(u"sa"_s);
        QCOMPARE(window.lines(), (QStringList{u"casa <- sa"_s, u"cassa <- sa"_s, u"cosa <- sa"_s,
                                              u"messa <- sa"_s, u"rosa <- sa"_s}));
        QCOMPARE(window.comment->text(), u"5 rime trovate."_s);
        QCOMPARE(window.child<QLabel>(u"TotaleR"_s)->text(), u"Totale: 5"_s);
        QCOMPARE(window.page->counter(), 5);

        window.search(u"osa"_s);
        QCOMPARE(window.comment->text(), u"2 rime trovate."_s);
        window.search(u"zzz"_s);
        // An empty result still fills two rows: a blank one, then the last of the report texts.
        QCOMPARE(window.lines(), (QStringList{QString(), u" Nessuna rima trovata."_s}));
        QCOMPARE(window.comment->text(), u"Nessuna rima trovata."_s);
    }

    void showsItsOwnProgress()
    {
        QTemporaryDir big;
        QVERIFY(writeFixture(big.path(), 25000));
        Lexicon lexicon;
        QVERIFY(lexicon.load({big.path()}));
        RecordingDialogs dialogs;
        Window window(lexicon, dialogs);
        // A clock that moves a second between readings: the timer's text shows at each pump.
        qint64 now = 0;
        window.frame->setClock([&now] { return now += 1000; });
        QStringList progress;
        connect(window.frame, &RunFrame::pumped, this, [&] { progress << window.comment->text(); });
        window.search(u"sa"_s);
        // The exact text is looked for, so a pump must fall when the count stands at 10000. The
        // final count is the 25000 added words plus the five fixed ones.
        QVERIFY2(progress.contains(u"Rime trovate: 10000"_s), qPrintable(progress.join(u'|')));
        QCOMPARE(window.comment->text(), u"25005 rime trovate."_s);
    }

    void ordersAndFiltersLikeEveryList()
    {
        RecordingDialogs dialogs;
        Window window(m_lexicon, dialogs);
        window.search(u"sa"_s);
        // Index 1 follows verbix2.frq: rosa, casa, messa. The unlisted cassa and cosa come last,
        // in vocabulary order.
        window.child<QComboBox>(u"OrdinaR"_s)->setCurrentIndex(1);
        QCOMPARE(window.lines(), (QStringList{u"rosa <- sa"_s, u"casa <- sa"_s, u"messa <- sa"_s,
                                              u"cassa <- sa"_s, u"cosa <- sa"_s}));
        // A threshold of 2 keeps the first two words of the frequency list, and the total then
        // shows both counts.
        window.child<QSpinBox>(u"SogliaComuniR"_s)->setValue(2);
        window.child<QCheckBox>(u"SoloComuniR"_s)->setChecked(true);
        QCOMPARE(window.lines(), (QStringList{u"rosa <- sa"_s, u"casa <- sa"_s}));
        QCOMPARE(window.child<QLabel>(u"TotaleR"_s)->text(), u"Totale: 2 di 5"_s);
    }

    void keepsItsSettings()
    {
        const QString path = m_dir.filePath(u"verbix.conf"_s);
        RecordingDialogs dialogs;
        {
            // The block destroys the first window before the second is built, so the values
            // checked below can come just from the file. No search is run, so the ending is saved
            // from the box itself.
            Window window(m_lexicon, dialogs);
            window.child<QLineEdit>(u"EditRima"_s)->setText(u"essa"_s);
            window.child<QComboBox>(u"OrdinaR"_s)->setCurrentIndex(2);
            WindowSettings settings(path, nullptr);
            QVERIFY(settings.save(&window.widget));
        }
        Window window(m_lexicon, dialogs);
        const WindowSettings settings(path, nullptr);
        settings.restore(&window.widget);
        QCOMPARE(window.child<QLineEdit>(u"EditRima"_s)->text(), u"essa"_s);
        QCOMPARE(window.child<QComboBox>(u"OrdinaR"_s)->currentIndex(), 2);
    }

private:
    QTemporaryDir m_dir;
    Lexicon m_lexicon;
};

QTEST_MAIN(TestPagePlugIn)
#include "tst_pageplugin.moc"
