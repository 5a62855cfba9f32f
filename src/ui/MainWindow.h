// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "WebLinks.h"
#include "search/LineListSink.h"
#include "search/RunTexts.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class Dialogs;
class BoardPage;
class Lexicon;
class WordList;
class QAction;
class QCheckBox;
class QDialog;
class QMenu;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QListView;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;
class VocabularyGroup;
class AboutDialog;
class PrintDialog;
class ResultSink;
class ResultListModel;

/*!
    The main window: the tabbed pages of the searches over the loaded word
    lists, and the status bar with the run frame that every search shares (the
    status comment, the elapsed time and the Stop button, with the timer that
    shows the count found so far once a second).

    A search runs inside its button's click handler and lets events run every
    10,000 steps; only then can the timer tick and Stop be pressed. While it
    runs the tabbed area is disabled.
*/
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    MainWindow(const Lexicon &lexicon, Dialogs &dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    SearchKind searchKind() const { return m_searchKind; }
    int counter(SearchKind kind) const { return m_counters[std::size_t(kind)]; }
    //! Lines a result list takes before a search is ended; tests lower it.
    void setResultLimit(qsizetype limit) { m_resultLimit = limit; }
    //! The help page that the "Aiuto" commands open.
    void setHelpPage(const QString &path) { m_helpPage = path; }
    //! The folder the word files were loaded from, which the About box shows.
    void setDataFolder(const QString &folder);
    //! The web site and mail addresses of the "?" menu and the About box.
    void setWebLinks(const WebLinks &links);

    // The run frame.
    void SetComment(const QString &text);
    void SetTime(const QString &text);
    void StartTime();
    void StopTime();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void StopClick();
    void TimerTimer();
    void PageControl1Change();
    void EditRicercaChange();
    void RicercaVClick();
    void SpeedButton1Click();
    void RicercaAClick();
    void PageControl2Change();
    void BitBtn2Click();
    void EditLettereChange();
    void RicercaLClick();
    void AnalizzaClick();
    void TuttiPalindromiClick();
    void TuttiBifrontiClick();
    void RicercaBClick(bool all);
    void SpeedButton2Click();
    void ListBoxBClick();

    // Menus and the output commands that every page shares.
    void buildMenus();
    //! A command of the menu "&Strumenti": create makes the tool window it opens.
    QAction *addToolCommand(QMenu *menu, const char *name, const QString &caption,
                            std::function<QDialog *()> create);
    void openToolWindow(const std::function<QDialog *()> &create);
    void Exit1Click();
    void Infovocabolari1Click();
    void Aiuto1Click();
    /*!
        The buttons "Salva", "Copia", "Stampa" and "Aiuto" of a page, named as given; saveList and
        copyList pick the list when the button is pressed.
    */
    QLayout *outputButtons(QWidget *page, QLineEdit *input, const char *save, const char *copy,
                           const char *print, const char *help,
                           std::function<ResultListModel *()> saveList,
                           std::function<ResultListModel *()> copyList);
    void saveList(const ResultListModel *list);
    void copyList(const ResultListModel *list);
    //! "Stampa" of every page: the print dialog, which prints the page's header and list.
    void StampaVClick(QWidget *page, const QLineEdit *input, const ResultListModel *list);
    //! The double-click of a result list: the selected line in a message box of its own.
    void showSelectedLine(const QListView *view);

    QWidget *buildPage(QLatin1StringView name);
    QWidget *buildVocabolario();
    QWidget *buildAnagramma();
    QWidget *buildLettere();
    QWidget *buildGiochi();
    QWidget *buildBisensi();
    void buildStatusBar();
    //! The result side of a search page: caption, total label and list.
    QLayout *resultColumn(QWidget *page, QLabel *&total, const char *totalName, QListView *&view,
                          ResultListModel *&model, const char *viewName);
    /*!
        The run protocol of a page: opens the run frame, empties the page's total and list,
        disables the pages, runs engine on a sink over the list and, unless Stop ended it,
        closes the run (the out-of-resources message first when the list filled up) and
        gives the focus to focus. Returns how the run ended. headingLines is the number of
        lines the engine writes before its results, which the progress text does not count.
    */
    RunEnd runOnPage(SearchKind kind, ResultListModel *list, QWidget *focus,
                     const std::function<RunResult(ResultSink &)> &engine, int headingLines = 0);
    //! The two whole-vocabulary scans of the Giochi page.
    void scanGiochi(RunResult (*scan)(const WordList &, ResultSink &));
    //! Lets pending events run; true when Stop was pressed.
    bool pumpEvents();
    ResultListModel *resultListOf(SearchKind kind) const;
    QLabel *totalLabelOf(SearchKind kind) const;

    const Lexicon &m_lexicon;
    Dialogs &m_dialogs;

    SearchKind m_searchKind = SearchKind::Vocabolario;
    std::array<int, 5> m_counters{};
    bool m_stopRequested = false;
    QElapsedTimer m_startTime;
    qsizetype m_resultLimit = LineListSink::kDefaultLimit;
    QString m_helpPage;

    QTabWidget *PageControl1 = nullptr;
    QLabel *BarComment = nullptr;
    QLabel *BarTime = nullptr;
    QPushButton *Stop = nullptr;
    QTimer *Timer = nullptr;

    // Vocabolario
    QLineEdit *EditRicerca = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QSpinBox *EditMin = nullptr;
    QSpinBox *EditMax = nullptr;
    VocabularyGroup *TipoVocV = nullptr;
    QPushButton *RicercaV = nullptr;
    QLabel *TotaleV = nullptr;
    QListView *ListBoxV = nullptr;
    ResultListModel *m_listV = nullptr;

    // Anagramma
    QLineEdit *EditAnagramma = nullptr;
    std::array<QCheckBox *, 5> m_wordCounts{}; // np1 to np5
    VocabularyGroup *TipoVocA = nullptr;
    QPushButton *RicercaA = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QLabel *TotaleA = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QListView *ListBoxA = nullptr;
    QListView *ListBoxPI = nullptr;
    ResultListModel *m_listA = nullptr;
    ResultListModel *m_listPI = nullptr;
    std::unique_ptr<WordList> m_included;

    // Lettere
    QLineEdit *EditLettere = nullptr;
    QSpinBox *EditMinL = nullptr;
    QSpinBox *EditMaxL = nullptr;
    VocabularyGroup *TipoVocL = nullptr;
    QPushButton *RicercaL = nullptr;
    QLabel *TotaleL = nullptr;
    QListView *ListBoxL = nullptr;
    ResultListModel *m_listL = nullptr;

    // Giochi
    QLineEdit *EditGiochi = nullptr;
    QCheckBox *chkCambi = nullptr;
    QCheckBox *chkZeppe = nullptr;
    QCheckBox *chkScarti = nullptr;
    QCheckBox *chkScambi = nullptr;
    QCheckBox *chkSpostamenti = nullptr;
    QCheckBox *chkPalindromi = nullptr;
    VocabularyGroup *TipoVocG = nullptr;
    QPushButton *Analizza = nullptr;
    QPushButton *TuttiPalindromi = nullptr;
    QPushButton *TuttiBifronti = nullptr;
    QLabel *TotaleG = nullptr;
    QListView *ListBoxG = nullptr;
    ResultListModel *m_listG = nullptr;
    bool m_keepSections = false; // an analysis keeps its sections even with nothing found

    BoardPage *m_lavagna = nullptr;
    PrintDialog *m_stampa = nullptr;
    AboutDialog *m_about = nullptr;
    WebLinks m_links = WebLinks::configured();
    QAction *SitoWeb1 = nullptr;
    int m_shownPage = 0; // the page shown before the last switch

    // Bisensi
    QLineEdit *EditBisensi = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QSpinBox *EditMinB = nullptr;
    QSpinBox *EditMaxB = nullptr;
    std::array<std::array<QRadioButton *, 3>, 7> m_typeRows{}; // Sì, No, Indiff. per row
    QPushButton *RicercaB = nullptr;
    QPushButton *TuttiB = nullptr;
    QLabel *TotaleB = nullptr;
    QListView *ListBoxB = nullptr;
    ResultListModel *m_listB = nullptr;
    QPlainTextEdit *TipoB = nullptr;
};
