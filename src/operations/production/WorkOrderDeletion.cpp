#include "operations/production/WorkOrderDeletion.h"

#include "shell/audit/ArqLog.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

#include <QDateTime>

namespace operations::production {

using kit::db::Query;

WorkOrderDeletionResult WorkOrderDeletion::remove(int codigo)
{
    kit::db::Database& db = ctx_.database();
    int nVenda = 0;
    QString nomcli;
    {
        kit::db::Transaction look(db);
        Query h(look, QStringLiteral("select AUTORIZA, N_VENDA, NOMCLI from MOVENTREGA where CODIGO = :c"));
        h.bind(QStringLiteral("c"), codigo);
        h.open();
        if (h.eof()) {
            kit::ui::prompts().information(kOrdemJaExcluida);
            return WorkOrderDeletionResult::AlreadyGone;
        }
        if (h.field(QStringLiteral("AUTORIZA")).asString().trimmed() == QLatin1String("1")) {
            kit::ui::prompts().information(kOsAutorizada);
            return WorkOrderDeletionResult::NotDeleted;
        }
        nVenda = h.field(QStringLiteral("N_VENDA")).asInt();
        nomcli = h.field(QStringLiteral("NOMCLI")).asString();
    }
    if (!kit::ui::prompts().confirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?")))
        return WorkOrderDeletionResult::NotDeleted;

    kit::db::Transaction tr(db);
    // Authorised by another seat while the question was on screen: refused.
    // The row stays held until this deletion ends, so no seat authorises it
    // halfway.
    tr.start();
    {
        Query again(tr, QStringLiteral("select AUTORIZA from MOVENTREGA where CODIGO = :c with lock"));
        again.bind(QStringLiteral("c"), codigo);
        again.open();
        if (again.eof()) {
            // Deleted by another seat while the question was on screen.
            again.close();
            tr.rollback();
            kit::ui::prompts().information(kOrdemJaExcluida);
            return WorkOrderDeletionResult::AlreadyGone;
        }
        if (again.field(QStringLiteral("AUTORIZA")).asString().trimmed() == QLatin1String("1")) {
            again.close();
            tr.rollback();
            kit::ui::prompts().information(kOsAutorizada);
            return WorkOrderDeletionResult::NotDeleted;
        }
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QString today = now.date().toString(QStringLiteral("dd/MM/yyyy"));
    shell::appendAuditEntry(tr, {ctx_.userCode, ctx_.userName},
                            QStringLiteral("-UTILITARIOS - EXCLUSÃO DE ORDENS DE PRODUÇÃO/ENTREGA"),
                            QStringLiteral(" - EXCLUSÃO DA ORDEM DE PRODUÇÃO/ENTREGA N ° ") + QString::number(codigo) +
                                QStringLiteral("   - PEDIDO N°  ") + QString::number(nVenda) + QStringLiteral("-") +
                                nomcli + QStringLiteral("   EM ") + today,
                            now);
    // The sold items this document had taken can go to production again.
    kit::db::execute(tr,
                     QStringLiteral("update MOVIMENTO1 set OS = null where N_VENDAS = :venda and I_VENDAS in "
                                    "(select COD_ITEM from MOVENTREGA1 where N_VENDAS = :c and COD_ITEM is not null)"),
                     {{QStringLiteral("venda"), nVenda}, {QStringLiteral("c"), codigo}});
    kit::db::execute(tr, QStringLiteral("delete from MOVENTREGA1 where N_VENDAS = :c"),
                     {{QStringLiteral("c"), codigo}});
    kit::db::execute(tr, QStringLiteral("delete from MOVENTREGA where CODIGO = :c"), {{QStringLiteral("c"), codigo}});
    return kit::ui::commitOrTell(tr, kit::ui::KeepOpen::No, QStringLiteral("Houve erro na exclusão!"))
               ? WorkOrderDeletionResult::Deleted
               : WorkOrderDeletionResult::NotDeleted;
}

}  // namespace operations::production
