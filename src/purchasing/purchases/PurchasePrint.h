// "Orçamento e Pedidos": the purchase document as sent to the supplier, from
// the purchase form's fields and the user's scratch items.
#pragma once

#include "purchasing/common/PurchasingContext.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <optional>

namespace purchasing::purchases {

// What the form shows, as it shows it.
struct PrintInput {
    QString caption;  // the state caption
    QString numero;   // "Nº"
    QString codFor;
    QString fornecedor;
    QString prazo;
    QString condicao;
    QString totalProdutos;
    QString totalFrete;
    QString valorTotal;
    QString occurrence;
};

class TF_Relpedfab : public kit::report::Report {
public:
    TF_Relpedfab(const Context& ctx, const PrintInput& in, std::optional<int> document);

private:
    kit::report::VariantRows items_;
};

}  // namespace purchasing::purchases
