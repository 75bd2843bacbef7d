/*
 * Moves payables and cash-book rows from one expense code to another, and finds cash-book rows
 * whose code the expense chart lacks. recode() checks the request, writes and gathers its report
 * inside one ledger action, and hands the report out only after a commit. The other functions only
 * read, through the caller's transaction.
 */
#include "finance/maintenance/ChartRecode.h"

#include "finance/ledger/Posting.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

#include <QSet>
#include <utility>

namespace finance::maintenance {

using kit::db::Query;
using kit::db::Transaction;

namespace {

QString line(const QString& prefix, const QString& plcon, const QString& hist)
{
    return prefix + plcon + QStringLiteral(" - ") + hist;
}

const QString kLinePrefix = QStringLiteral("PLCON = ");
const QString kRecodedPrefix = QStringLiteral("PLCON ATUAL: ");

// The cash-book rows of a code, by key: (CODIGO, HIST).
QList<std::pair<int, QString>> cashBookRowsOf(Transaction& tr, const QString& plcon)
{
    // The rows are read into a list first, so recode() does not update CAIXA while a cursor over
    // the same rows is still open.
    QList<std::pair<int, QString>> rows;
    Query q(tr, QStringLiteral("select CODIGO, HIST from CAIXA where PLCON = :c order by CODIGO"));
    q.bind(QStringLiteral("c"), plcon);
    for (q.open(); !q.eof(); q.next())
        rows.append({q.field(QStringLiteral("CODIGO")).asInt(), q.field(QStringLiteral("HIST")).asString()});
    return rows;
}

}  // namespace

std::optional<QString> expenseDescription(Transaction& tr, const QString& plcon)
{
    // A code may stand on several chart rows; the lowest CODIGO gives the description.
    Query q(tr, QStringLiteral("select first 1 DESCRI from TABDES where PLCON = :c order by CODIGO"));
    q.bind(QStringLiteral("c"), plcon);
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.field(QStringLiteral("DESCRI")).asString();
}

QStringList cashBookLinesOf(Transaction& tr, const QString& plcon)
{
    QStringList lines;
    for (const auto& [code, hist] : cashBookRowsOf(tr, plcon))
        lines << line(kLinePrefix, plcon, hist);
    return lines;
}

std::optional<QString> recodeRefusal(Transaction& tr, const Recode& r)
{
    if (r.oldCode.trimmed().isEmpty())
        return kInformeContaAntiga;
    // Trimming serves only the blank test: the chart is searched with the code exactly as given.
    if (r.newCode.trimmed().isEmpty() || !expenseDescription(tr, r.newCode))
        return kCodigoInexistente;
    return std::nullopt;
}

RecodeEnd recode(kit::db::Database& db, const Recode& r)
{
    RecodeEnd result;
    QStringList lines;
    result.end = ledger::runAction(db, [&](Transaction& tr) {
        // Cleared inside the action, so a repeated run would not report the lines of an earlier
        // one.
        lines.clear();
        // Checked in the same transaction as the writes, and thrown so that the action ends before
        // any update.
        if (const auto refusal = recodeRefusal(tr, r))
            throw ledger::Refused(*refusal);
        const QVariantMap codes{{QStringLiteral("n"), r.newCode}, {QStringLiteral("o"), r.oldCode}};
        if (r.scope == RecodeScope::SelectedPayable) {
            // The payable is taken again by its key and its code as shown:
            // one another seat re-coded or deleted meanwhile is not written.
            QVariantMap params = codes;
            params.insert(QStringLiteral("k"), r.payable);
            // CODIGO and the old code must both match. A count of 0 means the payable no longer
            // stands as shown, and the throw ends the action.
            if (kit::db::execute(tr, QStringLiteral("update CONTASP set PLCON = :n where CODIGO = :k and PLCON = :o"),
                                 params) != 1)
                throw kit::db::RowChangedError(kit::db::kRowChangedText);
            return;
        }
        // No count is required here: a code may have cash-book rows but no payables.
        kit::db::execute(tr, QStringLiteral("update CONTASP set PLCON = :n where PLCON = :o"), codes);
        for (const auto& [code, hist] : cashBookRowsOf(tr, r.oldCode)) {
            QVariantMap params = codes;
            params.insert(QStringLiteral("k"), code);
            // The old code is tested again for each row. One that no longer carries it is passed
            // over and gets no line, while the others go on.
            if (kit::db::execute(tr, QStringLiteral("update CAIXA set PLCON = :n where CODIGO = :k and PLCON = :o"),
                                 params) == 1)
                lines << line(kRecodedPrefix, r.newCode, hist);
        }
    });
    // Lines gathered by an action that did not commit are dropped, since their rows were not
    // changed.
    if (result.end == ledger::ActionEnd::Committed)
        result.cashBookLines = lines;
    return result;
}

QStringList inconsistentCashBook(Transaction& tr, const Progress& progress)
{
    // The chart is read once into a set, so each cash-book row is checked in memory rather than by
    // a query of its own.
    QSet<QString> chart;
    {
        Query q(tr, QStringLiteral("select PLCON from TABDES"));
        for (q.open(); !q.eof(); q.next())
            chart.insert(q.field(QStringLiteral("PLCON")).asString());
    }
    // Expense codes are the codes above "5000" in text order.
    const int total = kit::db::scalar(tr, QStringLiteral("select count(*) from CAIXA where PLCON > '5000'")).toInt();
    if (progress)
        progress(0, total);
    QStringList lines;
    int done = 0;
    // The comparison is by text: "5120" and "60" are above "5000", while "5000" itself and "41000"
    // are not. The count above uses the same condition, so it fits the rows read here.
    Query q(tr, QStringLiteral("select PLCON, HIST from CAIXA where PLCON > '5000' order by PLCON, CODIGO"));
    for (q.open(); !q.eof(); q.next()) {
        const QString plcon = q.field(QStringLiteral("PLCON")).asString();
        if (!chart.contains(plcon))
            lines << line(kLinePrefix, plcon, q.field(QStringLiteral("HIST")).asString());
        ++done;
        // Progress is told every 256 rows and at the last one: 600 rows report at 256, 512 and
        // 600.
        if (progress && (done % 256 == 0 || done == total))
            progress(done, total);
    }
    // Closes the progress at its total even if the rows read differ in number from the count taken
    // before.
    if (progress)
        progress(total, total);
    return lines;
}

}  // namespace finance::maintenance
