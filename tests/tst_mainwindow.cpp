// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The main window driven as a user drives it: typing, clicking, switching pages.
#include "RecordingDialogs.h"
#include "lexicon/Lexicon.h"
#include "search/RunTexts.h"
#include "ui/MainWindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QStringList rows(const QListView *view)
{
    QStringList lines;
    const QAbstractItemModel *model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
        lines.append(model->index(r, 0).data().toString());
    return lines;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_lexicon = std::make_unique<Lexicon>();
        QVERIFY(m_lexicon->load({QStringLiteral(VERBIX_TEST_DATA "/cli")}));
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_window = std::make_unique<MainWindow>(*m_lexicon, *m_dialogs);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
        m_lexicon.reset();
    }

    void startsOnTheVocabularyPage()
    {
        QCOMPARE(m_window->windowTitle(), u"Verbix 2.9.5"_s);
        QVERIFY(label(u"BarComment"_s)->text().startsWith(u"Verbix 2.9.5 - "_s));
        QCOMPARE(label(u"BarTime"_s)->text(), u"Tempo: 0.000"_s);
        QVERIFY(!child<QPushButton>(u"Stop"_s)->isVisible());
        QVERIFY(!child<QSpinBox>(u"EditMin"_s)->isEnabled());
        QVERIFY(!child<QSpinBox>(u"EditMax"_s)->isEnabled());
        QVERIFY(radio(u"TipoVocV"_s, u"Completo"_s)->isChecked());
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 0"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Vocabolario);
        QVERIFY(child<QLineEdit>(u"EditRicerca"_s)->hasFocus());
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(child<QWidget>(u"Cruciverba"_s))));
    }

    void theRangeFollowsThePattern()
    {
        auto *edit = child<QLineEdit>(u"EditRicerca"_s);
        auto *min = child<QSpinBox>(u"EditMin"_s);
        auto *max = child<QSpinBox>(u"EditMax"_s);
        QTest::keyClicks(edit, u"c*a"_s);
        QVERIFY(min->isEnabled() && max->isEnabled());
        QCOMPARE(min->value(), 2);
        QCOMPARE(min->minimum(), 2);
        QCOMPARE(max->value(), 26);
        edit->setCursorPosition(2);
        QTest::keyClicks(edit, u"s"_s);
        QCOMPARE(edit->text(), u"c*sa"_s);
        QCOMPARE(min->value(), 3);
        edit->setCursorPosition(2);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!min->isEnabled() && !max->isEnabled());
    }

    void searchListsTheMatches()
    {
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"C+S+"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{u"casa (4)"_s, u"cosa (4)"_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 2"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"2 parole trovate."_s);
        QVERIFY(label(u"BarTime"_s)->text().startsWith(u"Tempo: "_s));
        QVERIFY(!child<QPushButton>(u"Stop"_s)->isVisible());
        QVERIFY(child<QTabWidget>(u"PageControl1"_s)->isEnabled());

        // Enter in the box starts the search too; the reduced vocabulary holds only casa, cosa.
        radio(u"TipoVocV"_s, u"Ridotto"_s)->click();
        auto *edit = child<QLineEdit>(u"EditRicerca"_s);
        edit->clear();
        QTest::keyClicks(edit, u"c*"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{u"casa (4)"_s, u"cosa (4)"_s}));
    }

    void nothingFoundShowsTheNoResultLines()
    {
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"zzz"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 0"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"Nessuna parola trovata."_s);
    }

    void anEmptyPatternChangesNothing()
    {
        QTest::mouseClick(child<QToolButton>(u"SpeedButton1"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)).size(), 7);
        const QString comment = label(u"BarComment"_s)->text();
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"Niente da cercare!"_s});
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)).size(), 7);
        QCOMPARE(label(u"BarComment"_s)->text(), comment);
        QCOMPARE(label(u"BarTime"_s)->text(), u"Tempo: 0.000"_s);
    }

    void stopEndsTheRun()
    {
        // Stop is pressed while the search lets events run before its first word.
        QTimer::singleShot(0, m_window.get(), [this] {
            auto *stop = child<QPushButton>(u"Stop"_s);
            QVERIFY(stop->isVisible());
            QVERIFY(!child<QTabWidget>(u"PageControl1"_s)->isEnabled());
            stop->click();
        });
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"*"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(label(u"BarComment"_s)->text(), u"Nessuna parola trovata."_s);
        QVERIFY(child<QTabWidget>(u"PageControl1"_s)->isEnabled());
        QVERIFY(!child<QPushButton>(u"Stop"_s)->isVisible());
    }

    void closingTheWindowStopsASearch()
    {
        QTimer::singleShot(0, m_window.get(),
                           [this] { m_window->findChild<QAction *>(u"Exit1"_s)->trigger(); });
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"*"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_window->counter(SearchKind::Vocabolario), 0); // stopped before the first word
    }

    void aFullListEndsWithTheMessage()
    {
        m_window->setResultLimit(3);
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"*"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{RunTexts::outOfResources()});
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{u"a (1)"_s, u"ca (2)"_s, u"casa (4)"_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 3"_s);
    }

    void anagramsAndIncludedWords()
    {
        selectPage(u"Anagramma"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaA"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"Niente da anagrammare!"_s});

        radio(u"TipoVocA"_s, u"Completo"_s)->click();
        QTest::keyClicks(child<QLineEdit>(u"EditAnagramma"_s), u"Amor"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaA"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxA"_s)),
                 (QStringList{u"--- 1 parola:"_s, QString(), u"roma"_s, QString(),
                              u"--- 2 parole:"_s, QString()}));
        QCOMPARE(rows(child<QListView>(u"ListBoxPI"_s)), (QStringList{u"a"_s, u"roma"_s}));
        QCOMPARE(label(u"TotaleA"_s)->text(), u"Totale: 1"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"1 anagramma trovato."_s);
        auto *subPages = child<QTabWidget>(u"PageControl2"_s);
        subPages->setCurrentIndex(1);
        QCOMPARE(label(u"TotaleA"_s)->text(), u"Totale: 2"_s);
        subPages->setCurrentIndex(0);
        QCOMPARE(label(u"TotaleA"_s)->text(), u"Totale: 1"_s);

        // Letters no word holds: both lists end with their no-result lines.
        auto *edit = child<QLineEdit>(u"EditAnagramma"_s);
        edit->clear();
        QTest::keyClicks(edit, u"zz"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(rows(child<QListView>(u"ListBoxA"_s)),
                 (QStringList{QString(), u" Nessun anagramma trovato."_s}));
        QCOMPARE(rows(child<QListView>(u"ListBoxPI"_s)),
                 (QStringList{QString(), u" Nessuna parola inclusa."_s}));
        QCOMPARE(label(u"TotaleA"_s)->text(), u"Totale: 0"_s);
    }

    void useTheBoard()
    {
        selectPage(u"Anagramma"_s);
        child<QLineEdit>(u"EditAnagramma"_s)->insert(u"città"_s); // pasted: keys type ASCII only
        QTest::mouseClick(child<QPushButton>(u"BitBtn2"_s), Qt::LeftButton);
        QCOMPARE(child<QTabWidget>(u"PageControl1"_s)->currentWidget(),
                 child<QWidget>(u"Lavagna"_s));
        QCOMPARE(child<QLineEdit>(u"txtParolaL"_s)->text(), u"CITTÀ"_s);
        const QAbstractItemModel *board = child<QAbstractItemView>(u"grdLavagna"_s)->model();
        QString row;
        for (int column = 0; column < 6; ++column)
            row += board->index(0, column).data().toString();
        QCOMPARE(row, u"CITTÀ"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Anagramma); // the board sets no kind
    }

    void letterSearch()
    {
        selectPage(u"Lettere"_s);
        QTest::keyClicks(child<QLineEdit>(u"EditLettere"_s), u"OCA"_s);
        QCOMPARE(child<QSpinBox>(u"EditMinL"_s)->value(), 3);
        QTest::mouseClick(child<QPushButton>(u"RicercaL"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxL"_s)),
                 (QStringList{u"cavallo (7) [+vall]"_s, u"cosa (4) [+s]"_s}));
        QCOMPARE(label(u"TotaleL"_s)->text(), u"Totale: 2"_s);

        child<QSpinBox>(u"EditMaxL"_s)->setValue(2);
        QTest::mouseClick(child<QPushButton>(u"RicercaL"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"Errore nell'immissione dei dati."_s});
        QCOMPARE(rows(child<QListView>(u"ListBoxL"_s)).size(), 2);
    }

    void wordGames()
    {
        selectPage(u"Giochi"_s);
        QVERIFY(radio(u"TipoVocG"_s, u"Completo"_s)->isChecked());
        QTest::keyClicks(child<QLineEdit>(u"EditGiochi"_s), u"casa"_s);
        QTest::mouseClick(child<QPushButton>(u"Analizza"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxG"_s)),
                 (QStringList{u"--- Lunghezza parola:"_s,
                              QString(),
                              u"4 caratteri (4 lettere,0 spazi)"_s,
                              QString(),
                              u"--- Cambi:"_s,
                              QString(),
                              u"cosa"_s,
                              QString(),
                              u"--- Zeppe:"_s,
                              QString(),
                              u"cassa"_s,
                              u"cassa"_s,
                              QString(),
                              u"--- Scarti:"_s,
                              QString(),
                              QString(),
                              u"--- Scambi:"_s,
                              QString(),
                              u"casa"_s,
                              QString(),
                              u"--- Spostamenti:"_s,
                              QString(),
                              QString(),
                              u"--- Palindromi/antipodi:"_s,
                              QString(),
                              u"casa (antipodo)"_s,
                              QString()}));
        // The total counts the lines of the five transformation sections only.
        QCOMPARE(label(u"TotaleG"_s)->text(), u"Totale: 4"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"4 parole trovate."_s);

        // An analysis that finds nothing keeps its sections and reports 0.
        auto *edit = child<QLineEdit>(u"EditGiochi"_s);
        edit->clear();
        QTest::keyClicks(edit, u"qq"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(rows(child<QListView>(u"ListBoxG"_s)).size(), 4 + 6 * 3);
        QCOMPARE(label(u"TotaleG"_s)->text(), u"Totale: 0"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"Nessuna parola trovata."_s);

        QTest::mouseClick(child<QPushButton>(u"TuttiPalindromi"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxG"_s)),
                 (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(label(u"TotaleG"_s)->text(), u"Totale: 0"_s);
    }

    void doubleMeaningWords()
    {
        selectPage(u"Bisensi"_s);
        QTest::mouseClick(child<QPushButton>(u"TuttiB"_s), Qt::LeftButton);
        auto *list = child<QListView>(u"ListBoxB"_s);
        QCOMPARE(rows(list), (QStringList{u"porta (sv)"_s, u"riso (sv)"_s}));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QCOMPARE(child<QPlainTextEdit>(u"TipoB"_s)->toPlainText(), u"Sostantivo\nVerbo"_s);

        QTest::keyClicks(child<QLineEdit>(u"EditBisensi"_s), u"R*"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaB"_s), Qt::LeftButton);
        QCOMPARE(rows(list), QStringList{u"riso (sv)"_s});
        QVERIFY(child<QPlainTextEdit>(u"TipoB"_s)->toPlainText().isEmpty());

        child<QRadioButton>(u"radV_no"_s)->click();
        QTest::mouseClick(child<QPushButton>(u"RicercaB"_s), Qt::LeftButton);
        QCOMPARE(rows(list), (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(label(u"TotaleB"_s)->text(), u"Totale: 0"_s);
    }

    void saveCopyAndShowALine()
    {
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"c?sa"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        const QByteArray expected("casa (4)\r\nc'sa (4)\r\nc\xe0sa (4)\r\ncosa (4)\r\n");

        QTemporaryDir dir;
        const QString path = dir.filePath(u"risultati.txt"_s);
        QTest::mouseClick(child<QPushButton>(u"SalvaV"_s), Qt::LeftButton); // cancelled
        QVERIFY(!QFile::exists(path));
        m_dialogs->saveName = path;
        QTest::mouseClick(child<QPushButton>(u"SalvaV"_s), Qt::LeftButton);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), expected);

        m_dialogs->saveName = dir.filePath(u"missing/folder/x.txt"_s);
        QTest::mouseClick(child<QPushButton>(u"SalvaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(m_dialogs->messages.constFirst().startsWith(u"Impossibile salvare il file "_s));

        QTest::mouseClick(child<QPushButton>(u"CopiaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->clipboard, u"casa (4)\r\nc'sa (4)\r\ncàsa (4)\r\ncosa (4)\r\n"_s);
        QCOMPARE(m_dialogs->messages.constLast(), u"4 righe copiate negli Appunti."_s);

        auto *view = child<QListView>(u"ListBoxV"_s);
        const QPoint third = view->visualRect(view->model()->index(2, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, third);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(m_dialogs->messages.constLast(), u"càsa (4)"_s);
    }

    void copyOfTheAnagramPageFollowsItsSubPage()
    {
        selectPage(u"Anagramma"_s);
        radio(u"TipoVocA"_s, u"Completo"_s)->click();
        QTest::keyClicks(child<QLineEdit>(u"EditAnagramma"_s), u"amor"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaA"_s), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(u"CopiaA"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.constLast(), u"6 righe copiate negli Appunti."_s);
        child<QTabWidget>(u"PageControl2"_s)->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>(u"CopiaA"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->clipboard, u"a\r\nroma\r\n"_s);
        QCOMPARE(m_dialogs->messages.constLast(), u"2 righe copiate negli Appunti."_s);
    }

    void menusAndHelp()
    {
        m_window->findChild<QAction *>(u"Infovocabolari1"_s)->trigger();
        QCOMPARE(m_dialogs->messages,
                 QStringList{u"Vocabolario completo: 11 parole.\r"
                             "Vocabolario ridotto: 2 parole.\rVocabolario bisensi: 2 parole."_s});
        m_window->setHelpPage(u"/tmp/verbix-help.html"_s);
        QTest::mouseClick(child<QPushButton>(u"AiutoV"_s), Qt::LeftButton);
        m_window->findChild<QAction *>(u"Aiuto1"_s)->trigger();
        QCOMPARE(m_dialogs->opened, (QList<QUrl>{QUrl::fromLocalFile(u"/tmp/verbix-help.html"_s),
                                                 QUrl::fromLocalFile(u"/tmp/verbix-help.html"_s)}));
        m_window->findChild<QAction *>(u"Exit1"_s)->trigger();
        QVERIFY(!m_window->isVisible());
    }

    void toolWindowsOpenFreshEachTime_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("palindroma")
            << u"Controllofrasepalindroma1"_s << u"Controllo frase palindroma"_s;
        QTest::newRow("cernita") << u"Controllocernitatotale1"_s << u"Controllo cernita totale"_s;
        QTest::newRow("anagrammata") << u"Frasianagrammate1"_s << u"Controllo frase anagrammata"_s;
        QTest::newRow("AFA") << u"Analisifrasianagrammate1"_s << u"Analisi frasi anagrammate"_s;
    }
    void toolWindowsOpenFreshEachTime()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        int shown = 0;
        QStringList problems;
        for (int round = 0; round < 2; ++round) {
            // Checked inside the modal loop, asserted after it: the window always gets closed.
            QTimer::singleShot(0, m_window.get(), [&, round] {
                QWidget *tool = QApplication::activeModalWidget();
                if (!tool)
                    return;
                ++shown;
                if (tool->windowTitle() != title)
                    problems << u"title "_s + tool->windowTitle();
                if (!m_window->isMinimized())
                    problems << u"main window not minimised"_s;
                // What the first window was given is gone in the second: a fresh window.
                const QList<QLineEdit *> boxes = tool->findChildren<QLineEdit *>();
                for (QLineEdit *box : boxes) {
                    if (!box->text().isEmpty())
                        problems << u"round %1: %2 holds %3"_s.arg(round).arg(box->objectName(),
                                                                              box->text());
                }
                if (round == 0 && !boxes.isEmpty())
                    boxes.constFirst()->setText(u"ROMA"_s);
                tool->close();
            });
            m_window->findChild<QAction *>(action)->trigger();
            QVERIFY(!m_window->isMinimized());
        }
        QCOMPARE(problems, QStringList());
        QVERIFY(!m_window->findChild<QAction *>(u"Specchio1"_s)->isVisible());
        QCOMPARE(shown, 2);
    }

    void printing()
    {
        // Each Stampa opens the one print dialog; what the queued step does there decides.
        auto inPrintDialog = [this](const std::function<void(QWidget *)> &step) {
            QTimer::singleShot(0, m_window.get(), [step] {
                QWidget *dialog = QApplication::activeModalWidget();
                if (!dialog || dialog->windowTitle() != u"Stampa"_s) {
                    if (dialog)
                        dialog->close();
                    return;
                }
                step(dialog);
            });
        };
        auto press = [](QWidget *dialog, const QString &name) {
            dialog->findChild<QPushButton *>(name)->click();
        };

        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"c*sa"_s);
        inPrintDialog([&](QWidget *d) { press(d, u"BitBtn1"_s); });
        QTest::mouseClick(child<QPushButton>(u"StampaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->printed.size(), 1);
        QStringList texts;
        for (const PrintedText &item : m_dialogs->printed.constFirst())
            texts << u"%1,%2,%3: %4"_s.arg(item.x).arg(item.y).arg(item.pointSize).arg(item.text);
        QCOMPARE(texts, (QStringList{u"300,300,14: Verbix 2.9.5"_s,
                                     u"300,400,9:               Tipo di ricerca: 'Vocabolario'"_s,
                                     u"300,500,9:               Ricerca: c*sa"_s}));

        // Annulla prints nothing; the layout chosen stays chosen; the printer setup is reached.
        inPrintDialog([&](QWidget *d) {
            d->findChild<QWidget *>(u"TipoStampa"_s)->findChildren<QRadioButton *>().at(1)->click();
            press(d, u"BitBtn3"_s);
            press(d, u"BitBtn2"_s);
        });
        QTest::mouseClick(child<QPushButton>(u"StampaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->printed.size(), 1);
        QCOMPARE(m_dialogs->setupAsked, 1);
        bool stillChosen = false;
        inPrintDialog([&](QWidget *d) {
            stillChosen = d->findChild<QWidget *>(u"TipoStampa"_s)
                              ->findChildren<QRadioButton *>()
                              .at(1)
                              ->isChecked();
            press(d, u"BitBtn2"_s);
        });
        QTest::mouseClick(child<QPushButton>(u"StampaV"_s), Qt::LeftButton);
        QVERIFY(stillChosen);

        // From another page the header holds the title alone; a printer that fails is reported.
        selectPage(u"Giochi"_s);
        m_dialogs->printerReady = false;
        inPrintDialog([&](QWidget *d) { press(d, u"BitBtn1"_s); });
        QTest::mouseClick(child<QPushButton>(u"StampaG"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->printed.size(), 2);
        QCOMPARE(m_dialogs->printed.constLast().size(), 1);
        QCOMPARE(m_dialogs->messages,
                 QStringList{u"Impossibile stampare: nessuna stampante disponibile."_s});
        m_window->findChild<QAction *>(u"Stampante1"_s)->trigger();
        QCOMPARE(m_dialogs->setupAsked, 2);
    }

    void pageSwitchesSetTheSearchKind()
    {
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        auto select = [&](const QString &page) { tabs->setCurrentWidget(child<QWidget>(page)); };
        select(u"Lavagna"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Vocabolario);
        select(u"Giochi"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Giochi);
        select(u"Lavagna"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Giochi);
        select(u"Bisensi"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Bisensi);
        select(u"Vocabolario"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Vocabolario);
    }

private:
    void selectPage(const QString &page)
    {
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        tabs->setCurrentWidget(child<QWidget>(page));
    }
    template <typename W> W *child(const QString &name) const
    {
        W *widget = m_window->findChild<W *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QLabel *label(const QString &name) const { return child<QLabel>(name); }
    QRadioButton *radio(const QString &group, const QString &caption) const
    {
        for (QRadioButton *button : child<QWidget>(group)->findChildren<QRadioButton *>()) {
            if (button->text() == caption)
                return button;
        }
        qFatal("no radio button %s", qPrintable(caption));
    }

    std::unique_ptr<Lexicon> m_lexicon;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
