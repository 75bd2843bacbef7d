/*
 * Stores dollar quotes, reads the current dollar and euro quotes, and rewrites product prices from
 * them. The pricing arithmetic touches no database, while the two bulk runs collect their products
 * first and then update them one by one. The functions that write open and commit their own
 * transaction, so an exception on the way skips the commit; the quote readers work inside the
 * caller's. Progress is reported before the commit, so a full bar does not yet mean the prices are
 * stored.
 */
#include "purchasing/quotes/QuotePricing.h"

#include "registers/products/PriceComposition.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"

namespace purchasing::quotes {

using kit::db::Query;
using kit::db::Transaction;

// The refusal is tested first: with percentages of 100 or more the result is none even when the
// base is 0. Otherwise a base of 100 with a sum of 20 gives 100 / 0.80 = 125.
std::optional<double> priceFromBase(double base, double sum)
{
    const std::optional<double> price = registers::PriceComposition::unroundedPrice(base, sum);
    if (price && base <= 0)
        return 0.0;
    return price;
}

// The loss percentage applies to cost and freight together, and the two prices differ only in
// their margin, ganho or outros. With custo 10, quote 5, frete 10 and perda 10, reais is 50 and
// the base is 50 + 10 + 6 = 66; percentages summing to 40 then give 66 / 0.60 = 110.
ImportedPrices importedStonePrices(const Composition& c, double quote)
{
    const double reais = c.custo * quote;
    const double base = reais + c.frete + (c.frete + reais) * c.perda / 100;
    return {priceFromBase(base, c.desconto + c.icms + c.ganho + c.comissao),
            priceFromBase(base, c.desconto + c.icms + c.outros + c.comissao)};
}

namespace {

Composition compositionOf(const Query& q)
{
    Composition c;
    c.custo = q.field("CUSTO").asDouble();
    c.frete = q.field("FRETE").asDouble();
    c.perda = q.field("PERDA").asDouble();
    c.icms = q.field("ICMS_D").asDouble();
    c.ganho = q.field("GANHO").asDouble();
    c.outros = q.field("OUTROS").asDouble();
    c.comissao = q.field("COMISSAO1").asDouble();
    c.desconto = q.field("AD_DESCONTO").asDouble();
    return c;
}

}  // namespace

int recalcImportedStone(kit::db::Database& db, double quote, const Progress& progress)
{
    Transaction tr(db);
    tr.start();
    struct Priced {
        int codigo;
        QVariant venda;
        QVariant especial;
    };
    // Holds every result until the reading query is gone, so the updates start only after all
    // products have been priced.
    QVector<Priced> prices;
    {
        // Locked as read: a cost or margin another seat saves meanwhile waits
        // for the run, never priced from what was read before it.
        Query q(tr, QStringLiteral("select CODIGO, CUSTO, FRETE, PERDA, ICMS_D, GANHO, OUTROS, COMISSAO1, "
                                   "AD_DESCONTO, VL_VENDA, PR_VENDA_E from PRODUTOS where LINHA = '1' and ORIGEM = '2' "
                                   "order by CODIGO "
                                   "with lock"));
        for (q.open(); !q.eof(); q.next()) {
            const ImportedPrices p = importedStonePrices(compositionOf(q), quote);
            // A price that cannot be composed falls back to the value just read, and the update
            // writes it back unchanged. The two are decided separately, so one may change while
            // the other stays, and the product is counted either way.
            prices.append({q.field("CODIGO").asInt(), p.venda ? QVariant(*p.venda) : q.field("VL_VENDA").value(),
                           p.especial ? QVariant(*p.especial) : q.field("PR_VENDA_E").value()});
        }
    }
    Query up(tr, QStringLiteral("update PRODUTOS set VL_VENDA = :v, PR_VENDA_E = :e where CODIGO = :c"));
    for (int i = 0; i < prices.size(); ++i) {
        up.bind(QStringLiteral("v"), prices[i].venda)
            .bind(QStringLiteral("e"), prices[i].especial)
            .bind(QStringLiteral("c"), prices[i].codigo)
            .exec();
        if (progress)
            progress(i + 1, int(prices.size()));
    }
    tr.commit();
    return int(prices.size());
}

// The index is a percentage added to the stored price: 5 turns 200 into 210, and a negative one
// lowers it. Each run builds on the last, so two runs at 5 give 220.50, not 220.
int raiseSpecialTable(kit::db::Database& db, double index, bool allItems, const Progress& progress)
{
    Transaction tr(db);
    tr.start();
    QVector<int> codes;
    {
        Query q(tr, allItems ? QStringLiteral("select CODIGO from PRODUTOS where LINHA = '1' order by CODIGO")
                             : QStringLiteral("select CODIGO from PRODUTOS where LINHA = '1' and ORIGEM = '2' "
                                              "order by CODIGO"));
        for (q.open(); !q.eof(); q.next())
            codes.append(q.field("CODIGO").asInt());
    }
    // On the server: the price as stored now, whatever the list showed.
    Query up(tr, QStringLiteral("update PRODUTOS set PR_VENDA_E = PR_VENDA_E + PR_VENDA_E * :i / 100 "
                                "where CODIGO = :c"));
    for (int i = 0; i < codes.size(); ++i) {
        up.bind(QStringLiteral("i"), index).bind(QStringLiteral("c"), codes[i]).exec();
        if (progress)
            progress(i + 1, int(codes.size()));
    }
    tr.commit();
    return int(codes.size());
}

// Returns the key in both cases, so the caller can stand its list on the row just written.
// Updating no row means the quote is gone, and the throw leaves before the commit.
int saveQuote(kit::db::Database& db, std::optional<int> codigo, const QDate& data, double valor)
{
    Transaction tr(db);
    int key = 0;
    if (codigo) {
        key = *codigo;
        // A quote another seat deleted meanwhile: said, and the typed value
        // stays in the boxes.
        if (kit::db::execute(tr, QStringLiteral("update DOLAR set DATA = :d, VALOR = :v where CODIGO = :c"),
                             {{"d", data}, {"v", valor}, {"c", key}}) == 0)
            throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    } else {
        // The key is drawn before the insert because it is also the return value.
        key = int(kit::db::nextValue(tr, QStringLiteral("GEN_DOLAR_ID")));
        kit::db::execute(tr, QStringLiteral("insert into DOLAR (CODIGO, DATA, VALOR) values (:c, :d, :v)"),
                         {{"d", data}, {"v", valor}, {"c", key}});
    }
    tr.commit();
    return key;
}

void deleteQuote(kit::db::Database& db, int codigo)
{
    Transaction tr(db);
    // A quote another seat deleted meanwhile is told, never reported deleted.
    kit::db::updateOne(tr, QStringLiteral("delete from DOLAR where CODIGO = :c"), {{"c", codigo}});
    tr.commit();
}

// CODIGO breaks the tie between quotes of the same date, so the one with the higher key wins.
double latestDollar(kit::db::Transaction& tr)
{
    return kit::db::scalar(tr, QStringLiteral("select first 1 VALOR from DOLAR order by DATA desc, CODIGO desc"))
        .toDouble();
}

double latestEuro(kit::db::Transaction& tr)
{
    return kit::db::scalar(tr, QStringLiteral("select first 1 VALOR from EURO order by DATA desc, CODIGO desc"))
        .toDouble();
}

// Differs from latestDollar when quotes are entered out of date order: if key 8 is dated before
// key 7, this reads key 8 and latestDollar reads key 7.
double lastKeyDollar(kit::db::Transaction& tr)
{
    return kit::db::scalar(tr, QStringLiteral("select first 1 VALOR from DOLAR order by CODIGO desc")).toDouble();
}

double lastKeyEuro(kit::db::Transaction& tr)
{
    return kit::db::scalar(tr, QStringLiteral("select first 1 VALOR from EURO order by CODIGO desc")).toDouble();
}

}  // namespace purchasing::quotes
