/*
 * Builds the printed list of documents and its totals in one pass. It reruns the consultation's
 * own statement with a gross total added, looks up architects' phones in a table loaded
 * beforehand, and stores what the line prints in underscore-prefixed keys beside the row's
 * columns. The same loop feeds the summary, whose share and mean methods are meant to be called
 * once the loop has finished.
 */
#include "sales/consult/lists/DocumentList.h"

#include "sales/consult/ConsultWorkTables.h"

#include "kit/report/RowSource.h"

#include <QHash>

namespace sales::consult {

using kit::text::Money;

namespace {

// Percentage of the whole, with 0 instead of a division by zero: 25 of 200 gives 12.5.
double shareOf(double part, double whole)
{
    return whole == 0 ? 0 : part / whole * 100.0;
}

// Keyed by the architect's name, since that is what the document stores. When a name is registered
// twice, the later row read replaces the earlier one.
QHash<QString, QString> architectPhones(kit::db::Transaction& tr)
{
    QHash<QString, QString> out;
    for (const QVariantMap& a :
         kit::report::queryRows(tr, QStringLiteral("select DESCRICAO, CELULAR from ARQUITETO order by DESCRICAO")))
        out.insert(a.value(QStringLiteral("DESCRICAO")).toString(), a.value(QStringLiteral("CELULAR")).toString());
    return out;
}

}  // namespace

// Over the four counts as printed: the budgets without the lost and
// discarded ones, these, the orders and the cancelled documents, so each
// share is the count beside it over "TODOS:".
double DocumentListSummary::countShare(int count) const
{
    // The lost and discarded cancel out, leaving budgets + orders + cancelled. With 10 budgets (3
    // of them lost), 5 orders and 1 cancelled the whole is 16, and the 7 remaining budgets make
    // 43.75.
    return shareOf(count, (budgets - lostOrDiscarded) + lostOrDiscarded + orders + cancelled);
}

double DocumentListSummary::valueShare(Money value) const
{
    const Money whole = budgetValue + discardedValue + orderValue + cancelledValue;
    return whole.isZero() ? 0 : value / whole * 100.0;
}

double DocumentListSummary::meanDiscount() const
{
    // Averages over the discounted rows alone: discounts of 10 and 20 percent among five documents
    // give 15, not 6.
    return discountShareSum > 0 && discountShareCount > 0 ? discountShareSum / discountShareCount : 0;
}

DocumentListing documentListing(kit::db::Transaction& tr, const Consultation& c)
{
    DocumentListing out;
    if (!c.list.refusal.isEmpty())
        return out;  // the consultation's list is empty
    const QHash<QString, QString> architects = architectPhones(tr);
    // The gross value is a subquery per document, so items do not multiply the rows; coalesce
    // turns the null sum of a document without items into 0.
    const QString columns = QStringLiteral(
        "MOVIMENTO.*, coalesce((select sum(i.TOTAL_VISTA) from MOVIMENTO1 i where i.N_VENDAS = MOVIMENTO.CODIGO), 0) "
        "as TOTAL_BRUTO");
    DocumentListSummary& s = out.summary;
    // The row is taken by value because the loop adds its printed fields to it before storing it.
    for (QVariantMap r : kit::report::queryRows(tr, c.list.shownOrderSql(columns), c.list.params)) {
        auto text = [&r](const char* col) { return r.value(QLatin1String(col)).toString(); };
        auto amount = [&r](const char* col) { return Money::fromVariant(r.value(QLatin1String(col))); };
        const QString tipo = text("TIPO"), op = text("OP");
        const Money valor = amount("VALOR"), desconto = amount("DESCONTO"), labour = amount("MAODEOBRA");
        // "Prejuízo" lists what was given away.
        const Money value = c.prejuizo ? desconto : valor;

        QString status = tipo == QLatin1String("1")   ? QStringLiteral("O")
                         : tipo == QLatin1String("2") ? QStringLiteral("P")
                         : tipo == QLatin1String("3") ? QStringLiteral("C")
                                                      : QString();
        // Overrides the letter taken from TIPO, so a lost budget prints "X" and not "O". The
        // counters below still go by TIPO.
        if (op == QLatin1String("X"))
            status = QStringLiteral("X");
        r.insert(QStringLiteral("_STATUS"), status);
        r.insert(QStringLiteral("_STATUS_RED"), op == QLatin1String("X") || tipo == QLatin1String("3"));
        r.insert(QStringLiteral("_MARK"), op);
        r.insert(QStringLiteral("_MARK_RED"), op == QLatin1String("D"));
        const double descPct = discountPercent(valor, desconto);
        // A null leaves the column blank, where a 0 would print as a discount.
        r.insert(QStringLiteral("_DESC"), desconto > Money() ? QVariant(descPct) : QVariant());
        const auto arq = architects.constFind(text("ARQUITETO"));
        r.insert(QStringLiteral("_ARQ"), arq == architects.constEnd()
                                             ? QString()
                                             : text("ARQUITETO").left(25) + QStringLiteral(" - ") + arq.value());
        // With VALOR 1000, MAODEOBRA 200 and DESCONTO 50 the column shows 1200, or 50 under
        // "Prejuízo", where labour is left out.
        const Money shown = c.prejuizo ? desconto : valor + labour;
        r.insert(QStringLiteral("_VALOR"), QVariant(shown));

        // Any other TIPO enters none of these counters, though it still counts in rows and in the
        // sums below.
        if (tipo == QLatin1String("1")) {
            ++s.budgets;
            s.budgetValue += value;
        } else if (tipo == QLatin1String("2")) {
            ++s.orders;
            s.orderValue += value;
        } else if (tipo == QLatin1String("3")) {
            ++s.cancelled;
            s.cancelledValue += value;
        }
        // Counted in addition to the TIPO counter above, which is why countShare subtracts this
        // number from the budgets.
        if (op == QLatin1String("X") || op == QLatin1String("D"))
            ++s.lostOrDiscarded;
        // Only a lost budget's value counts as discarded, as the shop reads it.
        if (op == QLatin1String("X"))
            s.discardedValue += value;
        ++s.rows;
        // Equals the listed total except under "Prejuízo", where labour is added here but not to
        // the column: 50 + 200 against 50.
        s.withLabour += value + labour;
        s.listed += shown;
        if (r.value(QStringLiteral("IND_COMARQ")).toDouble() > 0)
            s.rt += amount("COMISSAO_ARQ");
        // The same condition as for the printed percentage, so the mean covers exactly the rows
        // that show one.
        if (desconto > Money()) {
            s.discountShareSum += descPct;
            ++s.discountShareCount;
        }
        s.gross += amount("TOTAL_BRUTO");
        out.lines << r;
    }
    return out;
}

}  // namespace sales::consult
