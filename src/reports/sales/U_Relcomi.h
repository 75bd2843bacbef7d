// "Comissão Sobre Vendas" ("Analítico Vendedor"): the sold value per
// salesperson of a period as a chart, and three prints: the commission rows,
// the orders with value and discount, the same with the architect and RT.
// What it shares with "Analítico Arquiteto" is PersonAnalyticsForm.
#pragma once

#include "reports/sales/PersonAnalyticsForm.h"

#include <memory>

namespace Ui {
class TF_Relcomi;
}

namespace reports::sales {

class TF_Relcomi : public PersonAnalyticsForm {
    Q_OBJECT

public:
    explicit TF_Relcomi(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relcomi() override;

    ListingSpec printSpec() const override;

    std::unique_ptr<Ui::TF_Relcomi> ui;

protected:
    QVector<PersonTotal> totalsOf(kit::db::Transaction& tr, const QDate& from, const QDate& to) const override;
};

}  // namespace reports::sales
