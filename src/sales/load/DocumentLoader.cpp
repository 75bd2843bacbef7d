/*
 * Copies a stored document into the user's scratch tables and fingerprints the stored one, so that
 * a later write can tell whether it has changed since. load() replaces the items and room texts
 * and leaves the instalments empty; rebuildPlan() fills those from the receivables in a second
 * transaction. The version text comes from the statement in storedDocumentParts(), which both the
 * reading and the comparing function use. writePlanFromReceivables() stands apart from the class
 * and does not commit, so it can also run inside a caller's larger transaction.
 */
#include "sales/load/DocumentLoader.h"

#include "sales/form/ScratchTables.h"
#include "sales/load/StoredItems.h"

#include "kit/db/Query.h"
#include "kit/db/StoredVersion.h"
#include "kit/db/Transaction.h"

#include <QHash>
#include <QVector>

namespace sales {

using kit::text::Money;

// The width is a minimum and never cuts: 7 gives "07" at width 2 and "007" at width 3, and 120
// stays "120" at width 2.
QString instalmentNumber(int sequ, int width)
{
    return QStringLiteral("%1").arg(sequ, width, 10, QLatin1Char('0'));
}

namespace {

// Whatever fails on the way is rolled back before the error goes on.
template <class Fn>
auto inOneTransaction(kit::db::Transaction& tr, Fn&& fn)
{
    // The commit sits inside the try, so a failing commit is also rolled back. The result is held
    // in a variable until then, which means fn has to return a value.
    try {
        auto r = fn();
        tr.commit();
        return r;
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        throw;
    }
}

struct StoredInstalment {
    int sequ = 0;
    QDate due;
    Money value;
    QString form;
};

}  // namespace

bool DocumentLoader::load(int codigo)
{
    return inOneTransaction(tr_, [&] {
        kit::db::Query header(tr_, QStringLiteral("select ARQUITETO from MOVIMENTO where CODIGO = :codigo"));
        header.bind(QStringLiteral("codigo"), codigo);
        header.open();
        // Nothing has been cleared yet, so an unknown number leaves the scratch rows, architect_
        // and version_ as they were.
        if (header.eof())
            return false;
        architect_ = header.field(0).asString().trimmed();
        header.close();
        ScratchTables scratch(tr_, user_);
        scratch.clear(ScratchTable::Items);
        scratch.clear(ScratchTable::RoomTexts);
        // Cleared though load() does not refill it; otherwise the plan of the document loaded
        // before would stay beside the new items.
        scratch.clear(ScratchTable::Instalments);
        // Read before the items are copied. Should another seat's save become visible in between,
        // the kept version is the older one and the later check refuses, instead of passing for
        // rows it does not describe.
        version_ = storedDocumentVersion(tr_, codigo);
        copyStoredItems(tr_, user_, codigo, 1, StoredItemsCopy::Load);
        // The cast gives the parameter a type, which the server cannot infer for a bare parameter
        // in a select list.
        kit::db::execute(tr_,
                         QStringLiteral("insert into X_HIST_AMBIENTE (CODIGO, PEDIDO, AMBIENTE, TEXTO, USUARIO) "
                                        "select gen_id(GEN_X_HIST_AMBIENTE_ID, 1), PEDIDO, AMBIENTE, TEXTO, "
                                        "cast(:usuario as integer) from HIST_AMBIENTE where PEDIDO = :codigo "
                                        "order by CODIGO"),
                         {{QStringLiteral("usuario"), user_}, {QStringLiteral("codigo"), codigo}});
        return true;
    });
}

// The aggregate yields one row even without items (N 0, LAST_KEY null), so an empty document still
// has a version. Saving three items again leaves N at 3 but moves LAST_KEY, and so counts as a
// change.
const QStringList& storedDocumentParts()
{
    // One statement: read at every load and every save of an alteration.
    static const QStringList parts{
        QStringLiteral("select i.N, i.LAST_KEY, h.OBS, h.OBS1, h.ENDERECO, h.CIDADE, h.BAIRRO, h.UF, h.TELEFONE, "
                       "h.OBRA, h.CONTATO, h.ENGENHEIRO, h.DATA from MOVIMENTO h cross join (select count(*) as N, "
                       "max(I_VENDAS) as LAST_KEY from MOVIMENTO1 where N_VENDAS = :codigo) i "
                       "where h.CODIGO = :codigo")};
    return parts;
}

QString storedDocumentVersion(kit::db::Transaction& tr, int codigo)
{
    return kit::db::storedVersion(tr, storedDocumentParts(), {{QStringLiteral("codigo"), codigo}});
}

// Has to use the same parts and parameter as storedDocumentVersion, or the two texts would differ
// for an unchanged document.
void refuseIfDocumentChangedSince(kit::db::Transaction& tr, int codigo, const QString& kept)
{
    kit::db::refuseIfChangedSince(tr, kept, storedDocumentParts(), {{QStringLiteral("codigo"), codigo}});
}

LoadedPlan writePlanFromReceivables(kit::db::Transaction& tr, int user, int codigo)
{
    // The payment forms by code, for their names.
    QHash<QString, QString> names;
    {
        kit::db::Query q(tr, QStringLiteral("select CODIGO, DESCRI from TABDESH"));
        for (q.open(); !q.eof(); q.next())
            names.insert(q.field(QStringLiteral("CODIGO")).asString().trimmed(),
                         q.field(QStringLiteral("DESCRI")).asString());
    }
    LoadedPlan plan;
    QVector<StoredInstalment> rows;
    {
        // The order by SEQU is relied on below: the last row gives the number width and the first
        // one the first due date. A null SEQU is left out as well, since <> is not true for it.
        kit::db::Query q(tr, QStringLiteral("select SEQU, DTVEN, VALOR_PA, FPGTO from CONTASR "
                                            "where C_VENDA = :codigo and SEQU <> 99 order by SEQU"));
        q.bind(QStringLiteral("codigo"), codigo);
        for (q.open(); !q.eof(); q.next()) {
            const int sequ = q.field(QStringLiteral("SEQU")).asInt();
            // The down payment goes back in the plan only; it gets no X_PARCETEMP row and is not
            // counted as an instalment.
            if (sequ == 0) {
                plan.downPayment = q.field(QStringLiteral("VALOR_PA")).money();
                continue;
            }
            // Codes are trimmed here and in the map so that padding cannot hide a match; a code
            // missing from TABDESH gives an empty name.
            rows.push_back({sequ, q.field(QStringLiteral("DTVEN")).asDate(),
                            q.field(QStringLiteral("VALOR_PA")).money(),
                            names.value(q.field(QStringLiteral("FPGTO")).asString().trimmed())});
        }
    }
    // Runs even when no receivables were found, so the user then ends with no instalments rather
    // than old ones.
    ScratchTables(tr, user).clear(ScratchTable::Instalments);
    // Every number as wide as the plan's last one ("001" … "120"), so the
    // rows read back in order as text.
    const int width = rows.isEmpty() ? 2 : qMax(2, int(QString::number(rows.back().sequ).size()));
    kit::db::Query insert(tr, QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VENCIMENTO, VALOR, FPGTO, "
                                             "USUARIO) values (gen_id(GEN_X_PARCETEMP_ID, 1), :parcela, "
                                             ":vencimento, :valor, :fpgto, :usuario)"));
    insert.setReuse(kit::db::Reuse::Keep);
    for (const StoredInstalment& r : rows) {
        // A missing due date is bound as null, not as an invalid date.
        insert.bind(QStringLiteral("parcela"), instalmentNumber(r.sequ, width))
            .bind(QStringLiteral("vencimento"), r.due.isValid() ? QVariant(r.due) : QVariant())
            .bind(QStringLiteral("valor"), r.value)
            .bind(QStringLiteral("fpgto"), r.form)
            .bind(QStringLiteral("usuario"), user);
        insert.exec();
    }
    plan.instalments = int(rows.size());
    // The due date of the lowest SEQU, which need not be the earliest date; it stays invalid when
    // there are no rows or that row has no date.
    if (!rows.isEmpty())
        plan.firstDue = rows.front().due;
    return plan;
}

LoadedPlan DocumentLoader::rebuildPlan(int codigo)
{
    return inOneTransaction(tr_, [&] { return writePlanFromReceivables(tr_, user_, codigo); });
}

}  // namespace sales
