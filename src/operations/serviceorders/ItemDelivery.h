// What a delivery order moves on the O.S. items it carries: made, it adds
// what it carries to each item's delivered amounts; deleted, it gives the
// same amounts back. Either way the item's delivery state (LIQUIDACAO)
// follows from what is then delivered, by one rule.
#pragma once

#include <optional>

namespace kit::db {
class Transaction;
}

namespace operations::serviceorders {

// What one delivery order carries of an item (its QTDE_E, QTDE_M2_E,
// COMPRIMENTO_E, LARGURA_E).
struct CarriedAmounts {
    double qtde = 0, qtdeM2 = 0, comprimento = 0, largura = 0;
};

enum class CarriedWay { Deliver, GiveBack };

// The item `itemKey` of O.S. `os` takes `carried` (Deliver) or gives it back
// (GiveBack, never below 0). Raw material (kind "1") counts by area and keeps
// the four delivered figures; the other kinds count pieces and keep the
// quantity only. The state becomes "E" once the ordered amount (`ordered`:
// the area for raw material) is delivered and "P" short of it; an item given
// back to nothing delivered is open again (null). False when the O.S. holds
// no such item.
bool moveItemDelivery(kit::db::Transaction& tr, int os, int itemKey, bool rawMaterial, double ordered,
                      const CarriedAmounts& carried, CarriedWay way);

// A delivery order `codigo` about to be deleted gives back, on the items of
// the service orders of its sale `order`, what it delivered of each (each
// line keeps the O.S. item it raised, ITEM_OS; a line saved before that
// finds its item through the sold item they both come from). The service
// orders are held first, as their delivery-order save holds them. Returns
// the items given back, or nothing (and nothing written) when such an older
// line's item cannot be told from another of the same sold item, product and
// room.
std::optional<int> giveBackDeliveries(kit::db::Transaction& tr, int codigo, int order);

}  // namespace operations::serviceorders
