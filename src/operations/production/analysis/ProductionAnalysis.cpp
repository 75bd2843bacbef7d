#include "operations/production/analysis/ProductionAnalysis.h"

#include "operations/production/initial/ProductionOrders.h"
#include "sales/load/SoldKind.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <optional>

namespace operations::production {

namespace {

// The units counted apart; anything else is "Outras".
void addByUnit(ProductionAnalysisResult& r, const QString& um, double q)
{
    if (um == QLatin1String("ML"))
        r.serviceMl += q;
    else if (um == QLatin1String("M2"))
        r.serviceM2 += q;
    else
        r.others += q;
}

// The per-product list, joined by code, in the order codes first appear.
class PerProduct {
public:
    void add(const QString& code, const QString& descricao, double q, const QString& um)
    {
        auto it = index_.constFind(code);
        if (it == index_.constEnd()) {
            it = index_.insert(code, lines_.size());
            lines_.append({code, descricao, 0, um});
        }
        ProducedLine& l = lines_[*it];
        l.qtde += q;
        l.um = um;
    }
    QVector<ProducedLine> byDescription()
    {
        std::stable_sort(lines_.begin(), lines_.end(),
                         [](const ProducedLine& a, const ProducedLine& b) { return a.descricao < b.descricao; });
        return lines_;
    }

private:
    QVector<ProducedLine> lines_;
    QHash<QString, int> index_;
};

QVariantMap period(const QDate& from, const QDate& to)
{
    // Both days whole.
    return {{QStringLiteral("s"), QDateTime(from, QTime(0, 0))},
            {QStringLiteral("e"), QDateTime(to.addDays(1), QTime(0, 0))}};
}

void bindAll(kit::db::Query& q, const QVariantMap& p)
{
    for (auto it = p.begin(); it != p.end(); ++it)
        q.bind(it.key(), it.value());
}

// One step per order read, out of the orders of the period that
// `countSql` counts; an order without a counted item is read all the same.
class OrderSteps {
public:
    OrderSteps(kit::db::Transaction& tr, const QString& countSql, const QDate& from, const QDate& to,
               const AnalysisProgress& progress)
        : progress_(progress)
    {
        kit::db::Query q(tr, countSql);
        bindAll(q, period(from, to));
        q.open();
        total_ = q.field(0).asInt();
        report();
    }
    // A row of `order`: the order read before it is done.
    void at(int order)
    {
        if (last_ && *last_ != order)
            step();
        last_ = order;
    }
    void end()
    {
        if (last_)
            step();
    }

private:
    void step()
    {
        ++done_;
        report();
    }
    void report()
    {
        if (progress_)
            progress_(done_, total_);
    }

