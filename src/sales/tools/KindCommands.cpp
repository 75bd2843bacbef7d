#include "sales/tools/KindCommands.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "sales/load/SoldKind.h"

namespace sales {

QString zeroConfirmation(ZeroCommand c)
{
    switch (c) {
    case ZeroCommand::SelectedMaterial: return QStringLiteral("Confirma Alterar o Valor Deste Material Para 0.00");
    case ZeroCommand::MaterialIncrements: return QStringLiteral("Confirma os Acréscimos Para 0.00");
    default: return QStringLiteral("Confirma Alterar o Valor de Todo o Material Para 0.00");
    }
}

QString deleteConfirmation(const QString& kind)
{
    if (kind == QLatin1String("1"))
        return QStringLiteral("Confirma Excluir Todos os Materais do Orçamento");
    if (kind == QLatin1String("2"))
        return QStringLiteral("Confirma Excluir Todos os Produtos de Revenda do Orçamento");
    if (kind == QLatin1String("3"))
        return QStringLiteral("Confirma Excluir Todos os Serviços do Orçamento");
    return QStringLiteral("Confirma Excluir Todas as Mão de Obras do Orçamento");
}

namespace {

// The seat's rows of a kind "1" … "4", the kind bound as :k when the
// condition names it. A stone picked out of use ("Listar Produtos Inativos")
// keeps "5" in the seat until the document is loaded again, which reads it
// as "1": it goes with the stones from the moment it is picked.
QString kindCondition(const QString& kind, QVariantMap& params)
{
    if (kind == QLatin1String("1"))
        return soldAsRawMaterial(QStringLiteral("LINHA"));
    params.insert(QStringLiteral("k"), kind);
    return QStringLiteral("LINHA = :k");
}

}  // namespace

ToolOutcome KindCommands::zero(ZeroCommand c, const QString& selectedCode) const
{
    // A majorated document keeps the values before the majoration in the *_M
    // copies, which "Desfazer" brings back: a value given away goes with its
    // copy, or the undo would charge it again.
    QString set = QStringLiteral("PRECO_UNIT = 0, TOTAL_VISTA = 0, PRECO_UNIT_M = 0, TOTAL_VISTA_M = 0");
    QString kind = QStringLiteral("1");
    QVariantMap params{{QStringLiteral("u"), user_}};
    QString extra;
    switch (c) {
    case ZeroCommand::Resale: kind = QStringLiteral("2"); break;
    case ZeroCommand::Services: kind = QStringLiteral("3"); break;
    case ZeroCommand::Labour: kind = QStringLiteral("4"); break;
    case ZeroCommand::SelectedMaterial:
        extra = QStringLiteral(" and COD_PRODUTO = :p");
        params.insert(QStringLiteral("p"), selectedCode);
        break;
    case ZeroCommand::MaterialIncrements: set = QStringLiteral("TOTAL_PRAZO = 0, TOTAL_PRAZO_M = 0"); break;
    case ZeroCommand::RawMaterial: break;
    }
    const QString where = kindCondition(kind, params);
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    const int n = kit::db::execute(
        tr, QStringLiteral("update X_MOVITEMP set %1 where USUARIO = :u and %2%3").arg(set, where, extra), params);
    tr.commit();
    return ToolOutcome::wrote(n);
}

ToolOutcome KindCommands::deleteKind(const QString& kind) const
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    QVariantMap params{{QStringLiteral("u"), user_}};
    const QString where = kindCondition(kind, params);
    const int n =
        kit::db::execute(tr, QStringLiteral("delete from X_MOVITEMP where USUARIO = :u and ") + where, params);
    tr.commit();
    return ToolOutcome::wrote(n);
}

}  // namespace sales
