#include "reports/finance/dre/GroupedIncomeStatement.h"

#include "reports/finance/dre/AccountSums.h"
#include "reports/finance/dre/DreChart.h"

#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QSet>

namespace reports::dre {

using kit::text::kCents;

QVector<DreLine> groupedIncomeStatement(kit::db::Transaction& tr, const DreOptions& o)
{
    // Every running value kept to the cent, the discount rate to four
    // decimals; an option without "Cons. C.M.V." counts no sales.
    const SalesRules rules{kCents, 4, false};
    const SalesFigures f = salesFigures(tr, o, rules);
    const DreChart chart = readChart(tr);
    const AccountSums sums(tr, o.byCashBook ? Movements::CashBook : Movements::Journal, o.from, o.to);
    // The balance of an account: a row that gave money back subtracts it,
    // every other row adds its debit.
    auto balance = [&](const ChartAccount& a) { return sums.of(a.plcon).balance.rounded(kCents); };
    auto above = [&](const ChartAccount& a) { return above5000(a.plcon) ? balance(a) : Money(); };

    // The deductions: every account of the groups marked CODEMP 1, with
    // what it takes off the revenue (0 for a code of "5000" or lower).
    const auto deductionGroup = [](const ChartGroup& g) { return g.codemp == 1; };
    QSet<int> deductionGroups;
    for (const ChartGroup& g : chart.groups)
        if (deductionGroup(g))
            deductionGroups.insert(g.codigo);
    auto deducted = [&](const ChartAccount& a) {
        return a.group && deductionGroups.contains(*a.group) ? above(a) : Money();
    };

    // The fixed and variable costs. What an account took off the revenue
    // among the deductions is not counted again here: the indicators below
    // take it off through the net revenue already, and counted twice it
    // would lower the profits and raise the break-even point by as much.
    Money cf, cv;
    for (const ChartAccount& a : chart.accounts) {
        if (a.outOfDre())
            continue;
        const Money cost = (balance(a) - deducted(a)).rounded(kCents);
        if (a.fixed())
            cf = (cf + cost).rounded(kCents);
        if (!a.cl)
            cv = (cv + cost).rounded(kCents);
    }

    DreWriter w;
    writeRevenue(w, f, o.cmv);
    const Money sales = f.revenue();

    w.add(0, QStringLiteral("2.0 - DEDUÇÕES DA RECEITA BRUTA"), mark::kHeading);
    // Every account of the deduction groups, on every run.
    const Money ded = writeSection(
        w, chart, deductionGroup, [](const ChartAccount&) { return true; }, above, kCents);
    w.spacer(2);
    Money net = sales - ded;
    if (o.cmv)
        net -= f.commissions + f.rt + f.taxes;
    w.add(49, QStringLiteral("RECEITA LIQUIDA"), mark::kTotal, net);
    w.spacer();

    w.add(0, QStringLiteral("3.0 - CUSTOS DAS VENDAS/SERVIÇOS"), mark::kHeading);
    const Money cus = writeSection(
        w, chart, [](const ChartGroup& g) { return g.da == QStringLiteral("0") && !g.codemp; },
        [](const ChartAccount& a) { return !a.rt && !a.outOfDre(); }, above, kCents);
    w.spacer();
    w.add(41, QStringLiteral("CUSTOS DAS VENDAS/SERVIÇOS"), mark::kBlock, cus);
    w.spacer();

    w.add(0, QStringLiteral("4.0 - DESPESAS ADMINISTRATIVAS"), mark::kHeading);
    const Money adm = writeSection(
        w, chart, [](const ChartGroup& g) { return g.da == QStringLiteral("X"); },
        [](const ChartAccount& a) { return !a.outOfDre(); }, balance, kCents);
    w.spacer();
    w.add(41, QStringLiteral("TOTAL DAS DESPESAS ADMINISTRATIVAS"), mark::kBlock, adm);
    w.spacer(2);
    const Money expenses = cus + adm;
    w.add(41, QStringLiteral("TOTAL DAS DESPESAS"), mark::kTotal, expenses);
    w.spacer();

    // RL: the net sales less the deductions. The net sales are already net
    // of the orders' discounts, so they are not taken off again. A zero
    // divisor gives 0 (break-even, fixed cost, marking rate, markup) or an
    // empty value (variable cost, contribution margin, net profit).
    const Money rl = sales - ded;
    double be = 0;
    if (rl != cv) {
        const double q = cf / (rl - cv);
        if (q > 0)
            be = q * 100.0;
    }
    w.add(41, QStringLiteral("PONTO DE EQUILIBRIO (%)"), mark::kTotal, be);
    w.add(41, QStringLiteral("PONTO DE EQUILIBRIO (R$)"), mark::kTotal,
          rl.percent(kit::text::roundHalfUp(be, 2), kCents));
    w.spacer();
    const bool anyExpense = expenses > Money();
    const double fixedShare = cf > Money() && anyExpense ? cf / expenses * 100.0 : 0.0;
    w.add(41, QStringLiteral("CUSTO FIXO (%)"), mark::kTotal, fixedShare);
    w.add(41, QStringLiteral("CUSTO FIXO (R$)"), mark::kTotal, cf);
    w.spacer();
    w.add(41, QStringLiteral("CUSTO VARIAVEL (%)"), mark::kTotal,
          cv > Money() && anyExpense ? std::optional<double>(cv / expenses * 100.0) : std::nullopt);
    w.add(41, QStringLiteral("CUSTO VARIAVEL (R$)"), mark::kTotal, cv);
    w.spacer();
    const double marking = cf > Money() && anyExpense ? 100.0 - fixedShare : 0.0;
    w.add(39, QStringLiteral("TAXA DE MARCAÇÃO (R$)"), mark::kTotal, marking);
    w.spacer();
    w.add(54, QStringLiteral("MARKUP"), mark::kTotal, marking != 0 ? 100.0 / marking : 0.0);
    w.spacer();
    w.add(17, QStringLiteral("LUCRO BRUTO"), mark::kResult, rl - cv);
    w.spacer();
    w.add(17, QStringLiteral("IMC - MARGEM DE CONTRIBUIÇÃO:"), mark::kResult,
          cv > Money() && rl > Money() ? std::optional<double>((rl - cv) / rl * 100.0) : std::nullopt);
    w.spacer();
    w.add(
        18, QStringLiteral("LUCRO LIQUIDO:"), mark::kResult,
        cf > Money() && cv > Money() && rl > Money() ? std::optional<double>((rl - cv - cf).toDouble()) : std::nullopt);
    return w.lines();
}

}  // namespace reports::dre
