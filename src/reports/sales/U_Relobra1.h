// "Relatorio Analítico de Obra": the sections of one order's analysis
// (WorkAnalysis.h), each with its lines and "Total do Item:", and the
// closing statement.
#pragma once

#include "reports/sales/WorkAnalysis.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <memory>
#include <vector>

namespace reports::sales {

class TF_Relobra1 : public kit::report::Report {
public:
    explicit TF_Relobra1(const WorkAnalysis& w);

private:
    struct Column {
        const char* caption;
        const char* field;
        double x, w;
        QString mask;
    };
    void section(const QString& heading, const QVector<QVariantMap>& rows, const std::vector<Column>& cols,
                 kit::text::Money total);
    void statement();

    WorkAnalysis w_;
    std::vector<std::unique_ptr<kit::report::VariantRows>> sources_;
};

}  // namespace reports::sales
