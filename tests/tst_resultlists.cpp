// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The order and the filter of the result lists in the main window, as a user works them: the
// "Ordina" choice, "solo parole comuni" with the total "N di M", the rank column and tooltip,
// the context menu, what Salva and Copia write, a list cut short that runs again, the choices
// remembered page by page, and the choices disabled without a ranks file.
#include "RecordingDialogs.h"
#include "WordFiles.h"
#include "io/SettingsFile.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "ui/MainWindow.h"
#include "ui/SearchPage.h"
#include "widgets/RankColumnDelegate.h"
#include "widgets/ResultListModel.h"
#include "widgets/WindowSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Words, ranks (casa 1, roma 2, rosa 3, mora 4; the others none) and double meanings; with
// the ranks, the categories of the words too (ara has none).
bool writeFixture(const QString &folder, bool withRanks)
{
    const QByteArray words = "a\r\namor\r\nara\r\ncasa\r\ncosa\r\nmora\r\nramo\r\nroma\r\nrosa\r\n";
    WordFiles files{
        {"verbix2.voc", words},
        {"verbix2.ana", words},
        {"bisensi.txt", "casa,s\r\nrosa,sg\r\nroma,s\r\nmora,sv\r\n"},
    };
    if (withRanks) {
        files.emplaceBack("verbix2.frq", "casa\r\nroma\r\nrosa\r\nmora\r\n");
        files.emplaceBack("verbix2.cat", "a\tb\r\namor\ts\ts=amore\r\ncasa\ts\r\ncosa\tsb\r\n"
                                         "mora\tsg\tg=moro\r\nramo\tsv\tv=ramare\r\nroma\tsp\r\n"
                                         "rosa\tsgv\tv=rodere\r\n");
    }
    return writeWordFiles(folder, files);
}

} // namespace

