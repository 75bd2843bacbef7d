// "Relatório de Vendas.": every sold order of the period with commissions,
// discount and architect, the period's total with the daily chart and a
// summary with percentages.
#pragma once

#include "reports/sales/SalesMovement.h"

#include "kit/report/Charts.h"
#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace reports::sales {

// The daily chart: one point per day, labelled by its date.
// The form's line chart of the day rows, and the print's (its background
// shaded).
kit::report::ChartSpec dailyChart(const QVector<DayRow>& days);
kit::report::ChartSpec dailyPrintChart(const QVector<DayRow>& days);

class TF_Relven1 : public kit::report::Report {
public:
    TF_Relven1(const QString& company, const QString& fromText, const QString& toText,
               const QVector<QVariantMap>& orders, const QVector<DayRow>& days, double limiteC5);

private:
    void detailBeforePrint(kit::report::Band& band, bool& print);

    kit::report::VariantRows rows_;
    double limit_;
    std::vector<kit::report::TextControl*> lineTexts_;
};

}  // namespace reports::sales
