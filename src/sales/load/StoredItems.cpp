/*
 * Builds a single insert-select that turns a document's stored rows into a user's scratch rows,
 * and counts those stored rows. Two constant tables pair each scratch column with the SQL that
 * fills it; copyStoredItems walks them into two parallel lists, one for the insert and one for the
 * select. The caller's transaction carries both functions, and neither commits.
 */
#include "sales/load/StoredItems.h"

#include "kit/db/Query.h"

#include <QStringList>

namespace sales {

namespace {

// Scratch column ← stored expression (alias m), shared by both copies.
struct StoredItemColumn {
    const char* scratch;
    // Any SQL expression over alias m, not just a column: MAODEOBRA takes the constant 0 and LINHA
    // a case.
    const char* stored;
};

// The names cross here: the stored TIPO_ITEM goes to LINHA, while the scratch TIPO_ITEM receives
// OS. A scratch column may stand only once across both tables, since a Load names them all in one
// insert.
const StoredItemColumn kStoredItemCommon[] = {
    {"I_VENDAS", "m.I_VENDAS"},
    {"TIPO", "m.TIPO"},
    {"DATA", "m.DATA"},
    {"VENDEDOR", "m.VENDEDOR"},
    {"CODCLI", "m.CODCLI"},
    {"N_FABRICANTE", "m.N_FABRICANTE"},
    {"COD_PRODUTO", "m.COD_PRODUTO"},
    {"DESCRICAO", "m.DESCRICAO"},
    {"DESCRICAO1", "m.DESCRICAO1"},
    {"MARCA", "m.MARCA"},
    {"QTDE", "m.QTDE"},
    {"QTDE_M2", "m.QTDE_M2"},
    {"UM", "m.UM"},
    {"UN", "m.UN"},
    {"ICMS", "m.ICMS"},
    {"PRECO_UNIT", "m.PRECO_UNIT"},
    {"TOTAL_PRAZO", "m.TOTAL_PRAZO"},
    {"PRECO_VISTA", "m.PRECO_VISTA"},
    {"PRECO_PRAZO", "m.PRECO_PRAZO"},
    {"TOTAL_VISTA", "m.TOTAL_VISTA"},
    {"GL", "m.GL"},
    {"DESCONTO", "m.DESCONTO"},
    {"COMPRIMENTO", "m.COMPRIMENTO"},
    {"LARGURA", "m.LARGURA"},
    {"AMBIENTE", "m.AMBIENTE"},
    {"MAODEOBRA", "0"},
    {"GRUPO", "m.GRUPO"},
    {"LINHA", "case when m.TIPO_ITEM = '5' then '1' else m.TIPO_ITEM end"},
    {"TIPO_ITEM", "m.OS"},
    {"PR_FRETE", "m.PR_FRETE"},
    {"PR_ICMS_D", "m.PR_ICMS_D"},
    {"PR_CUSTO_PRODUCAO", "m.PR_CUSTO_PRODUCAO"},
    {"PR_CUSTO_FIXO", "m.PR_CUSTO_FIXO"},
    {"PR_CUSTO_INSUMOS", "m.PR_CUSTO_INSUMOS"},
    {"PR_GANHO_LIQ", "m.PR_GANHO_LIQ"},
    {"PR_CUSTO", "m.PR_CUSTO"},
    {"JUNTA", "m.JUNTA"},
    {"ITEM_SERV", "m.ITEM_SERV"},
    {"QTDE_E", "m.QTDE_E"},
    {"QTDE_M2_E", "m.QTDE_M2_E"},
    {"COMPRIMENTO_E", "m.COMPRIMENTO_E"},
    {"LARGURA_E", "m.LARGURA_E"},
    {"TOTAL_PRAZO_M", "m.TOTAL_PRAZO_M"},
    {"PRECO_UNIT_M", "m.PRECO_UNIT_M"},
    {"TOTAL_VISTA_M", "m.TOTAL_VISTA_M"},
    {"SOMA", "m.SOMA"},
    {"ID_FRETE", "m.ID_FRETE"},
    {"IDS", "m.IDS"},
};

// What only a loaded document carries back: the quantity, area and amounts
// before the multiplier and the multiplier in force, the carried ICMS total
// and the document's number.
const StoredItemColumn kStoredItemLoadOnly[] = {
    {"TOTAL_ICMS", "m.TOTAL_ICMS"},
    {"FATOR", "m.DESCONTO"},
    {"VALOR_I", "m.QTDE_E"},
    {"QTDE_M2_I", "m.QTDE_M2_I"},
    {"TOTAL_PRAZO_I", "m.TOTAL_PRAZO_I"},
    {"TOTAL_VISTA_I", "m.TOTAL_VISTA_I"},
    {"PEDIDO", "m.N_VENDAS"},
};

}  // namespace

int copyStoredItems(kit::db::Transaction& tr, int user, int codigo, int firstCod2, StoredItemsCopy how)
{
    QStringList into{QStringLiteral("COD1"), QStringLiteral("USUARIO"), QStringLiteral("COD2")};
    // The casts give the parameters a type, which Firebird cannot infer for a bare parameter in a
    // select list. Numbering closes gaps: with firstCod2 5, items I_VENDAS 10, 12 and 20 get COD2
    // 5, 6 and 7.
    QStringList from{QStringLiteral("gen_id(GEN_X_MOVITEMP_ID, 1)"), QStringLiteral("cast(:usuario as integer)"),
                     QStringLiteral("cast(:primeiro as integer) - 1 + row_number() over (order by m.I_VENDAS)")};
    // Both lists grow together, because the insert matches column to expression by position alone.
    auto add = [&](const StoredItemColumn& c) {
        into << QString::fromLatin1(c.scratch);
        from << QString::fromLatin1(c.stored);
    };
    for (const StoredItemColumn& c : kStoredItemCommon)
        add(c);
    // For a Join these columns stay out of the insert, so the statement gives them no value.
    if (how == StoredItemsCopy::Load)
        for (const StoredItemColumn& c : kStoredItemLoadOnly)
            add(c);
    const QString sql =
        QStringLiteral("insert into X_MOVITEMP (%1) select %2 from MOVIMENTO1 m where m.N_VENDAS = :codigo")
            .arg(into.join(QStringLiteral(", ")), from.join(QStringLiteral(", ")));
    // A document without items inserts no rows and is not an error.
    return kit::db::execute(tr, sql,
                            {{QStringLiteral("usuario"), user},
                             {QStringLiteral("primeiro"), firstCod2},
                             {QStringLiteral("codigo"), codigo}});
}

int storedItemCount(kit::db::Transaction& tr, int codigo)
{
    // Zero does not tell a missing document from one without items.
    return kit::db::scalar(tr, QStringLiteral("select count(*) from MOVIMENTO1 where N_VENDAS = :codigo"),
                           {{QStringLiteral("codigo"), codigo}})
        .toInt();
}

}  // namespace sales
