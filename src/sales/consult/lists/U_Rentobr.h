// "Relação de Material Entregue" (the consultation's "Relação de Entrega"):
// room by room of the selected order, each sold material with the m²
// contracted, delivered and still to deliver, from the user's work rows
// the command filled (X_AMBIENTE2, X_MOVITEMP4).
#pragma once

#include "sales/consult/ConsultContext.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace kit::db {
class Database;
}

namespace sales::consult {

class TF_Rentobr : public kit::report::Report {
public:
    TF_Rentobr(kit::db::Database& db, int user, const ConsultRow& order);

    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);

private:
    kit::report::VariantRows tAmbiente;
    kit::report::VariantRows tMove;
    kit::report::Label *lbContratado = nullptr, *lbEntregue = nullptr, *lbAEntregar = nullptr;
};

}  // namespace sales::consult
