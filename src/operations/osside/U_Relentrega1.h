// "Relatório de Serviços a Serem Entregues": per service order of the user's
// X_RELENTRE rows its order, number, client with neighbourhood and city and
// planned delivery, then its items still to deliver (X_MOVPRAZO1).
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <QHash>

namespace kit::db {
class Database;
}

namespace operations::osside {

class TF_Relentrega1 : public kit::report::Report {
public:
    TF_Relentrega1(kit::db::Database& db, int user, const QString& titulo);

    void QRBand2BeforePrint(kit::report::Band& band, bool& print);
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);

private:
    using Label = kit::report::Label;
    kit::report::VariantRows Qy_Relentre;
    kit::report::VariantRows tRelentre;
    QHash<int, QPair<QString, QString>> bairroCidade_;  // client -> neighbourhood, city

    kit::report::Band* QRBand2 = nullptr;
    kit::report::Band* QRSubDetail1 = nullptr;
    Label *lbBairro = nullptr, *lbCidade = nullptr;
    Label *lbQtde = nullptr, *lbDescricao = nullptr, *lbComp = nullptr, *lbX = nullptr, *lbLarg = nullptr,
          *lbAmbiente = nullptr;
};

}  // namespace operations::osside
