// "Relação de Serviços a Serem Entregues": the service orders whose planned
// delivery (ENTREGA) falls in a period, each with the items still to deliver,
// written for the user into X_RELENTRE (one row per O.S.) and X_MOVPRAZO1
// (one row per item), which the report TF_Relentrega1 prints.
#pragma once

#include "operations/osside/OsSearchView.h"

#include <QDate>
#include <QString>
#include <functional>

namespace kit::db {
class Transaction;
}

namespace operations::osside {

struct DeliveryReportRequest {
    OsStatus status = OsStatus::EmProducao;  // the search's status
    QDate from, to;                          // both inclusive
    bool semEnviados = false;  // "Desconsiderar Itens Enviados Para Entrega": materials and resale items not sent
    int user = 0;
    QDate today;  // the rows' DATA
};

// Only the production statuses make a delivery report.
bool deliveryReportAllowed(OsStatus status);
inline const QString kDeliveryStatusRefused =
    QStringLiteral("É necessário estar uma das situações do andamento da produção");

// The report's title, followed by the dates as typed.
QString deliveryReportTitle(OsStatus status, const QString& fromTyped, const QString& toTyped);

// Empties the user's rows and writes them anew in the caller's transaction;
// returns how many O.S. were listed. progress(done, total) after each O.S.
int fillDeliveryReport(kit::db::Transaction& tr, const DeliveryReportRequest& r,
                       const std::function<void(int, int)>& progress = {});

}  // namespace operations::osside
