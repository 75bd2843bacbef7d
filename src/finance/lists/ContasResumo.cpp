/*
 * Computes the count and the open amount of four groups of titles, payable and receivable, overdue
 * and due today. Each group has its own aggregate statement with the same three result columns, so
 * one reader serves them all, and the four reads share a local transaction and one date. A
 * separate helper turns an amount into the text for display.
 */
#include "finance/lists/ContasResumo.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

namespace finance::lists {

namespace {

// The comparison is strict, so a title due today is left to kPagarHoje and is not counted twice.
// With no matching title the aggregate still returns one row, and coalesce makes its sums 0
// instead of null.
const QString kPagarVencidos = QStringLiteral(
    "select count(CODIGO) as N, coalesce(sum(DEBIT), 0) as V, coalesce(sum(CREDI), 0) as P "
    "from CONTASP where PRED < :xData and PC <> '1'");
const QString kPagarHoje = QStringLiteral(
    "select count(CODIGO) as N, coalesce(sum(DEBIT), 0) as V, coalesce(sum(CREDI), 0) as P "
    "from CONTASP where PRED between :xDataIni and :xDataFim and PC <> '1'");
const QString kReceberVencidos = QStringLiteral(
    "select count(CODIGO) as N, coalesce(sum(VALOR_PA), 0) as V, coalesce(sum(VALOR_PG), 0) as P "
    "from CONTASR where DTVEN < :xData and HIST_PGTO <> '1'");
const QString kReceberHoje = QStringLiteral(
    "select count(CODIGO) as N, coalesce(sum(VALOR_PA), 0) as V, coalesce(sum(VALOR_PG), 0) as P "
    "from CONTASR where DTVEN between :xDataIni and :xDataFim and HIST_PGTO <> '1'");

TitleCount readTitleCount(kit::db::Transaction& tr, const QString& sql, const QDate& today)
{
    kit::db::Query q(tr, sql);
    // the due columns are dates: the day itself is the whole of "today"
    if (sql.contains(QLatin1String(":xDataIni")))
        q.bind(QStringLiteral("xDataIni"), today).bind(QStringLiteral("xDataFim"), today);
    else
        q.bind(QStringLiteral("xData"), today);
    q.open();
    TitleCount t;
    t.count = q.field(QStringLiteral("N")).asInt();
    // Titles worth 500 with 120 already paid give 380 open. The subtraction is made on the totals
    // of the group, not title by title.
    t.open = q.field(QStringLiteral("V")).money() - q.field(QStringLiteral("P")).money();
    return t;
}

}  // namespace

ContasResumo readContasResumo(kit::db::Database& db, const QDate& today)
{
    kit::db::Transaction tr(db);
    ContasResumo r;
    r.pagarVencidos = readTitleCount(tr, kPagarVencidos, today);
    // The "Vencer" fields receive only what is due on `today` itself; later titles are in none of
    // the four figures.
    r.pagarVencer = readTitleCount(tr, kPagarHoje, today);
    r.receberVencidos = readTitleCount(tr, kReceberVencidos, today);
    r.receberVencer = readTitleCount(tr, kReceberHoje, today);
    return r;
}

QString resumoAmount(const kit::text::Money& m)
{
    return QStringLiteral("R$ ") + kit::text::formatFloat(QStringLiteral("############,0.00"), m);
}

}  // namespace finance::lists
