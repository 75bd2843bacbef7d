#include "operations/production/WorkOrderDeletion.h"

#include "operations/serviceorders/ItemDelivery.h"
#include "shell/audit/ArqLog.h"

#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

#include <QDateTime>

namespace operations::production {

using kit::db::Query;

namespace {

// An O.S. item a delivery order carried some of (partly or wholly
// delivered). A delivery order's own items carry what they deliver in the
// same columns, and an installation order's copy what its O.S. held: only a
// service order's items are asked, the ones delivery orders are made from.
bool carriesDeliveries(kit::db::Transaction& tr, int codigo)
{
    return kit::db::scalar(tr,
                           QStringLiteral("select count(*) from MOVENTREGA1 i join MOVENTREGA o on o.CODIGO = "
                                          "i.N_VENDAS where i.N_VENDAS = :c and o.TIPO = '1' and "
                                          "o.TIPO_V is distinct from '1' and "
                                          "(i.LIQUIDACAO in ('P', 'E') or i.QTDE_E > 0)"),
                           {{QStringLiteral("c"), codigo}})
               .toInt() > 0;
}

// A delivery order whose goods left (the delivery date given, "Informar a
// Data da Entrega"): deleting it would free them for a second delivery.
bool deliveredOrder(Query& h)
{
    return h.field(QStringLiteral("TIPO")).asString().trimmed() == QLatin1String("2") &&
           !h.field(QStringLiteral("DT_ENTREGA")).isNull();
}

}  // namespace

WorkOrderDeletionResult WorkOrderDeletion::remove(int codigo)
{
    kit::db::Database& db = ctx_.database();
    int nVenda = 0;
    QString nomcli;
    {
        kit::db::Transaction look(db);
        Query h(look,
                QStringLiteral("select AUTORIZA, N_VENDA, NOMCLI, TIPO, DT_ENTREGA from MOVENTREGA where CODIGO = :c"));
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
        if (deliveredOrder(h)) {
            kit::ui::prompts().information(kEntregaJaEntregue);
            return WorkOrderDeletionResult::NotDeleted;
        }
        nVenda = h.field(QStringLiteral("N_VENDA")).asInt();
        nomcli = h.field(QStringLiteral("NOMCLI")).asString();
        h.close();
        if (carriesDeliveries(look, codigo)) {
            kit::ui::prompts().information(kOsComEntrega);
            return WorkOrderDeletionResult::NotDeleted;
        }
    }
    if (!kit::ui::prompts().confirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?")))
        return WorkOrderDeletionResult::NotDeleted;

    kit::db::Transaction tr(db);
    // Authorised by another seat while the question was on screen: refused.
    // The row stays held until this deletion ends, so no seat authorises it
    // halfway.
    tr.start();
    // The document's order first, as every path that writes the order's
    // service orders takes it (a delivery order being saved from one of
    // them holds it): this deletion waits for that save, then reads what it
    // stored. An order gone or a document of none takes nothing.
    kit::db::takeRows(tr,
                      QStringLiteral("update MOVIMENTO set CODIGO = CODIGO "
                                     "where CODIGO = (select N_VENDA from MOVENTREGA where CODIGO = :c)"),
                      {{QStringLiteral("c"), codigo}});
    bool delivery = false;
    bool installation = false;
    QVariant orcOrigem, sequencia;
    {
        Query again(tr,
                    QStringLiteral("select AUTORIZA, TIPO, TIPO_V, ORC_ORIGEM, SEQUENCIA, DT_ENTREGA from MOVENTREGA "
                                   "where CODIGO = :c with lock"));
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
        // Dated as delivered by another seat while the question was on screen.
        if (deliveredOrder(again)) {
            again.close();
            tr.rollback();
            kit::ui::prompts().information(kEntregaJaEntregue);
            return WorkOrderDeletionResult::NotDeleted;
        }
        const QString tipo = again.field(QStringLiteral("TIPO")).asString().trimmed();
        delivery = tipo == QLatin1String("2");
        installation = tipo == QLatin1String("1") &&
                       again.field(QStringLiteral("TIPO_V")).asString().trimmed() == QLatin1String("1");
        orcOrigem = again.field(QStringLiteral("ORC_ORIGEM")).value();
        sequencia = again.field(QStringLiteral("SEQUENCIA")).value();
    }
    // A delivery order made from this O.S. while the question was on screen
    // (its save holds the O.S. as this deletion now does).
    if (carriesDeliveries(tr, codigo)) {
        tr.rollback();
        kit::ui::prompts().information(kOsComEntrega);
        return WorkOrderDeletionResult::NotDeleted;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QString today = now.date().toString(QStringLiteral("dd/MM/yyyy"));
    shell::appendAuditEntry(tr, {ctx_.userCode, ctx_.userName},
                            QStringLiteral("-UTILITARIOS - EXCLUSÃO DE ORDENS DE PRODUÇÃO/ENTREGA"),
                            QStringLiteral(" - EXCLUSÃO DA ORDEM DE PRODUÇÃO/ENTREGA N ° ") + QString::number(codigo) +
                                QStringLiteral("   - PEDIDO N°  ") + QString::number(nVenda) + QStringLiteral("-") +
                                nomcli + QStringLiteral("   EM ") + today,
                            now);
    // The sold items this document had taken can go to production again,
    // but for one another work order still carries (a part made apart, or
    // linked to both): that one stays sent.
    kit::db::execute(tr,
                     QStringLiteral("update MOVIMENTO1 m set m.OS = null where m.N_VENDAS = :venda and m.I_VENDAS in "
                                    "(select COD_ITEM from MOVENTREGA1 where N_VENDAS = :c and COD_ITEM is not null) "
                                    "and not exists (select 1 from MOVENTREGA1 o where o.COD_ITEM = m.I_VENDAS and "
                                    "o.N_VENDAS <> :c)"),
                     {{QStringLiteral("venda"), nVenda}, {QStringLiteral("c"), codigo}});
    // A delivery order gone (its goods never left) delivered nothing: its
    // O.S. items get back what it carried, so they can go on another one and
    // no delivery list counts them.
    if (delivery && !operations::serviceorders::giveBackDeliveries(tr, codigo, nVenda)) {
        tr.rollback();
        kit::ui::prompts().information(kEntregaDeItemDesdobrado);
        return WorkOrderDeletionResult::NotDeleted;
    }
    // An installation order gone: its O.S. may make another one (the mark
    // its generation set would refuse it for good).
    if (installation)
        kit::db::execute(tr,
                         QStringLiteral("update MOVENTREGA set TIPO_V = null where N_VENDA = :venda and TIPO = '1' "
                                        "and TIPO_V = '2' and ORC_ORIGEM is not distinct from :orc "
                                        "and SEQUENCIA is not distinct from :seq and CODIGO <> :c"),
                         {{QStringLiteral("venda"), nVenda},
                          {QStringLiteral("orc"), orcOrigem},
                          {QStringLiteral("seq"), sequencia},
                          {QStringLiteral("c"), codigo}});
    kit::db::execute(tr, QStringLiteral("delete from MOVENTREGA1 where N_VENDAS = :c"),
                     {{QStringLiteral("c"), codigo}});
    kit::db::execute(tr, QStringLiteral("delete from MOVENTREGA where CODIGO = :c"), {{QStringLiteral("c"), codigo}});
    return kit::ui::commitOrTell(tr, kit::ui::KeepOpen::No, QStringLiteral("Houve erro na exclusão!"))
               ? WorkOrderDeletionResult::Deleted
               : WorkOrderDeletionResult::NotDeleted;
}

}  // namespace operations::production
