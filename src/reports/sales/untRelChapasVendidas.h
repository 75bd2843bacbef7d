// "Relação de Chapas/Ret Vendidas": the slabs and offcuts of one batch sold
// in a period, and their report.
#pragma once

#include "reports/common/GroupedListing.h"
#include "reports/common/ReportContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmRelChapasVendidas;
}
namespace reports {
class RowsModel;
}

namespace reports::sales {

class TfrmRelChapasVendidas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelChapasVendidas(ReportContext ctx, QWidget* parent = nullptr);
    ~TfrmRelChapasVendidas() override;

    void btnPesquisarClick();
    void btnRelatorioClick();
    ListingSpec printSpec() const;

    const QVector<QVariantMap>& rows() const { return rows_; }
    std::unique_ptr<Ui::TfrmRelChapasVendidas> ui;

private:
    ReportContext ctx_;
    std::unique_ptr<RowsModel> model_;
    QVector<QVariantMap> rows_;
    RunSelection run_;  // the period of rows_, once searched
};

}  // namespace reports::sales
