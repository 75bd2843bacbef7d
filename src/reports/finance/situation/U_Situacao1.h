// "Situação Financeira - relatório": the screen's figures as they stand
// (before "Processar" the zeros), in the same blocks and order.
#pragma once

#include "kit/report/Report.h"

#include <QColor>
#include <QMap>
#include <optional>

namespace reports::situation {

class TF_Situacao1 : public kit::report::Report {
public:
    // `texts`: the screen's value labels by name; the two results print in
    // the colours they have there.
    TF_Situacao1(const QMap<QString, QString>& texts, const QString& caption, const QString& company,
                 const QColor& resultadoPeriodo, const QColor& resultadoGeral,
                 std::optional<int> preprintedHeader = std::nullopt);
};

}  // namespace reports::situation
