// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The "Giochi enigmistici" tab of the "Ricerca avanzata" window driven as a user drives it,
// offscreen, on a small list with commonness ranks.
#include "GuiTyping.h"
#include "RecordingDialogs.h"
#include "io/SettingsFile.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "ui/AdvancedSearchWindow.h"
#include "widgets/ResultListModel.h"
#include "widgets/WindowSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// bara baraonda cane cara città maiale mais mane mare nera onda pane pare rete sale stare testa
// zebra; ranked mare 1, pane 2, cane 3, sale 4, onda 5, testa 6, rete 7, bara 8, mais 9,
// maiale 10, pare 11, mane 12, stare 13, cara 14, nera 15.
const QString kData = QStringLiteral(VERBIX_TEST_DATA "/compound");

// The schemes' places in the chooser.
constexpr int kSciarada = 0;
constexpr int kLucchetto = 5;
constexpr int kCerniera = 7;

} // namespace

class TestCompoundGamesPage final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void schemeShowsFormulaAndExample_data();
    void schemeShowsFormulaAndExample();
    void splitAndJoin_data();
    void splitAndJoin();
    void joinUnderEveryScheme();
    void findAllWithOrderFilterAndLimit();
    void findAllFilters_data();
    void findAllFilters();
    void malformedDiagramRunsNothing();
    void wordNotInTheListGivesANote();
    void chains_data();
    void chains();
    void chainEndsNotInTheListAreRefused();
    void saveCopyAndPrint();
    void choicesAreRemembered();

private:
    template <typename W> W *child(const QString &name) const
    {
        W *widget = m_window->findChild<W *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QStringList lines() const
    {
        const auto *model =
            qobject_cast<const ResultListModel *>(child<QListView>(u"ListBoxGE"_s)->model());
        return model->shownLines();
    }
    void setText(const QString &name, const QString &text) const
    {
        QLineEdit *edit = child<QLineEdit>(name);
        edit->clear();
        typeText(edit, text);
    }
    void click(const QString &name) const
    {
        QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
    }
    void open();

    std::unique_ptr<Lexicon> m_lexicon;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AdvancedSearchWindow> m_window;
};

void TestCompoundGamesPage::open()
{
    m_window = std::make_unique<AdvancedSearchWindow>(*m_lexicon, *m_dialogs,
                                                      m_home->filePath(u"parole-personali.txt"_s));
    m_window->show();
    auto *tabs = child<QTabWidget>(u"TabsRA"_s);
    tabs->setCurrentWidget(child<QWidget>(u"PaginaGiochiEnigmistici"_s));
}

void TestCompoundGamesPage::init()
{
    m_lexicon = std::make_unique<Lexicon>();
    QVERIFY(m_lexicon->load({kData}));
    m_lexicon->setRanksFile(kData + u'/' + CommonnessRanks::kFileName);
    m_dialogs = std::make_unique<RecordingDialogs>();
    m_home = std::make_unique<QTemporaryDir>();
    open();
}

void TestCompoundGamesPage::cleanup()
{
    m_window.reset();
}

void TestCompoundGamesPage::schemeShowsFormulaAndExample_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("example");
    QTest::newRow("sciarada") << kSciarada << u"X / Y = XY"_s << u"bara / onda = baraonda"_s;
    QTest::newRow("lucchetto") << kLucchetto << u"XZ / ZY = XY"_s << u"mais / sale = maiale"_s;
    QTest::newRow("cerniera") << kCerniera << u"ZX / YZ = XY"_s << u"rete / stare = testa"_s;
}

void TestCompoundGamesPage::schemeShowsFormulaAndExample()
{
    QFETCH(int, scheme);
    QFETCH(QString, formula);
    QFETCH(QString, example);
    auto *box = child<QComboBox>(u"SchemaGE"_s);
    QCOMPARE(box->count(), 11);
    box->setCurrentIndex(kCerniera == scheme ? kSciarada : kCerniera); // a change either way
    box->setCurrentIndex(scheme);
    QCOMPARE(child<QLabel>(u"FormulaGE"_s)->text(), formula);
    QVERIFY2(child<QLabel>(u"EsempioGE"_s)->text().contains(example),
             qPrintable(child<QLabel>(u"EsempioGE"_s)->text()));
    // The intarsio's pieces only for the intarsio, the length of Z only where there is a Z.
    QVERIFY(!child<QSpinBox>(u"PezziGE"_s)->isEnabled());
    QCOMPARE(child<QSpinBox>(u"ChiaveMinGE"_s)->isEnabled(), scheme != kSciarada);
}

