// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "SearchPage.h"
#include "crossword/CrosswordPuzzle.h"
#include "crossword/CrosswordSlots.h"
#include "lexicon/Vocabulary.h"
#include "lexicon/WordSource.h"

#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CrosswordGridView;
class CrosswordWords;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QSpinBox;
class QTableWidget;
class QTabWidget;

/*!
    The page "Cruciverba": a crossword grid that the user draws and fills.

    The grid is edited by keyboard and mouse: a letter goes into the current
    cell and the cursor moves on along the current direction, Backspace
    clears and moves back, the arrows move, Space or a second click on the
    cell switches across and down, "Annerisci" or "." toggles the cell black
    (and its mirror through the centre unless " Schema libero" is ticked).
    "lungh:" and "alt:" set the size (3 to 30). Every change of the grid can
    be undone and redone (Ctrl+Z, Ctrl+Y); a whole fill is one step.

    "Ricerca" lists the words that fit the current slot (SlotSearch), most
    common first, under the run frame; "Inserisci" or a double-click writes
    the chosen one into the slot. "Riempi" fills the grid (CrosswordFiller)
    on a thread of its own while the run frame shows its progress and its
    Stop ends it, leaving the grid as it was; "Un'altra soluzione" asks for a
    fill that differs from the last one; "Svuota riempimento" takes a fill's
    letters away. The slots are listed with their words and definitions;
    the puzzle is saved and opened as ipuz, and printed.

    The page keeps its vocabulary, " Schema libero", "Sigle libere" and the
    order and filter of its list.
*/
class CrosswordPage final : public SearchPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CrosswordPage)

public:
    CrosswordPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs,
                  QWidget *parent = nullptr);
    ~CrosswordPage() override;

    //! Where the user's own words are kept (the personal vocabularies).
    void setUserWordsFile(const QString &path) { m_userWordsFile = path; }

    const CrosswordPuzzle &puzzle() const { return m_puzzle; }
    const CrosswordSlots &gridSlots() const { return m_slots; }
    int currentCell() const { return m_cell; }
    CrosswordSlots::Direction direction() const { return m_direction; }
    //! The slot through the current cell in the current direction (or the other one), or
    //! CrosswordSlots::kNone.
    int currentSlot() const;
    CrosswordGridView *gridView() const { return m_view; }

    void restoreSettings(const SettingsFile &file) override;
    void saveSettings(SettingsFile &file) const override;

private:
    void buildControls();
    QWidget *buildSearchTab();
    QWidget *buildFillTab();
    QWidget *buildDefinitionsTab();

    // Editing. Every change of the grid goes through edit(), which keeps the undo steps.
    void edit(const std::function<void(CrosswordGrid &)> &change);
    void gridChanged();
    void showMarks();
    void undo();
    void redo();
    void restoreGrid(const CrosswordGrid &grid);
    void cellClicked(int cell);
    void gridKey(QKeyEvent *event);
    void moveBy(int rows, int columns);
    void typeLetter(char letter);
    void backspace();
    void toggleBlack();
    void switchDirection();
    void sizeChanged();

    // Words and searches.
    //! The words of the vocabulary chosen, made when first needed; null (and the user told,
    //! unless quiet) when they cannot be had.
    std::shared_ptr<const CrosswordWords> crosswordWords(bool quiet = false);
    //! The words of one length as a word list with their ranks, for the lines of "Ricerca".
    WordSource lengthSource(int length);
    void search();
    void insertChosen();
    void fill(bool another);
    void clearFill();

    // The slots table and the files.
    void fillTable();
    void definitionEdited(int row, int column);
    void tableClicked(int row);
    void openPuzzle();
    void savePuzzle();
    void printPuzzle();

    CrosswordPuzzle m_puzzle;
    CrosswordSlots m_slots;
    int m_cell = 0;
    CrosswordSlots::Direction m_direction = CrosswordSlots::Direction::Across;
    std::vector<CrosswordGrid> m_undo;
    std::vector<CrosswordGrid> m_redo;
    std::optional<CrosswordGrid> m_lastFill;
    std::uint64_t m_seed = 0;
    std::vector<int> m_searchedCells; // the slot the list of "Ricerca" is for
    std::vector<int> m_tableSlots;    // the slot of each row of the table, -1 for a heading

    QString m_userWordsFile;
    std::shared_ptr<const CrosswordWords> m_words;
    std::optional<Vocabulary::Choice> m_wordsChoice;
    QStringList m_wordsUserList; // the user's words the personal words were made with
    std::map<int, WordSource> m_lengthSources;

    RunReport m_fillReport;
    int m_fillCounter = 0;

    CrosswordGridView *m_view = nullptr;
    QSpinBox *m_widthEdit = nullptr;
    QSpinBox *m_heightEdit = nullptr;
    QCheckBox *m_freeBox = nullptr;
    QPushButton *m_blackButton = nullptr;
    QPushButton *m_undoButton = nullptr;
    QPushButton *m_redoButton = nullptr;
    QComboBox *m_vocabularyBox = nullptr;
    QTabWidget *m_tabs = nullptr;
    QPushButton *m_searchButton = nullptr;
    QPushButton *m_insertButton = nullptr;
    QLabel *m_slotLabel = nullptr;
    QListView *m_candidateView = nullptr;
    ResultListModel *m_candidates = nullptr;
    QPushButton *m_fillButton = nullptr;
    QPushButton *m_otherButton = nullptr;
    QPushButton *m_clearFillButton = nullptr;
    QCheckBox *m_freePairsBox = nullptr;
    QLineEdit *m_titleEdit = nullptr;
    QLineEdit *m_authorEdit = nullptr;
    QTableWidget *m_table = nullptr;
    ResultListModel *m_fillLog = nullptr; // what a fill's run lists: nothing shown
    QLabel *m_fillTotal = nullptr;
};
