// The layouts of service orders, production, measurement and installation, filled with the widest values.
#include "EveryLayout.h"

#include "operations/production/initial/U_Improd.h"

namespace everylayout {

AreaLayouts EveryLayoutTest::operationsLayouts()
{
    AreaLayouts out;
    // A production order and a delivery order of one item each.
    const auto production = [this] {
        operations::production::ProductionOrderPrint p;
        p.production = widestRow("MOVIPRO");
        p.order = widestRow("MOVIMENTO");
        p.client = widestRow("CLIENTES");
        p.company = widestRow("EMPRESA");
        p.items = {widestRow("MOVIPRO1")};
        p.typist = capitals(30);
        return generate(std::make_unique<operations::production::TF_Improd>(p));
    };
    const auto delivery = [this] {
        operations::production::DeliveryOrderPrint d;
        d.production = widestRow("MOVIPRO");
        d.delivery = widestRow("MOVIENTR");
        d.order = widestRow("MOVIMENTO");
        d.client = widestRow("CLIENTES");
        d.items = {widestRow("MOVIENTR1")};
        return generate(std::make_unique<operations::production::TF_Impentr>(d));
    };
    // The production and delivery lists of production orders.
    const auto productionOrders = [this](bool deliveryList) {
        const QVector<QVariantMap> orders{{{"CODIGO", 1},
                                           {"N_VENDA", 999999},
                                           {"DESCRICAO", capitals(50)},
                                           {"DATA_PRODUCAO", QDate(2026, 12, 28)},
                                           {"DATA_REMESSA", QDate(2026, 12, 28)},
                                           {"DATA", QDate(2026, 12, 28)},
                                           {"DATA_PREVISAO", QDateTime(QDate(2026, 12, 28), QTime(0, 0))},
                                           {"DATA_TERMINO", QDate(2026, 12, 28)}}};
        const QVector<QVariantMap> items{{{"N_VENDA", 1},
                                          {"DESCRICAO", capitals(50)},
                                          {"M2_LANC", kWidestQuantity},
                                          {"M2_SAIDA", kWidestQuantity},
                                          {"M2_SALDO", kWidestQuantity},
                                          {"OE", "2"}}};
        operations::production::TF_Relordprod layout(
            orders, items, QStringLiteral("Relação de Serviços a Entregar e Entregues"), capitals(40), deliveryList);
        return generate(layout);
    };
    out.filled = {
        {"TF_Improd", [production] { return std::vector<Document>{production()}; }},
        {"TF_Impentr", [delivery] { return std::vector<Document>{delivery()}; }},
        {"TF_Relordprod",
         [productionOrders] {
             return std::vector<Document>{productionOrders(false), productionOrders(true)};
         }},
    };

    out.notFilled = {
        {"MeasurementRoll", "read from the operations windows' rows; no widest-values fixture"},
        {"MeasurementSheet", "read from the operations windows' rows; no widest-values fixture"},
        {"ProductionListPrint", "read from the operations windows' rows; no widest-values fixture"},
        {"RelResumoPCP", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Ctrcolo", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Impordcol", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Medicao1", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Npcp_Lista", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_PCP_Rela1", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Pcp_Planilha", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Produca1", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Producao1", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Rboletim", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Relcolo1", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Relentrega1", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Relped1_rm", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Relped_rm", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Relproducao", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_Relter1", "read from the operations windows' rows; no widest-values fixture"},
        {"TF_impcolo", "read from the operations windows' rows; no widest-values fixture"},
    };
    return out;
}

}  // namespace everylayout
