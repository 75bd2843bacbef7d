// The change of one material's unit price on the items of the document being
// edited: every item of the user's scratch rows (X_MOVITEMP) whose product
// code is the selected material takes a unit price built from the typed
// price by the rule of UnitPriceRule.h, and the material's present cost.
//
// A seller who is not a master may only change a material sold for 6,00 or
// less (the first item of it sets the price looked at): cheap items carry
// their price by hand; the catalogue prices the rest.
#pragma once

#include "sales/tools/ToolOutcome.h"

#include "kit/text/Money.h"

#include <QString>

namespace kit::db {
class Database;
}

namespace sales {

inline const QString kOpcaoNaoAutorizada = QStringLiteral("Opção não autorizada");
inline const QString kPrecoNaoPodeSerAlterado = QStringLiteral("O preço unitário deste material não pode ser alterado");

// What the sales form holds when the change runs.
struct UnitPriceSettings {
    bool somenteDoAmbiente = false;  // "Somente do Ambiente"
    bool indSer = false;             // PARAM.IND_SER = "1"
    bool widthInML = false;          // CONTROLE1 position 17
    bool localityFreight = false;    // CONTROLE1 position 21
    kit::text::Money localityIndex;  // INDICE of the document's locality
    bool specialTable = false;       // the document uses the special price table
};

class UnitPriceChange {
public:
    UnitPriceChange(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // Opening the change for `materialCode`: the refusal, or empty when the
    // user may go on. `priceEditSwitch` is CONTROLE1 position 64.
    QString openingRefusal(const QString& materialCode, bool priceEditSwitch, bool master) const;

    // Prices every item of the material at `newPrice`, in one transaction.
    // A code that is not in the catalogue changes nothing (0 rows).
    ToolOutcome apply(const QString& materialCode, kit::text::Money newPrice, const UnitPriceSettings& s) const;

private:
    kit::db::Database& db_;
    int user_;
};

}  // namespace sales
