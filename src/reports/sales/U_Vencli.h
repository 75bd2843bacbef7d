// "Relatório de vendas totalizadas por clientes": the sold orders of a
// period per client, the largest first, with a bar chart of the 30 largest.
#pragma once

#include "reports/common/ReportContext.h"
#include "reports/sales/SalesMovement.h"

#include "kit/report/Charts.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Vencli;
}
namespace reports {
class RowsModel;
}

namespace reports::sales {

// The bar chart of the largest clients (at most `count`).
kit::report::ChartSpec topClientsChart(const QVector<ClientRow>& clients, int count = 30);

class TF_Vencli : public QDialog {
    Q_OBJECT
public:
    explicit TF_Vencli(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Vencli() override;

    void BitBtn2Click();  // "&Processar"

    const QVector<ClientRow>& clients() const { return clients_; }
    std::unique_ptr<Ui::TF_Vencli> ui;

private:
    ReportContext ctx_;
    std::unique_ptr<RowsModel> model_;
    QVector<ClientRow> clients_;
};

}  // namespace reports::sales
