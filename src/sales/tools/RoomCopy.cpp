#include "sales/tools/RoomCopy.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QStringList>
#include <QVariant>

namespace sales {

using kit::db::Query;
using kit::db::Transaction;

namespace {

// X_MOVITEMP.AMBIENTE and X_HIST_AMBIENTE.AMBIENTE hold 50 characters.
constexpr int kRoomWidth = 50;

// What a copied item carries over unchanged, the values a majoration kept
// (`*_M`) too, so "Desfazer" brings the copy back as it brings its origin.
// Its commission at sight, its production cost, the typed surcharge, the
// freight share, the measure list and the multiplier start empty.
const QStringList& copiedItemColumns()
{
    static const QStringList columns{
        QStringLiteral("N_VENDAS"),
        QStringLiteral("TIPO"),
        QStringLiteral("DATA"),
        QStringLiteral("VENDEDOR"),
        QStringLiteral("CODCLI"),
        QStringLiteral("COND_PGTO"),
        QStringLiteral("N_FABRICANTE"),
        QStringLiteral("COD_PRODUTO"),
        QStringLiteral("DESCRICAO"),
        QStringLiteral("DESCRICAO1"),
        QStringLiteral("MARCA"),
        QStringLiteral("QTDE"),
        QStringLiteral("QTDE_M2"),
        QStringLiteral("UM"),
        QStringLiteral("UN"),
        QStringLiteral("ICMS"),
        QStringLiteral("TOTAL_ICMS"),
        QStringLiteral("PRECO_UNIT"),
        QStringLiteral("PRECO_VISTA"),
        QStringLiteral("PRECO_PRAZO"),
        QStringLiteral("DESCONTO"),
        QStringLiteral("TOTAL_VISTA"),
        QStringLiteral("TOTAL_PRAZO"),
        QStringLiteral("PRECO_UNIT_M"),
        QStringLiteral("TOTAL_VISTA_M"),
        QStringLiteral("TOTAL_PRAZO_M"),
        QStringLiteral("GL"),
        QStringLiteral("COMISSAO_PRAZO"),
        QStringLiteral("COMPRIMENTO"),
        QStringLiteral("LARGURA"),
        QStringLiteral("MAODEOBRA"),
        QStringLiteral("GRUPO"),
        // not I_VENDAS: a copy is a new item, and a stored item's key stays
        // with the item itself (its installers' credits, its production)
        QStringLiteral("LINHA"),
        QStringLiteral("PR_FRETE"),
        QStringLiteral("PR_ICMS_D"),
        QStringLiteral("PR_CUSTO_FIXO"),
        QStringLiteral("PR_CUSTO_INSUMOS"),
        QStringLiteral("PR_GANHO_LIQ"),
        QStringLiteral("PR_CUSTO"),
        QStringLiteral("QTDE_E"),
        QStringLiteral("QTDE_M2_E"),
        QStringLiteral("COMPRIMENTO_E"),
        QStringLiteral("LARGURA_E"),
        QStringLiteral("ITEM_SERV"),
        QStringLiteral("COD2"),
    };
    return columns;
}

int countItems(Transaction& tr, int user, const QString& room)
{
    return kit::db::scalar(tr, QStringLiteral("select count(*) from X_MOVITEMP where USUARIO = :u and AMBIENTE = :amb"),
                           {{QStringLiteral("u"), user}, {QStringLiteral("amb"), room}})
        .toInt();
}

int renameRoom(Transaction& tr, int user, const QString& from, const QString& to)
{
    const QVariantMap params{{QStringLiteral("u"), user}, {QStringLiteral("de"), from}, {QStringLiteral("para"), to}};
    const int items = kit::db::execute(
        tr, QStringLiteral("update X_MOVITEMP set AMBIENTE = :para where USUARIO = :u and AMBIENTE = :de"), params);
    kit::db::execute(
        tr, QStringLiteral("update X_HIST_AMBIENTE set AMBIENTE = :para where USUARIO = :u and AMBIENTE = :de"),
        params);
    return items;
}

int copyRoom(Transaction& tr, int user, const QString& from, const QString& to, const QString& documentNumber)
{
    bool numbered = false;
    const int number = documentNumber.trimmed().toInt(&numbered);
    const QString columns = copiedItemColumns().join(QStringLiteral(", "));
    // The copies follow the room's order, each with a key of its own.
    return kit::db::execute(
        tr,
        QStringLiteral("insert into X_MOVITEMP (COD1, AMBIENTE, USUARIO, PEDIDO, %1) "
                       "select gen_id(GEN_X_MOVITEMP_ID, 1), cast(:para as varchar(50)), USUARIO, "
                       "cast(:pedido as integer), %1 from X_MOVITEMP where USUARIO = :u and AMBIENTE = :de "
                       "order by COD2, COD1 desc")
            .arg(columns),
        {{QStringLiteral("u"), user},
         {QStringLiteral("de"), from},
         {QStringLiteral("para"), to},
         {QStringLiteral("pedido"), numbered ? QVariant(number) : QVariant()}});
}

}  // namespace

bool sameRoomName(const QString& a, const QString& b)
{
    return a.toUpper() == b.toUpper();
}

int RoomCopy::itemCount(const QString& room) const
{
    Transaction tr(db_);
    return countItems(tr, user_, room);
}

ToolOutcome RoomCopy::confirm(const QString& from, const QString& to, bool renameOnly,
                              const QString& documentNumber) const
{
    Transaction tr(db_, kit::db::EndAction::Rollback);
    if (countItems(tr, user_, from) == 0)
        return ToolOutcome::refuse(kSemItensParaCopiar);
    const QString target = to.left(kRoomWidth);
    // Items without a room cannot be confirmed, so none is made here either;
    // and a room copied onto itself would only double its items.
    if (target.trimmed().isEmpty())
        return ToolOutcome::refuse(kInformarAmbiente);
    if (sameRoomName(from, target))
        return ToolOutcome::refuse(kAmbientesIguais);
    const int items =
        renameOnly ? renameRoom(tr, user_, from, target) : copyRoom(tr, user_, from, target, documentNumber);
    tr.commit();
    return ToolOutcome::wrote(items);
}

}  // namespace sales
