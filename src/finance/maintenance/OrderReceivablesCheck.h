// "Conferir Falhas no Contas a Receber em Relação as Vendas": the sold orders
// (dated from 2019 on, with a value) whose receivables look wrong, either
// none at all or more than the order's value by over 10,00 (rounding of the
// instalments stays below that). Reads only; the result is a line per order.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kit::db {
class Transaction;
}

namespace finance::maintenance {

enum class OrderCheck {
    WithoutReceivables,  // orders with no CONTASR row
    ReceivablesAbove,    // "Contas a Receber a Maior": the rows sum above VALOR + 10,00
};

// A line per order found, by order code. `progress` gets the orders examined
// and their number.
QStringList checkOrders(kit::db::Transaction& tr, OrderCheck check,
                        const std::function<void(int done, int total)>& progress = {});

}  // namespace finance::maintenance
