/*
 * Corrects costs and sale prices of many PRODUTOS rows in one run, in two opposite directions.
 * processar changes the composition values and derives the price from them, while corrigirVenda
 * raises the price and works back to the margin. Both take the quotes and the locked rows inside
 * one transaction, update row by row and commit last, so an exception on the way keeps nothing.
 * selectionSql and selectionParams form a pair: the names bound by one must be the placeholders
 * written by the other.
 */
#include "purchasing/prices/PriceCorrection.h"

#include "purchasing/quotes/QuotePricing.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QVariantMap>
#include <stdexcept>

namespace purchasing::prices {

using kit::db::Query;
using kit::db::Transaction;
using kit::text::roundHalfUp;

namespace {

// readSelection fills this by position, so the order of the fields here must match the order of
// the values there.
struct Product {
    int codigo;
    QString origem, linha;
    double custo, frete, perda, icms, ganho, comissao, desconto, venda;
};

// The selection read for a run that writes it back: each row locked as it
// is read, so a product another seat saves meanwhile waits for the run (or
// is refused) rather than being overwritten with what was read before.
QVector<Product> readSelection(Transaction& tr, const Selection& s)
{
    QVector<Product> out;
    // The lock clause is added here and not in selectionSql, which also feeds the grid, where
    // nothing should be locked.
    Query q(tr, selectionSql(s) + QStringLiteral(" with lock"));
    q.bindAll(selectionParams(s));
    for (q.open(); !q.eof(); q.next())
        out.append({q.field("CODIGO").asInt(), q.field("ORIGEM").asString(), q.field("LINHA").asString(),
                    q.field("CUSTO").asDouble(), q.field("FRETE").asDouble(), q.field("PERDA").asDouble(),
                    q.field("ICMS_D").asDouble(), q.field("GANHO").asDouble(), q.field("COMISSAO1").asDouble(),
                    q.field("AD_DESCONTO").asDouble(), q.field("VL_VENDA").asDouble()});
    return out;
}

}  // namespace

// A group replaces the kind, but the origin filters in both forms.
QString selectionSql(const Selection& s)
{
    return s.grupo ? QStringLiteral("select * from PRODUTOS where GRUPO = :g and ORIGEM = :o order by CODIGO")
                   : QStringLiteral("select * from PRODUTOS where LINHA = :l and ORIGEM = :o order by CODIGO");
}

QVariantMap selectionParams(const Selection& s)
{
    QVariantMap p{{"o", QString::number(s.origem)}};
    if (s.grupo)
        p.insert(QStringLiteral("g"), *s.grupo);
    else
        p.insert(QStringLiteral("l"), QString::number(s.linha));
    return p;
}

// Freight is added after the conversion, so it is not multiplied by the quote. Origin 2, cost 10,
// freight 5, loss 10 and a dollar at 5 give 10 * 5 + 5 = 55, then 55 + 5.50 = 60.50.
double costBase(const QString& origem, const QString& linha, double custo, double frete, double perda, double dollar,
                double euro)
{
    if (origem == u"1" && linha == u"4")
        return roundHalfUp(custo + frete + perda);  // labour: the loss is an amount
    const double quote = origem == u"2" ? dollar : origem == u"3" ? euro : 1.0;
    const double k = roundHalfUp(custo * quote + frete);
    return roundHalfUp(k + k * perda / 100);
}

int processar(kit::db::Database& db, const Selection& s, const Changes& c, const Progress& progress)
{
    Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    const double dollar = quotes::latestDollar(tr);
    const double euro = quotes::latestEuro(tr);
    QVector<Product> ps = readSelection(tr, s);
    // Each product is reported twice, once per pass, so 30 products count up to 60.
    const int total = int(ps.size()) * 2;
    int done = 0;
    Query up(tr, QStringLiteral("update PRODUTOS set CUSTO = :cu, FRETE = :fr, PERDA = :pe, COMISSAO1 = :co, "
                                "AD_DESCONTO = :de, GANHO = :ga, ICMS_D = :ic, VL_VENDA = :vv where CODIGO = :c"));
    for (Product& p : ps) {
        // The index is a percentage of the stored cost: 200 with index 10 becomes 220, and a
        // negative index lowers it.
        if (c.custoIndice && *c.custoIndice != 0)
            p.custo += p.custo * *c.custoIndice / 100;
        // Zero or less leaves the freight alone. With 10 typed, a freight of 20 becomes 22 as an
        // index and 10 as an amount.
        if (c.frete && *c.frete > 0)
            p.frete = c.freteIndice ? p.frete + p.frete * *c.frete / 100 : *c.frete;
        // From here on a zero is a real value and is stored; only an absent one keeps what the
        // product has.
        if (c.perda)
            p.perda = *c.perda;
        if (c.comissao)
            p.comissao = *c.comissao;
        if (c.desconto)
            p.desconto = *c.desconto;
        if (c.ganho)
            p.ganho = *c.ganho;
        if (c.imposto)
            p.icms = *c.imposto;
        if (progress)
            progress(++done, total);
    }
    for (Product& p : ps) {
        const double k = costBase(p.origem, p.linha, p.custo, p.frete, p.perda, dollar, euro);
        const double r1 = roundHalfUp(p.ganho + p.icms + p.comissao + p.desconto);
        // four percentages of 100 or more leave the price as it was
        if (r1 < 100) {
            // The percentages are shares of the sale price, not a markup on cost, hence the
            // division: base 60 with 40 in all gives 60 / 0.6 = 100. As r1 is at most 99.99 here,
            // the divisor is at least 0.0001 and never zero.
            const double r2 = roundHalfUp((100 - r1) / 100, 4);
            p.venda = roundHalfUp(k / r2);
        }
        up.bind(QStringLiteral("cu"), p.custo)
            .bind(QStringLiteral("fr"), p.frete)
            .bind(QStringLiteral("pe"), p.perda)
            .bind(QStringLiteral("co"), p.comissao)
            .bind(QStringLiteral("de"), p.desconto)
            .bind(QStringLiteral("ga"), p.ganho)
            .bind(QStringLiteral("ic"), p.icms)
            .bind(QStringLiteral("vv"), p.venda)
            .bind(QStringLiteral("c"), p.codigo)
            .exec();
        if (progress)
            progress(++done, total);
    }
    tr.commit();
    return int(ps.size());
}

int corrigirVenda(kit::db::Database& db, const Selection& s, int moeda, double index, const Progress& progress)
{
    // Refused before the transaction starts; a negative index passes and lowers the prices.
    if (index == 0)
        throw std::invalid_argument(kSemIndice.toStdString());
    Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    const double quote = moeda == 2 ? quotes::latestDollar(tr) : moeda == 3 ? quotes::latestEuro(tr) : 1.0;
    const QVector<Product> ps = readSelection(tr, s);
    Query up(tr, QStringLiteral("update PRODUTOS set GANHO = :g, VL_VENDA = :v where CODIGO = :c"));
    int done = 0;
    for (const Product& p : ps) {
        const double c = roundHalfUp(p.custo * quote);
        // A product whose converted cost is not below its price is left unwritten, yet it still
        // counts in the progress and in the result.
        if (c < p.venda) {
            const double c1 = roundHalfUp(c + p.frete);
            const double c2 = roundHalfUp(c1 + c1 * p.perda / 100);
            const double price = roundHalfUp(p.venda + p.venda * index / 100);
            // The reverse of the division in processar. With c2 = 60, price 100 and index 20, the
            // new price is 120, cost takes 50 of every 100, and ICMS 10, commission 5 and discount
            // 5 leave a GANHO of 30.
            const double m = roundHalfUp(100 - roundHalfUp(c2 / price * 100));
            const double g = roundHalfUp(m - p.icms - p.comissao - p.desconto);
            up.bind(QStringLiteral("g"), g).bind(QStringLiteral("v"), price).bind(QStringLiteral("c"), p.codigo).exec();
        }
        if (progress)
            progress(++done, int(ps.size()));
    }
    tr.commit();
    return int(ps.size());
}

}  // namespace purchasing::prices
