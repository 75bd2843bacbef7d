// TF_Consped_cq "Pesquisa de Ordens de Entrega" of quality control: the
// inspector finds service orders by status, client, city, number or period
// and marks each item "APROVADO" or "NÃO APROVADO" with a comment. A verdict
// is written, alone, when the cursor leaves the item. Opened from the menu
// "Controle de Qualidade" (right 187) and from the service-order editors.
#pragma once

#include "operations/serviceorders/OsListColours.h"
#include "operations/serviceorders/OsSearch.h"
#include "operations/serviceorders/OsSearchList.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Consped_cq;
}

namespace operations::osside {

class TF_Consped_cq;
inline kit::ui::FormGlobal<TF_Consped_cq> F_Consped_cq;

// The item grid: its editable columns and the verdict colours.
class QualityItemModel : public kit::db::DataSetModel {
public:
    using kit::db::DataSetModel::DataSetModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

class TF_Consped_cq : public QDialog {
    Q_OBJECT
public:
    explicit TF_Consped_cq(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Consped_cq() override;

    serviceorders::OsSearchList& search() { return search_; }
    QualityItemModel& itemModel() { return itemModel_; }
    std::unique_ptr<Ui::TF_Consped_cq> ui;

    // Handlers by their component names (tests call them).
    void FormShow();
    void Edit1Change();
    void Edit2Change();
    void MaskEdit2Exit();
    void statusClicked(serviceorders::OsStatus s);
    // A verdict or comment typed into the item under the cursor.
    bool writeItem(int row, int column, const QString& typed);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    serviceorders::OsStatus status() const;
    void apply(const serviceorders::OsSearchQuery& q);
    void postItem();

    registers::Context ctx_;
    kit::db::Transaction IBTransaction1;
    serviceorders::OsSearchList search_;
    serviceorders::OsListModel listModel_;
    QualityItemModel itemModel_;
    bool shown_ = false, closed_ = false;
    kit::ui::FormGlobalBinding<TF_Consped_cq> global_{F_Consped_cq, this};
};

}  // namespace operations::osside
