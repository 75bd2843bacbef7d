// The document's discount as the totals panel takes it: leaving "Valor do
// Desc.:" recomputes the grand total, the discount percentage and the
// seller's commission by the discount bands; a discount above LIMITE_C
// waits for a release password, and a refused release puts the grand total
// and the commission back as they stood before the discount.
//
// The commission the bands reduce is the one the items gave, not the one a
// previous pass of the rule left in the box: leaving the discount again, or
// typing another one, never reduces an already reduced commission.
//
//   DocumentDiscount discount;
//   DiscountStep s = discount.leave(form.totals(), bands, cash, U_Vendas.VendaModo);
//   ... s.askPassword: the release panel asks; then
//   s = discount.released(checkRelease(tr, typed, kDescontoAcimaDoLimite), answer, bands);
#pragma once

#include "sales/discount/DiscountBands.h"
#include "sales/discount/ReleasePassword.h"
#include "sales/form/ItemEntry.h"

#include <QStringList>
#include <optional>

namespace sales {

inline const QString kDescontoNegativo = QStringLiteral("Desconto não pode ser menor que 0");
inline const QString kNaoAutorizadoContinua = QStringLiteral("Usuario Não Autorizado... Continua a Venda");
inline const QString kNaoExisteDesconto = QStringLiteral("Não Existe Desconto");
// A discount on a document without a sales total has nothing to be a share of.
inline const QString kDescontoSemVendas =
    QStringLiteral("Não há Total de Vendas para aplicar o desconto. O desconto foi zerado.");

// What leaving the discount or answering the release leads to.
struct DiscountStep {
    DocumentTotals totals;                 // what the totals panel shows afterwards
    QStringList messages;                  // shown in this order
    std::optional<bool> gravar;            // "&Gravar" enabled or disabled; nullopt: as it is
    std::optional<kit::text::Money> base;  // the new ComissaoAcumulada
    bool askPassword = false;              // the release panel opens, its password focused
    bool closePanel = false;               // the release panel closes
};

class DocumentDiscount {
public:
    // Leaving "Valor do Desc.:" with the panel as it stands; `cash`: "A
    // Vista" is chosen; `vendaModo` as the unit holds it.
    DiscountStep leave(const DocumentTotals& now, const DiscountBands& bands, bool cash, const QString& vendaModo);

    // The release password typed for the discount that leave() held back:
    // `who` as checkRelease() found it; `continueSale` is the answer to
    // "Usuario Não Autorizado... Continua a Venda" (asked for Refused only).
    DiscountStep released(Release who, bool continueSale, const DocumentTotals& now, const DiscountBands& bands);

    // "Cancelar" of the release panel: as a refused release that does not
    // go on with the sale — the panel closes, the discount and the reduced
    // commission stay, and "&Gravar" waits for the discount to be left again.
    DiscountStep cancelled(const DocumentTotals& now) const;

    // A release is awaited.
    bool pending() const { return pending_; }

    // "&Gravar" or "Preparação" while a release is awaited: refused, the
    // release panel asks the password again and "&Gravar" stays off.
    DiscountStep askAgain(const DocumentTotals& now) const;

    // The document on screen is left: its discount and its release go with
    // it.
    void forget();

private:
    DiscountStep restored(const DocumentTotals& now);
    // The commission of the items before any discount: the box's, unless
    // the box still shows what this rule put there.
    kit::text::Money undiscounted(const DocumentTotals& now) const;
    void shows(const DiscountStep& s);

    kit::text::Money base_;                  // B: the items' commission rate on the discounted total
    kit::text::Money undiscounted_;          // ComissaoAntesDesconto: the items' commission
    std::optional<kit::text::Money> shown_;  // the commission this rule left in the box
    kit::text::Money shownSales_;            // ... for this sales total
    bool pending_ = false;
};

}  // namespace sales
