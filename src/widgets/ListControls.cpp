// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ListControls.h"

#include "RememberedSettings.h"
#include "io/SettingsFile.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSpinBox>
#include <QStandardItemModel>

namespace {

constexpr int kMaxThreshold = 1'000'000;

// Needs the object name, which the constructor sets from names; two lists with the same names
// would share their settings.
QString key(const QObject *control)
{
    return QLatin1StringView(RememberedSettings::kChoices) + control->objectName();
}

} // namespace

QStringList ListControls::orderCaptions()
{
    // The order must match RowView::Order, because the index of the box is cast to and from that
    // enum.
    return {QStringLiteral("come trovati"), QStringLiteral("per frequenza"),
            QStringLiteral("per lunghezza")};
}

ListControls::ListControls(const Names &names, QWidget *parent)
    : QObject(parent), m_orderBox(new QComboBox(parent)),
      m_rankColumnBox(new QCheckBox(QStringLiteral("mostra frequenza"), parent)),
      m_commonBox(new QCheckBox(QStringLiteral("solo parole comuni"), parent)),
      m_thresholdBox(new QSpinBox(parent))
{
    m_orderBox->setObjectName(QLatin1StringView(names.order));
    m_rankColumnBox->setObjectName(QLatin1StringView(names.rankColumn));
    m_commonBox->setObjectName(QLatin1StringView(names.common));
    m_thresholdBox->setObjectName(QLatin1StringView(names.threshold));
    m_orderBox->addItems(orderCaptions());
    m_orderBox->setToolTip(QStringLiteral("Ordina l'elenco"));
    m_rankColumnBox->setToolTip(
        QStringLiteral("Mostra accanto a ogni riga la frequenza della sua parola più rara"));
    // The range goes first: a new spin box runs from 0 to 99 and would clamp a larger default.
    m_thresholdBox->setRange(1, kMaxThreshold);
    m_thresholdBox->setValue(int(RowView::kDefaultThreshold));
    m_thresholdBox->setToolTip(
        QStringLiteral("Le parole comuni: le più frequenti, fino a questa posizione"));
    m_commonBox->setToolTip(m_thresholdBox->toolTip());

    // Connected after the initial values are set, so building the controls emits nothing.
    connect(m_orderBox, &QComboBox::currentIndexChanged, this, &ListControls::shapeChanged);
    connect(m_commonBox, &QCheckBox::toggled, this, &ListControls::shapeChanged);
    connect(m_thresholdBox, &QSpinBox::valueChanged, this, [this] {
        // The threshold shapes the list only while "solo parole comuni" is ticked; otherwise a
        // change has no effect to announce.
        if (m_commonBox->isChecked())
            emit shapeChanged();
    });
    connect(m_rankColumnBox, &QCheckBox::toggled, this, &ListControls::rankColumnChanged);
}

RowView::Shape ListControls::shape() const
{
    RowView::Shape shape;
    // The index is -1 when nothing is selected, which becomes 0, the first order.
    shape.order = RowView::Order(std::max(0, m_orderBox->currentIndex()));
    shape.commonOnly = m_commonBox->isChecked();
    shape.threshold = std::uint32_t(m_thresholdBox->value());
    return shape;
}

void ListControls::setShape(const RowView::Shape &shape)
{
    m_orderBox->setCurrentIndex(int(shape.order));
    // Set before the check box, so that ticking it announces a shape that already has the new
    // threshold.
    m_thresholdBox->setValue(int(shape.threshold));
    m_commonBox->setChecked(shape.commonOnly);
}

bool ListControls::showsRankColumn() const
{
    return m_rankColumnBox->isChecked();
}

// True when the frequency order, the common words or the frequency column is on, the three uses of
// the ranks.
bool ListControls::wantsRanks() const
{
    return m_orderBox->currentIndex() == int(RowView::Order::Commonness) ||
           m_commonBox->isChecked() || m_rankColumnBox->isChecked();
}

