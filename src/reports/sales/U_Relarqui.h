// "Movimento de R.T." ("Analítico Arquiteto"): the sold value per architect
// of a period as a chart, and three prints: the RT rows, the orders per
// architect, one total line per architect. What it shares with "Analítico
// Vendedor" is PersonAnalyticsForm.
#pragma once

#include "reports/sales/PersonAnalyticsForm.h"

#include <memory>

namespace Ui {
class TF_Relarqui;
}

namespace reports::sales {

inline const QString kClienteNaoLocalizado = QStringLiteral("Cliente não localizado");

class TF_Relarqui : public PersonAnalyticsForm {
    Q_OBJECT

public:
    explicit TF_Relarqui(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relarqui() override;

    ListingSpec printSpec() const override;

    std::unique_ptr<Ui::TF_Relarqui> ui;

protected:
    QVector<PersonTotal> totalsOf(kit::db::Transaction& tr, const QDate& from, const QDate& to) const override;
};

}  // namespace reports::sales
