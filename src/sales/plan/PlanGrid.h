// The instalment grid (DBGrid10) as the seller edits it once released: the
// first column ("PARC") and the payment form never, "VCTO" and "VALOR" while
// the grid is open and the row has a due date. An edit is handed to the
// plan glue (once the editor has closed), which writes it and re-sums the
// plan; the grid itself writes nothing, and never adds a row.
#pragma once

#include "kit/db/DataSetModel.h"

#include <QStyledItemDelegate>
#include <functional>

namespace sales {

// Grid columns of the plan.
constexpr int kPlanColumnParcela = 0;
constexpr int kPlanColumnVencimento = 1;
constexpr int kPlanColumnValor = 2;

class PlanGridModel : public kit::db::DataSetModel {
    Q_OBJECT
public:
    using EditFn = std::function<bool(int row, int column, const QVariant& value)>;

    PlanGridModel(kit::db::DataSet* ds, EditFn edit, QObject* parent);

    // The grid opens (true) or locks (false); an editor open is dropped.
    void setReleased(bool on);
    bool released() const { return released_; }

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    EditFn edit_;
    bool released_ = false;
};

// Edits "VCTO" in a date box and "VALOR" in a number box of two decimals.
class PlanGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace sales