// Takes back every choice that needs ranks, then locks those controls with reason as their
// tooltip; the other two orders stay usable.
void ListControls::disableRanks(const QString &reason)
{
    m_ranksDisabled = true;
    // The boxes are silenced while they change, so listeners hear of the new state once, from the
    // two signals at the end. Those come from this object, which is not blocked.
    const QSignalBlocker orderBlocker(m_orderBox);
    const QSignalBlocker commonBlocker(m_commonBox);
    const QSignalBlocker columnBlocker(m_rankColumnBox);
    if (m_orderBox->currentIndex() == int(RowView::Order::Commonness))
        m_orderBox->setCurrentIndex(int(RowView::Order::Found));
    m_commonBox->setChecked(false);
    m_rankColumnBox->setChecked(false);
    // Only the frequency entry is switched off, which takes the item model a combo box has by
    // default.
    if (auto *items = qobject_cast<QStandardItemModel *>(m_orderBox->model())) {
        QStandardItem *item = items->item(int(RowView::Order::Commonness));
        item->setEnabled(false);
        item->setToolTip(reason);
    }
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_commonBox, m_thresholdBox, m_rankColumnBox}) {
        control->setEnabled(false);
        control->setToolTip(reason);
    }
    m_orderBox->setToolTip(reason);
    emit shapeChanged();
    emit rankColumnChanged(false);
}

// The actions copy the state of the controls at the time of the call and are not updated later, so
// the menu has to be filled anew each time it is shown. Choosing an action changes the control,
// whose own signal then reports it.
void ListControls::addToMenu(QMenu *menu)
{
    QMenu *order = menu->addMenu(QStringLiteral("Ordina"));
    auto *group = new QActionGroup(order);
    const QStringList captions = orderCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        QAction *action = order->addAction(captions[i]);
        action->setCheckable(true);
        action->setChecked(m_orderBox->currentIndex() == i);
        // The combo box itself stays enabled without ranks, so the frequency entry is judged by
        // the flag.
        action->setEnabled(i != int(RowView::Order::Commonness) || !m_ranksDisabled);
        group->addAction(action);
        connect(action, &QAction::triggered, m_orderBox,
                [this, i] { m_orderBox->setCurrentIndex(i); });
    }
    for (QCheckBox *box : {m_rankColumnBox, m_commonBox}) {
        QAction *action = menu->addAction(box->text());
        action->setCheckable(true);
        action->setChecked(box->isChecked());
        action->setEnabled(box->isEnabled());
        connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
    }
}

void ListControls::restoreSettings(const SettingsFile &file)
{
    const std::optional<int> order = file.number(key(m_orderBox));
    if (order && *order >= 0 && *order < m_orderBox->count())
        m_orderBox->setCurrentIndex(*order);
    const std::optional<int> threshold = file.number(key(m_thresholdBox));
    // A value out of range is dropped, not clamped: a saved 0 leaves the box as it is, where
    // setValue alone would make it 1.
    if (threshold && *threshold >= m_thresholdBox->minimum() &&
        *threshold <= m_thresholdBox->maximum())
        m_thresholdBox->setValue(*threshold);
    // The check boxes come after the threshold, so that a ticked "solo parole comuni" takes effect
    // with the saved limit.
    for (QCheckBox *box : {m_commonBox, m_rankColumnBox}) {
        if (const std::optional<bool> checked = file.flag(key(box)))
            box->setChecked(*checked);
    }
}

void ListControls::saveSettings(SettingsFile &file) const
{
    file.setNumber(key(m_orderBox), m_orderBox->currentIndex());
    file.setNumber(key(m_thresholdBox), m_thresholdBox->value());
    file.setFlag(key(m_commonBox), m_commonBox->isChecked());
    file.setFlag(key(m_rankColumnBox), m_rankColumnBox->isChecked());
}
