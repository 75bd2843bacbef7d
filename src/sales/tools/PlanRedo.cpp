/*
 * Turns the open receivables of a saved order back into the user's editable instalment rows, and
 * stores a discount percentage on an order and its production orders. planRedoRefusal and
 * storedSums serve the checks made beforehand and write nothing; rebuild reads the receivables
 * again and checks for full payment itself before it replaces any row. Each writing method commits
 * as its last step, so an early exit rolls back.
 */
#include "sales/tools/PlanRedo.h"

#include "sales/form/ScratchTables.h"
#include "sales/load/DocumentLoader.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"

#include <vector>

namespace sales {

using kit::text::Money;

// The first failing check gives the message, and an empty string means that the redo may go on. An
// empty vendaModo and "0" both count as not in edit.
QString planRedoRefusal(bool switch14, bool order, const QString& vendaModo, bool allowed)
{
    if (!switch14)
        return kRefazerSemParametro;
    if (!order)
        return kNaoSeTradaDePedido;
    if (!vendaModo.isEmpty() && vendaModo != QLatin1String("0"))
        return kOrcamentoEstaEmEdicao;
    if (!allowed)
        return kUsuarioNaoAutorizadoRedo;
    return {};
}

namespace {

void readSums(kit::db::Transaction& tr, int order, PlanRedoResult& r)
{
    auto sum = [&](const QString& sql) {
        return Money::fromVariant(kit::db::scalar(tr, sql, {{QStringLiteral("c"), order}}));
    };
    r.received = sum(QStringLiteral("select coalesce(sum(VALOR_PG), 0) from CONTASR where C_VENDA = :c"));
    r.commission = sum(QStringLiteral("select coalesce(sum(COMISSAO_ARQ), 0) from COMISSOES where C_VENDA = :c"));
    r.rt = sum(QStringLiteral("select coalesce(sum(COMISSAO_ARQ), 0) from COMIARQ where C_VENDA = :c"));
}

}  // namespace

// Fills only the three sums; paid stays false here whatever was received, so the caller has to
// compare received with the total.
PlanRedoResult PlanRedo::storedSums(int order) const
{
    PlanRedoResult r;
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    readSums(tr, order, r);
    return r;
}

PlanRedoResult PlanRedo::rebuild(int order, const Money& total) const
{
    PlanRedoResult r;
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    struct Open {
        int sequ;
        QVariant due;
        Money value;
    };
    std::vector<Open> open;
    Money received;
    {
        kit::db::Query q(tr, QStringLiteral("select SEQU, DTVEN, VALOR_PA, VALOR_PG, HIST_PGTO from CONTASR "
                                            "where C_VENDA = :c order by SEQU"));
        q.bind(QStringLiteral("c"), order);
        for (q.open(); !q.eof(); q.next()) {
            received += q.field(QStringLiteral("VALOR_PG")).money();
            // Only rows with HIST_PGTO "0" are open. The received amount is added before this
            // test, so that closed instalments count in it too.
            if (q.field(QStringLiteral("HIST_PGTO")).asString() != QLatin1String("0"))
                continue;
            const int sequ = q.field(QStringLiteral("SEQU")).asInt();
            if (sequ == 0)
                r.downPayment = q.field(QStringLiteral("VALOR_PA")).money();
            else
                open.push_back(
                    {sequ, q.field(QStringLiteral("DTVEN")).value(), q.field(QStringLiteral("VALOR_PA")).money()});
        }
    }
    readSums(tr, order, r);
    // Replaces the sum just queried by the one added up in the loop, so that the amount received
    // and the open instalments come from the same read.
    r.received = received;
    // Paid meanwhile: refused before the user's rows are touched.
    if (!(total > received)) {
        // Receipts equal to the total count as paid, and so does a total of 0 with nothing
        // received. The commission and RT sums stay filled in the result.
        r.paid = true;
        r.downPayment = Money();
        return r;
    }
    ScratchTables(tr, user_).clear(ScratchTable::Instalments);
    // The rows came ordered by SEQU, so the last one has the longest number: a last SEQU of 12
    // gives width 2, and 100 gives 3.
    const int width = open.empty() ? 2 : qMax(2, int(QString::number(open.back().sequ).size()));
    kit::db::Query insert(tr, QStringLiteral("insert into X_PARCETEMP (COD1, PARCELA, VENCIMENTO, VALOR, USUARIO) "
                                             "values (gen_id(GEN_X_PARCETEMP_ID, 1), :p, :v, :valor, :u)"));
    for (const Open& o : open) {
        insert.bind(QStringLiteral("p"), instalmentNumber(o.sequ, width))
            .bind(QStringLiteral("v"), o.due)
            .bind(QStringLiteral("valor"), o.value)
            .bind(QStringLiteral("u"), user_);
        insert.exec();
        r.planned += o.value;
    }
    r.instalments = int(open.size());
    tr.commit();
    return r;
}

// The count returned is of MOVENTREGA rows alone; it can be 0 for an order without production
// orders although its header was updated.
int PlanRedo::storeProductionDiscount(int order, double percent) const
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    // The document first: deleted meanwhile by another seat, nothing is
    // said to be updated.
    kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO set VALOR_PGTO = :p where CODIGO = :c"),
                       {{QStringLiteral("p"), percent}, {QStringLiteral("c"), order}});
    const int n = kit::db::execute(tr, QStringLiteral("update MOVENTREGA set VALOR_PGTO = :p where N_VENDA = :c"),
                                   {{QStringLiteral("p"), percent}, {QStringLiteral("c"), order}});
    tr.commit();
    return n;
}

}  // namespace sales
