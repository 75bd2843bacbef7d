// What the save checks on the rows it is about to write, inside its own
// transaction: whatever order of clicks led there, a document that disagrees
// with itself is refused and nothing of it is written.
#pragma once

#include "kit/text/Money.h"

#include <QString>
#include <optional>

namespace sales::save {

inline const QString kValorMudouParcelas =
    QStringLiteral("O valor do documento mudou depois da forma de pagamento; refaça as parcelas.");

// The plan of an order on terms against the document this save writes.
struct PlanCheck {
    // The figure the plan was generated from ("Total Geral:" at "Gerar");
    // none when no plan was generated on this document.
    std::optional<kit::text::Money> base;
    // The document as the save works it out: without and with what the save
    // alone adds (the freight or IPI of the firms that have them). A plan
    // made on a stored order shows the stored IPI in its total.
    kit::text::Money total, totalWithExtras;
    kit::text::Money received, downPayment;
};

// Empty when the user's plan (its instalments adding up to `planned`) is
// for this document and covers what is still open; else the refusal's text.
// A plan above the document (its interest) passes.
QString planRefusal(kit::text::Money planned, const PlanCheck& c);

}  // namespace sales::save
