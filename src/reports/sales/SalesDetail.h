// "Detalhamento Geral de Vendas": the orders of a period (optionally of one
// seller) totalled product by product, what each cost, the gross margin and
// the result after the period's operating expenses.
//
// The lines are the report's own, held in memory: nothing is written, so a
// document open in the sales form keeps its scratch items.
//
//   SalesDetail d = salesDetail(tr, {from, to, seller});
//   SalesDetailSummary s = summarize(d);   // the print's summary
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <functional>

namespace kit::db {
class Transaction;
}

namespace reports::sales {

inline const QString kSelecionarVendedor = QStringLiteral("É necessário selecionar um vendedor");

struct SalesDetailRequest {
    QDate from, to;          // both days whole
    QString seller;          // "Por vendedor:"; empty: every seller
    bool chartByM2 = false;  // "Gráfico por Qtde_M2"
};

struct SalesDetailFigures {
    kit::text::Money labour;            // the headers' MAODEOBRA
    kit::text::Money discount;          // their DESCONTO
    kit::text::Money installationCost;  // labour x INDICE_COLOCACAO %
    kit::text::Money rawCost, resaleCost;
    kit::text::Money itemsTotal;
    kit::text::Money sales;  // items + labour - discount
    kit::text::Money cmv;
    kit::text::Money grossMargin;
    kit::text::Money operatingCosts;  // the expense accounts' movements
};

struct SalesDetail {
    // One line per product: COD_PRODUTO, DESCRICAO (45 characters), LINHA
    // (the items' kind), UM, TOTAL_VISTA (a Money), QTDE, QTDE_M2 (of the
    // items in "M2"), PRECO_UNIT and the PR_ values of its last item.
    QVector<QVariantMap> products;
    // The chart's bars (at most 30): DESCRICAO, TOTAL_VISTA (the value or
    // the m²), biggest first.
    QVector<QVariantMap> chart;
    SalesDetailFigures figures;
};

SalesDetail salesDetail(kit::db::Transaction& tr, const SalesDetailRequest& r,
                        const std::function<void(int, int)>& progress = {});

// The print's lines: by total ascending ("Ordenar Impressão  por Vl.Total")
// or by description.
QVector<QVariantMap> printedProducts(const SalesDetail& d, bool byTotal);

struct SalesDetailSummary {
    kit::text::Money byKind[4];  // "Matéria Prima", "Prod. Revenda", "Serviços", "Colocação"
    kit::text::Money subTotal;
    double discountPercent = 0;  // of SUB-TOTAL; 0 when it is 0
    kit::text::Money totalGeral;
    double rawM2 = 0;         // "Total de Matéria Prima (m2)"
    kit::text::Money result;  // gross margin - operating costs
    double marginPerM2 = 0;   // the gross margin over the m²; 0 without m²
    double gainPercent = 0;   // the result over TOTAL GERAL; 0 when it is 0
};

SalesDetailSummary summarize(const SalesDetail& d);

// The quote of DOLAR or EURO in force: the latest by date, or the last
// registered (the greatest CODIGO) where the shop reads it so.
enum class QuoteBy { Date, Code };
double latestQuote(kit::db::Transaction& tr, const QString& table, QuoteBy by);

}  // namespace reports::sales
