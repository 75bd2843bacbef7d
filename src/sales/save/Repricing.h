// A budget derived "Com Valores Atualizados" is priced again at the save
// from the current catalogue and service groups: the unit price by the
// group's index and unit (by area or by linear metre), the locality's
// freight value for raw material where the shop adds it, the product's
// current cost, and the catalogue's current name after the room label.
#pragma once

#include "kit/text/Money.h"

#include <QString>
#include <optional>

namespace sales::save {

struct RepriceFacts {
    // the product (PRODUTOS)
    kit::text::Money vlVenda, prVendaE;
    double bcfp = 0;
    QString kind;  // LINHA
    // its service group (SERVICO)
    kit::text::Money bnto;
    double ifp = 0, groupIndex = 0, descFrete = 0;
    QString groupUnit;  // SERVICO.UM
    // the item
    QString itemUnit;  // UM of the item
    double qty = 0, area = 0, width = 0;
    // the document and the shop
    kit::text::Money localityIndex;  // LOCALIDADE.INDICE of the form's locality
    bool specialTable = false;       // CheckBox32
    bool indSer = false;             // IND_SER "1"
    bool widthRuleF = false;         // CONTROLE1 17 is "F"
    bool localityOn = false;         // CONTROLE1 21
};

struct RepriceResult {
    // Worked out exactly (to the fourth decimal); the save rounds them.
    std::optional<kit::text::Money> price;       // the new PRECO_UNIT (none: unchanged)
    std::optional<kit::text::Money> freight;     // ID_FRETE
    std::optional<kit::text::Money> totalVista;  // TOTAL_VISTA
};

RepriceResult reprice(const RepriceFacts& f);

// "ROOM, OLD STONE" becomes "ROOM, " + the current name: at each comma
// between positions 2 and 30 the text is cut there and the name appended.
QString repricedDescription(const QString& description, const QString& productName);

}  // namespace sales::save
