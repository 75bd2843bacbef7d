// "Relatório Análitico de Obra": what one order brought in against what it
// cost — the materials, resale products and services of its service orders
// at cost with loss and taxes, the stock-room withdrawals, the receivables
// and payables tied to it, the commissions and RT — and the closing
// statement with each figure's share of the sale.
//
// The materials used are summed per product code into the user's
// X_MOVENTREGA2 rows (in the caller's transaction), which the print reads.
#pragma once

#include "kit/text/Money.h"

#include <QVariantMap>
#include <QVector>
#include <functional>

namespace kit::db {
class Transaction;
}

namespace reports::sales {

struct WorkAnalysisRequest {
    int order = 0;            // MOVIMENTO.CODIGO
    bool ignoreLoss = false;  // "Não considerar a perda"
    int user = 0;
};

struct WorkAnalysis {
    QVariantMap order;  // CODIGO, NOMCLI, OBRA, VALOR
    // The sections' lines; each carries the figures its section prints.
    QVector<QVariantMap> withdrawals;  // AMX_SAIDA1 with VALOR_TOTAL
    QVector<QVariantMap> materials;    // the user's X_MOVENTREGA2 rows with TOTAL (cost + taxes)
    QVector<QVariantMap> receivables;  // CONTASR with A_RECEBER
    QVector<QVariantMap> payables;     // CONTASP with A_PAGAR
    QVector<QVariantMap> commissions;  // COMISSOES, COMISSAO_ARQ > 0
    QVector<QVariantMap> rt;           // COMIARQ, COMISSAO_ARQ > 0

    kit::text::Money withdrawalsTotal, materialsTotal, toReceive, toPay;
    kit::text::Money sale, expenses, commissionsTotal, rtTotal, adminCost, result;
    kit::text::Money materialTotal;  // the raw materials' cost
    double m2Sold = 0, m2Used = 0;

    // A figure's share of the sale (0 when the order has no value).
    double shareOfSale(kit::text::Money m) const;
};

// Works the order out; progress(done, total) per service order.
WorkAnalysis workAnalysis(kit::db::Transaction& tr, const WorkAnalysisRequest& r,
                          const std::function<void(int, int)>& progress = {});

// The user's rows of X_MOVENTREGA2 emptied (the window's opening and close).
void clearWorkScratch(kit::db::Transaction& tr, int user);

}  // namespace reports::sales
