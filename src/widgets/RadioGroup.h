// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

/*!
    A titled group of radio buttons read by the index of the checked item, in
    columns, like the " Vocabolario " choice of the search pages.
*/
class RadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RadioGroup)

public:
    RadioGroup(const QString &title, const QStringList &items, int columns,
               QWidget *parent = nullptr);

    //! The checked item, or -1 when none is.
    int itemIndex() const;
    void setItemIndex(int index);

private:
    QButtonGroup *m_buttons;
};