void TestCompoundGamesPage::splitAndJoin_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("word1");
    QTest::addColumn<QString>("word2");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Scomponi, sciarada") << kSciarada << u"ScomponiGE"_s << u"baraonda"_s
                                        << QString() << QStringList{u"bara / onda = baraonda"_s};
    QTest::newRow("Scomponi, lucchetto, in capitals")
        << kLucchetto << u"ScomponiGE"_s << u"MAIALE"_s << QString()
        << QStringList{u"mais / sale = maiale  [Z = s]"_s};
    QTest::newRow("Componi in both orders")
        << kCerniera << u"ComponiGE"_s << u"stare"_s << u"rete"_s
        << QStringList{u"rete / stare = testa  [Z = re]"_s};
    QTest::newRow("Componi, nothing")
        << kSciarada << u"ComponiGE"_s << u"onda"_s << u"zebra"_s
        << QStringList{QString(), u" Nessuna combinazione trovata."_s};
}

void TestCompoundGamesPage::splitAndJoin()
{
    QFETCH(int, scheme);
    QFETCH(QString, button);
    QFETCH(QString, word1);
    QFETCH(QString, word2);
    QFETCH(QStringList, expected);
    child<QComboBox>(u"SchemaGE"_s)->setCurrentIndex(scheme);
    setText(u"EditParola1GE"_s, word1);
    setText(u"EditParola2GE"_s, word2);
    click(button);
    QCOMPARE(lines(), expected);
    const int results = expected.constFirst().isEmpty() ? 0 : int(expected.size());
    QCOMPARE(child<QLabel>(u"TotaleGE"_s)->text(), u"Totale: %1"_s.arg(results));
    QVERIFY(!child<QLabel>(u"BarTimeRA"_s)->text().isEmpty());
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestCompoundGamesPage::joinUnderEveryScheme()
{
    setText(u"EditParola1GE"_s, u"sale"_s);
    setText(u"EditParola2GE"_s, u"mais"_s);
    child<QCheckBox>(u"TuttiSchemiGE"_s)->setChecked(true);
    click(u"ComponiGE"_s);
    QCOMPARE(lines(), (QStringList{u"lucchetto: mais / sale = maiale  [Z = s]"_s,
                                   u"riflesso: mais / sale = maiale  [Z = s]"_s,
                                   u"biscarto: mais / sale = maiale  [Z = s]"_s}));
}

void TestCompoundGamesPage::findAllWithOrderFilterAndLimit()
{
    child<QComboBox>(u"SchemaGE"_s)->setCurrentIndex(kLucchetto);
    click(u"CercaTuttiGE"_s);
    QCOMPARE(lines(),
             (QStringList{u"cane / nera = cara  [Z = ne]"_s, u"mais / sale = maiale  [Z = s]"_s}));
    // By commonness: the line whose rarest word (maiale, 10) is commoner than nera (15) first.
    child<QComboBox>(u"OrdineGE"_s)->setCurrentIndex(1);
    QCOMPARE(lines(),
             (QStringList{u"mais / sale = maiale  [Z = s]"_s, u"cane / nera = cara  [Z = ne]"_s}));
    // Only the common words: nera is not among the first 12.
    child<QCheckBox>(u"SoloComuniGE"_s)->setChecked(true);
    child<QSpinBox>(u"SogliaComuniGE"_s)->setValue(12);
    QCOMPARE(lines(), QStringList{u"mais / sale = maiale  [Z = s]"_s});
    child<QCheckBox>(u"SoloComuniGE"_s)->setChecked(false);
    // A limit keeps the first line of the order; in the found order, the other one.
    child<QSpinBox>(u"LimiteGE"_s)->setValue(1);
    click(u"CercaTuttiGE"_s);
    QCOMPARE(lines(), QStringList{u"mais / sale = maiale  [Z = s]"_s});
    child<QComboBox>(u"OrdineGE"_s)->setCurrentIndex(0);
    QCOMPARE(lines(), QStringList{u"cane / nera = cara  [Z = ne]"_s});
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestCompoundGamesPage::findAllFilters_data()
{
    QTest::addColumn<QString>("diagram");
    QTest::addColumn<int>("keyMin");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("partWord");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{u"rete / stare = testa  [Z = re]"_s, u"stare / testa = rete  [Z = sta]"_s,
                          u"testa / rete = stare  [Z = te]"_s};
    QTest::newRow("none") << QString() << 1 << QString() << 0 << QString() << all;
    QTest::newRow("diagram") << u"5/?=4"_s << 1 << QString() << 0 << QString()
                             << QStringList{all[1]};
    QTest::newRow("range in the diagram")
        << u"4-5/4-5=5"_s << 1 << QString() << 0 << QString() << QStringList{all[0], all[2]};
    QTest::newRow("Z of 3 or more")
        << QString() << 3 << QString() << 0 << QString() << QStringList{all[1]};
    QTest::newRow("contains, capitals") << QString() << 1 << u"TAR"_s << 0 << QString() << all;
    QTest::newRow("contains what none does")
        << QString() << 1 << u"zebra"_s << 0 << QString()
        << QStringList{QString(), u" Nessuna combinazione trovata."_s};
    QTest::newRow("total fixed") << QString() << 1 << QString() << 1 << u"stare"_s
                                 << QStringList{all[2]};
    QTest::newRow("first part fixed")
        << QString() << 1 << QString() << 2 << u"stare"_s << QStringList{all[1]};
    QTest::newRow("second part fixed")
        << QString() << 1 << QString() << 3 << u"stare"_s << QStringList{all[0]};
}

void TestCompoundGamesPage::findAllFilters()
{
    QFETCH(QString, diagram);
    QFETCH(int, keyMin);
    QFETCH(QString, contains);
    QFETCH(int, part);
    QFETCH(QString, partWord);
    QFETCH(QStringList, expected);
    child<QComboBox>(u"SchemaGE"_s)->setCurrentIndex(kCerniera);
    setText(u"DiagrammaGE"_s, diagram);
    child<QSpinBox>(u"ChiaveMinGE"_s)->setValue(keyMin);
    setText(u"ContieneGE"_s, contains);
    child<QComboBox>(u"ParteGE"_s)->setCurrentIndex(part);
    setText(u"ParolaParteGE"_s, partWord);
    click(u"CercaTuttiGE"_s);
    QCOMPARE(lines(), expected);
}

void TestCompoundGamesPage::malformedDiagramRunsNothing()
{
    setText(u"EditParola1GE"_s, u"baraonda"_s);
    click(u"ScomponiGE"_s);
    QCOMPARE(lines(), QStringList{u"bara / onda = baraonda"_s});
    setText(u"DiagrammaGE"_s, u"4/x=8"_s);
    click(u"ScomponiGE"_s);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY2(m_dialogs->messages[0].contains(u"al carattere 3"_s),
             qPrintable(m_dialogs->messages[0]));
    QCOMPARE(lines(), QStringList{u"bara / onda = baraonda"_s}); // the last run's lines stay
    QCOMPARE(child<QLineEdit>(u"DiagrammaGE"_s)->cursorPosition(), 2);
    // Nothing typed: nothing to search.
    setText(u"DiagrammaGE"_s, QString());
    setText(u"EditParola1GE"_s, QString());
    click(u"ScomponiGE"_s);
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(m_dialogs->messages[1], u"Niente da cercare!"_s);
}

void TestCompoundGamesPage::wordNotInTheListGivesANote()
{
    setText(u"EditParola1GE"_s, u"baraondina"_s);
    click(u"ScomponiGE"_s);
    QCOMPARE(lines(), (QStringList{QString(), u" Nessuna combinazione trovata."_s}));
    QCOMPARE(child<QLabel>(u"NotaGE"_s)->text(),
             u"\u00ABbaraondina\u00BB non \u00E8 nel vocabolario."_s);
    setText(u"EditParola1GE"_s, u"baraonda"_s);
    click(u"ScomponiGE"_s);
    QVERIFY(child<QLabel>(u"NotaGE"_s)->text().isEmpty());
}

void TestCompoundGamesPage::chains_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("count");
    // pare (11) is commoner than mane (12).
    QTest::newRow("two chains, by their rarest word")
        << u"pane"_s << u"mare"_s << 20
        << QStringList{u"pane → pare → mare"_s, u"pane → mane → mare"_s}
        << u"Catene più brevi: 2, di 2 passi."_s;
    QTest::newRow("the first of them")
        << u"pane"_s << u"mare"_s << 1 << QStringList{u"pane → pare → mare"_s}
        << u"Catene più brevi: 2, di 2 passi."_s;
    QTest::newRow("one word") << u"mare"_s << u"mare"_s << 20 << QStringList{u"mare"_s}
                              << u"Catene più brevi: 1, di 0 passi."_s;
    QTest::newRow("none") << u"zebra"_s << u"mare"_s << 20
                          << QStringList{QString(), u" Nessuna catena."_s} << u"Nessuna catena."_s;
}

void TestCompoundGamesPage::chains()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, limit);
    QFETCH(QStringList, expected);
    QFETCH(QString, count);
    setText(u"DaGE"_s, from);
    setText(u"AGE"_s, to);
    child<QSpinBox>(u"LimiteCateneGE"_s)->setValue(limit);
    click(u"CercaCateneGE"_s);
    QCOMPARE(lines(), expected);
    QCOMPARE(child<QLabel>(u"ConteggioCateneGE"_s)->text(), count);
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestCompoundGamesPage::chainEndsNotInTheListAreRefused()
{
    setText(u"DaGE"_s, u"pane"_s);
    setText(u"AGE"_s, u"mare"_s);
    click(u"CercaCateneGE"_s);
    QCOMPARE(lines().size(), 2);
    setText(u"AGE"_s, u"mora"_s);
    click(u"CercaCateneGE"_s);
    QCOMPARE(m_dialogs->messages, QStringList{u"\u00ABmora\u00BB non \u00E8 nel vocabolario."_s});
    QCOMPARE(lines().size(), 2); // nothing ran
    // Zeppe and scarti: pane → cane needs only a cambio; no step at all is refused.
    child<QCheckBox>(u"CambioGE"_s)->setChecked(false);
    setText(u"AGE"_s, u"cane"_s);
    click(u"CercaCateneGE"_s);
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(lines().size(), 2);
    child<QCheckBox>(u"ZeppaGE"_s)->setChecked(true);
    child<QCheckBox>(u"ScartoGE"_s)->setChecked(true);
    click(u"CercaCateneGE"_s);
    QCOMPARE(lines(), (QStringList{QString(), u" Nessuna catena."_s}));
    child<QCheckBox>(u"CambioGE"_s)->setChecked(true);
    click(u"CercaCateneGE"_s);
    QCOMPARE(lines(), QStringList{u"pane → cane"_s});
}

