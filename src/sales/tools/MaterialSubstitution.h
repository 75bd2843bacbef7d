// "Substituir Material": every item of one material, in the whole document
// or in one room ("Somente do Ambiente"), takes another material: its code,
// a description that keeps the piece's own words before the first comma,
// the new material's cost, and a unit price worked out again from the new
// material's catalogue prices and the item's service group, by one table for
// a room and another for the whole document.
#pragma once

#include "sales/tools/ToolOutcome.h"

#include "kit/text/Money.h"

#include <QString>
#include <optional>

namespace kit::db {
class Database;
}

namespace sales {

// The item's new description: the text before a comma at positions 2 to 41,
// ", " and the new material's description; no comma: the new description;
// commas only at 1 or after 41: unchanged. At most 60 characters.
QString substitutedDescription(const QString& old, const QString& newDescription);

struct SubstitutionTerms {
    bool roomScope = false;  // "Somente do Ambiente"
    // The item's service group; one not found prices with index and amount 0.
    bool groupFound = false;
    double index = 0;           // SERVICO.INDICE
    kit::text::Money addition;  // SERVICO.BNTO
    QString groupUnit;          // SERVICO.UM
    bool indSer = false;        // PARAM.IND_SER "1"
    bool productX = false;      // the new material's APLICACAO "X"
    bool locality = false;      // CONTROLE1 21 and the new material's LINHA "1"
    kit::text::Money localityIndex;
    bool specialTable = false;  // CheckBox32
    bool widthInML = false;     // CONTROLE1 17
    kit::text::Money vlVenda;   // the new material's VL_VENDA
    kit::text::Money prVendaE;  // its PR_VENDA_E
    bool areaItem = false;      // the row's UM "M2"
    double area = 0;            // QTDE x COMPRIMENTO x LARGURA
    double width = 0;           // LARGURA
};

struct SubstitutionPrice {
    kit::text::Money price;                     // PRECO_UNIT
    std::optional<kit::text::Money> increment;  // TOTAL_PRAZO, when the table sets it
};

SubstitutionPrice substitutionPrice(const SubstitutionTerms& t);

// What the document brings to the substitution.
struct SubstitutionSettings {
    bool indSer = false;
    bool widthInML = false;
    bool localityFreight = false;  // CONTROLE1 21
    kit::text::Money localityIndex;
    bool specialTable = false;
    // The save's pricing of an item it does not price again (resale).
    double rtPercent = 0;
    bool clNotAdded = false;  // PARAM.CL "1"
    bool rtOnResale = false;  // PARAM.RT "X"
};

struct SubstitutionRequest {
    QString oldCode;              // Edit26, compared exactly
    QString newCode;              // Edit27
    QString newDescription;       // Edit25
    std::optional<QString> room;  // Edit28 when "Somente do Ambiente"
    bool zeroIncrements = false;  // "Zerar Adicinais"
};

class MaterialSubstitution {
public:
    MaterialSubstitution(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // One transaction; a new code not in the catalogue (or none) changes
    // nothing. `rows` is the number of items substituted.
    ToolOutcome apply(const SubstitutionRequest& r, const SubstitutionSettings& s) const;
    // Whether `code` names a product of the catalogue: a code that does
    // not leaves the document, its discount included, as it was.
    bool inCatalogue(const QString& code) const;

private:
    kit::db::Database& db_;
    int user_;
};

}  // namespace sales
