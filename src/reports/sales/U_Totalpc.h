// "Totalização de Peças Vendidas": the pieces sold per counted service group
// of a period, and their print.
#pragma once

#include "reports/common/GroupedListing.h"
#include "reports/common/ReportContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Totalpc;
}
namespace reports {
class RowsModel;
}

namespace reports::sales {

class TF_Totalpc : public QDialog {
    Q_OBJECT
public:
    explicit TF_Totalpc(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Totalpc() override;

    void BitBtn1Click();  // "Executar"
    void BitBtn3Click();  // "Imprimir"
    ListingSpec printSpec() const;

    const QVector<QVariantMap>& rows() const { return rows_; }
    std::unique_ptr<Ui::TF_Totalpc> ui;

private:
    ReportContext ctx_;
    std::unique_ptr<RowsModel> model_;
    QVector<QVariantMap> rows_;
    RunSelection run_;  // the period of rows_
};

}  // namespace reports::sales
