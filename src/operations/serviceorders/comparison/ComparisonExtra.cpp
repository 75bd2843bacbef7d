#include "operations/serviceorders/comparison/ComparisonExtra.h"

#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"

namespace operations::serviceorders {

using kit::db::Query;
using kit::db::Transaction;

std::optional<ExtraRow> ComparisonExtra::find(int pedido)
{
    Transaction tr(db_, kit::db::EndAction::Rollback);
    Query q(tr, QStringLiteral("select first 1 * from EXTRA where PEDIDO = :p order by CODIGO"));
    q.bind(QStringLiteral("p"), pedido);
    q.open();
    if (q.eof())
        return std::nullopt;
    ExtraRow r;
    r.codigo = q.field(QStringLiteral("CODIGO")).asInt();
    r.pedido = q.field(QStringLiteral("PEDIDO")).asInt();
    r.descri = q.field(QStringLiteral("DESCRI")).asString();
    r.status = q.field(QStringLiteral("STATUS")).asString();
    r.data = q.field(QStringLiteral("DATA")).asDate();
    r.pedidoValue = q.field(QStringLiteral("VLR_PEDIDO")).money();
    r.execucao = q.field(QStringLiteral("VLR_EXECUC")).money();
    r.diferenca = q.field(QStringLiteral("VLR_DIFERE")).money();
    r.financ = q.field(QStringLiteral("VLR_FINANC")).money();
    r.extra = q.field(QStringLiteral("VLR_EXTRA")).money();
    r.abono = q.field(QStringLiteral("VLR_ABONO")).money();
    return r;
}

kit::text::Money ComparisonExtra::financed(int pedido)
{
    Transaction tr(db_, kit::db::EndAction::Rollback);
    Query q(tr, QStringLiteral("select sum(VALOR_PA) from CONTASR where C_VENDA = :p"));
    q.bind(QStringLiteral("p"), pedido);
    q.open();
    return q.eof() ? kit::text::Money() : q.field(0).money();
}

void ComparisonExtra::save(const ExtraSave& s)
{
    Transaction tr(db_);
    // The order's extra is read under its lock, in the writing transaction.
    tr.start();
    QVariantMap v{{QStringLiteral("data"), s.today},
                  {QStringLiteral("descri"), s.descri},
                  {QStringLiteral("pedido"), s.pedido},
                  {QStringLiteral("vped"), s.ordered},
                  {QStringLiteral("vexe"), s.executed},
                  {QStringLiteral("vdif"), s.ordered - s.executed},
                  {QStringLiteral("vfin"), s.financ},
                  {QStringLiteral("status"), s.definitive ? kExtraDefinitivo : kExtraProvisorio}};
    // One extra per order: the order and its service orders are held before
    // the read (the order first, as every path that writes its O.S.s takes
    // it), so a second seat saving the same order's result at the same time
    // waits for this one and then updates its row instead of adding another
    // the extras list would post a second time; a save of one of its O.S.s
    // under way finishes first.
    kit::db::takeRows(tr, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = :p"),
                      {{QStringLiteral("p"), s.pedido}});
    kit::db::takeRows(tr, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where N_VENDA = :p"),
                      {{QStringLiteral("p"), s.pedido}});
    // The row the extras list works on keeps what it already posted or
    // waived: a second "Salvar" must not let the same extra be posted twice.
    const QVariant existing = kit::db::scalar(
        tr, QStringLiteral("select first 1 CODIGO from EXTRA where PEDIDO = :p order by CODIGO with lock"),
        {{QStringLiteral("p"), s.pedido}});
    if (!existing.isNull()) {
        v.insert(QStringLiteral("c"), existing);
        kit::db::execute(
            tr,
            QStringLiteral("update EXTRA set DATA = :data, DESCRI = :descri, PEDIDO = :pedido, "
                           "VLR_PEDIDO = :vped, VLR_EXECUC = :vexe, VLR_DIFERE = :vdif, VLR_FINANC = :vfin, "
                           "STATUS = :status where CODIGO = :c"),
            v);
    } else {
        kit::db::execute(
            tr,
            QStringLiteral("insert into EXTRA (CODIGO, DATA, DESCRI, PEDIDO, VLR_PEDIDO, VLR_EXECUC, "
                           "VLR_DIFERE, VLR_FINANC, VLR_EXTRA, VLR_ABONO, STATUS) values "
                           "(gen_id(GEN_EXTRA_ID, 1), :data, :descri, :pedido, :vped, :vexe, :vdif, :vfin, "
                           "0, 0, :status)"),
            v);
    }
    tr.commit();
}

}  // namespace operations::serviceorders
