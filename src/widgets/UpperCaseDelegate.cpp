// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "UpperCaseDelegate.h"

#include <QLineEdit>

// Keeps track of the open cell editor, recorded by createEditor and forgotten by destroyEditor, so
// that finishEditing can end the edit from outside.
QWidget *UpperCaseDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setValidator(new UpperCaseValidator(m_upperCase, edit));
    m_editor = editor;
    return editor;
}

void UpperCaseDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    // An older editor's destruction must not forget a newer one already recorded.
    if (m_editor == editor)
        m_editor.clear();
    QStyledItemDelegate::destroyEditor(editor, index);
}

void UpperCaseDelegate::finishEditing()
{
    if (QWidget *editor = m_editor.data()) {
        // Cleared before the signals, so a nested call finds no editor to commit twice.
        m_editor.clear();
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
    }
}
