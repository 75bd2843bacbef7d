/*
 * Loads the expense accounts and their groups into memory, then writes sections of a statement
 * from them. readChart runs once per chart; writeSection can then be called with different filters
 * and amounts, and matches accounts to groups by code without going back to the database itself.
 */
#include "reports/finance/dre/DreChart.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace reports::finance::dre {

namespace {

// Null is kept apart from an empty string because outOfDre() asks only whether EADRE has a value,
// whatever the text is.
std::optional<QString> flag(const kit::db::Query& q, const char* field)
{
    const kit::db::Field f = q.field(QString::fromLatin1(field));
    if (f.isNull())
        return std::nullopt;
    return f.asString();
}

std::optional<int> number(const kit::db::Query& q, const char* field)
{
    const kit::db::Field f = q.field(QString::fromLatin1(field));
    if (f.isNull())
        return std::nullopt;
    return f.asInt();
}

}  // namespace

DreChart readChart(kit::db::Transaction& tr)
{
    DreChart c;
    {
        kit::db::Query q(tr, QStringLiteral("select DESCRI, PLCON, CL, RT, EADRE, COD_GRU from TABDES "
                                            "order by PLCON, CODIGO"));
        for (q.open(); !q.eof(); q.next()) {
            ChartAccount a;
            a.descri = q.field(QStringLiteral("DESCRI")).asString();
            a.plcon = q.field(QStringLiteral("PLCON")).asString();
            a.cl = flag(q, "CL");
            a.rt = flag(q, "RT");
            a.eadre = flag(q, "EADRE");
            a.group = number(q, "COD_GRU");
            c.accounts.append(a);
        }
    }
    kit::db::Query q(tr, QStringLiteral("select CODIGO, DESCRICAO, DA, CODEMP from TABDES_GRU order by CODIGO"));
    for (q.open(); !q.eof(); q.next()) {
        ChartGroup g;
        g.codigo = q.field(QStringLiteral("CODIGO")).asInt();
        g.descricao = q.field(QStringLiteral("DESCRICAO")).asString();
        g.da = flag(q, "DA");
        g.codemp = number(q, "CODEMP");
        c.groups.append(g);
    }
    return c;
}

// Walks groups in chart order and rescans all accounts for each. A group that passes groupIn gets
// its heading and subtotal even when no account is taken. The total is only returned; the caller
// writes it if wanted.
Money writeSection(DreWriter& w, const DreChart& chart, const std::function<bool(const ChartGroup&)>& groupIn,
                   const std::function<bool(const ChartAccount&)>& takes,
                   const std::function<Money(const ChartAccount&)>& amount, kit::text::RoundingPoint running)
{
    Money total;
    for (const ChartGroup& g : chart.groups) {
        if (!groupIn(g))
            continue;
        w.add(7, g.descricao, mark::kGroup);
        Money sum;
        for (const ChartAccount& a : chart.accounts) {
            // An account with a null COD_GRU differs from every group code, so it appears in no
            // section. The amount is asked for only after both tests pass.
            if (a.group != g.codigo || !takes(a))
                continue;
            // Rounding comes before adding, so the subtotal agrees with the lines listed: at two
            // places, three amounts of 0.334 are written as 0.33 and add up to 0.99, not 1.00.
            const Money v = amount(a).rounded(running);
            w.account(a.descri, v);
            sum = (sum + v).rounded(running);
        }
        w.add(49, QStringLiteral("SUB TOTAL"), mark::kSubtotal, sum);
        total = (total + sum).rounded(running);
    }
    return total;
}

}  // namespace reports::finance::dre
