/*
 * Turns stored listing rows into the page descriptions that the two dialogs preview. Both
 * functions set titles, shading and columns, add a DATA value to each line and sum the amounts for
 * the closing totals. The journal print puts all lines in one group with separate credit and debit
 * totals, while the salesperson print takes its groups from sellerGroups and adds one grand total.
 * The field names in the columns must match the keys of the rows.
 */
#include "reports/finance/listings/U_Relan1.h"

#include "reports/finance/listings/JournalListing.h"

#include "kit/text/Format.h"
#include "kit/text/Money.h"

namespace reports::financial {

using kit::text::Money;

namespace {

// A listed line as printed: its date without the time.
QVariantMap printed(QVariantMap l)
{
    // DTVEN itself is kept with its time; the date alone goes in under a new key.
    l.insert(QStringLiteral("DATA"), l.value(QStringLiteral("DTVEN")).toDate());
    return l;
}

}  // namespace

ListingSpec relan1Spec(const QVector<QVariantMap>& lines, const QString& company, const QString& heading,
                       const QString& chosen)
{
    ListingSpec s;
    s.windowTitle = QStringLiteral("Relação de Lançamentos de Créditos e Débitos");
    s.company = company;
    s.heading = heading;
    s.period = chosen;
    s.shading = kit::report::Shading{Qt::white, QColor(223, 223, 187)};
    // Here the first number of a column is the sum of the previous column's two numbers plus 1, as
    // in 17 + 68 + 1 = 86, so altering one column shifts those after it.
    s.columns = {{QStringLiteral("Data"), QStringLiteral("DATA"), 0, 16},
                 {QStringLiteral("Historico"), QStringLiteral("FORNEC"), 17, 68},
                 {QStringLiteral("Conta"), QStringLiteral("HIST1"), 86, 18},
                 {QStringLiteral("N_Cheque"), QStringLiteral("CHEQUE"), 105, 18},
                 {QStringLiteral("N.Parc."), QStringLiteral("PARC"), 124, 16},
                 {QStringLiteral("Crédito"), QStringLiteral("VALOR_PA"), 141, 24, kListingAmount},
                 {QStringLiteral("Débito"), QStringLiteral("VALOR_PG"), 166, 24, kListingAmount}};
    ListingGroup g;
    Money credits;
    Money debits;
    for (const QVariantMap& l : lines) {
        QVariantMap p = printed(l);
        // The cheque is copied only for an amount above zero, so a line with neither credit nor
        // debit above zero gets no CHEQUE value.
        const Money credit = Money::fromVariant(l.value(QStringLiteral("VALOR_PA")));
        const Money debit = Money::fromVariant(l.value(QStringLiteral("VALOR_PG")));
        credits += credit;
        debits += debit;
        // The posting's cheque where the line carries an amount.
        if (credit > Money() || debit > Money())
            p.insert(QStringLiteral("CHEQUE"), l.value(QStringLiteral("VENDEDOR")));
        g.rows << p;
    }
    s.groups << g;
    s.summaryCaption = QStringLiteral("Totais:");
    // The same number as the N.Parc. column, just before the two amounts.
    s.summaryCaptionAt = 124;
    // The keys are the field names of the amount columns whose totals they carry.
    s.summaryUnder = {{QStringLiteral("VALOR_PA"), kit::text::formatFloat(kListingAmount, credits)},
                      {QStringLiteral("VALOR_PG"), kit::text::formatFloat(kListingAmount, debits)}};
    return s;
}

ListingSpec recfun1Spec(const QVector<QVariantMap>& lines, const QString& company, const QString& from,
                        const QString& to)
{
    ListingSpec s;
    s.windowTitle = QStringLiteral("Relação de Recebimentos por Vendedor");
    s.company = company;
    s.heading = QStringLiteral("Relação de Recebimentos por Vendedor: ") + from + QStringLiteral(" Até ") + to;
    s.grouped = true;
    s.shading = kit::report::Shading{Qt::white, QColor(223, 223, 187)};
    s.columns = {{QStringLiteral("Data"), QStringLiteral("DATA"), 0, 16},
                 {QStringLiteral("Historico"), QStringLiteral("FORNEC"), 17, 80},
                 {QStringLiteral("Conta"), QStringLiteral("HIST1"), 98, 20},
                 {QStringLiteral("N_Cheque"), QStringLiteral("CHEQUE"), 119, 20},
                 {QStringLiteral("Crédito"), QStringLiteral("VALOR_PA"), 140, 24, kListingAmount},
                 {QStringLiteral("Totais"), QStringLiteral("TOTAL"), 166, 24, kListingAmount}};
    Money total;
    // Each group is taken as a copy because its rows are rewritten below; the sorting and running
    // totals are already done.
    for (ListingGroup g : sellerGroups(lines)) {
        for (QVariantMap& l : g.rows) {
            // Sums VALOR_PA and not TOTAL, which already accumulates: credits of 100 and 50 have
            // TOTAL 100 and 150, and adding those would give 250 instead of 150.
            total += Money::fromVariant(l.value(QStringLiteral("VALOR_PA")));
            l = printed(l);
        }
        s.groups << g;
    }
    s.summaryCaption = QStringLiteral("Totais:");
    s.summaryValue = kit::text::formatFloat(kListingAmount, total);
    return s;
}

}  // namespace reports::financial
