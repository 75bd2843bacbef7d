// "Análise da Produção": what the shop produced in a period, as the area of
// raw material (m²), the services in linear metres and in m², the other
// services and products in units, and the quantity per product.
//
// The initial model counts the production orders sent to delivery
// (MOVIPRO.FINAL "1") by the date they went to production; the service-order
// model counts the O.S. (MOVENTREGA, TIPO "1") concluded in the period. The
// whole computation runs in memory over one read: no scratch rows, so the
// user's sales document on another window keeps its items.
#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace kit::db {
class Transaction;
}

namespace operations::production {

struct ProducedLine {
    QString code;
    QString descricao;
    double qtde = 0;
    QString um;
};

struct ProductionAnalysisResult {
    double m2 = 0;                // "Metragem Quadrada (M2):"
    double serviceMl = 0;         // "Serviço...(ML):"
    double serviceM2 = 0;         // "Serviço...(M2):"
    double others = 0;            // "Outras...(UN, PC, CX,..):"
    QVector<ProducedLine> lines;  // per product, by description
};

// `initialModel`: PARAM.ENTREGA below "1" (empty or "0").
bool isInitialModel(const QString& entrega);

// The run's steps: `done` of the `total` orders of the period read.
using AnalysisProgress = std::function<void(int done, int total)>;

ProductionAnalysisResult analyseProduction(kit::db::Transaction& tr, bool initialModel, const QDate& from,
                                           const QDate& to, const AnalysisProgress& progress = {});

}  // namespace operations::production
