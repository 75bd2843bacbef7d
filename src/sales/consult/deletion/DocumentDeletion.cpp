#include "sales/consult/deletion/DocumentDeletion.h"

#include "sales/save/StockMovement.h"

#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Money.h"

namespace sales::consult {

namespace {

QVariantMap documentKey(int codigo)
{
    return {{QStringLiteral("codigo"), codigo}};
}

// The third line of the entry; a cancelled document has none.
QString deletionLine(const QString& tipo, int codigo, const QString& client, const QDate& day)
{
    QString what;
    if (tipo == QLatin1String("1"))
        what = QStringLiteral("ORÇAMENTO");
    else if (tipo == QLatin1String("2"))
        what = QStringLiteral("PEDIDO");
    else
        return {};
    return QStringLiteral(" - EXCLUSÃO DEFINITIVA DO %1 N ° %2-%3   EM %4")
        .arg(what, QString::number(codigo), client, day.toString(QStringLiteral("dd/MM/yyyy")));
}

}  // namespace

QString DocumentDeletion::checks(kit::db::Transaction& tr, int codigo, bool lockInstalments)
{
    if (kit::db::scalar(tr, QStringLiteral("select count(*) from MOVENTREGA where N_VENDA = :codigo"),
                        documentKey(codigo))
            .toInt() > 0)
        return kPossuiOrdemServico;
    // Locked inside the deletion: a seat settling one of them waits for it,
    // and one that settled it first is seen here.
    kit::db::Query q(tr, QStringLiteral("select VALOR_PG, IE_B, IE_D from CONTASR where C_VENDA = :codigo") +
                             (lockInstalments ? QStringLiteral(" with lock") : QString()));
    q.bind(QStringLiteral("codigo"), codigo);
    bool paid = false;
    bool issued = false;
    for (q.open(); !q.eof(); q.next()) {
        paid = paid || q.field(QStringLiteral("VALOR_PG")).money() > kit::text::Money();
        issued = issued || q.field(QStringLiteral("IE_B")).asString() == QLatin1String("1") ||
                 q.field(QStringLiteral("IE_D")).asString() == QLatin1String("1");
    }
    if (paid)
        return kExistePagamento;
    return issued ? kDocumentoCobranca : QString();
}

QString DocumentDeletion::refusal(int codigo)
{
    kit::db::Transaction tr(ctx_.database());
    return checks(tr, codigo, false);
}

QString DocumentDeletion::remove(int codigo, const QDateTime& when)
{
    kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
    tr.start();
    // The header is taken before the checks: whatever makes a service order
    // of it takes the header too, so an O.S. made at this moment either is
    // seen below or waits for this deletion and is refused.
    kit::db::Query doc(tr, QStringLiteral("select TIPO, NOMCLI from MOVIMENTO where CODIGO = :codigo with lock"));
    doc.bind(QStringLiteral("codigo"), codigo);
    doc.open();
    if (doc.eof()) {
        // Deleted meanwhile by another seat.
        tr.rollback();
        return kit::db::kRowGoneText;
    }
    const QString tipo = doc.field(QStringLiteral("TIPO")).asString();
    const QString client = doc.field(QStringLiteral("NOMCLI")).asString();
    doc.close();
    const QString why = checks(tr, codigo, true);
    if (!why.isEmpty()) {
        tr.rollback();
        return why;
    }

    shell::appendAuditEntry(tr, shell::AuditUser{ctx_.userCode, ctx_.userName},
                            shell::audit::kExclusaoOrcamentosPedidos, deletionLine(tipo, codigo, client, when.date()),
                            when);
    for (const char* table : {"COMIARQ", "COMISSOES", "CONTASR"})
        kit::db::execute(tr, QStringLiteral("delete from %1 where C_VENDA = :codigo").arg(QLatin1String(table)),
                         documentKey(codigo));
    // Only an order's save lowered the stock (not when the stock leaves at
    // the service order's authorisation): what it took comes back.
    if (tipo == QLatin1String("2"))
        giveBackDocumentStock(tr, codigo, {ctx_.controleOn(49), ctx_.controle1On(11)});
    kit::db::execute(tr, QStringLiteral("delete from MOVIMENTO1 where N_VENDAS = :codigo"), documentKey(codigo));
    kit::db::execute(tr, QStringLiteral("delete from MOVIMENTO where CODIGO = :codigo"), documentKey(codigo));
    tr.commit();
    return {};
}

}  // namespace sales::consult
