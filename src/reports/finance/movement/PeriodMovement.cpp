/*
 * Builds the period's financial movement as a flat list of text lines and keeps it as the user's
 * rows in X_MOVDIA. movementLines works through one transaction and hands the same vector to the
 * section functions, so their call order is the order of the lines: orders, receipts, payments,
 * the difference and, on request, the account balances. The sections share small line builders
 * that fill maps keyed by column name, with figures held as Money. Receipts and payments also
 * return their totals, from which the difference is taken. writeMovement and storedMovement then
 * save and reload the list through one table description.
 */
#include "reports/finance/movement/PeriodMovement.h"

#include "reports/common/ScratchRows.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"

#include <QHash>

namespace reports::financial {

using kit::text::Money;

namespace {

QString spaces(int n)
{
    return QString(n, u' ');
}

// The money columns are left out of the map here, so reading them gives a null value until
// withAmount adds one.
QVariantMap line(const QString& text, const QVariant& data = {}, const QVariant& plcon = {})
{
    return {{QStringLiteral("DATA"), data},
            {QStringLiteral("PLCON"), plcon},
            {QStringLiteral("HISTORICO"), text.left(150)}};
}

QVariantMap withAmount(QVariantMap l, const char* column, Money m)
{
    // The figure stays a Money inside the variant instead of becoming text; the grid and the print
    // apply their own masks to it.
    l.insert(QLatin1String(column), QVariant::fromValue(m));
    return l;
}

QVariantMap total(const QString& caption, Money m)
{
    return withAmount(line(spaces(38) + caption), "SALDO", m);
}

QVariantMap spacer()
{
    return line(QString());
}

QVariantMap separator()
{
    return line(QString(107, u'='));
}

Money amount(const QVariant& v)
{
    return Money::fromVariant(v);
}

// The orders of the period (DATA is a timestamp: the last day counts whole)
// with their instalments, whatever their dates.
void orders(kit::db::Transaction& tr, const MovementPeriod& p, QVector<QVariantMap>& out)
{
    // The upper bound is exclusive and one day later: for a period ending 31 March, d2 is 1 April,
    // so an order of 31 March 18:00 counts and one of 1 April 00:00 does not.
    const QVariantMap period{{QStringLiteral("d1"), p.from}, {QStringLiteral("d2"), p.to.addDays(1)}};
    // One condition serves both queries, so the instalments fetched belong to the same orders that
    // are listed. Changing it for one query alone would leave orders without their instalments.
    const QString inPeriod = QStringLiteral("TIPO = '2' and DATA >= :d1 and DATA < :d2");
    const auto heads = kit::report::queryRows(
        tr,
        QStringLiteral("select CODIGO, CODCLI, NOMCLI, VENDEDOR, DATA, VALOR from MOVIMENTO where ") + inPeriod +
            QStringLiteral(" order by DATA, CODIGO"),
        period);
    const auto parcels = kit::report::queryRows(
        tr,
        QStringLiteral("select C_VENDA, SEQU, DTVEN, VALOR_PA, FPGTO from CONTASR where C_VENDA in "
                       "(select CODIGO from MOVIMENTO where ") +
            inPeriod + QStringLiteral(") order by C_VENDA, DTLAN, CODIGO"),
        period);
    // Grouping the instalments once by order code saves a query per order, and appending keeps
    // them in DTLAN, CODIGO order within each order.
    QHash<int, QVector<QVariantMap>> byOrder;
    for (const QVariantMap& r : parcels)
        byOrder[r.value(QStringLiteral("C_VENDA")).toInt()] << r;
    QHash<QString, QString> forms;
    for (const QVariantMap& f : kit::report::queryRows(tr, QStringLiteral("select CODIGO, DESCRI from TABDESH")))
        forms.insert(f.value(QStringLiteral("CODIGO")).toString(), f.value(QStringLiteral("DESCRI")).toString());

    out << line(spaces(25) +
                QStringLiteral("*** R E L A Ç Ã O     D E     P E D I D O S     F E C H A D O S     N O     "
                               "P E R Í O D O *** "))
        << spacer();
    // The total adds the orders' own VALOR; the instalment values are printed as text and do not
    // enter it.
    Money sum;
    for (const QVariantMap& o : heads) {
        const Money valor = amount(o.value(QStringLiteral("VALOR")));
        sum += valor;
        const QString text = QStringLiteral("Pedido: ") + o.value(QStringLiteral("CODIGO")).toString() +
                             QStringLiteral("  -  ") + o.value(QStringLiteral("CODCLI")).toString() + u'-' +
                             o.value(QStringLiteral("NOMCLI")).toString() + QStringLiteral("   - Vendedor: ") +
                             o.value(QStringLiteral("VENDEDOR")).toString();
        out << withAmount(line(text, o.value(QStringLiteral("DATA")).toDate()), "CREDITO", valor);
        // An order without instalments gets an empty vector here, and so just its heading line and
        // the spacer.
        for (const QVariantMap& r : byOrder.value(o.value(QStringLiteral("CODIGO")).toInt())) {
            const QString due = kit::text::formatDate(r.value(QStringLiteral("DTVEN")).toDate());
            const QString value = kit::text::formatFloat(kMovdiaAmount, amount(r.value(QStringLiteral("VALOR_PA"))));
            // The form's code as a number ("01" is form 1), as the forms are keyed.
            QString fpgto = r.value(QStringLiteral("FPGTO")).toString().trimmed();
            // A code that is not a number keeps its trimmed text and is looked up as it stands. An
            // empty one also fails the conversion and ends in the ENTRADA branch.
            bool number = false;
            if (const int code = fpgto.toInt(&number); number)
                fpgto = QString::number(code);
            // An instalment of no known payment form is the down payment's line.
            if (!fpgto.isEmpty() && forms.contains(fpgto))
                out << line(spaces(18) + QStringLiteral("- Parc: ") + r.value(QStringLiteral("SEQU")).toString() +
                            QStringLiteral("    Vcto: ") + due + QStringLiteral("    Valor: R$ ") + value +
                            QStringLiteral("      Forma Pgto = ") + forms.value(fpgto));
            else
                out << line(spaces(18) + QStringLiteral("- Parc: 0    Vcto: ") + due +
                            QStringLiteral("    Valor: R$ ") + value + QStringLiteral("        Forma Pgto = ENTRADA"));
        }
        out << spacer();
    }
    out << total(QStringLiteral("VALOR TOTAL DOS PEDIDOS DO PERÍODO.................: R$"), sum) << spacer()
        << separator() << spacer();
}

// Receipts: the chart codes between "0000" and "5000" as text (transfers,
// "0000", are neither receipts nor payments). Each line shows what it adds
// to the total, its credit less its debit: a row without credit counts its
// debit against them, and a negative receipt (an advance entered below zero)
// its negative credit.
Money receipts(kit::db::Transaction& tr, const MovementPeriod& p, QVector<QVariantMap>& out)
{
    out << line(spaces(25) +
                QStringLiteral("*** R E L A Ç Ã O     D E     V A L O R E S      R E C E B I D O S     N O     "
                               "P E R Í O D O *** "))
        << spacer();
    Money sum;
    // Both days are inclusive and p.to is bound as it is, unlike in the orders' query, which adds
    // a day. PLCON is compared as text, so '1000' and '4999' are in and '0000' is out.
    const auto rows = kit::report::queryRows(
        tr,
        QStringLiteral("select DTLAN, CONTA, HIST, DEBIT, CREDI from CAIXA where DTLAN >= :d1 and DTLAN <= :d2 "
                       "and PLCON > '0000' and PLCON < '5000' order by DTLAN, CODIGO"),
        {{QStringLiteral("d1"), p.from}, {QStringLiteral("d2"), p.to}});
    for (const QVariantMap& r : rows) {
        const Money credi = amount(r.value(QStringLiteral("CREDI")));
        const Money debit = amount(r.value(QStringLiteral("DEBIT")));
        // A row with credit 100 and no debit adds 100, and one with debit 30 and no credit adds
        // -30, so the two leave a total of 70. The line below shows the same net figure, which
        // keeps the lines and the total in agreement.
        sum += credi - debit;
        out << withAmount(line(QStringLiteral("CONTA:  ") + r.value(QStringLiteral("CONTA")).toString() +
                                   QStringLiteral("  -  ") + r.value(QStringLiteral("HIST")).toString(),
                               r.value(QStringLiteral("DTLAN")).toDate()),
                          "CREDITO", credi - debit);
    }
    out << total(QStringLiteral("VALOR TOTAL DOS RECEBIMENTOS...........................: R$"), sum) << spacer()
        << separator() << spacer();
    return sum;
}

// Payments: one line per expense code (above "5000" as text), its debits
// less its credits.
Money payments(kit::db::Transaction& tr, const MovementPeriod& p, QVector<QVariantMap>& out)
{
    out << line(spaces(29) + QStringLiteral("*** R E L A Ç Ã O     D E     V A L O R E S      P A G O S     N O     "
                                            "P E R Í O D O *** "))
        << spacer();
    // Should a code occur more than once in TABDES, the row with the lowest CODIGO gives the name,
    // because later ones are skipped.
    QHash<QString, QString> chart;
    for (const QVariantMap& d :
         kit::report::queryRows(tr, QStringLiteral("select PLCON, DESCRI from TABDES order by CODIGO"))) {
        const QString code = d.value(QStringLiteral("PLCON")).toString();
        if (!chart.contains(code))
            chart.insert(code, d.value(QStringLiteral("DESCRI")).toString());
    }
    // The loop below closes a group when PLCON changes, so PLCON must come first in the order;
    // otherwise one expense code would be split over several lines.
    const auto rows = kit::report::queryRows(
        tr,
        QStringLiteral("select PLCON, DEBIT, CREDI from CAIXA where DTLAN >= :d1 and DTLAN <= :d2 "
                       "and PLCON > '5000' order by PLCON, DTLAN, CODIGO"),
        {{QStringLiteral("d1"), p.from}, {QStringLiteral("d2"), p.to}});
    Money sum;
    Money current;
    QString code;
    // Writes the group gathered so far, reading code and current by reference, so it must run
    // before they are reset. A code that TABDES lacks gives a line without a name.
    const auto flush = [&] {
        out << withAmount(line(QStringLiteral("DESP.:") + chart.value(code), QVariant(), code), "DEBITO", current);
    };
    // With rows 6001: 50, 6001: 20 and 7000: 10, the third row makes flush write 70 for 6001, the
    // call after the loop writes 10 for 7000, and sum ends at 80.
    for (int i = 0; i < rows.size(); ++i) {
        const QString plcon = rows[i].value(QStringLiteral("PLCON")).toString();
        if (i > 0 && plcon != code)
            flush();
        // The first row opens a group without a flush, as nothing has been gathered before it.
        if (i == 0 || plcon != code) {
            code = plcon;
            current = Money();
        }
        const Money value =
            amount(rows[i].value(QStringLiteral("DEBIT"))) - amount(rows[i].value(QStringLiteral("CREDI")));
        current += value;
        sum += value;
    }
    // The last group has no following row to close it. Without the check, a period with no
    // payments would get an expense line with no code.
    if (!rows.isEmpty())
        flush();
    out << total(QStringLiteral("VALOR TOTAL DOS PAGAMENTOS....................................: R$"), sum) << spacer()
        << separator() << spacer();
    return sum;
}

// The balances as they stand now, not at the end of the period.
void balances(kit::db::Transaction& tr, QVector<QVariantMap>& out)
{
    out << spacer() << line(spaces(38) + QStringLiteral("SALDO DAS CONTAS")) << spacer();
    Money sum;
    for (const QVariantMap& c :
         kit::report::queryRows(tr, QStringLiteral("select CONTA, DESCRI, SALDO from CONTAS order by CONTA"))) {
        const Money saldo = amount(c.value(QStringLiteral("SALDO")));
        sum += saldo;
        // The single balances go to DEBITO, while their sum goes to SALDO like the totals of the
        // other sections.
        out << withAmount(line(QStringLiteral("CONTA:  ") + c.value(QStringLiteral("CONTA")).toString() +
                               QStringLiteral("  -  ") + c.value(QStringLiteral("DESCRI")).toString()),
                          "DEBITO", saldo);
    }
    out << spacer() << total(QStringLiteral("VALOR TOTAL DOS SALDO DAS CONTAS........................: R$"), sum)
        << spacer() << separator();
}

}  // namespace

QVector<QVariantMap> movementLines(kit::db::Transaction& tr, const MovementPeriod& p)
{
    QVector<QVariantMap> out;
    orders(tr, p, out);
    const Money received = receipts(tr, p, out);
    const Money paid = payments(tr, p, out);
    // Both figures are net sums from the cash book; the total of the orders takes no part in the
    // difference.
    out << total(QStringLiteral("DIFERENÇA ENTRE RECEBIDO E PAGO............................: R$"), received - paid)
        << spacer() << separator();
    if (p.listAccounts)
        balances(tr, out);
    return out;
}

namespace {

// The six columns are the keys that line and withAmount put into the maps. Writing and reading
// share this description, so a new column has to be added here as well as to the lines.
const ScratchTable kMovdia{QStringLiteral("X_MOVDIA"),
                           QStringLiteral("CODIGO"),
                           QStringLiteral("GEN_X_MOVDIA_ID"),
                           {QStringLiteral("DATA"), QStringLiteral("PLCON"), QStringLiteral("HISTORICO"),
                            QStringLiteral("CREDITO"), QStringLiteral("DEBITO"), QStringLiteral("SALDO")}};

}  // namespace

::finance::ledger::ActionEnd writeMovement(kit::db::Database& db, int user, const QVector<QVariantMap>& lines)
{
    return replaceUserRows(db, kMovdia, user, lines);
}

QVector<QVariantMap> storedMovement(kit::db::Transaction& tr, int user)
{
    return userRows(tr, kMovdia, user);
}

}  // namespace reports::financial
