// A budget derived "Com Valores Atualizados" is priced again at the save
// from the current catalogue and service groups: the unit price by the
// group's index and unit (by area or by linear metre), the locality's
// freight value for raw material where the shop adds it, the product's
// current cost, and the catalogue's current name after the room label.
#pragma once

#include <QString>
#include <optional>

namespace sales::save {

struct RepriceFacts {
    // the product (PRODUTOS)
    double vlVenda = 0, prVendaE = 0, bcfp = 0;
    QString kind;  // LINHA
    // its service group (SERVICO)
    double bnto = 0, ifp = 0, groupIndex = 0, descFrete = 0;
    QString groupUnit;  // SERVICO.UM
    // the item
    QString itemUnit;  // UM of the item
    double qty = 0, area = 0, width = 0;
    // the document and the shop
    double localityIndex = 0;   // LOCALIDADE.INDICE of the form's locality
    bool specialTable = false;  // CheckBox32
    bool indSer = false;        // IND_SER "1"
    bool widthRuleF = false;    // CONTROLE1 17 is "F"
    bool localityOn = false;    // CONTROLE1 21
};

struct RepriceResult {
    std::optional<double> price;       // the new PRECO_UNIT (none: unchanged)
    std::optional<double> freight;     // ID_FRETE
    std::optional<double> totalVista;  // TOTAL_VISTA
};

RepriceResult reprice(const RepriceFacts& f);

// "ROOM, OLD STONE" becomes "ROOM, " + the current name: at each comma
// between positions 2 and 30 the text is cut there and the name appended.
QString repricedDescription(const QString& description, const QString& productName);

}  // namespace sales::save
