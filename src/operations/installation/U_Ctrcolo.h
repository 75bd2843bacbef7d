// "Controle de Colocaçao do Pedido": what each installation item of the order
// on the entry form was contracted, has installed and still has to install,
// in quantity and, with "Imprimir c/ Valores", in value. One layout for the
// items of an order (their last installer in NOMCOL) and, as the shop's
// TF_Ctrcolo1, for those of a service order (in COLOCADOR); it reads a copy
// of the entry form's items.
#pragma once

#include "operations/installation/InstallationEntries.h"

#include "kit/report/Report.h"

namespace operations::installation {

class TF_Ctrcolo : public kit::report::Report {
public:
    // `items`: the entry form's item rows; `obra`: the OBRA of the order (or
    // O.S.) whose number the items carry in N_VENDAS.
    TF_Ctrcolo(QVector<QVariantMap> items, const QString& obra, const QString& companyName, bool withValues,
               ItemSource source = ItemSource::Order);

private:
    void detailBeforePrint(kit::report::Band& band, bool& print);

    kit::report::VariantRows rows_;
    QString installerColumn_;
    kit::report::Label *data_ = nullptr, *ped_ = nullptr, *descricao_ = nullptr, *qtdeCont_ = nullptr,
                       *qtdeLanc_ = nullptr, *vlContr_ = nullptr, *vlInst_ = nullptr, *qtdeRest_ = nullptr,
                       *vlRest_ = nullptr, *colocador_ = nullptr;
};

}  // namespace operations::installation
