/*
 * Makes the plan's date and value columns editable in a grid and passes each change to the
 * callback given at construction. The delegate creates the editor, fills it from the model's
 * EditRole and hands a changed value to setData, which queues the callback and writes nothing to
 * the data set itself. setReleased switches editing on and off. The test of what may be edited
 * sits in flags(), and setData asks it again before accepting a value.
 */
#include "sales/plan/PlanGrid.h"

#include "kit/db/DataSet.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/RealEdit.h"

namespace sales {

using kit::text::Money;

PlanGridModel::PlanGridModel(kit::db::DataSet* ds, EditFn edit, QObject* parent)
    : kit::db::DataSetModel(ds, parent), edit_(std::move(edit))
{}

void PlanGridModel::setReleased(bool on)
{
    // Setting the state it already has must not reset the model, or an editor open at the time
    // would be lost.
    if (released_ == on)
        return;
    // A reset drops an editor without writing what it holds.
    beginResetModel();
    released_ = on;
    endResetModel();
}

Qt::ItemFlags PlanGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = kit::db::DataSetModel::flags(index);
    if (!released_ || !index.isValid() ||
        (index.column() != kPlanColumnVencimento && index.column() != kPlanColumnValor))
        return f;
    // A row without a due date stays read-only, as does the whole grid while the data set is
    // closed.
    const kit::db::DataSet* ds = dataSet();
    if (!ds || !ds->isActive() || index.row() >= rowCount() ||
        ds->fieldAt(index.row(), QStringLiteral("VENCIMENTO")).isNull())
        return f;
    return f | Qt::ItemIsEditable;
}

QVariant PlanGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::EditRole)
        return kit::db::DataSetModel::data(index, role);
    if (!index.isValid() || index.row() >= rowCount() || !dataSet())
        return {};
    // EditRole carries the date or the Money itself, not display text, so the delegate can fill
    // its editors and compare values without parsing.
    if (index.column() == kPlanColumnVencimento)
        return dataSet()->fieldAt(index.row(), QStringLiteral("VENCIMENTO")).asDate();
    if (index.column() == kPlanColumnValor)
        return QVariant::fromValue(dataSet()->fieldAt(index.row(), QStringLiteral("VALOR")).money());
    return {};
}

bool PlanGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !edit_)
        return false;
    // The edit re-reads the plan's rows, which the view must not see while
    // it is still closing the editor that handed the value over.
    QMetaObject::invokeMethod(
        this, [this, row = index.row(), column = index.column(), value] { edit_(row, column, value); },
        Qt::QueuedConnection);
    // True means the edit was queued, not that it succeeded: the callback runs later from the
    // event loop, so its failure cannot be reported here. Row, column and value were copied
    // because the index may not outlive this call.
    return true;
}

QWidget* PlanGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    if (index.column() == kPlanColumnVencimento)
        return new kit::ui::DateEdit(parent);
    if (index.column() == kPlanColumnValor) {
        auto* e = new kit::ui::RealEdit(parent);
        e->setDecimals(2);
        return e;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void PlanGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant v = index.data(Qt::EditRole);
    if (auto* d = qobject_cast<kit::ui::DateEdit*>(editor))
        d->setDate(v.toDate());
    else if (auto* r = qobject_cast<kit::ui::RealEdit*>(editor))
        r->setMoney(Money::fromVariant(v));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void PlanGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* d = qobject_cast<kit::ui::DateEdit*>(editor)) {
        // The date box has already told the seller what it could not read.
        if (d->isAcceptable() && d->date() != index.data(Qt::EditRole).toDate())
            model->setData(index, d->date(), Qt::EditRole);
    } else if (auto* r = qobject_cast<kit::ui::RealEdit*>(editor)) {
        // An editor closed with its value unchanged sends nothing on; otherwise merely opening a
        // cell would run the edit callback.
        const Money typed = r->money();
        if (typed != Money::fromVariant(index.data(Qt::EditRole)))
            model->setData(index, QVariant::fromValue(typed), Qt::EditRole);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

}  // namespace sales
