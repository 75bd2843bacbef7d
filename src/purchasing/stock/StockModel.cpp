#include "purchasing/stock/StockModel.h"

#include "purchasing/prices/CatalogueListings.h"
#include "purchasing/quotes/QuotePricing.h"
#include "sales/load/SoldKind.h"
#include "sales/save/StockMovement.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"
#include "kit/ui/CommitOrTell.h"

#include <algorithm>

namespace purchasing::stock {

using kit::db::Query;
using kit::db::Transaction;
using kit::text::roundHalfUp;

DeliveredRule deliveredRule(const QString& controle1)
{
    if (kit::text::charAt(controle1, 58) == u'V')
        return DeliveredRule::CompletedServiceOrders;
    if (kit::text::charAt(controle1, 53) == u'V')
        return DeliveredRule::IssuedDeliveries;
    return DeliveredRule::DeliveredDeliveries;
}

namespace {

// The date condition of `column` (leading " and ..."), binding :d.
QString dateCondition(const Cutoff& cut, const QString& column, QVariantMap& params)
{
    switch (cut.kind) {
    case Cutoff::All: return {};
    case Cutoff::Before:
        params.insert(QStringLiteral("d"), cut.day);
        return QStringLiteral(" and ") + column + QStringLiteral(" < :d");
    case Cutoff::UpTo:
        params.insert(QStringLiteral("d"), cut.day.addDays(1));
        return QStringLiteral(" and ") + column + QStringLiteral(" < :d");
    }
    return {};
}

struct DeliveredRows {
    QString tipo;
    QString dateColumn;
};

DeliveredRows deliveredRows(DeliveredRule rule)
{
    switch (rule) {
    case DeliveredRule::CompletedServiceOrders: return {QStringLiteral("1"), QStringLiteral("DT_CONCLUSAO")};
    case DeliveredRule::IssuedDeliveries: return {QStringLiteral("2"), QStringLiteral("DATA")};
    case DeliveredRule::DeliveredDeliveries: break;
    }
    return {QStringLiteral("2"), QStringLiteral("DTENTREGA")};
}

// The kind of each product now (LINHA), by code as text.
QHash<QString, QString> productKinds(Transaction& tr, std::optional<int> only)
{
    QHash<QString, QString> kinds;
    QVariantMap params;
    QString sql = QStringLiteral("select CODIGO, LINHA from PRODUTOS");
    if (only) {
        sql += QStringLiteral(" where CODIGO = :p");
        params.insert(QStringLiteral("p"), *only);
    }
    Query q(tr, sql);
    q.bindAll(params);
    for (q.open(); !q.eof(); q.next())
        kinds.insert(q.field("CODIGO").asString().trimmed(), q.field("LINHA").asString().trimmed());
    return kinds;
}

// Items of kind "1" (m²) and "2" (pieces) summed by product. An item sold
// while its product was out of use ("5"), and every item of a product out of
// use now, counts as the save moves it (sales::stockKind): a "5" item by its
// area, whatever the product's kind now; a product out of use by the kind
// each item was sold as (a stone's area, a resale's pieces). It counts in
// the figure the product is read by now (a stone's m², anything else's
// pieces), and in both for a product out of use, so it reads the same
// whichever way that is read. With `sold`, an item counts only where its
// save took stock (sales::itemTookStock), as the cancel gives it back.
void readItems(Transaction& tr, const QString& table, const QString& tipo, const QString& dateColumn, bool delivered,
               bool sold, const Cutoff& cut, std::optional<int> only, QHash<QString, double>& raw,
               QHash<QString, double>& other)
{
    const QHash<QString, QString> kinds = productKinds(tr, only);
    QVariantMap params{{"t", tipo}};
    const QString kept = QStringLiteral("case when QTDE_BAIXA is null then 0 else 1 end");
    QString sql = QStringLiteral("select COD_PRODUTO as P, TIPO_ITEM as K, ") + kept +
                  QStringLiteral(" as B, sum(QTDE_M2) as M, sum(QTDE) as Q from ") + table +
                  QStringLiteral(" where TIPO = :t and (") + sales::soldAsRawMaterial(QStringLiteral("TIPO_ITEM")) +
                  QStringLiteral(" or TIPO_ITEM = '2')") + dateCondition(cut, dateColumn, params);
    // Over all dates every item counts, dated or not; but an order counts as
    // delivered only once its date says so (an O.S. not completed, a delivery
    // not yet made).
    if (cut.kind != Cutoff::All || delivered)
        sql += QStringLiteral(" and ") + dateColumn + QStringLiteral(" is not null");
    if (only) {
        sql += QStringLiteral(" and COD_PRODUTO = :p");
        params.insert(QStringLiteral("p"), QString::number(*only));
    }
    Query q(tr, sql + QStringLiteral(" group by COD_PRODUTO, TIPO_ITEM, ") + kept);
    q.bindAll(params);
    for (q.open(); !q.eof(); q.next()) {
        const QString p = q.field("P").asString().trimmed();
        const QString k = q.field("K").asString().trimmed();
        if (sold && !sales::itemTookStock(k, q.field("B").asInt() == 1))
            continue;
        const double area = q.field("M").asDouble(), pieces = q.field("Q").asDouble();
        const QString now = kinds.value(p);
        // A product no longer registered has no kind to be read by: its items
        // count as they were sold, below.
        if (now == QLatin1String("5") || (k == QLatin1String("5") && !now.isEmpty())) {
            const QString by = sales::stockKind(now, k);
            const double moved = by == QLatin1String("1") ? area : by == QLatin1String("2") ? pieces : 0;
            if (now == QLatin1String("5") || now == QLatin1String("1"))
                raw[p] += moved;
            if (now != QLatin1String("1"))
                other[p] += moved;
            continue;
        }
        if (sales::soldKind(k) == QLatin1String("1"))
            raw[p] += area;
        else
            other[p] += pieces;
    }
}

}  // namespace

Figures readFigures(kit::db::Transaction& tr, const Cutoff& cut, DeliveredRule rule, std::optional<int> only)
{
    Figures f;
    {
        QVariantMap params;
        QString sql = QStringLiteral(
                          "select COD_PRO as P, sum(QTDE_ENTRADA) as V, sum(case when ENTRADA = 'X' then "
                          "coalesce(VLR_LANC, 0) else 0 end) as W from ENTRADA1 where 1 = 1") +
                      dateCondition(cut, QStringLiteral("DATA_ENTRADA"), params);
        if (only) {
            sql += QStringLiteral(" and COD_PRO = :p");
            params.insert(QStringLiteral("p"), *only);
        }
        Query q(tr, sql + QStringLiteral(" group by COD_PRO"));
        q.bindAll(params);
        for (q.open(); !q.eof(); q.next()) {
            f.purchases[q.field("P").asString()] += q.field("V").asDouble();
            f.purchasesWaiting[q.field("P").asString()] += q.field("W").asDouble();
        }
    }
    {
        QVariantMap params;
        QString sql = QStringLiteral(
                          "select CODPRO as P, IE, sum(QTDE) as A, sum(QTDE_F) as F from MOVESTOQUE "
                          "where IE in ('E', 'S')") +
                      dateCondition(cut, QStringLiteral("DATA"), params);
        if (only) {
            sql += QStringLiteral(" and CODPRO = :p");
            params.insert(QStringLiteral("p"), *only);
        }
        Query q(tr, sql + QStringLiteral(" group by CODPRO, IE"));
        q.bindAll(params);
        for (q.open(); !q.eof(); q.next()) {
            const QString p = q.field("P").asString();
            const bool in = q.field("IE").asString() == QLatin1String("E");
            (in ? f.entriesAvailable : f.exitsAvailable)[p] += q.field("A").asDouble();
            (in ? f.entriesPhysical : f.exitsPhysical)[p] += q.field("F").asDouble();
        }
    }
    readItems(tr, QStringLiteral("MOVIMENTO1"), QStringLiteral("2"), QStringLiteral("DATA"), false, true, cut, only,
              f.soldRaw, f.soldOther);
    const DeliveredRows d = deliveredRows(rule);
    readItems(tr, QStringLiteral("MOVENTREGA1"), d.tipo, d.dateColumn, true, false, cut, only, f.deliveredRaw,
              f.deliveredOther);
    return f;
}

Balances balancesOf(const Figures& f, int product, bool rawMaterial, int decimals)
{
    const QString p = QString::number(product);
    auto fig = [&](const QHash<QString, double>& h) { return roundHalfUp(h.value(p), decimals); };
    const double purchases = fig(f.purchases);
    const double sold = rawMaterial ? fig(f.soldRaw) : fig(f.soldOther);
    const double delivered = rawMaterial ? fig(f.deliveredRaw) : fig(f.deliveredOther);
    Balances b;
    // A quantity received and still waiting reaches the available stock
    // through its posting only, never also through a recompute before it.
    b.available = roundHalfUp(
        purchases - fig(f.purchasesWaiting) - (fig(f.exitsAvailable) - fig(f.entriesAvailable) + sold), decimals);
    b.physical = roundHalfUp(purchases - (fig(f.exitsPhysical) - fig(f.entriesPhysical) + delivered), decimals);
    return b;
}

namespace {

const QString kCardColumns = QStringLiteral(
    "(CODIGO, DATA, OE_NFE, PV, CLI_FOR, ENTRADA, SAIDA, EST_FISICO, VENDA, "
    "EST_DISPO, CV1, USUARIO) values (:k, :d, :oe, :pv, :cf, :e, :s, :ef, :v, "
    ":ed, :cv, :u)");

void clearCard(Transaction& tr, int user)
{
    kit::db::execute(tr, QStringLiteral("delete from X_MOV_ESTOQUE1 where USUARIO = :u"), {{"u", user}});
    kit::db::execute(tr, QStringLiteral("delete from X_MOV_ESTOQUE2 where USUARIO = :u"), {{"u", user}});
}

CardLine openingLine(const Balances& opening)
{
    CardLine first;
    first.cliFor = QStringLiteral("SALDOS ANTERIORES");
    first.estFisico = opening.physical;
    first.estDispo = opening.available;
    first.cv1 = QStringLiteral("0");
    return first;
}

// The recompute leaves the card on the last product's opening line alone.
void writeOpeningCard(Transaction& tr, int user, const Balances& opening)
{
    clearCard(tr, user);
    const CardLine l = openingLine(opening);
    kit::db::execute(tr, QStringLiteral("insert into X_MOV_ESTOQUE2 ") + kCardColumns,
                     {{"k", qint64(kit::db::nextValue(tr, QStringLiteral("GEN_X_MOV_ESTOQUE2_ID")))},
                      {"d", QVariant()},
                      {"oe", l.oeNfe},
                      {"pv", l.pv},
                      {"cf", l.cliFor},
                      {"e", l.entrada},
                      {"s", l.saida},
                      {"ef", l.estFisico},
                      {"v", l.venda},
                      {"ed", l.estDispo},
                      {"cv", l.cv1},
                      {"u", user}});
}

// One product's available stock written in `tr`: its row locked before its
// figures are read, so a sale another seat saves meanwhile is either in the
// figures or waits for this product's commit.
Balances writeAvailable(Transaction& tr, int product, const Cutoff& cut, DeliveredRule rule, int decimals)
{
    tr.start();
    Query lock(tr, QStringLiteral("select LINHA from PRODUTOS where CODIGO = :c with lock"));
    lock.bind(QStringLiteral("c"), product).open();
    const bool raw = !lock.eof() && lock.field("LINHA").asString() == QLatin1String("1");
    const bool exists = !lock.eof();
    lock.close();
    const Balances b = balancesOf(readFigures(tr, cut, rule, product), product, raw, decimals);
    if (exists)
        kit::db::execute(tr, QStringLiteral("update PRODUTOS set SALDO_M2 = :s where CODIGO = :c"),
                         {{"s", roundHalfUp(b.available, 2)}, {"c", product}});
    return b;
}

}  // namespace

Balances recomputeAvailable(kit::db::Database& db, const QVector<int>& products, std::optional<QDate> before,
                            const Progress& progress, std::optional<int> cardUser, DeliveredRule rule)
{
    const Cutoff cut = before ? Cutoff{Cutoff::Before, *before} : Cutoff{};
    Balances last;
    for (int i = 0; i < products.size(); ++i) {
        // Each product in a short transaction of its own.
        Transaction tr(db);
        last = writeAvailable(tr, products[i], cut, rule, before ? 3 : 2);
        if (cardUser && i + 1 == products.size())
            writeOpeningCard(tr, *cardUser, last);
        tr.commit();
        if (progress)
            progress(i + 1, int(products.size()));
    }
    return last;
}

int settleAvailable(kit::db::Database& db, const QVector<int>& products, const QString& failed,
                    const Progress& progress)
{
    int refused = 0;
    for (int i = 0; i < products.size(); ++i) {
        // A product another seat holds keeps its stock; the others are
        // still set, each committed on its own.
        Transaction tr(db);
        if (!kit::ui::writeOrTell(
                tr, [&] { writeAvailable(tr, products[i], Cutoff{}, DeliveredRule::DeliveredDeliveries, 2); },
                kit::ui::KeepOpen::No, failed))
            ++refused;
        if (progress)
            progress(i + 1, int(products.size()));
    }
    return refused;
}

namespace {

struct Movement {
    CardLine line;
    int order = 0;  // manual, purchase, O.S., sale: the insertion order within a date
    int seq = 0;
};

class ClientNames {
public:
    explicit ClientNames(Transaction& tr)
        : q_(tr, QStringLiteral("select CLI_NOME from CLIENTES where CLI_NUMERO = :n"))
    {}
    QString of(const QString& code)
    {
        const auto it = cache_.find(code);
        if (it != cache_.end())
            return *it;
        QString name = kClienteNaoLocalizado;
        if (const std::optional<int> n = kit::text::parseInt(code.trimmed())) {
            q_.bind(QStringLiteral("n"), *n).open();
            if (!q_.eof())
                name = q_.field("CLI_NOME").asString();
            q_.close();
        }
        cache_.insert(code, name);
        return name;
    }

private:
    Query q_;
    QHash<QString, QString> cache_;
};

// Consecutive items of one document summed into one line (date and name of
// its last item).
void documentLines(Transaction& tr, const QString& sql, const QVariantMap& params, bool sale, bool dateFromData,
                   int order, ClientNames& clients, QVector<Movement>& out)
{
    Query q(tr, sql);
    q.bindAll(params);
    QString current;
    for (q.open(); !q.eof(); q.next()) {
        const QString doc = q.field("N_VENDAS").asString();
        // A sale counts only where its save took stock, as the opening does.
        if (sale && !sales::itemTookStock(q.field("TIPO_ITEM").asString(), !q.field("QTDE_BAIXA").isNull()))
            continue;
        // Any kind of item: its area when it has one, else its pieces (a raw
        // material sold by pieces still leaves the stock); a return keeps its
        // negative area.
        const double m2 = q.field("QTDE_M2").asDouble();
        const double qty = m2 != 0 ? m2 : q.field("QTDE").asDouble();
        if (out.isEmpty() || doc != current || out.last().order != order) {
            Movement m;
            m.order = order;
            m.seq = int(out.size());
            (sale ? m.line.pv : m.line.oeNfe) = doc;
            m.line.cv1 = sale ? QStringLiteral("4") : QStringLiteral("3");
            out.append(m);
            current = doc;
        }
        CardLine& l = out.last().line;
        (sale ? l.venda : l.saida) += qty;
        l.data = sale || dateFromData ? q.field("DATA").asDate() : q.field("DTENTREGA").asDate();
        l.cliFor = clients.of(q.field("CODCLI").asString());
    }
}

}  // namespace

Card buildCard(kit::db::Database& db, int user, int product, bool rawMaterial, const QDate& from, const QDate& to,
               DeliveredRule rule, const CardProgress& progress)
{
    Transaction tr(db);
    tr.start();
    Card card = buildCard(tr, user, product, rawMaterial, from, to, rule, progress);
    tr.commit();
    return card;
}

Card buildCard(kit::db::Transaction& tr, int user, int product, bool rawMaterial, const QDate& from, const QDate& to,
               DeliveredRule rule, const CardProgress& progress)
{
    Card card;
    card.from = from;
    card.to = to;
    const Balances opening =
        balancesOf(readFigures(tr, {Cutoff::Before, from}, rule, product), product, rawMaterial, 3);
    const QVariantMap period{{"d1", from}, {"d2", to.addDays(1)}, {"p", product}};
    QVector<Movement> moves;
    {
        Query q(tr, QStringLiteral("select * from MOVESTOQUE where DATA >= :d1 and DATA < :d2 and CODPRO = :p "
                                   "order by DATA, CODIGO"));
        q.bindAll(period);
        for (q.open(); !q.eof(); q.next()) {
            Movement m;
            m.order = 0;
            m.seq = int(moves.size());
            m.line.cv1 = QStringLiteral("1");
            m.line.data = q.field("DATA").asDate();
            m.line.cliFor = q.field("HISTORICO").asString();
            if (q.field("IE").asString() == QLatin1String("E")) {
                m.line.entrada = q.field("QTDE_F").isNull() ? q.field("QTDE").asDouble() : q.field("QTDE_F").asDouble();
            } else {
                m.line.saida = q.field("QTDE_F").asDouble();
                m.line.venda = q.field("QTDE").asDouble();
            }
            moves.append(m);
        }
    }
    {
        Query q(tr, QStringLiteral("select * from ENTRADA1 where DATA_ENTRADA >= :d1 and DATA_ENTRADA < :d2 and "
                                   "COD_PRO = :p order by DATA_ENTRADA, CODIGO"));
        q.bindAll(period);
        for (q.open(); !q.eof(); q.next()) {
            Movement m;
            m.order = 1;
            m.seq = int(moves.size());
            m.line.cv1 = QStringLiteral("2");
            m.line.data = q.field("DATA_ENTRADA").asDate();
            m.line.oeNfe = q.field("CODIGO").asString();
            m.line.cliFor = q.field("FORNECEDOR").asString();
            m.line.entrada = q.field("QTDE_ENTRADA").asDouble();
            if (q.field("ENTRADA").asString() == QLatin1String("X"))
                m.line.waiting = q.field("VLR_LANC").asDouble();
            moves.append(m);
        }
    }
    ClientNames clients(tr);
    // The period's lines carry no kind condition (the opening sums do).
    const QVariantMap items{{"d1", from}, {"d2", to.addDays(1)}, {"p", QString::number(product)}};
    const DeliveredRows d = deliveredRows(rule);
    documentLines(tr,
                  QStringLiteral("select * from MOVENTREGA1 where ") + d.dateColumn + QStringLiteral(" >= :d1 and ") +
                      d.dateColumn + QStringLiteral(" < :d2 and COD_PRODUTO = :p and TIPO = '") + d.tipo +
                      QStringLiteral("' order by N_VENDAS"),
                  items, false, rule == DeliveredRule::CompletedServiceOrders, 2, clients, moves);
    documentLines(tr,
                  QStringLiteral("select * from MOVIMENTO1 where DATA >= :d1 and DATA < :d2 and COD_PRODUTO = :p and "
                                 "TIPO = '2' order by N_VENDAS"),
                  items, true, true, 3, clients, moves);
    // By date, lines without a date first; within a date in the order read.
    std::stable_sort(moves.begin(), moves.end(), [](const Movement& a, const Movement& b) {
        if (a.line.data != b.line.data)
            return !a.line.data.isValid() || (b.line.data.isValid() && a.line.data < b.line.data);
        return a.seq < b.seq;
    });

    clearCard(tr, user);
    Query ins1(tr, QStringLiteral("insert into X_MOV_ESTOQUE1 ") + kCardColumns);
    Query ins2(tr, QStringLiteral("insert into X_MOV_ESTOQUE2 ") + kCardColumns);
    auto write = [&](Query& q, const QString& gen, const CardLine& l, bool balances) {
        q.bind(QStringLiteral("k"), qint64(kit::db::nextValue(tr, gen)))
            .bind(QStringLiteral("d"), l.data.isValid() ? QVariant(l.data) : QVariant())
            .bind(QStringLiteral("oe"), l.oeNfe)
            .bind(QStringLiteral("pv"), l.pv)
            .bind(QStringLiteral("cf"), l.cliFor.left(60))
            .bind(QStringLiteral("e"), l.entrada)
            .bind(QStringLiteral("s"), l.saida)
            .bind(QStringLiteral("ef"), balances ? QVariant(l.estFisico) : QVariant())
            .bind(QStringLiteral("v"), l.venda)
            .bind(QStringLiteral("ed"), balances ? QVariant(l.estDispo) : QVariant())
            .bind(QStringLiteral("cv"), l.cv1)
            .bind(QStringLiteral("u"), user)
            .exec();
    };
    const CardLine first = openingLine(opening);
    card.lines.append(first);
    write(ins2, QStringLiteral("GEN_X_MOV_ESTOQUE2_ID"), first, true);
    Balances run = opening;
    int done = 0;
    if (progress)
        progress(0, int(moves.size()));
    for (const Movement& m : moves) {
        if (progress)
            progress(++done, int(moves.size()));
        write(ins1, QStringLiteral("GEN_X_MOV_ESTOQUE1_ID"), m.line, false);
        CardLine l = m.line;
        run.physical = roundHalfUp(run.physical + l.entrada - l.saida, 3);
        run.available = roundHalfUp(run.available + l.entrada - l.waiting - l.venda, 3);
        l.estFisico = run.physical;
        l.estDispo = run.available;
        card.lines.append(l);
        write(ins2, QStringLiteral("GEN_X_MOV_ESTOQUE2_ID"), l, true);
    }
    card.end = run;
    return card;
}

namespace {

// `stored`: the SALDO_M2 the available correction leaves (the typed value
// unless told).
void adjustIn(Transaction& tr, const Adjustment& a, std::optional<double> stored = std::nullopt)
{
    // One movement a balance: the available one's difference in QTDE, the
    // physical one's in QTDE_F.
    const auto move = [&](const QVariant& qtde, const QVariant& qtdeF) {
        kit::db::execute(tr,
                         QStringLiteral("insert into MOVESTOQUE (CODIGO, DATA, CODPRO, NOMPRO, HISTORICO, QTDE, IE, "
                                        "QTDE_F) values (:k, :d, :p, :n, :h, :q, 'S', :f)"),
                         {{"k", qint64(kit::db::nextValue(tr, QStringLiteral("GEN_MOVESTOQUE_ID")))},
                          {"d", a.data},
                          {"p", a.product},
                          {"n", kit::db::shapedCut(a.nome, 60, "MOVESTOQUE", "NOMPRO")},
                          {"h", a.historico.left(60)},
                          {"q", qtde},
                          {"f", qtdeF}});
    };
    if (a.available) {
        move(roundHalfUp(a.available->first - a.available->second, 4), QVariant());
        kit::db::execute(tr, QStringLiteral("update PRODUTOS set SALDO_M2 = :s where CODIGO = :p"),
                         {{"s", roundHalfUp(stored.value_or(a.available->second), 2)}, {"p", a.product}});
    }
    if (a.physical)
        move(QVariant(), roundHalfUp(a.physical->first - a.physical->second, 4));
}

}  // namespace

void adjust(kit::db::Database& db, const Adjustment& a)
{
    Transaction tr(db);
    tr.start();
    {
        // A product deleted on another seat since its card was built takes
        // no movement and is told, never reported corrected.
        Query lock(tr, QStringLiteral("select CODIGO from PRODUTOS where CODIGO = :c with lock"));
        lock.bind(QStringLiteral("c"), a.product).open();
        if (lock.eof())
            throw kit::db::RowChangedError(kProdutoNaoExiste);
    }
    if (a.card) {
        const CardSpec& c = *a.card;
        const Balances now = buildCard(tr, c.user, a.product, c.raw, c.from, c.to, c.rule).end;
        const auto moved = [](const std::optional<std::pair<double, double>>& shownTyped, double balance) {
            return shownTyped && roundHalfUp(balance, 2) != roundHalfUp(shownTyped->first, 2);
        };
        if (moved(a.available, now.available) || moved(a.physical, now.physical))
            throw kit::db::RowChangedError(kCartaoMudou);
        if (a.available) {
            // The typed balance is the one at the card's end: what moved
            // after it (a receipt, a sale, a correction dated later) is
            // still in the stored stock, as every later card shows it.
            const double all = balancesOf(readFigures(tr, {}, c.rule, a.product), a.product, c.raw, 3).available;
            adjustIn(tr, a, a.available->second + (all - now.available));
            tr.commit();
            return;
        }
    }
    adjustIn(tr, a);
    tr.commit();
}

Card adjustToStored(kit::db::Database& db, int user, const AutoAdjustment& a, DeliveredRule rule)
{
    Transaction tr(db);
    tr.start();
    Query lock(tr, QStringLiteral("select DESCRICAO, SALDO_M2 from PRODUTOS where CODIGO = :c with lock"));
    lock.bind(QStringLiteral("c"), a.product).open();
    if (lock.eof())
        return {};
    Adjustment adj;
    adj.product = a.product;
    adj.nome = lock.field("DESCRICAO").asString();
    const double stored = lock.field("SALDO_M2").asDouble();
    lock.close();
    // Dated after the period, the card shown reads up to the adjustment's
    // own date.
    const QDate upTo = a.data.isValid() && a.data > a.to ? a.data : a.to;
    const Card card = buildCard(tr, user, a.product, a.raw, a.from, upTo, rule);
    // The stored stock is today's: it already holds what moved after the
    // card's end, so each balance is corrected as it stands over every date,
    // and every card that reaches today ends at the stored stock. A second
    // adjustment then finds nothing to correct.
    const Balances all = balancesOf(readFigures(tr, {}, rule, a.product), a.product, a.raw, 3);
    adj.data = a.data;
    adj.historico = a.historico;
    adj.available = std::pair{roundHalfUp(all.available, 2), stored};
    adj.physical = std::pair{roundHalfUp(all.physical, 2), stored};
    adjustIn(tr, adj);
    tr.commit();
    return card;
}

void buildPosition(kit::db::Database& db, int user, const QVector<PositionProduct>& products, const QDate& day,
                   DeliveredRule rule, PositionValue value, const Progress& progress)
{
    Transaction tr(db);
    tr.start();
    const double dollar = quotes::latestDollar(tr);
    const double euro = quotes::latestEuro(tr);
    kit::db::execute(tr, QStringLiteral("delete from X_MOV_ESTOQUE1 where USUARIO = :u"), {{"u", user}});
    kit::db::execute(tr, QStringLiteral("delete from X_MOV_ESTOQUE2 where USUARIO = :u"), {{"u", user}});
    const Figures f = readFigures(tr, {Cutoff::UpTo, day}, rule);
    Query ins(tr, QStringLiteral("insert into X_MOV_ESTOQUE2 (CODIGO, PV, CLI_FOR, EST_FISICO, EST_DISPO, ENTRADA, "
                                 "SAIDA, USUARIO, CV1) values (gen_id(GEN_X_MOV_ESTOQUE2_ID, 1), :pv, :cf, :ef, :ed, "
                                 ":e, :s, :u, '')"));
    for (int i = 0; i < products.size(); ++i) {
        const PositionProduct& p = products[i];
        const Balances b = balancesOf(f, p.codigo, p.raw, 3);
        const double unit = value == PositionValue::Sale
                                ? p.venda
                                : prices::costInReais(p.origem, p.custo, dollar, euro).value_or(p.custo);
        const kit::text::Money price = kit::text::Money::fromDouble(unit);
        ins.bind(QStringLiteral("pv"), QString::number(p.codigo))
            .bind(QStringLiteral("cf"), p.descricao)
            .bind(QStringLiteral("ef"), b.physical)
            .bind(QStringLiteral("ed"), b.available)
            // to the cent, as the line prints: the totals sum these values
            .bind(QStringLiteral("e"), price.times(b.physical, kit::text::kCents))
            .bind(QStringLiteral("s"), price.times(b.available, kit::text::kCents))
            .bind(QStringLiteral("u"), user)
            .exec();
        if (progress)
            progress(i + 1, int(products.size()));
    }
    tr.commit();
}

QString positionSql(const PositionFilter& f)
{
    QString cond;
    if (f.negative)
        cond = QStringLiteral(" and EST_DISPO < 0");
    else if (f.physicalPositive && f.availablePositive)
        cond = QStringLiteral(" and EST_FISICO > 0.009 and EST_DISPO > 0.009");
    else if (f.physicalPositive)
        cond = QStringLiteral(" and EST_FISICO > 0.009");
    else if (f.availablePositive)
        cond = QStringLiteral(" and EST_DISPO > 0.009");
    return QStringLiteral("select * from X_MOV_ESTOQUE2 where USUARIO = :u") + cond + QStringLiteral(" order by PV");
}

QVector<QVariantMap> positionRows(kit::db::Transaction& tr, int user, const PositionFilter& f)
{
    QVector<QVariantMap> rows;
    Query q(tr, positionSql(f));
    for (q.bind(QStringLiteral("u"), user).open(); !q.eof(); q.next()) {
        QVariantMap r;
        for (const char* c : {"PV", "CLI_FOR", "EST_FISICO", "ENTRADA", "EST_DISPO", "SAIDA"})
            r.insert(QString::fromLatin1(c), q.field(QString::fromLatin1(c)).value());
        rows << r;
    }
    return rows;
}

}  // namespace purchasing::stock
