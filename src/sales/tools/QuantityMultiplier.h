// The quantity multiplier of one room: a room repeated in the work (the same
// bathroom on every floor) is entered once and multiplied. Each item of the
// room keeps its own quantity in VALOR_I and the factor in FATOR, and its
// quantity, area, surcharge and total are multiplied; undoing brings the
// quantity back from VALOR_I and divides the rest by the item's own factor.
//
// Only items without a factor in force are multiplied, and only items that
// carry one are brought back: an item added to the room after the multiplier
// (or one moved in from another room) keeps what was typed for it.
#pragma once

#include "sales/tools/ToolOutcome.h"

#include <QString>

namespace kit::db {
class Database;
}

namespace sales {

inline const QString kMultiplicadorInvalido = QStringLiteral("O multiplicador deve ser maior que zero.");

class QuantityMultiplier {
public:
    QuantityMultiplier(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // The factor in force on the room: FATOR of its first item (0 when none).
    double factorOf(const QString& room) const;

    // "Confirma": multiplies the room's items by `factor`, in one transaction.
    ToolOutcome apply(const QString& room, double factor) const;
    // "Desfazer": brings back the room's multiplied items, in one transaction.
    ToolOutcome undo(const QString& room) const;

private:
    kit::db::Database& db_;
    int user_;
};

}  // namespace sales
