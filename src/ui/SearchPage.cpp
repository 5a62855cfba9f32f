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
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

SearchPage::SearchPage(RunFrame &frame, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_frame(frame), m_dialogs(dialogs)
{
}

QLayout *SearchPage::outputButtons(const QLineEdit *input, const char *save, const char *copy,
                                   const char *print, const char *help, ListChoice saveList,
                                   ListChoice copyList)
{
    auto *grid = new QGridLayout;
    auto *saveButton = named(new QPushButton(QStringLiteral("Salva"), this), save);
    auto *copyButton = named(new QPushButton(QStringLiteral("Copia"), this), copy);
    auto *printButton = named(new QPushButton(QStringLiteral("Stampa"), this), print);
    auto *helpButton = named(new QPushButton(QStringLiteral("Aiuto"), this), help);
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
    connect(helpButton, &QPushButton::clicked, this, &SearchPage::helpRequested);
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

void SearchPage::showSelectedLines(const QListView *view)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        m_dialogs.message(index.data().toString());
}