void TestCompoundGamesPage::saveCopyAndPrint()
{
    child<QComboBox>(u"SchemaGE"_s)->setCurrentIndex(kLucchetto);
    click(u"CercaTuttiGE"_s);
    child<QComboBox>(u"OrdineGE"_s)->setCurrentIndex(1);
    const QStringList shown{u"mais / sale = maiale  [Z = s]"_s, u"cane / nera = cara  [Z = ne]"_s};
    QCOMPARE(lines(), shown);

    click(u"CopiaGE"_s);
    QCOMPARE(m_dialogs->clipboard.split(u"\r\n"_s, Qt::SkipEmptyParts), shown);

    m_dialogs->saveName = m_home->filePath(u"giochi.txt"_s);
    click(u"SalvaGE"_s);
    QFile saved(m_dialogs->saveName);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(
        QString::fromUtf8(saved.readAll()).remove(u'\r').split(u'\n', Qt::SkipEmptyParts).first(2),
        shown);

    // Stampa hands the lines as shown, under the tab's name, to the print dialog.
    QSignalSpy printed(child<QWidget>(u"PaginaGiochiEnigmistici"_s),
                       SIGNAL(printRequested(QString, QString, QStringList, bool)));
    QTimer::singleShot(0, this, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    click(u"StampaGE"_s);
    QCOMPARE(printed.size(), 1);
    QCOMPARE(printed[0][2].toStringList(), shown);
}

void TestCompoundGamesPage::choicesAreRemembered()
{
    const QString path = m_home->filePath(u"verbix.conf"_s);
    {
        WindowSettings settings(path, nullptr);
        child<QComboBox>(u"SchemaGE"_s)->setCurrentIndex(kCerniera);
        child<QComboBox>(u"TipoVocGE"_s)->setCurrentIndex(0);
        child<QSpinBox>(u"LimiteGE"_s)->setValue(7);
        child<QSpinBox>(u"ChiaveMinGE"_s)->setValue(2);
        child<QCheckBox>(u"ZeppaGE"_s)->setChecked(true);
        child<QSpinBox>(u"LimiteCateneGE"_s)->setValue(5);
        child<QComboBox>(u"OrdineGE"_s)->setCurrentIndex(2);
        settings.saveParts(m_window.get());
        QVERIFY(settings.save(m_window.get()));
    }
    m_window.reset();
    open();
    QCOMPARE(child<QComboBox>(u"SchemaGE"_s)->currentIndex(), kSciarada);
    QCOMPARE(child<QComboBox>(u"TipoVocGE"_s)->currentIndex(), 1); // completo, to begin with
    WindowSettings settings(path, nullptr);
    m_window->setSettings(&settings);
    QCOMPARE(child<QComboBox>(u"SchemaGE"_s)->currentIndex(), kCerniera);
    QCOMPARE(child<QLabel>(u"FormulaGE"_s)->text(), u"ZX / YZ = XY"_s);
    QCOMPARE(child<QComboBox>(u"TipoVocGE"_s)->currentIndex(), 0);
    QCOMPARE(child<QSpinBox>(u"LimiteGE"_s)->value(), 7);
    QCOMPARE(child<QSpinBox>(u"ChiaveMinGE"_s)->value(), 2);
    QVERIFY(child<QCheckBox>(u"ZeppaGE"_s)->isChecked());
    QVERIFY(child<QCheckBox>(u"CambioGE"_s)->isChecked());
    QCOMPARE(child<QSpinBox>(u"LimiteCateneGE"_s)->value(), 5);
    QCOMPARE(child<QComboBox>(u"OrdineGE"_s)->currentIndex(), 2);
    m_window->setSettings(nullptr);
}

QTEST_MAIN(TestCompoundGamesPage)
#include "tst_compoundgamespage.moc"
