/*
 * Reads one stored order and copies its items into X_MOVITEMP, where rows belong to a user through
 * USUARIO. The header comes first, because its codigo selects the items and its tipo decides which
 * measures are copied. Each copied row keeps the key of its stored item in ITEM_IND, and the later
 * reread uses that key to fetch what changed in MOVENTREGA1. Everything runs in the caller's
 * transaction, and nothing here commits it.
 */
#include "operations/serviceorders/OsDocument.h"

#include "kit/db/Query.h"

namespace operations::serviceorders {

using kit::db::Query;

// Empty when no row has this CODIGO, so the caller must test the result before passing the header
// on to loadOsItems.
std::optional<OsHeader> readOsHeader(kit::db::Transaction& tr, int codigo)
{
    Query q(tr, QStringLiteral("select * from MOVENTREGA where CODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    if (q.eof())
        return std::nullopt;
    // Trimmed, because the header's tests compare whole strings: a TIPO padded as "2 " would not
    // count as a delivery.
    auto s = [&q](const char* n) { return q.field(QString::fromLatin1(n)).asString().trimmed(); };
    auto d = [&q](const char* n) { return q.field(QString::fromLatin1(n)).asDate(); };
    OsHeader h;
    h.codigo = codigo;
    h.tipo = s("TIPO");
    h.tipoV = s("TIPO_V");
    h.nVenda = q.field(QStringLiteral("N_VENDA")).asInt();
    h.sequencia = q.field(QStringLiteral("SEQUENCIA")).asInt();
    h.orcOrigem = s("ORC_ORIGEM");
    h.codcli = s("CODCLI");
    h.nomcli = s("NOMCLI");
    h.vendedor = s("VENDEDOR");
    h.repCom = s("REP_COM");
    h.medidor = s("MEDIDOR");
    // With print model 7 a production order keeps its observations whole in
    // OBS1, as the order does; they are shown from there when it holds them.
    const QString memo = q.field(QStringLiteral("OBS1")).asString();
    // The trim only decides whether OBS1 is blank; the text chosen keeps its own spaces and line
    // breaks.
    h.obs = memo.trimmed().isEmpty() ? q.field(QStringLiteral("OBS")).asString() : memo;
    h.lapide = q.field(QStringLiteral("LAPIDE")).asString();
    h.nometrnas = s("NOMETRNAS");
    h.placa = s("PLACA");
    h.romaneio = s("ROMANEIO");
    h.libera = s("LIBERA");
    h.autoriza = s("AUTORIZA");
    h.pcp = s("PCP");
    h.data = d("DATA");
    h.entrega = d("ENTREGA");
    h.dtConclusao = d("DT_CONCLUSAO");
    h.dtApexec = d("DT_APEXEC");
    h.dtEntrega = d("DT_ENTREGA");
    return h;
}

// One select feeds one insert statement, row by row. The rows join those the user already has;
// nothing is cleared here.
int loadOsItems(kit::db::Transaction& tr, const OsHeader& h, int user, bool orderedMeasures)
{
    // Columns copied under their own name.
    static const QStringList same{QStringLiteral("COD_PRODUTO"),
                                  QStringLiteral("TIPO"),
                                  QStringLiteral("DATA"),
                                  QStringLiteral("VENDEDOR"),
                                  QStringLiteral("CODCLI"),
                                  QStringLiteral("COND_PGTO"),
                                  QStringLiteral("N_FABRICANTE"),
                                  QStringLiteral("DESCRICAO"),
                                  QStringLiteral("DESCRICAO1"),
                                  QStringLiteral("MARCA"),
                                  QStringLiteral("QTDE_E"),
                                  QStringLiteral("QTDE_M2_E"),
                                  QStringLiteral("UM"),
                                  QStringLiteral("UN"),
                                  QStringLiteral("ICMS"),
                                  QStringLiteral("TOTAL_ICMS"),
                                  QStringLiteral("PRECO_UNIT"),
                                  QStringLiteral("TOTAL_PRAZO"),
                                  QStringLiteral("PRECO_VISTA"),
                                  QStringLiteral("PRECO_PRAZO"),
                                  QStringLiteral("DESCONTO"),
                                  QStringLiteral("TOTAL_VISTA"),
                                  QStringLiteral("AMBIENTE"),
                                  QStringLiteral("MAODEOBRA"),
                                  QStringLiteral("GRUPO"),
                                  QStringLiteral("GL"),
                                  QStringLiteral("PR_FRETE"),
                                  QStringLiteral("PR_ICMS_D"),
                                  QStringLiteral("PR_CUSTO_PRODUCAO"),
                                  QStringLiteral("PR_CUSTO_FIXO"),
                                  QStringLiteral("PR_CUSTO_INSUMOS"),
                                  QStringLiteral("PR_GANHO_LIQ"),
                                  QStringLiteral("PR_CUSTO"),
                                  QStringLiteral("LIB"),
                                  QStringLiteral("QUALICOME")};
    const bool delivery = h.isDelivery() && !orderedMeasures;
    const QString measures = delivery ? QStringLiteral("QTDE_E, QTDE_M2_E, COMPRIMENTO_E, LARGURA_E")
                                      : QStringLiteral("QTDE, QTDE_M2, COMPRIMENTO, LARGURA");
    QString cols = same.join(QStringLiteral(", "));
    QString params;
    // Each name adds a piece such as ":COD_PRODUTO, "; the last comma is wanted, as :QTDE follows
    // it in the insert.
    for (const QString& c : same)
        params += QStringLiteral(":") + c + QStringLiteral(", ");
    // The four measures must stay at the end of this select, in the order quantity, area, length,
    // width, since they are read back by position.
    Query items(tr, QStringLiteral("select I_VENDAS, TIPO_ITEM, COD_ITEM, ITEM_SERV, LIQUIDACAO, ") + cols +
                        QStringLiteral(", ") + measures +
                        QStringLiteral(" from MOVENTREGA1 where N_VENDAS = :c order by I_VENDAS"));
    // N_VENDAS of an item holds the CODIGO of its order, not the sale number kept in nVenda.
    items.bind(QStringLiteral("c"), h.codigo);
    // Several columns change name on the way: LINHA takes TIPO_ITEM, ITEM_SERV takes COD_ITEM,
    // N_SERV takes ITEM_SERV and TIPO_ITEM takes LIQUIDACAO. In the scratch rows TIPO_ITEM is
    // therefore the delivery state, not the item's kind.
    Query ins(tr,
              QStringLiteral("insert into X_MOVITEMP (COD1, ") + cols +
                  QStringLiteral(", QTDE, QTDE_M2, COMPRIMENTO, LARGURA, LINHA, ITEM_SERV, N_SERV, COD2, TIPO_ITEM, "
                                 "ITEM_IND, USUARIO) values (gen_id(GEN_X_MOVITEMP_ID, 1), ") +
                  params +
                  QStringLiteral(":QTDE, :QTDE_M2, :COMPRIMENTO, :LARGURA, :LINHA, :ITEM_SERV, :N_SERV, :COD2, "
                                 ":TIPO_ITEM, :ITEM_IND, :USUARIO)"));
    int n = 0;
    for (items.open(); !items.eof(); items.next()) {
        for (const QString& c : same)
            ins.bind(c, items.value(c));
        // Counting back from the end serves both sets of measure names, and avoids looking up
        // QTDE_E and QTDE_M2_E, which a delivery selects twice. With the 44 fields selected now,
        // base is 40 and the width is field 43.
        const int base = items.fieldCount() - 4;
        ins.bind(QStringLiteral("QTDE"), items.field(base).value())
            .bind(QStringLiteral("QTDE_M2"), items.field(base + 1).value())
            .bind(QStringLiteral("COMPRIMENTO"), items.field(base + 2).value())
            .bind(QStringLiteral("LARGURA"), items.field(base + 3).value())
            .bind(QStringLiteral("LINHA"), items.value(QStringLiteral("TIPO_ITEM")))
            .bind(QStringLiteral("ITEM_SERV"), items.value(QStringLiteral("COD_ITEM")))
            .bind(QStringLiteral("N_SERV"), items.value(QStringLiteral("ITEM_SERV")))
            .bind(QStringLiteral("COD2"), ++n)
            .bind(QStringLiteral("TIPO_ITEM"), items.value(QStringLiteral("LIQUIDACAO")))
            .bind(QStringLiteral("ITEM_IND"), items.value(QStringLiteral("I_VENDAS")))
            .bind(QStringLiteral("USUARIO"), user);
        ins.exec();
    }
    return n;
}

int rereadInspectedItems(kit::db::Transaction& tr, int codigo, int user)
{
    // The exists test limits the update to scratch rows of this order; without it, rows of other
    // orders would be reread too, and rows with no stored item would be overwritten with null. An
    // 'X' stays while LIQUIDACAO is null or 'P' and gives way to 'E'. The null is why `is distinct
    // from` is needed: with `<>` the comparison would be unknown, the else branch would run and
    // the mark would be lost.
    return kit::db::execute(
        tr,
        QStringLiteral("update X_MOVITEMP x set "
                       "MARCA = (select m.MARCA from MOVENTREGA1 m where m.I_VENDAS = x.ITEM_IND), "
                       "COD_PRODUTO = (select m.COD_PRODUTO from MOVENTREGA1 m where m.I_VENDAS = x.ITEM_IND), "
                       "TIPO_ITEM = (select case when x.TIPO_ITEM = 'X' and m.LIQUIDACAO is distinct from 'E' then 'X' "
                       "else m.LIQUIDACAO end from MOVENTREGA1 m where m.I_VENDAS = x.ITEM_IND) "
                       "where x.USUARIO = :u and exists (select 1 from MOVENTREGA1 m "
                       "where m.I_VENDAS = x.ITEM_IND and m.N_VENDAS = :c)"),
        {{QStringLiteral("u"), user}, {QStringLiteral("c"), codigo}});
}

}  // namespace operations::serviceorders
