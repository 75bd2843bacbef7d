/*
 * Turns a user's scratch items into a production order inside one transaction. The write first
 * refuses an empty or unmarked list, then locks the order's row and checks that the order and each
 * chosen item still stand, and only then inserts the header, the item rows and the "G" flags. The
 * same scratch data set is walked for each stage, and one rule picks the items in both the check
 * and the copy, so what was checked is what gets written. Expected refusals come back as an
 * outcome, while an order changed elsewhere is an exception. The unit price is worked out by a
 * separate function without database access.
 */
#include "sales/generated/ProductionOrder.h"

#include "sales/load/DocumentLoader.h"
#include "sales/load/SoldKind.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

namespace sales {

using kit::text::Money;

namespace {

// Shared by the item choice, the early refusal, the in-production check and the price rule, so all
// of them agree on when marks count. The comparison is exact: the setting has to arrive trimmed,
// as the form passes it.
bool entregaMarked(const QString& entrega)
{
    return entrega == QLatin1String("2") || entrega == QLatin1String("3");
}

// Whether the item goes into the production order.
bool chosenForProduction(const QString& entrega, const QString& linha, const QString& mark)
{
    // With "1" the mark is not looked at: everything goes except kind "4".
    if (entrega == QLatin1String("1"))
        return linha != QLatin1String("4");
    if (entregaMarked(entrega))
        return mark == QLatin1String("X");
    // An empty or unknown setting chooses no item.
    return false;
}

// Columns carried from the scratch item as they are.
const char* const kProductionCopied[] = {
    "N_FABRICANTE",
    "COD_PRODUTO",
    "DESCRICAO",
    "DESCRICAO1",
    "MARCA",
    "QTDE",
    "QTDE_M2",
    "UM",
    "UN",
    "ICMS",
    "TOTAL_ICMS",
    "PRECO_PRAZO",
    "TOTAL_VISTA",
    "GL",
    "DESCONTO",
    "COMPRIMENTO",
    "LARGURA",
    "AMBIENTE",
    "MAODEOBRA",
    "GRUPO",
    "PR_FRETE",
    "PR_ICMS_D",
    "PR_CUSTO_PRODUCAO",
    "PR_CUSTO_FIXO",
    "PR_CUSTO_INSUMOS",
    "PR_GANHO_LIQ",
    "PR_CUSTO",
    "ITEM_SERV",
};

// An invalid date becomes a null value, so the column is stored empty.
QVariant dateOrNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

}  // namespace

Money productionUnitPrice(const ProductionItemFacts& item, const ProductionOrderSettings& s)
{
    // The delivery-list models keep the item's unit price unless its total moved.
    if (entregaMarked(s.entrega) && item.totalVista == item.precoVista)
        return item.precoUnit;
    // Stays zero unless a branch below finds both a positive total and a positive measure, which
    // also keeps every division away from zero.
    Money u;
    const bool positiveTotal = item.totalVista > Money();
    if (item.linha != QLatin1String("1")) {
        if (positiveTotal && item.qtde > 0)
            u = item.totalVista.dividedBy(item.qtde, kit::text::kCents);
    } else if (s.indSer && item.un.trimmed().toUpper() == QLatin1String("ML")) {
        const double metres = item.qtde * item.comprimento;
        if (positiveTotal && item.qtde > 0 && metres > 0)
            u = item.totalVista.dividedBy(metres, kit::text::kCents);
    } else if (positiveTotal && item.qtdeM2 > 0) {
        u = item.totalVista.dividedBy(item.qtdeM2, kit::text::kCents);
    }
    // A zero or negative total, or a missing measure, ends here with the item's own unit price.
    return u.isZero() ? item.precoUnit : u;
}

ProductionOrderResult ProductionOrderWriter::write(const ProductionOrderHeader& h, const ProductionOrderSettings& s)
{
    ProductionOrderResult r;
    // Rolled back when anything below throws.
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);

