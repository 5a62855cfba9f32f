// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "SearchPage.h"

#include "search/ResultText.h"
#include "search/RunTexts.h"
#include "widgets/Dialogs.h"
#include "widgets/ResultFile.h"
#include "widgets/ResultListModel.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The keys of the output commands, on every page; the tooltips and the help page name them.
const QKeySequence kSaveKeys(Qt::CTRL | Qt::Key_S);
const QKeySequence kCopyKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence kPrintKeys(Qt::CTRL | Qt::Key_P);
const QKeySequence kHelpKeys(Qt::Key_F1);

QString withKeys(const QString &tip, const QKeySequence &keys)
{
    return tip + QStringLiteral(" (") + keys.toString(QKeySequence::PortableText) + u')';
}

} // namespace

SearchPage::SearchPage(RunFrame &frame, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_frame(frame), m_dialogs(dialogs)
{
}

QString SearchPage::helpSection() const
{
    return m_helpSection.isEmpty() ? objectName().toLower() : m_helpSection;
}

QLayout *SearchPage::outputButtons(QLineEdit *input, const char *save, const char *copy,
                                   const char *print, const char *help, ListChoice saveList,
                                   ListChoice copyList)
{
    m_input = input;
    auto *grid = new QGridLayout;
    auto *saveButton = named(new QPushButton(QStringLiteral("Salva"), this), save);
    auto *copyButton = named(new QPushButton(QStringLiteral("Copia"), this), copy);
    auto *printButton = named(new QPushButton(QStringLiteral("Stampa"), this), print);
    auto *helpButton = named(new QPushButton(QStringLiteral("Aiuto"), this), help);
    saveButton->setToolTip(
        withKeys(QStringLiteral("Salva l'elenco in un file di testo"), kSaveKeys));
    copyButton->setToolTip(withKeys(QStringLiteral("Copia l'elenco negli Appunti"), kCopyKeys));
    printButton->setToolTip(withKeys(QStringLiteral("Stampa l'elenco"), kPrintKeys));
    helpButton->setToolTip(withKeys(QStringLiteral("Apri la guida"), kHelpKeys));
    // The keys work wherever the focus is on the page's window, but only for the page shown: a
    // hidden page's shortcuts are idle, and so are a disabled page's while a search runs.
    const auto addKeys = [this](const QKeySequence &keys, const std::function<void()> &command) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    addKeys(kSaveKeys, [saveButton] { saveButton->click(); });
    addKeys(kCopyKeys, [copyButton] { copyButton->click(); });
    addKeys(kPrintKeys, [printButton] { printButton->click(); });
    addKeys(kHelpKeys, [this] { emit helpRequested(helpSection()); });
    grid->addWidget(saveButton, 0, 0);
    grid->addWidget(copyButton, 0, 1);
    grid->addWidget(printButton, 1, 0);
    grid->addWidget(helpButton, 1, 1);
    connect(saveButton, &QPushButton::clicked, this,
            [this, saveList] { this->saveList(saveList()); });
    connect(copyButton, &QPushButton::clicked, this,
            [this, copyList] { this->copyList(copyList()); });
    connect(printButton, &QPushButton::clicked, this, [this, input, copyList] {
        const ResultListModel *list = copyList();
        emit printRequested(objectName(), input->text(), list->lines().toStringList(),
                            list->isInterrupted());
    });
    connect(helpButton, &QPushButton::clicked, this, [this] { emit helpRequested(QString()); });
    return grid;
}

QListView *SearchPage::resultView(ResultListModel *model, const char *name, QWidget *parent,
                                  bool showLines)
{
    auto *view = named(new QListView(parent), name);
    view->setModel(model);
    view->setUniformItemSizes(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (showLines) {
        connect(view, &QListView::doubleClicked, this, [this, view] { showSelectedLines(view); });
    }
    // Ctrl+C copies the selected line (Qt's own copy of the current row would bypass the
    // program's clipboard and copy a row that is not selected).
    view->installEventFilter(this);
    // A new search shows its list from the top, wherever the last one was scrolled to.
    connect(model, &QAbstractItemModel::modelReset, view, &QListView::scrollToTop);
    return view;
}

QLayout *SearchPage::resultColumn(const char *totalName, const char *viewName, QLabel *&total,
                                  QListView *&view, ResultListModel *&model, bool showLines)
{
    auto *column = new QVBoxLayout;
    auto *heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Risultato ricerca"), this));
    total = named(new QLabel(RunTexts::total(0), this), totalName);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->addWidget(total, 1);
    column->addLayout(heading);
    model = new ResultListModel(this);
    view = resultView(model, viewName, this, showLines);
    column->addWidget(view);
    return column;
}

void SearchPage::setDefaultButton(QPushButton *button)
{
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

void SearchPage::saveList(const ResultListModel *list)
{
    ResultFile::save(m_dialogs, ResultText::savedFile(list->lines()));
}

void SearchPage::copyList(const ResultListModel *list)
{
    m_dialogs.setClipboardText(ResultText::clipboardText(list->lines()));
    m_dialogs.message(ResultText::copiedMessage(list->lines().count()), Dialogs::Icon::Information);
}

bool SearchPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (const auto *view = qobject_cast<const QListView *>(watched)) {
            copySelectedLine(view);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchPage::copySelectedLine(const QListView *view)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        m_dialogs.setClipboardText(selected.constFirst().data().toString());
}

void SearchPage::showSelectedLines(const QListView *view)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        m_dialogs.message(index.data().toString());
}
