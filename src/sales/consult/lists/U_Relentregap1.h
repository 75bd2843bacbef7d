// "Relatório de Serviços a Serem Entregues": the user's X_RELENTRE orders in
// the order of their promised dates, each with its X_MOVPRAZO1 items;
// "Sintético" prints the orders alone.
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace kit::db {
class Database;
}

namespace sales::consult {

class TF_Relentregap1 : public kit::report::Report {
public:
    // `fromTyped`, `toTyped`: the period as typed, for the title.
    TF_Relentregap1(kit::db::Database& db, int user, const QString& fromTyped, const QString& toTyped, bool sintetico);

    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);

private:
    using Label = kit::report::Label;
    kit::report::VariantRows Qy_Relentre;
    kit::report::VariantRows tRelentre;
    Label *lbQtde = nullptr, *lbDescricao = nullptr, *lbComp = nullptr, *lbX = nullptr, *lbLarg = nullptr,
          *lbAmbiente = nullptr;
};

}  // namespace sales::consult