    kit::db::DataSet items(tr);
    // The order by COD1 also fixes the order in which the production rows are inserted and get
    // their keys.
    items.setSql(QStringLiteral("select * from X_MOVITEMP where USUARIO = :usuario order by COD1"));
    items.bind(QStringLiteral("usuario"), user_);
    items.open();
    int marks = 0;
    for (int i = 0; i < items.recordCount(); ++i)
        if (items.fieldAt(i, QStringLiteral("TIPO_ITEM")).asString().trimmed() == QLatin1String("X"))
            ++marks;
    // Tested before the empty list, so with "2" or "3" a user without items gets NothingMarked;
    // NothingToSave is for the other settings. Both return before the order is locked.
    if (entregaMarked(s.entrega) && marks == 0) {
        r.outcome = ProductionOrderOutcome::NothingMarked;
        return r;
    }
    if (items.isEmpty()) {
        r.outcome = ProductionOrderOutcome::NothingToSave;
        return r;
    }

    // The order's row is held until the commit, so two seats generating from
    // one order queue up and never share a sequence number.
    tr.start();
    QString contato;
    QVariant maoDeObras;
    {
        kit::db::Query q(
            tr, QStringLiteral("select TIPO, CONTATO, MAODEOBRAS from MOVIMENTO where CODIGO = :codigo with lock"));
        q.bind(QStringLiteral("codigo"), h.order);
        q.open();
        // An order gone meanwhile gets no production order naming it.
        if (q.eof())
            throw kit::db::RowChangedError(kit::db::kRowDeletedText);
        // Nor one cancelled or returned to budget on another seat since the
        // load: it sells nothing to produce.
        if (q.field(QStringLiteral("TIPO")).asString().trimmed() != QLatin1String("2"))
            throw kit::db::RowChangedError(kit::db::kRowChangedText);
        // These two are taken from the locked row because ProductionOrderHeader does not carry
        // them.
        contato = q.field(QStringLiteral("CONTATO")).asString();
        maoDeObras = q.field(QStringLiteral("MAODEOBRAS")).value();
    }
    // The items come from the form's copy: saved again elsewhere since the
    // load, they name items the order no longer has and miss the new ones.
    refuseIfDocumentChangedSince(tr, h.order, h.loadedVersion);
    // This pass only reads. Checking every chosen item before the first insert means a refusal
    // spends no generator value, which a rollback would not give back.
    if (!s.headerOnly) {
        kit::db::Query os(tr, QStringLiteral("select OS from MOVIMENTO1 where N_VENDAS = :venda and I_VENDAS = :item"));
        for (items.first(); !items.eof(); items.next()) {
            const QString mark = items.field(QStringLiteral("TIPO_ITEM")).asString().trimmed();
            if (!chosenForProduction(s.entrega, soldKind(items.field(QStringLiteral("LINHA")).asString()), mark))
                continue;
            os.bind(QStringLiteral("venda"), h.order)
                .bind(QStringLiteral("item"), items.value(QStringLiteral("I_VENDAS")));
            os.open();
            // Every item sent names an item the order has, by its stored key.
            if (os.eof())
                throw kit::db::RowChangedError(kit::db::kRowChangedText);
            // With the delivery list an item goes into production once: one
            // the order already has in a production order is refused,
            // whatever marked it.
            const bool inProduction =
                entregaMarked(s.entrega) && os.field(QStringLiteral("OS")).asString().trimmed() == QLatin1String("G");
            // Closed before either way on, so the next item can bind and open the query again; the
            // flag was read while the row was still there.
            os.close();
            // Never true with "1", so such an order can be generated again; the form asks for
            // confirmation first.
            if (inProduction) {
                tr.rollback();
                r.outcome = ProductionOrderOutcome::AlreadyInProduction;
                return r;
            }
        }
    }
    // An order without production orders gives 0 + 1 = 1; one whose highest number is 3 gets 4.
    r.sequencia =
        kit::db::scalar(tr, QStringLiteral("select coalesce(max(SEQUENCIA), 0) from MOVENTREGA where N_VENDA = :venda"),
                        {{QStringLiteral("venda"), h.order}})
            .toInt() +
        1;
    // Fetched ahead of the insert because the item rows and the caller need the key too.
    r.codigo = int(kit::db::nextValue(tr, QStringLiteral("GEN_MOVENTREGA_ID")));

