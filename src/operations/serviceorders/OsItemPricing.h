// The totals of the item line of the service-order editor while an item is
// altered or added: leaving "Qtde", "Largura" and "Acresc.Serv.". A row's own
// prices decide whether its surcharge is added again; a new item has none
// (OsRowPrices{}), never a neighbouring row's.
#pragma once

#include "kit/text/Money.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace operations::serviceorders {

inline const QString kQuantidadeObrigatoria = QStringLiteral("É Obrigatório Informar a Quantidade...");
inline const QString kAlturaForaEspecificacao = QStringLiteral("Altura não esta dentro da especificação");

// TOTAL_VISTA, PRECO_VISTA and TOTAL_PRAZO (the surcharge amount) of the row
// being priced.
struct OsRowPrices {
    kit::text::Money totalVista, precoVista, totalPrazo;
    // A total that differs from the cash price already holds the surcharge.
    bool surchargeInTotal() const { return totalVista != precoVista; }
};

// "Qtde" left: nullopt refuses the quantity (−0.01 or less).
bool quantityAccepted(double qtde);
// The total of an item without measures (kinds other than "1").
kit::text::Money quantityTotal(const kit::text::Money& unit, double qtde, const kit::text::Money& surchargeBox,
                               const OsRowPrices& row);

struct WidthExitInput {
    QString um;                 // Edit4: only "M2" is priced here
    QString un;                 // Edit17: the pricing unit ("ML" ...)
    bool indSer = false;        // PARAM.IND_SER "1"
    bool heightCheck = false;   // CONTROLE 43 on and CONTROLE1 17 off
    bool c1_17 = false;         // CONTROLE1 17: the linear price by the width
    bool precoMLModo = false;   // between "Incluir" and its confirm
    double qMin = 0, qMax = 0;  // the service group's height limits (Q_MAX 0: none)
    double qtde = 0, comprimento = 0, largura = 0;
    kit::text::Money unit;
    // The price the picker wrote: the linear price is the width times it,
    // however often the width is left (the unit box holds the last product).
    std::optional<kit::text::Money> pickedUnit;
    OsRowPrices row;
};

struct WidthExitResult {
    bool priced = false;                  // "M2": the total was worked out
    QStringList refusals;                 // the height messages (the focus goes back to the width)
    double comprimento = 0, largura = 0;  // after the zero guard
    double area = 0;
    kit::text::Money total;
    std::optional<kit::text::Money> unit;  // the linear price by the width
};
WidthExitResult widthExit(const WidthExitInput& in);

struct SurchargeResult {
    kit::text::Money total;
    kit::text::Money amount;  // what "Acresc.Serv." shows afterwards
};
// "Acresc.Serv." left with a percentage.
SurchargeResult surchargeExit(const kit::text::Money& total, double percent);

inline const QString kValorNegativo = QStringLiteral("Este valor não pode ser negativo");
inline const QString kAcimaDoPermitido = QStringLiteral("Este valor esta acima do permitido");

// "Vlr. Unit." left, where the shop types its unit prices.
struct UnitPriceExitInput {
    bool byMeasures = false;  // CONTROLE 5 or CONTROLE1 64
    bool master = false;
    bool negativeAllowed = false;  // CONTROLE 3
    double percent = 0;            // the percentage the picker left (RealEdit4)
    double maxDiscount = 0;        // the product's AD_DESCONTO
    double qtde = 0, comprimento = 0, largura = 0;
    kit::text::Money unit, total;
};
struct UnitPriceExitResult {
    std::optional<QString> refusal;          // the focus goes to the percentage
    std::optional<kit::text::Money> total;   // the new total
    std::optional<kit::text::Money> change;  // what the percentage box then shows
};
UnitPriceExitResult unitPriceExit(const UnitPriceExitInput& in);

}  // namespace operations::serviceorders
