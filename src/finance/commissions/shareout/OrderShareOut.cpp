#include "finance/commissions/shareout/OrderShareOut.h"

#include "finance/ledger/OneAction.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Prompts.h"

#include <QDateTime>

namespace finance::commissions {

using kit::db::Transaction;
using kit::ui::prompts;

QString inclusionQuestion(Payee p)
{
    return p == Payee::Architect ? QStringLiteral("Confirma a inclusão desta RT?")
                                 : QStringLiteral("Confirma a inclusão desta COMISSÃO?");
}

QString removalQuestion(Payee p)
{
    return p == Payee::Architect ? QStringLiteral("Confirma a exclusão desta RT?")
                                 : QStringLiteral("Confirma a exclusão desta COMISSOES?");
}

Money remainingIndex(double indComarq, double indRt)
{
    return (Money::fromDouble(indComarq) - Money::fromDouble(indRt)).rounded(kit::text::kCents);
}

ShareState shareState(double indComarq, double indRt)
{
    const Money comarq = Money::fromDouble(indComarq);
    const Money rt = Money::fromDouble(indRt);
    if (comarq == rt)
        return ShareState::Whole;
    if (comarq > rt && rt > Money())
        return ShareState::Part;
    if (rt <= Money())
        return ShareState::None;
    return ShareState::Over;
}

namespace {

struct OrderRow {
    Money indComarq;
    Money indRt;
    QString codcli, nomcli, vendedor;
    double valor = 0;
};

// Holds the order's row to the end of the action (a second seat waits, then
// reads what the first one left) and reads it again.
OrderRow lockOrder(Transaction& tr, int order)
{
    kit::db::execute(tr, QStringLiteral("update MOVIMENTO set IND_RT = IND_RT where CODIGO = :c"),
                     {{QStringLiteral("c"), order}});
    kit::db::Query q(tr, QStringLiteral("select IND_COMARQ, IND_RT, CODCLI, NOMCLI, VENDEDOR, VALOR from MOVIMENTO "
                                        "where CODIGO = :c"));
    q.bind(QStringLiteral("c"), order);
    q.open();
    if (q.eof())
        throw ledger::Refused(QStringLiteral("Pedido não encontrado!"));
    OrderRow o;
    o.indComarq = Money::fromVariant(q.field(QStringLiteral("IND_COMARQ")).value());
    o.indRt = Money::fromVariant(q.field(QStringLiteral("IND_RT")).value());
    o.codcli = q.field(QStringLiteral("CODCLI")).asString();
    o.nomcli = q.field(QStringLiteral("NOMCLI")).asString();
    o.vendedor = q.field(QStringLiteral("VENDEDOR")).asString();
    o.valor = q.field(QStringLiteral("VALOR")).asDouble();
    return o;
}

}  // namespace

SliceEnd addSlice(const registers::Context& ctx, const Slice& s)
{
    if (s.index <= Money()) {
        prompts().information(kIndiceInvalido);
        return SliceEnd::Refused;
    }
    if (Money::fromDouble(s.indRtRead) + s.index > Money::fromDouble(s.indComarqRead)) {
        prompts().information(kIndiceMaior);
        return SliceEnd::Refused;
    }
    if (!prompts().confirm(inclusionQuestion(s.payee)))
        return SliceEnd::NotConfirmed;
    const ledger::ActionEnd end = ledger::runAction(ctx.database(), [&](Transaction& tr) {
        const OrderRow o = lockOrder(tr, s.order);
        // Another seat may have shared the order out meanwhile.
        if (o.indRt + s.index > o.indComarq)
            throw ledger::Refused(kIndiceMaior);
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        const Money amount = Money::fromDouble(o.valor).percent(s.index.toDouble(), kit::text::kCents);
        kit::db::execute(
            tr,
            QStringLiteral("insert into %1 (CODIGO, TIPO, CODCLI, NOMCLI, C_VENDA, C_PARCELA, DATA, ENTREGA, "
                           "DATA_VENCIMENTO, CODVEN, VENDEDOR, ARQUITETO, REP_COM, VALOR, DESCONTO, COMISSAO_ARQ, "
                           "HIST_PGTO, SEQ) values (:k, '2', :codcli, :nomcli, :venda, 1, :hoje, :hoje, :hoje, "
                           ":codven, :nome, :arquiteto, :rep, :valor, :indice, :amount, '0', 0)")
                .arg(accountTable(s.payee)),
            {{QStringLiteral("k"), int(kit::db::nextValue(tr, accountGenerator(s.payee)))},
             {QStringLiteral("codcli"), o.codcli.left(7)},
             {QStringLiteral("nomcli"), o.nomcli.left(60)},
             {QStringLiteral("venda"), s.order},
             {QStringLiteral("hoje"), today},
             {QStringLiteral("codven"), s.payeeCode.left(7)},
             // the payee's name in the thirty of VENDEDOR, whole (an architect's
             // forty) in ARQUITETO
             {QStringLiteral("nome"), payeeNameInAccount(s.payee, s.payeeName)},
             {QStringLiteral("arquiteto"), s.payeeName.left(40)},
             {QStringLiteral("rep"), o.vendedor.left(40)},
             {QStringLiteral("valor"), o.valor},
             {QStringLiteral("indice"), s.index},
             {QStringLiteral("amount"), amount}});
        // Only IND_RT is written: whatever else another seat changed in the
        // order stays.
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO set IND_RT = coalesce(IND_RT, 0) + :i where CODIGO = :c"),
                         {{QStringLiteral("i"), s.index}, {QStringLiteral("c"), s.order}});
    });
    return end == ledger::ActionEnd::Committed ? SliceEnd::Done : SliceEnd::Refused;
}

