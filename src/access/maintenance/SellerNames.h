// "Atualização do Vendedor no Arquivos de Movimento": the seller's name on
// the sales items (MOVIMENTO1.VENDEDOR) and on the commission rows
// (COMISSOES.VENDEDOR) written again from the employee register, by the
// seller code of the commission rows. Every item of an order takes the name
// of the seller of the order's first commission row (the lowest CODIGO);
// items of budgets and of orders without commission rows, and commission
// rows whose seller code names no employee, keep what they have. The codes
// are compared as numbers.
//
// One run is one transaction, committed at its end.
#pragma once

#include <functional>

namespace kit::db {
class Database;
}

namespace admin::maintenance {

struct SellerNamesResult {
    int items = 0;        // items written
    int commissions = 0;  // commission rows written
};

SellerNamesResult correctSellerNames(kit::db::Database& db,
                                     const std::function<void(int done, int total)>& progress = {});

}  // namespace admin::maintenance
