// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "search/RowView.h"

#include <QObject>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QSpinBox;
class QWidget;
class SettingsFile;

/*!
    The controls every result list offers on how it shows its rows: "Ordina"
    ("come trovati", "per frequenza", "per lunghezza"), "mostra frequenza" (the
    rank column), "solo parole comuni" with its threshold. The page lays the
    widgets out (the order beside the total, the rest under the list) and adds
    the same choices to the list's context menu (addToMenu()).

    Without commonness ranks the order by frequency, the rank column and the
    filter are disabled, with a tooltip that says why (disableRanks()).

    Each control is named by the page (objectName), and its value is kept in
    the settings file under that name.
*/
class ListControls final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListControls)

public:
    //! The objectNames of the four controls.
    struct Names
    {
        const char *order;
        const char *rankColumn;
        const char *common;
        const char *threshold;
    };

    ListControls(const Names &names, QWidget *parent);

    QComboBox *orderBox() const { return m_orderBox; }
    QCheckBox *rankColumnBox() const { return m_rankColumnBox; }
    QCheckBox *commonBox() const { return m_commonBox; }
    QSpinBox *thresholdBox() const { return m_thresholdBox; }

    RowView::Shape shape() const;
    void setShape(const RowView::Shape &shape);
    bool showsRankColumn() const;
    //! Whether the choices need the ranks: the order by frequency, the filter, the rank column.
    bool wantsRanks() const;

    //! No ranks: the choices that need them go back off and are disabled, the tooltip reason.
    void disableRanks(const QString &reason);
    bool ranksDisabled() const { return m_ranksDisabled; }

    //! The order and filter choices, for the list's context menu.
    void addToMenu(QMenu *menu);

    void restoreSettings(const SettingsFile &file);
    void saveSettings(SettingsFile &file) const;

    //! The captions of the orders, in the order of RowView::Order.
    static QStringList orderCaptions();

signals:
    //! The order, the filter or its threshold changed.
    void shapeChanged();
    void rankColumnChanged(bool shown);

private:
    QComboBox *m_orderBox;
    QCheckBox *m_rankColumnBox;
    QCheckBox *m_commonBox;
    QSpinBox *m_thresholdBox;
    bool m_ranksDisabled = false;
};
