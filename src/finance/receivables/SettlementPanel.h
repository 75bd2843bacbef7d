// The figures of the settlement panel for one instalment, as the cash desk
// shows them when the instalment is chosen: interest for the days late, the
// amount to receive and the total; and the limit of the discount a user
// without the master mark may grant. Interest passes through a two-decimal
// box: it is rounded half away from zero to the cent. The discount limit is
// compared exactly, never rounded.
#pragma once

#include "finance/receivables/Instalment.h"

namespace finance::receivables {

struct PanelFigures {
    int daysLate = 0;
    Money juros;       // "Juros"
    Money vlBaixa;     // "Vl. Baixa:"
    Money desconto;    // "Desconto"
    Money valorTotal;  // "Valor Total"
};

// `interestOn`: PARAM.C_JUROS "1"; `rate`: PARAM.JUROS, percent per day.
PanelFigures panelFor(const Instalment& i, const QDate& receiptDate, bool interestOn, double rate);

// The order's discount as the limit sees it: MOVIMENTO.VALOR and DESCONTO.
struct OrderDiscount {
    Money valor;
    Money desconto;
};

// Limit = PA × (LIMITE_C + 0,5) / 100 − (order's discount rate × PA / 100) + 2,00.
// `order` nothing: the order was not found, nothing given yet.
class DiscountLimit {
public:
    DiscountLimit(const Money& valorPa, double limiteC, std::optional<OrderDiscount> order);
    // Whether `discount` is above the limit, compared exactly.
    bool exceeded(const Money& discount) const;
    // The limit to the cent, for showing.
    Money shown() const;

private:
    Money pa_;
    Money limite_;  // LIMITE_C + 0,5 as an exact decimal
    Money valor_, desconto_;
};

inline const QString kDescontoUltrapassou = QStringLiteral("Indice de Desconto Ultrapassou o Limite");

}  // namespace finance::receivables
