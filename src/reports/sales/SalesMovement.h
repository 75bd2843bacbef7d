// The sold orders of a period added up per day ("Movimentação de Vendas")
// and per client ("Relatório de vendas totalizadas por clientes"). An order
// counts when it is sold (TIPO "2") with a positive value; its amount is
// VALOR + MAODEOBRA.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>
#include <functional>

namespace kit::db {
class Transaction;
}

namespace reports::sales {

// The sold orders of the period, as MOVIMENTO rows, by date (or by client).
QVector<QVariantMap> soldOrders(kit::db::Transaction& tr, const QDate& from, const QDate& to, bool byClient);

// VALOR + MAODEOBRA of an order row.
kit::text::Money orderAmount(const QVariantMap& order);

struct DayRow {
    QDate data;
    QString cliente;  // the client of the day's last order
    kit::text::Money total;
};
// One row per day of the orders (given by date); progress(done, total)
// after each order.
QVector<DayRow> dayRows(const QVector<QVariantMap>& ordersByDate, const std::function<void(int, int)>& progress = {});

struct ClientRow {
    QString codcli;
    QString nome;  // the name on the client's last order
    QDate data;    // the client's last order date
    kit::text::Money total;
};
// One row per client of the orders (given by client), the largest total
// first; progress(done, total) after each order.
QVector<ClientRow> clientRows(const QVector<QVariantMap>& ordersByClient,
                              const std::function<void(int, int)>& progress = {});

// The user's rows of X_MOVITEMP3 replaced by these (a day of the month in
// N_VENDAS, the client in DESCRICAO, the amount in TOTAL_VISTA). Other
// users' rows, and the sales form's own tables, are left alone.
void writeDayRows(kit::db::Transaction& tr, int user, const QVector<DayRow>& days);
void writeClientRows(kit::db::Transaction& tr, int user, const QVector<ClientRow>& clients);

// The discount of an order as a percent of its value; over the limit it
// prints in red (equal is not over).
double discountPercent(const QVariantMap& order);
bool discountOverLimit(const QVariantMap& order, double limit);

}  // namespace reports::sales
