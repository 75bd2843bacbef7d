/*
 * Moves rows between tables as maps from column name to value. A copy reads rows, narrows each to
 * a list of column names, lets the caller add or replace keys and owners, and inserts the result;
 * the lists at the end say which columns each kind of copy carries. A column missing from a list
 * is lost in that copy unless the caller inserts it.
 */
#include "sales/modules/ModuleRows.h"

#include "kit/db/Query.h"

namespace sales::modules {

// Reads the whole result into memory, so a caller may write while it walks the rows. A column name
// that appears twice in the statement keeps only its later value.
QVector<Row> readRows(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    kit::db::Query q(tr, sql);
    q.bindAll(params);
    q.open();
    QVector<Row> rows;
    for (; !q.eof(); q.next()) {
        Row r;
        for (int i = 0; i < q.fieldCount(); ++i)
            r.insert(q.fieldName(i), q.field(i).value());
        rows << r;
    }
    return rows;
}

// The map's keys serve both as columns and as parameter names: COD1 and QTDE give "(COD1, QTDE)
// values (:COD1, :QTDE)". Names become part of the SQL text and so pass checkedIdentifier, while
// the values are bound.
void insertRow(kit::db::Transaction& tr, const QString& table, const Row& row)
{
    QStringList cols, params;
    for (auto it = row.begin(); it != row.end(); ++it) {
        cols << kit::db::checkedIdentifier(it.key());
        params << QLatin1Char(':') + it.key();
    }
    kit::db::execute(
        tr,
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(kit::db::checkedIdentifier(table), cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
        row);
}

Row copied(const Row& from, const QStringList& names)
{
    Row r;
    // A name that the source lacks still gets an entry, holding an invalid value, so the column
    // stays in the insert.
    for (const QString& n : names)
        r.insert(n, from.value(n));
    return r;
}

namespace {

// The runs of columns the copies share, in the tables' order.
const QStringList kItemText{"N_FABRICANTE", "COD_PRODUTO", "DESCRICAO", "DESCRICAO1"};
const QStringList kComposition{"PR_FRETE",         "PR_ICMS_D",    "PR_CUSTO_PRODUCAO", "PR_CUSTO_FIXO",
                               "PR_CUSTO_INSUMOS", "PR_GANHO_LIQ", "PR_CUSTO"};
const QStringList kOrigin{"TIPO", "DATA", "VENDEDOR", "CODCLI"};
const QStringList kExtraMeasures{"QTDE_E", "QTDE_M2_E"};

QStringList joinedColumns(std::initializer_list<QStringList> runs)
{
    QStringList all;
    for (const QStringList& r : runs)
        all << r;
    return all;
}

}  // namespace

// Leaves out COD1, N_VENDAS, VENDEDOR, CODCLI and TIPO_ITEM, which the save sets itself.
const QStringList& savedItemColumns()
{
    static const QStringList c = joinedColumns(
        {kItemText,
         {"QTDE", "QTDE_M2", "UM", "UN", "ICMS", "TOTAL_ICMS", "PRECO_UNIT", "TOTAL_PRAZO", "PRECO_VISTA",
          "PRECO_PRAZO", "TOTAL_VISTA", "GL", "DESCONTO", "COMPRIMENTO", "LARGURA", "AMBIENTE", "MAODEOBRA", "GRUPO"},
         kComposition,
         {"JUNTA", "ITEM_SERV"}});
    return c;
}

// Names neither LINHA nor TIPO_ITEM: the load fills LINHA from the stored TIPO_ITEM.
const QStringList& loadedItemColumns()
{
    static const QStringList c = joinedColumns(
        {kOrigin,
         kItemText,
         {"MARCA", "QTDE", "QTDE_M2"},
         kExtraMeasures,
         {"UM",          "UN",        "ICMS",        "TOTAL_ICMS",  "PRECO_UNIT", "TOTAL_PRAZO",   "PRECO_VISTA",
          "PRECO_PRAZO", "DESCONTO",  "TOTAL_VISTA", "COMPRIMENTO", "LARGURA",    "COMPRIMENTO_E", "LARGURA_E",
          "AMBIENTE",    "MAODEOBRA", "GRUPO",       "GL",          "JUNTA",      "ITEM_SERV"},
         kComposition});
    return c;
}

// Carries both TIPO_ITEM and LINHA, but not MARCA, so copied rows start unconfirmed.
const QStringList& workItemColumns()
{
    static const QStringList c = joinedColumns(
        {{"N_VENDAS"},
         kOrigin,
         {"COND_PGTO"},
         kItemText,
         {"QTDE",           "QTDE_M2",     "UM",       "UN",          "ICMS",        "TOTAL_ICMS", "PRECO_UNIT",
          "PRECO_VISTA",    "PRECO_PRAZO", "DESCONTO", "TOTAL_VISTA", "TOTAL_PRAZO", "GL",         "COMISSAO_VISTA",
          "COMISSAO_PRAZO", "COMPRIMENTO", "LARGURA",  "AMBIENTE",    "MAODEOBRA",   "GRUPO",      "TIPO_ITEM",
          "I_VENDAS",       "LINHA"},
         kComposition,
         {"ITEM_SERV", "ITEM_IND", "N_SERV"}});
    return c;
}

// Unlike loadedItemColumns, it omits PRECO_UNIT, PRECO_VISTA, TOTAL_VISTA and AMBIENTE.
const QStringList& expandedItemColumns()
{
    static const QStringList c =
        joinedColumns({kOrigin,
                       kItemText,
                       {"MARCA", "QTDE", "QTDE_M2"},
                       kExtraMeasures,
                       {"UM", "UN", "ICMS", "TOTAL_ICMS", "TOTAL_PRAZO", "PRECO_PRAZO", "DESCONTO", "COMPRIMENTO",
                        "LARGURA", "COMPRIMENTO_E", "LARGURA_E", "MAODEOBRA", "GRUPO", "GL", "JUNTA", "ITEM_SERV"},
                       kComposition});
    return c;
}

}  // namespace sales::modules
