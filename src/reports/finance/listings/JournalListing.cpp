/*
 * Reads the credit postings of LANCRE and the debit postings of LANDEB for a period and reshapes
 * both into one row form that carries the X_RECTEMP column names. A print takes the rows from
 * journalLines or sellerLines through storedForPrint, which writes them under the user's number
 * and hands back what the table then holds. The export starts from those stored rows, turns them
 * into X_CREDEB rows and reads them back by date. Both kinds of listing share the user's X_RECTEMP
 * rows, so a write for one replaces what the other left. The salesperson groups and their running
 * totals are worked out in memory and are not stored.
 */
#include "reports/finance/listings/JournalListing.h"

#include "reports/common/ScratchRows.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"
#include "kit/ui/Prompts.h"

#include <QHash>
#include <algorithm>

namespace reports::financial {

using kit::text::Money;

namespace {

// Both selects stop before the where clause, because journal() appends it together with the order.
const QString kCredits =
    QStringLiteral("select CODIGO, CONTA, DTLAN, HIST, CREDI, N_CHEQUE, CODVEN, VENDEDOR from LANCRE");
const QString kDebits = QStringLiteral("select CODIGO, CONTA, DTLAN, HIST, DEBIT, N_CHEQUE, RECUR from LANDEB");

// The period, and the journal's other conditions as given.
QVector<QVariantMap> journal(kit::db::Transaction& tr, const QString& select, const QDate& from, const QDate& to,
                             const QStringList& conditions, QVariantMap params)
{
    // The map is taken by value, so d1 and d2 never reach the caller's parameters.
    params.insert(QStringLiteral("d1"), from);
    params.insert(QStringLiteral("d2"), to);
    // Both ends of the period are compared inclusively.
    QString sql = select + QStringLiteral(" where DTLAN >= :d1 and DTLAN <= :d2");
    // Conditions join the SQL as plain text, so they must be fixed strings with placeholders;
    // their values travel in params.
    for (const QString& c : conditions)
        sql += QStringLiteral(" and ") + c;
    // CODIGO settles the order of postings with the same DTLAN, so repeated listings come out
    // alike.
    return kit::report::queryRows(tr, sql + QStringLiteral(" order by DTLAN, CODIGO"), params);
}

// TOTAL is not among these columns: sellerGroups adds it after the rows have been read back.
const ScratchTable kRectemp{QStringLiteral("X_RECTEMP"),
                            QStringLiteral("COD1"),
                            QStringLiteral("GEN_X_RECTEMP_ID"),
                            {QStringLiteral("C_VENDA"), QStringLiteral("HIST1"), QStringLiteral("DTVEN"),
                             QStringLiteral("FORNEC"), QStringLiteral("VALOR_PA"), QStringLiteral("VALOR_PG"),
                             QStringLiteral("VENDEDOR"), QStringLiteral("PARC"), QStringLiteral("CODVEN")}};
const ScratchTable kCredeb{
    QStringLiteral("X_CREDEB"),
    QStringLiteral("CODIGO"),
    QStringLiteral("GEN_X_CREDEB_ID"),
    {QStringLiteral("DATA"), QStringLiteral("PEDIDO"), QStringLiteral("HISTORICO"), QStringLiteral("CONTA"),
     QStringLiteral("NDOC"), QStringLiteral("CREDITO"), QStringLiteral("DEBITO")}};

// Fills only what both journals share. The callers add the amount and the VENDEDOR column, whose
// content differs between the two listings.
QVariantMap listed(const QVariantMap& p)
{
    return {{QStringLiteral("C_VENDA"), p.value(QStringLiteral("CODIGO"))},
            {QStringLiteral("HIST1"), p.value(QStringLiteral("CONTA"))},
            {QStringLiteral("DTVEN"), p.value(QStringLiteral("DTLAN"))},
            {QStringLiteral("FORNEC"), p.value(QStringLiteral("HIST"))}};
}

}  // namespace

// Runs one query per wanted journal and appends the results, so with Both the credits come before
// the debits and the dates start over where the debits begin.
QVector<QVariantMap> journalLines(kit::db::Transaction& tr, const JournalFilter& f)
{
    QStringList common;
    QVariantMap params;
    if (!f.account.isEmpty()) {
        common << QStringLiteral("CONTA = :conta");
        params.insert(QStringLiteral("conta"), f.account);
    }
    // Each journal's lines; the client or the supplier narrows only the
    // journal listed alone.
    struct Side {
        Journals journal;
        const QString& select;
        std::optional<int> party;  // CODFOR
        const char* amount;        // the journal's column
        const char* listedAmount;
        const char* parcel;  // RECUR of the debits as PARC
    };
    // The order of the two entries is the order of the listing. The select texts are held by
    // reference, which works because they are constants of this file.
    const Side sides[] = {{Journals::Credits, kCredits, f.client, "CREDI", "VALOR_PA", nullptr},
                          {Journals::Debits, kDebits, f.supplier, "DEBIT", "VALOR_PG", "RECUR"}};
    QVector<QVariantMap> out;
    for (const Side& side : sides) {
        if (f.journals != Journals::Both && f.journals != side.journal)
            continue;
        // Fresh copies for each journal keep the CODFOR condition and its :party value of one pass
        // out of the next.
        QStringList c = common;
        QVariantMap p = params;
        // With Both this is false for either side: a filter holding client 7 and Both still lists
        // the credits of all clients.
        if (f.journals == side.journal && side.party) {
            c << QStringLiteral("CODFOR = :party");
            p.insert(QStringLiteral("party"), *side.party);
        }
        for (const QVariantMap& r : journal(tr, side.select, f.from, f.to, c, p)) {
            QVariantMap l = listed(r);
            // Only the journal's own amount is set: a debit of 50 gets VALOR_PG 50 and no VALOR_PA
            // entry.
            l.insert(QLatin1String(side.listedAmount), r.value(QLatin1String(side.amount)));
            l.insert(QStringLiteral("VENDEDOR"), r.value(QStringLiteral("N_CHEQUE")));
            // The debit's group (an account's, up to 20 characters) prints
            // in the parcel's ten: cut there, never refused.
            if (side.parcel) {
                const QVariant parcel = r.value(QLatin1String(side.parcel));
                // A null RECUR stays null instead of becoming an empty text.
                l.insert(QStringLiteral("PARC"),
                         parcel.isNull() ? parcel
                                         : QVariant(kit::db::shapedCut(parcel.toString(), 10, "X_RECTEMP", "PARC")));
            }
            out << l;
        }
    }
    return out;
}

// Uses the same credit select as journalLines, but keeps the salesperson's name and code, which
// sellerGroups needs for its headings and keys.
QVector<QVariantMap> sellerLines(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                 std::optional<int> seller)
{
    QStringList c;
    QVariantMap p;
    if (seller) {
        c << QStringLiteral("CODVEN = :ven");
        p.insert(QStringLiteral("ven"), *seller);
    }
    QVector<QVariantMap> out;
    for (const QVariantMap& r : journal(tr, kCredits, from, to, c, p)) {
        QVariantMap l = listed(r);
        l.insert(QStringLiteral("VALOR_PA"), r.value(QStringLiteral("CREDI")));
        l.insert(QStringLiteral("VENDEDOR"), r.value(QStringLiteral("VENDEDOR")));
        l.insert(QStringLiteral("CODVEN"), r.value(QStringLiteral("CODVEN")));
        out << l;
    }
    return out;
}

::finance::ledger::ActionEnd writeLines(kit::db::Database& db, int user, const QVector<QVariantMap>& lines)
{
    return replaceUserRows(db, kRectemp, user, lines, kErroExclusao);
}

QVector<QVariantMap> storedLines(kit::db::Transaction& tr, int user)
{
    return userRows(tr, kRectemp, user);
}

// The write must commit before the rows are read back in a new transaction, so the print shows the
// stored rows and not the list in memory.
std::optional<QVector<QVariantMap>> storedForPrint(kit::db::Database& db, int user, const QVector<QVariantMap>& lines)
{
    // Leaves before writing, so an empty result keeps the user's earlier rows in the table.
    if (lines.isEmpty()) {
        kit::ui::prompts().information(kSemLancamentos);
        return std::nullopt;
    }
    if (writeLines(db, user, lines) != ::finance::ledger::ActionEnd::Committed)
        return std::nullopt;
    kit::db::Transaction tr(db);
    return storedLines(tr, user);
}

// "PEDIDO 123 - LOJA 2" has its first dash at position 11: the digits before it give order 123,
// and the history becomes " LOJA 2". A history with another beginning gets order 0 and keeps its
// text, up to 60 characters.
QVariantMap exportLine(const QVariantMap& l)
{
    const QString fornec = l.value(QStringLiteral("FORNEC")).toString();
    QVariant pedido = 0;
    QString historico = fornec;
    if (fornec.left(6) == QLatin1String("PEDIDO")) {
        // The number stands before the dash: a client's name after it
        // keeps its own digits.
        const int dash = fornec.indexOf(u'-');
        QString digits;
        // Without a dash the first 20 characters are searched; with one, the search ends at the
        // dash or at 20 characters, whichever comes first.
        for (const QChar ch : fornec.left(dash < 0 ? 20 : std::min(dash, 20)))
            if (ch >= u'0' && ch <= u'9')
                digits += ch;
        bool ok = false;
        const int n = digits.toInt(&ok);
        // No digits at all, or a number too large for an int, gives order 0.
        pedido = ok ? n : 0;
        // Without a dash indexOf returned -1, so mid(0) keeps the whole history.
        historico = fornec.mid(dash + 1);
    }
    // Dropping the time here makes postings of one day equal in DATA, which lets storedExport fall
    // back on CODIGO within the day.
    return {{QStringLiteral("DATA"), l.value(QStringLiteral("DTVEN")).toDate()},
            {QStringLiteral("PEDIDO"), pedido},
            {QStringLiteral("HISTORICO"), historico.left(60)},
            {QStringLiteral("CONTA"), l.value(QStringLiteral("HIST1"))},
            {QStringLiteral("NDOC"), l.value(QStringLiteral("VENDEDOR"))},
            {QStringLiteral("CREDITO"), l.value(QStringLiteral("VALOR_PA"))},
            {QStringLiteral("DEBITO"), l.value(QStringLiteral("VALOR_PG"))}};
}

::finance::ledger::ActionEnd writeExport(kit::db::Database& db, int user, const QVector<QVariantMap>& lines)
{
    QVector<QVariantMap> rows;
    for (const QVariantMap& l : lines)
        rows << exportLine(l);
    return replaceUserRows(db, kCredeb, user, rows, kErroExclusao);
}

QVector<QVariantMap> storedExport(kit::db::Transaction& tr, int user)
{
    // The sheet goes by date, credits and debits of a day together, in the
    // order they were written; the listing keeps all credits, then all debits.
    return kit::report::queryRows(tr,
                                  QStringLiteral("select DATA, PEDIDO, HISTORICO, CONTA, NDOC, CREDITO, DEBITO from "
                                                 "X_CREDEB where USUARIO = :u order by DATA, CODIGO"),
                                  {{QStringLiteral("u"), user}});
}

QVector<ListingGroup> sellerGroups(const QVector<QVariantMap>& lines)
{
    // QHash has no dependable order, so the codes are remembered separately as they first appear.
    QVector<int> order;
    QHash<int, ListingGroup> groups;
    for (const QVariantMap& l : lines) {
        // A null or missing CODVEN converts to 0 and so lands in group 0.
        const int code = l.value(QStringLiteral("CODVEN")).toInt();
        if (!groups.contains(code)) {
            order << code;
            // The name comes from the group's first line only; later lines with the same code do
            // not change the heading. Group 0 is headed "0 - " with no name.
            groups[code].heading = QString::number(code) + QStringLiteral(" - ") +
                                   (code == 0 ? QString() : l.value(QStringLiteral("VENDEDOR")).toString());
        }
        groups[code].rows << l;
    }
    QVector<ListingGroup> out;
    for (int code : order) {
        ListingGroup g = groups.value(code);
        // The sort has to be stable so that lines with equal DTVEN keep their incoming order, and
        // it has to come before the totals, which depend on the final order.
        std::stable_sort(g.rows.begin(), g.rows.end(), [](const QVariantMap& a, const QVariantMap& b) {
            return a.value(QStringLiteral("DTVEN")).toDateTime() < b.value(QStringLiteral("DTVEN")).toDateTime();
        });
        Money running;
        for (QVariantMap& r : g.rows) {
            // Credits of 100, 50 and 25 give TOTAL values of 100, 150 and 175; the sum starts
            // again for each group.
            running += Money::fromVariant(r.value(QStringLiteral("VALOR_PA")));
            r.insert(QStringLiteral("TOTAL"), QVariant::fromValue(running));
        }
        out << g;
    }
    return out;
}

}  // namespace reports::financial
