/*
 * Works out new sale and special-table prices for raw materials and stores them. Both public runs
 * go through updateEachProduct() and differ in three things: the statement that takes the rows,
 * the query that lists them and the function that prices one row. euroPrices() is pure arithmetic
 * on a row already read and touches no database.
 */
#include "registers/products/euro/EuroRepricing.h"

#include "registers/products/PriceComposition.h"

#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"

#include <QVector>

namespace registers::euro {

namespace {

// A column absent from the row, or holding nothing that converts to a number, counts as 0.
double number(const QVariantMap& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toDouble();
}

// Reads everything before returning, so the query is finished before the same table is updated and
// the total is known for the progress.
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

// Has the columns euroPrices() reads, plus VL_VENDA to fall back on. Its condition must stay the
// same as in the statement repriceEuroMaterials() takes the rows with.
const QString kEuroMaterials = QStringLiteral(
    "select CODIGO, CUSTO, FRETE, PERDA, AD_DESCONTO, ICMS_D, GANHO, OUTROS, COMISSAO1, VL_VENDA, PR_VENDA_E "
    "from PRODUTOS where LINHA = '1' and ORIGEM = '3' order by CODIGO");

// Every product `sql` selects gets the sale and special prices `prices`
// gives it, in one transaction committed at the end. The products `take`
// touches are taken before they are read: a price or cost another seat saves
// during the run either waits for it or is the one the run reads, never put
// back from an older reading.
int updateEachProduct(kit::db::Database& db, const QString& take, const QString& sql, const Progress& progress,
                      const std::function<std::pair<QVariant, QVariant>(const QVariantMap&)>& prices)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    kit::db::takeRows(tr, take);
    const QVector<QVariantMap> products = rowsOf(tr, sql);
    // Both prices are written for each product, so `prices` has to return the stored value for one
    // that is to stay.
    kit::db::Query update(
        tr, QStringLiteral("update PRODUTOS set VL_VENDA = :venda, PR_VENDA_E = :especial where CODIGO = :codigo"));
    int done = 0;
    for (const QVariantMap& p : products) {
        const auto [sale, special] = prices(p);
        update.bind(QStringLiteral("venda"), sale)
            .bind(QStringLiteral("especial"), special)
            .bind(QStringLiteral("codigo"), p.value(QStringLiteral("CODIGO")))
            .exec();
        // The last call, with done equal to total, still comes before the commit. An exception
        // from the listener leaves the transaction uncommitted.
        if (progress)
            progress(++done, int(products.size()));
    }
    tr.commit();
    return int(products.size());
}

}  // namespace

EuroPrices euroPrices(const QVariantMap& product, double quote)
{
    CompositionTerms t;
    t.kind = ProductKind::MateriaPrima;
    t.currency = CostCurrency::Real;  // the cost given in reais below
    // CUSTO 100 at a quote of 6 gives a cost of 600. With AD_DESCONTO 5, ICMS_D 12 and COMISSAO1 3
    // the charges are 20; GANHO 30 then makes 50 percent for the sale price, and OUTROS 10 makes
    // 30 for the special one.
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
    return updateEachProduct(
        db, QStringLiteral("update PRODUTOS set CODIGO = CODIGO where LINHA = '1' and ORIGEM = '3'"), kEuroMaterials,
        progress, [quote](const QVariantMap& p) {
            // A price that could not be composed is replaced by the stored one.
            const EuroPrices prices = euroPrices(p, quote);
            return std::pair{prices.sale ? QVariant(*prices.sale) : p.value(QStringLiteral("VL_VENDA")),
                             prices.special ? QVariant(*prices.special) : p.value(QStringLiteral("PR_VENDA_E"))};
        });
}

int correctSpecialTable(kit::db::Database& db, double index, bool allRawMaterials, const Progress& progress)
{
    // The same condition goes into the taking statement and the query, so the rows read are the
    // rows held.
    const QString which =
        QStringLiteral("where LINHA = '1'") + (allRawMaterials ? QString() : QStringLiteral(" and ORIGEM = '3'"));
    const QString sql = QStringLiteral("select CODIGO, VL_VENDA, PR_VENDA_E from PRODUTOS ") + which +
                        QStringLiteral(" order by CODIGO");
    return updateEachProduct(
        db, QStringLiteral("update PRODUTOS set CODIGO = CODIGO ") + which, sql, progress,
        [index](const QVariantMap& p) {
            // A price of 200 becomes 220 with an index of 10 and 180 with -10; an absent price
            // counts as 0 and is written as 0. VL_VENDA goes back as it was read.
            const double price = number(p, "PR_VENDA_E");
            return std::pair{p.value(QStringLiteral("VL_VENDA")), QVariant(price + price * index / 100.0)};
        });
}

}  // namespace registers::euro
