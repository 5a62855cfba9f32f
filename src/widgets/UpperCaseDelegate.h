// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

#include "UpperCaseValidator.h"

/*!
    The cell editor of an upper-case grid column: a line edit with an
    UpperCaseValidator, so typed characters reach the cell upper-cased. The
    window can end an edit still open (finishEditing) before it reads or
    moves the rows, so the typed text lands in the row it was typed into.
*/
class UpperCaseDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpperCaseDelegate)

public:
    explicit UpperCaseDelegate(UpperCaseValidator::UpperCase upperCase, QObject *parent = nullptr)
        : QStyledItemDelegate(parent), m_upperCase(upperCase)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    //! Writes the open editor's text into its cell and closes it; nothing when none is open.
    void finishEditing();

private:
    UpperCaseValidator::UpperCase m_upperCase;
    mutable QPointer<QWidget> m_editor;
};
