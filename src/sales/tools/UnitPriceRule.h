// The unit price an item of one material takes when the seller types a new
// sale price R for that material ("Substituir Vlr. Venda do Material
// Selecionado para: "). The price typed is the material's own price; what the
// item's service group adds to it (its index I, its fixed amount B) and the
// freight of the chosen locality (Lc) are laid on it as the entry of the item
// would have laid them on the catalogue price, by one of two tables: the one
// used when the change is limited to a room ("Somente do Ambiente") and the
// one for the whole document.
//
// Prices are amounts and are kept as worked out (no rounding to the cent):
// the save prices the item again from them.
#pragma once

#include "kit/text/Money.h"

#include <QString>
#include <optional>

namespace sales {

struct UnitPriceTerms {
    bool somenteDoAmbiente = false;  // "Somente do Ambiente" ticked
    // The item's service group (SERVICO by the row's ITEM_SERV). A group
    // that is not found adds nothing: no index and B = 0.
    bool groupFound = false;
    double groupIndex = 0;           // I, SERVICO.INDICE, percent
    QString groupUnit;               // SERVICO.UM ("ML": priced by the linear metre)
    kit::text::Money groupAddition;  // B, SERVICO.BNTO
    bool indSer = false;             // PARAM.IND_SER = "1": the index goes into the price
    bool productX = false;           // PRODUTOS.APLICACAO = "X": no group index
    bool locality = false;           // Loc: CONTROLE1 position 21 on and the product's LINHA "1"
    kit::text::Money localityIndex;  // Lc, the freight of the document's locality
    bool specialTable = false;       // the document is priced from the special table
    bool widthInML = false;          // CONTROLE1 position 17 ("ML" pieces take the width)
    kit::text::Money newPrice;       // R, as typed (two decimals)
    QString itemUnit;                // X_MOVITEMP.UM ("M2": the index is charged as the surcharge)
    double area = 0;                 // COMPRIMENTO x LARGURA x QTDE of the row
    double width = 0;                // LARGURA of the row
};

// What changes on the row; nullopt leaves the column as it is.
struct UnitPriceResult {
    std::optional<kit::text::Money> price;       // PRECO_UNIT
    std::optional<kit::text::Money> totalPrazo;  // TOTAL_PRAZO, the service surcharge
};

UnitPriceResult newUnitPrice(const UnitPriceTerms& t);

}  // namespace sales