    kit::db::DataSet head(tr);
    // No row has the new key yet, so this opens empty and only supplies the columns for the
    // append.
    head.setSql(QStringLiteral("select * from MOVENTREGA where CODIGO = :codigo"));
    head.bind(QStringLiteral("codigo"), r.codigo);
    head.setUpdateTable(QStringLiteral("MOVENTREGA"), {QStringLiteral("CODIGO")});
    head.open();
    head.append();
    // DATA is the day of generation; the order's own date goes on the item rows. The observations
    // fill either OBS1 or OBS, never both. ORC_ORIGEM joins order and sequence: the second
    // production order of order 1520 gets "1520/2".
    const QVariantMap headValues{
        {QStringLiteral("CODIGO"), r.codigo},
        {QStringLiteral("TIPO"), QStringLiteral("1")},
        {QStringLiteral("CODCLI"), h.codcli},
        {QStringLiteral("NOMCLI"), h.nomcli},
        {QStringLiteral("DATA"), QDateTime(QDate::currentDate(), QTime(0, 0))},
        {QStringLiteral("VENDEDOR"), h.seller},
        {QStringLiteral("REP_COM"), h.repCom},
        {QStringLiteral("ARQUITETO"), h.architect},
        {QStringLiteral("COLOCADOR"), h.colocador},
        {QStringLiteral("CONTATO"), contato},
        {QStringLiteral("ENTREGA"), h.delivery.isValid() ? QVariant(QDateTime(h.delivery, QTime(0, 0))) : QVariant()},
        {s.observationsInMemo ? QStringLiteral("OBS1") : QStringLiteral("OBS"), h.obs},
        {QStringLiteral("DESCONTO"), h.discount},
        {QStringLiteral("MAODEOBRA"), maoDeObras},
        {QStringLiteral("IND_COMARQ"), h.rtIndex},
        {QStringLiteral("COMISSAO_ARQ"), 0},
        {QStringLiteral("OBRA"), h.obra},
        {QStringLiteral("ENDERECO"), h.endereco},
        {QStringLiteral("BAIRRO"), h.bairro},
        {QStringLiteral("CIDADE"), h.cidade},
        {QStringLiteral("UF"), h.uf},
        {QStringLiteral("TELEFONE"), h.telefone},
        {QStringLiteral("CT_ENTREGA"), QStringLiteral("0")},
        {QStringLiteral("USUARIO"), h.userName},
        {QStringLiteral("VALOR_PGTO"), h.discountPercent},
        {QStringLiteral("N_VENDA"), h.order},
        {QStringLiteral("SEQUENCIA"), r.sequencia},
        {QStringLiteral("ORC_ORIGEM"), QStringLiteral("%1/%2").arg(h.order).arg(r.sequencia)},
    };
    for (auto it = headValues.begin(); it != headValues.end(); ++it)
        head.setValue(it.key(), it.value());
    head.post();

