// "Relação de Serviços a Entregar" (the consultation's "Relação de Serviços a
// Serem Entregues", switch CONTROLE1 51): the orders whose promised delivery
// (DT_ENTREGA) falls in a period, in date order, each with its raw-material
// and resale items, written for the user into X_RELENTRE (one row per
// order) and X_MOVPRAZO1 (one per item), which TF_Relentregap1 prints.
#pragma once

#include <QDate>
#include <functional>

namespace kit::db {
class Transaction;
}

namespace sales::consult {

struct ServicesToDeliverRequest {
    QDate from, to;              // both days whole
    bool considerGifts = false;  // "Considerar Prejuizos/Brindes": orders of no value too
    int user = 0;
    QDate today;  // the rows' DATA
};

// Replaces the user's rows of both tables in the caller's transaction (other
// users' rows stay); returns how many orders were listed. progress(done,
// total) after each order.
int fillServicesToDeliver(kit::db::Transaction& tr, const ServicesToDeliverRequest& r,
                          const std::function<void(int, int)>& progress = {});

}  // namespace sales::consult
