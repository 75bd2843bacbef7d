/*
 * Recalculates raw-material prices in PRODUTOS, either from cost and a euro quote or by a
 * percentage on the special table. Both runs read their products into memory first, then update
 * them one by one within a single transaction that is committed at the end, so an error on the way
 * leaves the prices as they were. euroPrices() does the arithmetic without touching the database.
 */
#include "registers/euro/EuroRepricing.h"

#include "registers/PriceComposition.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QVector>

namespace registers::euro {

namespace {

// A missing or null column counts as 0, so an empty charge adds nothing.
double number(const QVariantMap& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toDouble();
}

// Copies the whole result before returning, so the updates do not run against an open cursor on
// the same table and the total for the progress is known.
QVector<QVariantMap> rowsOf(kit::db::Transaction& tr, const QString& sql)
{
    QVector<QVariantMap> rows;
    kit::db::Query q(tr, sql);
    for (q.open(); !q.eof(); q.next()) {
        QVariantMap r;
        for (int i = 0; i < q.fieldCount(); ++i)
            r.insert(q.fieldName(i), q.field(i).value());
        rows << r;
    }
    return rows;
}

const QString kEuroMaterials = QStringLiteral(
    "select CODIGO, CUSTO, FRETE, PERDA, AD_DESCONTO, ICMS_D, GANHO, OUTROS, COMISSAO1, VL_VENDA, PR_VENDA_E "
    "from PRODUTOS where LINHA = '1' and ORIGEM = '3' order by CODIGO");

}  // namespace

// CUSTO times the quote gives the cost in reais: 10 at a quote of 5.5 is 55. Both prices share
// that base and the common charges, and differ in the last term, GANHO for the sale price and
// OUTROS for the special one. With charges of 20 and GANHO of 30, the sale price is worked out
// with 50. A product without a special price gets none.
EuroPrices euroPrices(const QVariantMap& product, double quote)
{
    CompositionTerms t;
    t.kind = ProductKind::MateriaPrima;
    t.currency = CostCurrency::Real;  // the cost given in reais below
    t.cost = number(product, "CUSTO") * quote;
    t.freight = number(product, "FRETE");
    t.loss = number(product, "PERDA");
    const double base = PriceComposition::base(t);
    const double charges = number(product, "AD_DESCONTO") + number(product, "ICMS_D") + number(product, "COMISSAO1");
    EuroPrices p;
    p.sale = PriceComposition::unroundedPrice(base, charges + number(product, "GANHO"));
    if (number(product, "PR_VENDA_E") > 0)
        p.special = PriceComposition::unroundedPrice(base, charges + number(product, "OUTROS"));
    return p;
}

int repriceEuroMaterials(kit::db::Database& db, double quote, const Progress& progress)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    const QVector<QVariantMap> products = rowsOf(tr, kEuroMaterials);
    kit::db::Query update(
        tr, QStringLiteral("update PRODUTOS set VL_VENDA = :venda, PR_VENDA_E = :especial where CODIGO = :codigo"));
    int done = 0;
    for (const QVariantMap& p : products) {
        const EuroPrices prices = euroPrices(p, quote);
        // A price that was not calculated is bound to the value read before, so the fixed update
        // statement leaves that column unchanged.
        update.bind(QStringLiteral("venda"),
                    prices.sale ? QVariant(*prices.sale) : p.value(QStringLiteral("VL_VENDA")));
        update.bind(QStringLiteral("especial"),
                    prices.special ? QVariant(*prices.special) : p.value(QStringLiteral("PR_VENDA_E")));
        update.bind(QStringLiteral("codigo"), p.value(QStringLiteral("CODIGO")));
        update.exec();
        if (progress)
            progress(++done, int(products.size()));
    }
    tr.commit();
    return int(products.size());
}

// `index` is a percentage, and may be negative: 200 with 5 becomes 210, with -10 it becomes 180.
// It works on the stored price, so runs add up: 10 applied twice to 100 gives 121, unlike the euro
// repricing, which starts again from the cost.
int correctSpecialTable(kit::db::Database& db, double index, bool allRawMaterials, const Progress& progress)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    const QVector<QVariantMap> products =
        rowsOf(tr, allRawMaterials
                       ? QStringLiteral("select CODIGO, PR_VENDA_E from PRODUTOS where LINHA = '1' order by CODIGO")
                       : QStringLiteral("select CODIGO, PR_VENDA_E from PRODUTOS where LINHA = '1' and ORIGEM = '3' "
                                        "order by CODIGO"));
    kit::db::Query update(tr, QStringLiteral("update PRODUTOS set PR_VENDA_E = :especial where CODIGO = :codigo"));
    int done = 0;
    for (const QVariantMap& p : products) {
        const double price = number(p, "PR_VENDA_E");
        update.bind(QStringLiteral("especial"), price + price * index / 100.0);
        update.bind(QStringLiteral("codigo"), p.value(QStringLiteral("CODIGO")));
        update.exec();
        if (progress)
            progress(++done, int(products.size()));
    }
    tr.commit();
    return int(products.size());
}

}  // namespace registers::euro