    if (!s.headerOnly) {
        kit::db::DataSet rows(tr);
        rows.setSql(QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :codigo"));
        rows.bind(QStringLiteral("codigo"), r.codigo);
        rows.setUpdateTable(QStringLiteral("MOVENTREGA1"), {QStringLiteral("I_VENDAS")});
        rows.open();
        const QString kind = h.pedido ? QStringLiteral("2") : QStringLiteral("1");
        const QString terms = h.aPrazo ? QStringLiteral("2") : QStringLiteral("1");
        for (items.first(); !items.eof(); items.next()) {
            // A stone picked while its product was out of use ("5", kept in
            // the seat's rows until the order is loaded again) goes to
            // production as the stone it was sold as, priced by its area.
            const QString linha = soldKind(items.field(QStringLiteral("LINHA")).asString());
            const QString mark = items.field(QStringLiteral("TIPO_ITEM")).asString().trimmed();
            if (!chosenForProduction(s.entrega, linha, mark))
                continue;
            rows.append();
            rows.setValue(QStringLiteral("I_VENDAS"),
                          QVariant::fromValue<qint64>(kit::db::nextValue(tr, QStringLiteral("GEN_MOVENTREGA1_ID"))));
            // In this table N_VENDAS holds the production order's code, whereas in MOVIMENTO1 it
            // holds the order's. COD_ITEM keeps the link back to the order's item.
            rows.setValue(QStringLiteral("N_VENDAS"), r.codigo);
            rows.setValue(QStringLiteral("COD_ITEM"), items.value(QStringLiteral("I_VENDAS")));
            rows.setValue(QStringLiteral("TIPO"), kind);
            rows.setValue(QStringLiteral("COND_PGTO"), terms);
            rows.setValue(QStringLiteral("DATA"), dateOrNull(h.documentDate));
            rows.setValue(QStringLiteral("VENDEDOR"), h.seller);
            rows.setValue(QStringLiteral("CODCLI"), h.codcli);
            for (const char* c : kProductionCopied)
                rows.setValue(QString::fromLatin1(c), items.value(QString::fromLatin1(c)));
            // TIPO_ITEM means the delivery mark in the scratch row but the item's kind here, which
            // is why it is missing from kProductionCopied.
            rows.setValue(QStringLiteral("TIPO_ITEM"), linha);
            rows.setValue(QStringLiteral("TOTAL_PRAZO"), items.value(QStringLiteral("IDS")));
            rows.setValue(QStringLiteral("COMISSAO_VISTA"), h.commissionShown);
            rows.setValue(QStringLiteral("COMISSAO_PRAZO"), h.commissionShown);
            // Filled from the item's total, not from the scratch column of the same name, and only
            // with "1".
            if (s.entrega == QLatin1String("1"))
                rows.setValue(QStringLiteral("PRECO_VISTA"), items.value(QStringLiteral("TOTAL_VISTA")));
            ProductionItemFacts f;
            f.linha = linha;
            f.un = items.field(QStringLiteral("UN")).asString();
            f.qtde = items.field(QStringLiteral("QTDE")).asDouble();
            f.qtdeM2 = items.field(QStringLiteral("QTDE_M2")).asDouble();
            f.comprimento = items.field(QStringLiteral("COMPRIMENTO")).asDouble();
            f.totalVista = items.field(QStringLiteral("TOTAL_VISTA")).money();
            f.precoVista = items.field(QStringLiteral("PRECO_VISTA")).money();
            f.precoUnit = items.field(QStringLiteral("PRECO_UNIT")).money();
            // Worked out anew from the facts above, so PRECO_UNIT must stay out of the copied
            // columns.
            rows.setValue(QStringLiteral("PRECO_UNIT"), productionUnitPrice(f, s));
            rows.post();
            ++r.itemRows;
        }
        // The marked items of the order may no longer change.
        kit::db::Query mark(tr, QStringLiteral("update MOVIMENTO1 set OS = 'G' where N_VENDAS = :venda and "
                                               "I_VENDAS = :item"));
        // Goes by the "X" alone, not by the setting: with "1", items sent without a mark count in
        // itemRows but not in marked, and their OS is left as it was.
        for (items.first(); !items.eof(); items.next()) {
            if (items.field(QStringLiteral("TIPO_ITEM")).asString().trimmed() != QLatin1String("X"))
                continue;
            mark.bind(QStringLiteral("venda"), h.order)
                .bind(QStringLiteral("item"), items.value(QStringLiteral("I_VENDAS")));
            r.marked += mark.exec();
        }
    }
    // Makes header, rows and flags visible together and releases the order's row. The outcome is
    // set afterwards, so a failing commit never reports Written.
    tr.commit();
    r.outcome = ProductionOrderOutcome::Written;
    return r;
}

}  // namespace sales
