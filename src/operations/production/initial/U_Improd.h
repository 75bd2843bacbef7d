// "Ordem de Produção" for the shop floor (A4 portrait): the production order
// "order/sequence", the client and the work, the cutting and finishing
// fill-in lines and one band per item (a note makes it taller).
#pragma once

#include "operations/production/initial/InitialModelPrints.h"

#include "kit/report/Report.h"

namespace operations::production {

class TF_Improd : public kit::report::Report {
public:
    explicit TF_Improd(ProductionOrderPrint data);

private:
    void detailBeforePrint(kit::report::Band& band, bool& print);

    ProductionOrderPrint d_;
    kit::report::VariantRows rows_;
    kit::report::Label *ambiente_ = nullptr, *descricao_ = nullptr, *qtde_ = nullptr, *comp_ = nullptr,
                       *larg_ = nullptr, *m2_ = nullptr, *obs_ = nullptr;
    kit::report::Shape* separator_ = nullptr;
};

// "Ordem de Entrega" ("Romaneio de Entrega", A4 portrait): what goes with the
// goods, with the client's signature lines.
class TF_Impentr : public kit::report::Report {
public:
    explicit TF_Impentr(DeliveryOrderPrint data);

private:
    void detailBeforePrint(kit::report::Band& band, bool& print);

    DeliveryOrderPrint d_;
    kit::report::VariantRows rows_;
    kit::report::Label *descricao_ = nullptr, *qtde_ = nullptr, *comp_ = nullptr, *x_ = nullptr, *larg_ = nullptr,
                       *un_ = nullptr, *pecas_ = nullptr, *obs_ = nullptr;
    kit::report::Shape* separator_ = nullptr;
};

// The production orders of a list, each with its items: the production
// window's list (TF_Relordprod) and the delivery window's (TF_Relordentr).
class TF_Relordprod : public kit::report::Report {
public:
    TF_Relordprod(QVector<QVariantMap> orders, QVector<QVariantMap> items, const QString& title,
                  const QString& companyName, bool deliveryList = false);

private:
    void detailBeforePrint(kit::report::Band& band, bool& print);

    kit::report::VariantRows orders_, items_;
    bool delivery_;
    kit::report::Label* previsao_ = nullptr;
};

}  // namespace operations::production
