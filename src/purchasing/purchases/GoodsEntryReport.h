// "Relatório de Entrada (Contábil)": the order items posted to stock over a
// period, for the accountant, by product (one or all) or by supplier (always
// the chosen one), with the header's ICMS, invoice, CFOP and supplier on each
// line, and the totals of quantity and value.
#pragma once

#include "purchasing/common/PurchasingContext.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace purchasing::purchases {

struct GoodsEntryFilter {
    QDate de, ate;
    QString deText, ateText;  // the dates as typed, for the heading
    bool porFornecedor = false;
    bool somenteSelecionado = false;  // "Imprimir somente o selecionado" (products only)
    std::optional<int> produto;       // the product list's current row
    std::optional<int> fornecedor;    // the supplier list's current row
};

// The lines in receipt order, each with its header's columns and TOTAL.
QVector<QVariantMap> goodsEntryRows(kit::db::Database& db, const GoodsEntryFilter& f);

class TF_Relsai1 : public kit::report::Report {
public:
    TF_Relsai1(const Context& ctx, const GoodsEntryFilter& f);

private:
    kit::report::VariantRows items_;
};

}  // namespace purchasing::purchases
