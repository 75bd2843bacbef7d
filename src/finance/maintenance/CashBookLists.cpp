/*
 * Turns two typed bounds into a range of amounts, builds the listing of postings within it and
 * looks up the revenue code of a description. parseAmountRange comes first, since amountListParams
 * needs a complete range. The parameters carry the same four names whichever side is searched.
 */
#include "finance/maintenance/CashBookLists.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace finance::maintenance {

using kit::text::Money;

namespace {

// A bound as typed: "1.000,00" with its thousands dots, or, as the database
// reads a number, "100.50" with a decimal point; any other dot is no bound.
std::optional<Money> rangeBound(const QString& typed)
{
    const QString t = typed.trimmed();
    // The text is tried as typed before a dot is taken for a decimal point. "100.50", refused
    // here, is retried as "100,50"; "1.000.00" has two dots and gives no bound.
    if (const auto m = Money::parseStrict(t))
        return m;
    if (!t.contains(QLatin1Char(',')) && t.count(QLatin1Char('.')) == 1)
        return Money::parseStrict(QString(t).replace(QLatin1Char('.'), QLatin1Char(',')));
    return std::nullopt;
}

}  // namespace

std::optional<AmountRange> parseAmountRange(const QString& low, const QString& high)
{
    const auto lo = rangeBound(low);
    const auto hi = rangeBound(high);
    if (low.trimmed().isEmpty() || high.trimmed().isEmpty() || !lo || !hi)
        return std::nullopt;
    return AmountRange{*lo, *hi};
}

QString amountListSql(AmountSide side)
{
    const QString debit = QStringLiteral("DEBIT >= :lo and DEBIT <= :hi");
    const QString credit = QStringLiteral("CREDI >= :lo and CREDI <= :hi");
    // The outer brackets keep the "or" inside the period; without them a credit in range would be
    // listed whatever its date.
    const QString range = side == AmountSide::Debit    ? debit
                          : side == AmountSide::Credit ? credit
                                                       : QStringLiteral("((%1) or (%2))").arg(debit, credit);
    return QStringLiteral("select * from CAIXA where DTLAN >= :d1 and DTLAN <= :d2 and ") + range +
           QStringLiteral(" order by DTLAN, CODIGO");
}

QVariantMap amountListParams(const QDate& from, const QDate& to, const AmountRange& r)
{
    return {{QStringLiteral("d1"), from},
            {QStringLiteral("d2"), to},
            {QStringLiteral("lo"), QVariant::fromValue(r.low)},
            {QStringLiteral("hi"), QVariant::fromValue(r.high)}};
}

// When several rows share the description, the one with the lowest CODIGO gives the code.
std::optional<QString> revenueCode(kit::db::Transaction& tr, const QString& descri)
{
    kit::db::Query q(tr, QStringLiteral("select first 1 PLCON from TABREC where DESCRI = :d order by CODIGO"));
    q.bind(QStringLiteral("d"), descri);
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.field(QStringLiteral("PLCON")).asString();
}

}  // namespace finance::maintenance