    const AnalysisProgress& progress_;
    int total_ = 0;
    int done_ = 0;
    std::optional<int> last_;
};

// Production orders: raw material ("1") and services ("3") only; equal
// codes in a row (across orders too) make one line of the run list, and the
// per-product list joins the lines that are not raw material.
ProductionAnalysisResult initialModel(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                      const AnalysisProgress& progress)
{
    OrderSteps steps(tr,
                     QStringLiteral("select count(*) from MOVIPRO where DATA_PRODUCAO >= :s and DATA_PRODUCAO < :e "
                                    "and FINAL = '1'"),
                     from, to, progress);
    struct Run {
        QString code, descricao, linha, um;
        double qtde = 0, m2 = 0;
    };
    QVector<Run> runs;
    // A stone counts the area it was made with (the delivery window keeps
    // the quantity it confirms in M2_LANC).
    kit::db::Query q(
        tr, QStringLiteral("select p.CODIGO as ORDEM, i.COD_PRODUTO, i.DESCRICAO, i.JUNTA, ") +
                producedAreaSql(QStringLiteral("i")) +
                QStringLiteral(" as AREA, i.QTDE, pr.CODIGO as PR_CODIGO, pr.DESCRICAO as PR_DESCRICAO, pr.LINHA as "
                               "PR_LINHA, pr.UN as PR_UN from MOVIPRO p left join MOVIPRO1 i on i.N_VENDA = p.CODIGO "
                               "and i.JUNTA in ('1', '3') left join PRODUTOS pr on pr.CODIGO = i.COD_PRODUTO where "
                               "p.DATA_PRODUCAO >= :s and p.DATA_PRODUCAO < :e and p.FINAL = '1' order by p.CODIGO, "
                               "i.COD_PRODUTO"));
    bindAll(q, period(from, to));
    for (q.open(); !q.eof(); q.next()) {
        steps.at(q.field(QStringLiteral("ORDEM")).asInt());
        if (q.field(QStringLiteral("JUNTA")).isNull())
            continue;
        const QString code = q.field(QStringLiteral("COD_PRODUTO")).asString();
        const QString kind = q.field(QStringLiteral("JUNTA")).asString().trimmed();
        if (runs.isEmpty() || runs.last().code != code) {
            Run r;
            r.code = code;
            if (!q.field(QStringLiteral("PR_CODIGO")).isNull()) {
                r.descricao = q.field(QStringLiteral("PR_DESCRICAO")).asString();
                // (a product put out of use since: the kind it was produced as)
                r.linha = sales::catalogueKind(q.field(QStringLiteral("PR_LINHA")).asString(), kind);
                r.um = q.field(QStringLiteral("PR_UN")).asString().trimmed();
            } else {
                // Not in the catalogue: the item's own description, its kind
                // as the line, area for raw material, metres for services.
                r.descricao = q.field(QStringLiteral("DESCRICAO")).asString();
                r.linha = kind;
                r.um = kind == QLatin1String("1") ? QStringLiteral("M2") : QStringLiteral("ML");
            }
            runs.append(r);
        }
        Run& r = runs.last();
        if (kind == QLatin1String("1"))
            r.m2 += q.field(QStringLiteral("AREA")).asDouble();
        else
            r.qtde += q.field(QStringLiteral("QTDE")).asDouble();
    }
    steps.end();
    ProductionAnalysisResult res;
    PerProduct per;
    for (const Run& r : runs) {
        res.m2 += r.m2;
        addByUnit(res, r.um, r.qtde);
        if (r.linha != QLatin1String("1"))
            per.add(r.code, r.descricao, r.qtde, r.um);
    }
    res.lines = per.byDescription();
    return res;
}

// Concluded O.S.: every item counts; raw material as area, the rest in the
// per-product list, whose units make the three sums.
ProductionAnalysisResult workOrderModel(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                        const AnalysisProgress& progress)
{
    OrderSteps steps(tr,
                     QStringLiteral("select count(*) from MOVENTREGA where TIPO = '1' and DT_CONCLUSAO >= :s and "
                                    "DT_CONCLUSAO < :e"),
                     from, to, progress);
    kit::db::Query q(tr, QStringLiteral("select o.CODIGO as ORDEM, i.I_VENDAS, i.COD_PRODUTO, i.DESCRICAO, "
                                        "i.TIPO_ITEM, i.QTDE, i.QTDE_M2, i.UM from MOVENTREGA o left join MOVENTREGA1 "
                                        "i on i.N_VENDAS = o.CODIGO where o.TIPO = '1' and o.DT_CONCLUSAO >= :s and "
                                        "o.DT_CONCLUSAO < :e order by o.CODIGO, i.COD_PRODUTO"));
    bindAll(q, period(from, to));
    ProductionAnalysisResult res;
    PerProduct per;
    for (q.open(); !q.eof(); q.next()) {
        steps.at(q.field(QStringLiteral("ORDEM")).asInt());
        if (q.field(QStringLiteral("I_VENDAS")).isNull())
            continue;
        // An item picked while its product was out of use counts as a stone.
        if (sales::soldKind(q.field(QStringLiteral("TIPO_ITEM")).asString()) == QLatin1String("1")) {
            res.m2 += q.field(QStringLiteral("QTDE_M2")).asDouble();
            continue;
        }
        per.add(q.field(QStringLiteral("COD_PRODUTO")).asString(), q.field(QStringLiteral("DESCRICAO")).asString(),
                q.field(QStringLiteral("QTDE")).asDouble(), q.field(QStringLiteral("UM")).asString().trimmed());
    }
    steps.end();
    res.lines = per.byDescription();
    for (const ProducedLine& l : res.lines)
        addByUnit(res, l.um, l.qtde);
    return res;
}

}  // namespace

bool isInitialModel(const QString& entrega)
{
    return entrega.trimmed() < QLatin1String("1");
}

ProductionAnalysisResult analyseProduction(kit::db::Transaction& tr, bool initial, const QDate& from, const QDate& to,
                                           const AnalysisProgress& progress)
{
    return initial ? initialModel(tr, from, to, progress) : workOrderModel(tr, from, to, progress);
}

}  // namespace operations::production