class TestResultLists : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeFixture(m_dir.path(), true));
        open(m_dir.path());
    }
    void cleanup()
    {
        m_window.reset();
        m_lexicon.reset();
    }

    void ordersOfAPatternList()
    {
        search(u"*"_s);
        const QStringList found{u"a (1)"_s,    u"amor (4)"_s, u"ara (3)"_s,
                                u"casa (4)"_s, u"cosa (4)"_s, u"mora (4)"_s,
                                u"ramo (4)"_s, u"roma (4)"_s, u"rosa (4)"_s};
        QCOMPARE(lines(u"ListBoxV"_s), found);
        // The most common first, the words without a rank after them in the order found.
        order(u"OrdinaV"_s, 1);
        QCOMPARE(lines(u"ListBoxV"_s), (QStringList{u"casa (4)"_s, u"roma (4)"_s, u"rosa (4)"_s,
                                                    u"mora (4)"_s, u"a (1)"_s, u"amor (4)"_s,
                                                    u"ara (3)"_s, u"cosa (4)"_s, u"ramo (4)"_s}));
        order(u"OrdinaV"_s, 2);
        QCOMPARE(lines(u"ListBoxV"_s),
                 (QStringList{u"a (1)"_s, u"ara (3)"_s, u"amor (4)"_s, u"casa (4)"_s, u"cosa (4)"_s,
                              u"mora (4)"_s, u"ramo (4)"_s, u"roma (4)"_s, u"rosa (4)"_s}));
        order(u"OrdinaV"_s, 0);
        QCOMPARE(lines(u"ListBoxV"_s), found);
        // Reordering ran nothing: the status bar still tells the one run.
        QCOMPARE(label(u"BarComment"_s)->text(), u"9 parole trovate."_s);
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 9"_s);
    }

    void commonWordsSayNOfM()
    {
        search(u"*"_s);
        setCommon(u"V"_s, true, 2);
        QCOMPARE(lines(u"ListBoxV"_s), (QStringList{u"casa (4)"_s, u"roma (4)"_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 2 di 9"_s);
        // The summary of the run stays as it was.
        QCOMPARE(label(u"BarComment"_s)->text(), u"9 parole trovate."_s);

        // A run with the filter on counts what it keeps, in its summary too.
        search(u"r*"_s);
        QCOMPARE(lines(u"ListBoxV"_s), QStringList{u"roma (4)"_s});
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 1 di 3"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"1 parola trovata."_s);

        // A list the filter empties shows its no-result lines; the filter off, the rows again.
        setCommon(u"V"_s, true, 1);
        QCOMPARE(lines(u"ListBoxV"_s), (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 0 di 3"_s);
        setCommon(u"V"_s, false, 1);
        QCOMPARE(lines(u"ListBoxV"_s), (QStringList{u"ramo (4)"_s, u"roma (4)"_s, u"rosa (4)"_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 3"_s);
    }

    void everyListOrders_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("byCommonness");
        QTest::newRow("letters") << u"Lettere"_s << u"EditLettere"_s << u"RicercaL"_s << u"or"_s
                                 << u"ListBoxL"_s << u"L"_s
                                 << QStringList{u"roma (4) [+ma]"_s, u"rosa (4) [+sa]"_s,
                                                u"mora (4) [+ma]"_s, u"amor (4) [+am]"_s};
        QTest::newRow("bisensi") << u"Bisensi"_s << u"EditBisensi"_s << u"RicercaB"_s << u"*"_s
                                 << u"ListBoxB"_s << u"B"_s
                                 << QStringList{u"casa (s)"_s, u"roma (s)"_s, u"rosa (sg)"_s,
                                                u"mora (sv)"_s};
        // A section at a time: each heading and its empty line stay where they are.
        QTest::newRow("word analysis") << u"Giochi"_s << u"EditGiochi"_s << u"Analizza"_s
                                       << u"roma"_s << u"ListBoxG"_s << u"G"_s << QStringList();
        // Anagram lines: ties in the collation order of the line, within each section.
        QTest::newRow("anagrams") << u"Anagramma"_s << u"EditAnagramma"_s << u"RicercaA"_s
                                  << u"roma"_s << u"ListBoxA"_s << u"A"_s
                                  << QStringList{u"--- 1 parola:"_s, QString(), u"mora"_s,
                                                 u"amor"_s,          u"ramo"_s, QString(),
                                                 u"--- 2 parole:"_s};
    }
    void everyListOrders()
    {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(QString, input);
        QFETCH(QString, list);
        QFETCH(QString, suffix);
        QFETCH(QStringList, byCommonness);
        selectPage(page);
        if (!box.isEmpty()) {
            auto *edit = child<QLineEdit>(box);
            edit->clear();
            QTest::keyClicks(edit, input);
        }
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        const QStringList found = lines(list);
        order(u"Ordina"_s + suffix, 1);
        const QStringList shown = lines(list);
        QCOMPARE(shown.mid(0, byCommonness.size()), byCommonness);
        QCOMPARE(shown.size(), found.size());
        // Whatever the order, the headings and empty lines stand where they stood, and each
        // section holds its own lines.
        QCOMPARE(sections(shown), sections(found));
        order(u"Ordina"_s + suffix, 0);
        QCOMPARE(lines(list), found);
    }

    void menuTooltipAndRankColumn()
    {
        search(u"r*"_s);
        auto *page = child<SearchPage>(u"Vocabolario"_s);
        // The context menu offers the same choices.
        QMenu menu;
        page->listControls()->addToMenu(&menu);
        QAction *byCommonness = nullptr;
        for (QAction *action : menu.actions().constFirst()->menu()->actions()) {
            if (action->text() == u"per frequenza"_s)
                byCommonness = action;
        }
        QVERIFY(byCommonness);
        byCommonness->trigger();
        QCOMPARE(child<QComboBox>(u"OrdinaV"_s)->currentIndex(), 1);
        QCOMPARE(lines(u"ListBoxV"_s), (QStringList{u"roma (4)"_s, u"rosa (4)"_s, u"ramo (4)"_s}));
        const QStringList menuTexts{menu.actions().at(0)->text(), menu.actions().at(1)->text(),
                                    menu.actions().at(2)->text()};
        QCOMPARE(menuTexts,
                 (QStringList{u"Ordina"_s, u"mostra frequenza"_s, u"solo parole comuni"_s}));

        // Each line's tooltip gives what its words are and their ranks; the column, the rank of
        // the line.
        const QAbstractItemModel *model = child<QListView>(u"ListBoxV"_s)->model();
        QCOMPARE(tooltip(u"ListBoxV"_s, 0), u"roma: sostantivo, nome proprio; frequenza n. 2"_s);
        QCOMPARE(tooltip(u"ListBoxV"_s, 2),
                 u"ramo: sostantivo, forma verbale (ramare); non tra le parole comuni"_s);
        QCOMPARE(model->index(1, 0).data(ResultListModel::RankRole).toUInt(), 3u);
        QCOMPARE(RankColumnDelegate::rankText(model->index(2, 0).data(ResultListModel::RankRole)),
                 u"\u2014"_s);
        auto *delegate =
            qobject_cast<RankColumnDelegate *>(child<QListView>(u"ListBoxV"_s)->itemDelegate());
        QVERIFY(delegate && !delegate->columnShown());
        QTest::mouseClick(child<QCheckBox>(u"MostraFrequenzaV"_s), Qt::LeftButton, {},
                          QPoint(4, 4));
        QVERIFY(delegate->columnShown());
    }

    void outputWritesWhatIsShown()
    {
        search(u"r*"_s);
        order(u"OrdinaV"_s, 1);
        setCommon(u"V"_s, true, 2);
        QTest::mouseClick(child<QPushButton>(u"CopiaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->clipboard, u"roma (4)\r\n"_s);
        setCommon(u"V"_s, false, 2);
        QTest::mouseClick(child<QPushButton>(u"CopiaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->clipboard, u"roma (4)\r\nrosa (4)\r\nramo (4)\r\n"_s);
        QCOMPARE(m_dialogs->messages.constLast(), u"3 righe copiate negli Appunti."_s);
    }

    void aListCutShortRunsAgainInTheNewOrder()
    {
        // Three rows are all the list takes: the run stops with the first three found.
        m_window->setResultLimit(3);
        search(u"*"_s);
        QCOMPARE(lines(u"ListBoxV"_s), (QStringList{u"a (1)"_s, u"amor (4)"_s, u"ara (3)"_s}));
        QCOMPARE(m_dialogs->messages.size(), 1);
        // By commonness it runs again and holds the first three of that order.
        order(u"OrdinaV"_s, 1);
        QCOMPARE(lines(u"ListBoxV"_s), (QStringList{u"casa (4)"_s, u"roma (4)"_s, u"rosa (4)"_s}));
        QCOMPARE(m_dialogs->messages.size(), 2);
        order(u"OrdinaV"_s, 0);
        QCOMPARE(lines(u"ListBoxV"_s), (QStringList{u"a (1)"_s, u"amor (4)"_s, u"ara (3)"_s}));
    }

    void choicesAreRememberedPageByPage()
    {
        const QString path = m_dir.filePath(u"verbix.conf"_s);
        {
            WindowSettings settings(path, nullptr);
            order(u"OrdinaV"_s, 1);
            selectPage(u"Lettere"_s);
            setCommon(u"L"_s, true, 500);
            selectPage(u"Bisensi"_s);
            child<QCheckBox>(u"MostraFrequenzaB"_s)->setChecked(true);
            selectPage(u"Anagramma"_s);
            order(u"OrdinaA"_s, 2);
            QVERIFY(settings.save(m_window.get()));
        }
        SettingsFile file(path);
        QCOMPARE(file.load(), SettingsFile::State::Read);
        QCOMPARE(file.value(u"choices/OrdinaV"_s), u"1"_s);
        QCOMPARE(file.value(u"choices/SoloComuniL"_s), u"true"_s);
        QCOMPARE(file.value(u"choices/SogliaComuniL"_s), u"500"_s);
        QCOMPARE(file.value(u"choices/OrdinaA"_s), u"2"_s);
        // The choices kept before the lists had orders keep their keys.
        QCOMPARE(file.value(u"choices/TipoVocV"_s), u"1"_s);
        QCOMPARE(file.value(u"choices/np2"_s), u"true"_s);

        open(m_dir.path());
        const WindowSettings settings(path, nullptr);
        settings.restore(m_window.get());
        QCOMPARE(child<QComboBox>(u"OrdinaV"_s)->currentIndex(), 1);
        QCOMPARE(child<QComboBox>(u"OrdinaL"_s)->currentIndex(), 0);
        QVERIFY(child<QCheckBox>(u"SoloComuniL"_s)->isChecked());
        QCOMPARE(child<QSpinBox>(u"SogliaComuniL"_s)->value(), 500);
        QVERIFY(!child<QCheckBox>(u"SoloComuniV"_s)->isChecked());
        QCOMPARE(child<QSpinBox>(u"SogliaComuniV"_s)->value(), 10000);
        QVERIFY(child<QCheckBox>(u"MostraFrequenzaB"_s)->isChecked());
        QCOMPARE(child<QComboBox>(u"OrdinaA"_s)->currentIndex(), 2);
        // And the lists follow them.
        search(u"r*"_s);
        QCOMPARE(lines(u"ListBoxV"_s), (QStringList{u"roma (4)"_s, u"rosa (4)"_s, u"ramo (4)"_s}));
    }

    // Every result list: the tooltip of a line, as the list shows it when the mouse rests on
    // it, names each of its words with its categories, lemmas and rank.
    void everyListHasWordTooltips_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tip");
        QTest::newRow("pattern") << u"Vocabolario"_s << u"EditRicerca"_s << u"RicercaV"_s << u"*a"_s
                                 << u"ListBoxV"_s << u"cosa (4)"_s
                                 << u"cosa: sostantivo, avverbio o altra parola; "
                                    u"non tra le parole comuni"_s;
        QTest::newRow("a word without categories")
            << u"Vocabolario"_s << u"EditRicerca"_s << u"RicercaV"_s << u"*a"_s << u"ListBoxV"_s
            << u"ara (3)"_s << u"ara: categoria non nota; non tra le parole comuni"_s;
        QTest::newRow("anagram of two words")
            << u"Anagramma"_s << u"EditAnagramma"_s << u"RicercaA"_s << u"rosa casa"_s
            << u"ListBoxA"_s << u"casa rosa"_s
            << u"casa: sostantivo; frequenza n. 1\n"
               u"rosa: sostantivo, forma verbale (rodere), aggettivo; frequenza n. 3"_s;
        QTest::newRow("included words")
            << u"Anagramma"_s << u"EditAnagramma"_s << u"RicercaA"_s << u"roma"_s << u"ListBoxPI"_s
            << u"amor"_s << u"amor: sostantivo (amore); non tra le parole comuni"_s;
        QTest::newRow("letters") << u"Lettere"_s << u"EditLettere"_s << u"RicercaL"_s << u"or"_s
                                 << u"ListBoxL"_s << u"mora (4) [+ma]"_s
                                 << u"mora: sostantivo, aggettivo (moro); frequenza n. 4"_s;
        QTest::newRow("bisensi") << u"Bisensi"_s << u"EditBisensi"_s << u"RicercaB"_s << u"r*"_s
                                 << u"ListBoxB"_s << u"rosa (sg)"_s
                                 << u"rosa: sostantivo, forma verbale (rodere), aggettivo; "
                                    u"frequenza n. 3"_s;
    }
    void everyListHasWordTooltips()
    {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(QString, input);
        QFETCH(QString, list);
        QFETCH(QString, line);
        QFETCH(QString, tip);
        selectPage(page);
        auto *edit = child<QLineEdit>(box);
        edit->clear();
        QTest::keyClicks(edit, input);
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        // The categories are read when a tooltip first needs them, not for a search.
        QVERIFY(!m_lexicon->categoriesFile().isRead());
        if (list == u"ListBoxPI"_s)
            child<QTabWidget>(u"PageControl2"_s)->setCurrentIndex(1);
        const int row = int(lines(list).indexOf(line));
        QVERIFY2(row >= 0, qPrintable(lines(list).join(u'|')));
        QCOMPARE(tooltip(list, row), tip);
        QVERIFY(m_lexicon->categoriesFile().isRead());
        // Headings and empty lines have none.
        const int heading = int(lines(list).indexOf(QString()));
        if (heading >= 0)
            QCOMPARE(tooltip(list, heading), QString());
    }

    void withoutRanksTheChoicesAreOff()
    {
        QTemporaryDir bare;
        QVERIFY(writeFixture(bare.path(), false));
        open(bare.path());
        auto *orders = child<QComboBox>(u"OrdinaV"_s);
        const auto *items = qobject_cast<QStandardItemModel *>(orders->model());
        QVERIFY(items);
        QVERIFY(!items->item(1)->isEnabled());
        QCOMPARE(items->item(1)->toolTip(), CommonnessRanks::missingNote());
        for (const QString &name : {u"SoloComuniV"_s, u"MostraFrequenzaV"_s}) {
            QVERIFY(!child<QWidget>(name)->isEnabled());
            QCOMPARE(child<QWidget>(name)->toolTip(), CommonnessRanks::missingNote());
        }
        QVERIFY(!child<QWidget>(u"SogliaComuniV"_s)->isEnabled());
        // The order by length needs no ranks.
        search(u"*"_s);
        order(u"OrdinaV"_s, 2);
        QCOMPARE(lines(u"ListBoxV"_s).mid(0, 2), (QStringList{u"a (1)"_s, u"ara (3)"_s}));
        QVERIFY(m_dialogs->messages.isEmpty());
        // Without verbix2.frq and verbix2.cat the tooltips say so.
        QCOMPARE(tooltip(u"ListBoxV"_s, 1),
                 u"ara: categorie: dati non disponibili; frequenza: dati non disponibili"_s);
    }

private:
    void open(const QString &folder)
    {
        m_window.reset();
        m_lexicon = std::make_unique<Lexicon>();
        QVERIFY(m_lexicon->load({folder}));
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_window = std::make_unique<MainWindow>(*m_lexicon, *m_dialogs);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    template <typename W> W *child(const QString &name) const
    {
        W *widget = m_window->findChild<W *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QLabel *label(const QString &name) const { return child<QLabel>(name); }

    void selectPage(const QString &name)
    {
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        tabs->setCurrentWidget(child<QWidget>(name));
    }

    void search(const QString &pattern)
    {
        selectPage(u"Vocabolario"_s);
        auto *edit = child<QLineEdit>(u"EditRicerca"_s);
        edit->clear();
        QTest::keyClicks(edit, pattern);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
    }

    void order(const QString &box, int index) { child<QComboBox>(box)->setCurrentIndex(index); }

    // The tooltip that resting the mouse on line row of a list shows.
    QString tooltip(const QString &view, int row) const
    {
        auto *list = child<QListView>(view);
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        const QPoint at = list->visualRect(index).center();
        // A tooltip shown before goes first, so that it is not taken for this one.
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
            return u"(a tooltip that stays)"_s;
        QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    void setCommon(const QString &page, bool on, int threshold)
    {
        child<QSpinBox>(u"SogliaComuni"_s + page)->setValue(threshold);
        child<QCheckBox>(u"SoloComuni"_s + page)->setChecked(on);
    }

    // Each heading or empty line with its place, then the lines of its section, sorted.
    static QStringList sections(const QStringList &lines)
    {
        QStringList out;
        QStringList section;
        for (qsizetype i = 0; i <= lines.size(); ++i) {
            if (i == lines.size() || lines[i].isEmpty() || lines[i].startsWith(u"---"_s)) {
                section.sort();
                out += section;
                section.clear();
                if (i < lines.size())
                    out << QString::number(i) + u' ' + lines[i];
                continue;
            }
            section << lines[i];
        }
        return out;
    }

    QStringList lines(const QString &view) const
    {
        const QAbstractItemModel *model = child<QListView>(view)->model();
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out.append(model->index(r, 0).data().toString());
        return out;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Lexicon> m_lexicon;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(TestResultLists)
#include "tst_resultlists.moc"