SliceEnd removeSlice(const registers::Context& ctx, Payee p, std::optional<int> rowCodigo)
{
    if (!rowCodigo) {
        prompts().information(kSemDadosExcluir);
        return SliceEnd::Refused;
    }
    if (!prompts().confirm(removalQuestion(p)))
        return SliceEnd::NotConfirmed;
    const ledger::ActionEnd end = ledger::runAction(ctx.database(), [&](Transaction& tr) {
        // The row is held before it is read: a second seat removing it too
        // waits, then finds it gone, and its index is given back only once.
        if (kit::db::execute(tr, QStringLiteral("update %1 set CODIGO = CODIGO where CODIGO = :c").arg(accountTable(p)),
                             {{QStringLiteral("c"), *rowCodigo}}) == 0)
            throw ledger::Refused(kSemDadosExcluir);
        kit::db::Query q(
            tr,
            QStringLiteral("select C_VENDA, DESCONTO, C_PARCELA, SEQ from %1 where CODIGO = :c").arg(accountTable(p)));
        q.bind(QStringLiteral("c"), *rowCodigo);
        q.open();
        // Deleted by another seat meanwhile.
        if (q.eof())
            throw ledger::Refused(kSemDadosExcluir);
        const QVariant order = q.field(QStringLiteral("C_VENDA")).value();
        const Money desconto = Money::fromVariant(q.field(QStringLiteral("DESCONTO")).value());
        // Only a slice added here (instalment 1, sequence 0) holds an index in
        // DESCONTO; a row of the sales save holds the order's discount in
        // money there, and the order's percentage owes it nothing.
        const bool slice = q.field(QStringLiteral("C_PARCELA")).asInt() == 1 &&
                           !q.field(QStringLiteral("SEQ")).isNull() && q.field(QStringLiteral("SEQ")).asInt() == 0;
        q.close();
        kit::db::execute(tr, QStringLiteral("delete from %1 where CODIGO = :c").arg(accountTable(p)),
                         {{QStringLiteral("c"), *rowCodigo}});
        // The index goes back inside the database: nothing another seat gave
        // meanwhile is lost.
        if (slice && !order.isNull())
            kit::db::execute(tr,
                             QStringLiteral("update MOVIMENTO set IND_RT = coalesce(IND_RT, 0) - :i where CODIGO = :c"),
                             {{QStringLiteral("i"), desconto}, {QStringLiteral("c"), order.toInt()}});
    });
    return end == ledger::ActionEnd::Committed ? SliceEnd::Done : SliceEnd::Refused;
}

}  // namespace finance::commissions
