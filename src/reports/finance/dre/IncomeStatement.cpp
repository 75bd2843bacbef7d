#include "reports/finance/dre/IncomeStatement.h"

#include "reports/finance/dre/AccountSums.h"
#include "reports/finance/dre/DreChart.h"

#include "kit/db/Transaction.h"

namespace reports::dre {

QVector<DreLine> incomeStatement(kit::db::Transaction& tr, const DreOptions& o)
{
    const SalesFigures f = salesFigures(tr, o, SalesRules{});
    const DreChart chart = readChart(tr);
    const AccountSums sums(tr, o.byCashBook ? Movements::CashBook : Movements::Payables, o.from, o.to);

    // An account's amount: what it paid less what came back on the cash
    // book, what was entered on the payables; a tax account counts its
    // debits only.
    auto amount = [&](const ChartAccount& a) {
        const CodeSums s = sums.of(a.plcon);
        return o.byCashBook ? s.debit - s.credit : s.debit;
    };
    Money tx, fx, vr;
    for (const ChartAccount& a : chart.accounts) {
        if (a.outOfDre())
            continue;
        if (a.tax())
            tx += sums.of(a.plcon).debit;
        if (a.fixed())
            fx += amount(a);
        if (!a.cl)
            vr += amount(a);
    }

    DreWriter w;
    writeRevenue(w, f, o.cmv);
    const Money r = f.revenue();

    w.add(0, QStringLiteral("2.0 - DEDUÇÕES DA RECEITA BRUTA"), mark::kHeading);
    w.shadedTotal(11, QStringLiteral("2.1 - IMPOSTOS E CONTRIBUIÇÕES INCIDENTES SOBRE VENDAS"), {}, tx);
    w.spacer();
    const Money direct = f.cmv + f.commissions + f.rt + f.taxes;
    w.add(49, QStringLiteral("RECEITA LIQUIDA"), mark::kTotal, o.cmv ? r - direct : r - f.cmv - tx);
    w.spacer();

    w.add(0, QStringLiteral("3.0 - CUSTOS DAS VENDAS/SERVIÇOS"), mark::kHeading);
    // Only movements whose code sorts after "5000" count here.
    const Money cs = writeSection(
        w, chart, [](const ChartGroup& g) { return g.da == QStringLiteral("0"); },
        [](const ChartAccount& a) { return !a.rt && !a.outOfDre(); },
        [&](const ChartAccount& a) { return above5000(a.plcon) ? amount(a) : Money(); });
    w.spacer();
    w.add(41, QStringLiteral("CUSTOS DAS VENDAS/SERVIÇOS"), mark::kBlock, cs);
    w.spacer();

    w.add(0, QStringLiteral("4.0 - DESPESAS ADMINISTRATIVAS"), mark::kHeading);
    const Money ad = writeSection(
        w, chart, [](const ChartGroup& g) { return g.da == QStringLiteral("X"); },
        [](const ChartAccount& a) { return !a.outOfDre(); }, amount);
    w.spacer();
    w.add(41, QStringLiteral("TOTAL DAS DESPESAS ADMINISTRATIVAS"), mark::kBlock, tx + ad);
    w.spacer(2);
    const Money td = cs + ad + tx;
    w.add(41, QStringLiteral("TOTAL DAS DESPESAS"), mark::kTotal, td);
    w.spacer();

    // M: the revenue less the cost of goods. The revenue is already net of
    // the orders' discounts (each kind's share came off its sales), so they
    // are not taken off again. Where a divisor is zero the percentage reads
    // 0 (break-even point, fixed cost) or stays empty, as the lines below
    // show it.
    const Money m = r - f.cmv;
    double be = 0;
    if (m != vr) {
        const double q = fx / (m - vr);
        if (q > 0)
            be = q * 100.0;
    }
    w.add(41, QStringLiteral("PONTO DE EQUILIBRIO (%)"), mark::kTotal, be);
    w.add(41, QStringLiteral("PONTO DE EQUILIBRIO (R$)"), mark::kTotal, m.percent(be));
    w.spacer();
    const bool anyExpense = td > Money();
    w.add(41, QStringLiteral("CUSTO FIXO (%)"), mark::kTotal, fx > Money() && anyExpense ? fx / td * 100.0 : 0.0);
    w.add(41, QStringLiteral("CUSTO FIXO (R$)"), mark::kTotal, fx);
    w.spacer();
    w.add(41, QStringLiteral("CUSTO VARIAVEL (%)"), mark::kTotal,
          vr > Money() && anyExpense ? std::optional<double>(vr / td * 100.0) : std::nullopt);
    w.add(41, QStringLiteral("CUSTO VARIAVEL (R$)"), mark::kTotal, vr);
    w.spacer();
    w.add(39, QStringLiteral("TAXA DE MARCAÇÃO (R$)"), mark::kTotal, 0.0);
    w.spacer();
    w.add(54, QStringLiteral("MARKUP"), mark::kTotal, 0.0);
    w.spacer();
    w.add(17, QStringLiteral("LUCRO BRUTO"), mark::kResult, m - vr);
    w.spacer();
    w.add(17, QStringLiteral("IMC - MARGEM DE CONTRIBUIÇÃO:"), mark::kResult,
          vr > Money() && m > Money() ? std::optional<double>((m - vr) / m * 100.0) : std::nullopt);
    w.spacer();
    w.add(18, QStringLiteral("LUCRO LIQUIDO:"), mark::kResult,
          fx > Money() && vr > Money() && m > Money() ? std::optional<double>((m - vr - fx).toDouble()) : std::nullopt);
    return w.lines();
}

}  // namespace reports::dre
