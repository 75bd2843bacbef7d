#include "operations/serviceorders/romaneio/Romaneio.h"

#include "sales/load/SoldKind.h"
#include "sales/save/StockMovement.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/StoredVersion.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

#include <QSet>

namespace operations::serviceorders {

using kit::db::Query;
using kit::db::Transaction;
using kit::text::Money;

namespace {

// The scratch columns a new item is written with under their own name.
const char* const kRomaneioSame[] = {"COD_PRODUTO",
                                     "N_FABRICANTE",
                                     "DESCRICAO",
                                     "DESCRICAO1",
                                     "MARCA",
                                     "UM",
                                     "AMBIENTE",
                                     "GRUPO",
                                     "PRECO_UNIT",
                                     "PRECO_VISTA",
                                     "PRECO_PRAZO",
                                     "TOTAL_VISTA",
                                     "TOTAL_PRAZO",
                                     "GL",
                                     "DESCONTO",
                                     "MAODEOBRA",
                                     "PR_FRETE",
                                     "PR_ICMS_D",
                                     "PR_CUSTO_PRODUCAO",
                                     "PR_CUSTO_FIXO",
                                     "PR_CUSTO_INSUMOS",
                                     "PR_GANHO_LIQ",
                                     "PR_CUSTO",
                                     "TIPO",
                                     "COND_PGTO",
                                     "QTDE_E",
                                     "QTDE_M2_E"};
// The measures, four decimals.
const char* const kRomaneioMeasures[] = {"QTDE", "QTDE_M2", "ICMS", "TOTAL_ICMS", "COMPRIMENTO", "LARGURA"};
// What the item line sets ("&Confirma"): all a stored item is written with.
// The rest of it stays as stored, where other windows record on the item
// (what went on delivery orders, the conclusion, the quality verdict and
// comment, the installer and his labour, the stock its authorisation took).
const char* const kRomaneioTyped[] = {"COD_PRODUTO", "N_FABRICANTE", "DESCRICAO",  "DESCRICAO1",
                                      "UM",          "AMBIENTE",     "PRECO_UNIT", "TOTAL_VISTA"};
const char* const kRomaneioTypedMeasures[] = {"QTDE", "QTDE_M2", "COMPRIMENTO", "LARGURA"};

QStringList romaneioTypedColumns()
{
    QStringList out;
    for (const char* c : kRomaneioTyped)
        out << QString::fromLatin1(c);
    for (const char* c : kRomaneioTypedMeasures)
        out << QString::fromLatin1(c);
    return out;
}

// What identifies the stored romaneio for a save from the seat's copy: the
// items keep their keys, so the keys and what the save writes on them tell
// another seat's save; the header columns the save writes tell the rest.
const QStringList& romaneioVersionParts()
{
    static const QStringList parts{
        QStringLiteral("select I_VENDAS, ") + romaneioTypedColumns().join(QStringLiteral(", ")) +
            QStringLiteral(" from MOVENTREGA1 where N_VENDAS = :c order by I_VENDAS"),
        QStringLiteral("select CODCLI, NOMCLI, VENDEDOR, REP_COM, ARQUITETO, VALOR from MOVENTREGA where CODIGO = :c")};
    return parts;
}

}  // namespace

bool romaneioDelivered(const OsHeader& h)
{
    return h.dtEntrega.isValid() || h.tipo == QLatin1String("2");
}

Money romaneioItemTotal(const QString& linha, const QString& um, Money unit, double qtde, double comprimento,
                        double largura)
{
    using kit::text::kCents;
    // a stone sold while out of use ("5") is a stone
    if (sales::soldKind(linha) != QLatin1String("1"))
        return unit.times(qtde, kCents);
    const QString unitName = um.trimmed().toUpper();
    if (unitName == QLatin1String("M2")) {
        if (comprimento == 0 || largura == 0)
            comprimento = largura = 1;
        return unit.times(largura * comprimento * qtde, kCents);
    }
    if (unitName == QLatin1String("ML"))
        return unit.times(comprimento * qtde, kCents);
    return unit.times(qtde, kCents);
}

std::optional<OsHeader> Romaneio::load(int codigo)
{
    Transaction tr(db_);
    std::optional<OsHeader> h = readOsHeader(tr, codigo);
    version_.clear();
    if (h) {
        version_ = kit::db::storedVersion(tr, romaneioVersionParts(), {{QStringLiteral("c"), codigo}});
        loadOsItems(tr, *h, user_, true);
    }
    tr.commit();
    return h;
}

std::optional<QString> Romaneio::alterRefusal(int codigo, bool mayAlter)
{
    Transaction tr(db_, kit::db::EndAction::Rollback);
    const std::optional<OsHeader> h = readOsHeader(tr, codigo);
    if (!h || romaneioDelivered(*h))
        return kRomaneioEntregue;
    if (kit::db::scalar(tr, QStringLiteral("select count(*) from X_MOVITEMP where USUARIO = :u"),
                        {{QStringLiteral("u"), user_}})
            .toInt() == 0)
        return kRomaneioSemDados;
    if (!mayAlter)
        return kRomaneioSemDireito;
    return std::nullopt;
}

std::optional<Money> Romaneio::save(const RomaneioSaveInput& in)
{
    Transaction tr(db_);
    const QVariantMap key{{QStringLiteral("c"), in.codigo}};
    // The romaneio under its lock: delivered meanwhile by another seat, it
    // stays as stored; saved meanwhile by another seat, this seat's copy
    // would undo that save, so it is refused and the copy stays on screen.
    tr.start();
    Query head(tr, QStringLiteral("select TIPO, DT_ENTREGA, AUTORIZA from MOVENTREGA where CODIGO = :c with lock"));
    head.bind(QStringLiteral("c"), in.codigo);
    head.open();
    if (head.eof() || head.field(0).asString().trimmed() == QLatin1String("2") || !head.field(1).isNull()) {
        head.close();
        tr.rollback();
        kit::ui::prompts().information(kRomaneioEntregue);
        return std::nullopt;
    }
    const bool authorised = head.field(2).asString().trimmed() == QLatin1String("1");
    head.close();
    kit::db::refuseIfChangedSince(tr, in.version, romaneioVersionParts(), key);

    QStringList columns;
    for (const char* c : kRomaneioSame)
        columns << QString::fromLatin1(c);
    for (const char* c : kRomaneioMeasures)
        columns << QString::fromLatin1(c);
    Query items(tr, QStringLiteral("select ITEM_IND, TIPO_ITEM, LINHA, ITEM_SERV, N_SERV, ") +
                        columns.join(QStringLiteral(", ")) +
                        QStringLiteral(" from X_MOVITEMP where USUARIO = :u order by COD2, COD1"));
    items.bind(QStringLiteral("u"), user_);
    QStringList params;
    for (const QString& c : std::as_const(columns))
        params << u':' + c;
    Query ins(tr, QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, DATA, VENDEDOR, CODCLI, TIPO_ITEM, "
                                 "COD_ITEM, ITEM_SERV, %1) values (gen_id(GEN_MOVENTREGA1_ID, 1), :c, :data, :vend, "
                                 ":codcli, :linha, :coditem, :itemserv, %2)")
                      .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    // A stored item keeps its key: a delivery order's line names the item it
    // carries by it (ITEM_OS), and its deletion gives back to that item.
    QStringList assignments;
    for (const QString& c : romaneioTypedColumns())
        assignments << c + QStringLiteral(" = :") + c;
    Query update(tr, QStringLiteral("update MOVENTREGA1 set DATA = :data, VENDEDOR = :vend, CODCLI = :codcli, ") +
                         assignments.join(QStringLiteral(", ")) +
                         QStringLiteral(" where I_VENDAS = :k and N_VENDAS = :c"));
    // An authorised O.S. gives back what its items hold and the items as
    // written take it again, where its authorisation took it, as the O.S.
    // editor's alteration does: what it holds is always on its items.
    sales::StockSwitches stock{in.stockWithLoss, in.stockAtAuthorisation};
    if (authorised) {
        stock.atAuthorisation = sales::serviceOrderTookStock(tr, in.codigo, stock);
        sales::giveBackServiceOrderStock(tr, in.codigo, stock);
    }
    // An item a delivery order carries (delivered in part or whole) is kept
    // as it is, as the service-order editor keeps it: its quantity, measures
    // and value are what the delivery orders went by, and they name it. This
    // copy writes on it only the romaneio's date, seller and client. One
    // still open in this copy, or taken off the list, that another seat
    // delivered since the load is refused, as another seat's save is.
    Query keepDelivered(tr, QStringLiteral("update MOVENTREGA1 set DATA = :data, VENDEDOR = :vend, CODCLI = :codcli "
                                           "where I_VENDAS = :k and N_VENDAS = :c"));
    const auto measure = [](const QVariant& v) {
        return v.isNull() ? v : QVariant(kit::text::roundHalfUp(v.toDouble(), 4));
    };
    QList<int> stored;
    QSet<int> delivered;
    {
        Query q(tr, QStringLiteral("select I_VENDAS, LIQUIDACAO from MOVENTREGA1 where N_VENDAS = :c"));
        q.bind(QStringLiteral("c"), in.codigo);
        for (q.open(); !q.eof(); q.next()) {
            stored << q.field(0).asInt();
            if (!q.field(1).asString().trimmed().isEmpty())
                delivered.insert(q.field(0).asInt());
        }
    }
    QSet<int> kept;
    Money total;
    int n = 0;
    for (items.open(); !items.eof(); items.next(), ++n) {
        total += items.field(QStringLiteral("TOTAL_VISTA")).money();
        const QVariant itemKey = items.value(QStringLiteral("ITEM_IND"));
        if (!itemKey.isNull() && !kept.contains(itemKey.toInt()) && delivered.contains(itemKey.toInt())) {
            if (items.field(QStringLiteral("TIPO_ITEM")).asString().trimmed().isEmpty())
                throw kit::db::RowChangedError(kit::db::kRowChangedText);
            keepDelivered.bind(QStringLiteral("k"), itemKey)
                .bind(QStringLiteral("c"), in.codigo)
                .bind(QStringLiteral("data"), in.data)
                .bind(QStringLiteral("vend"), in.vendedor.left(30))
                .bind(QStringLiteral("codcli"), in.codcli.left(10))
                .exec();
            kept.insert(itemKey.toInt());
            continue;
        }
        if (!itemKey.isNull() && !kept.contains(itemKey.toInt())) {
            update.bind(QStringLiteral("k"), itemKey)
                .bind(QStringLiteral("c"), in.codigo)
                .bind(QStringLiteral("data"), in.data)
                .bind(QStringLiteral("vend"), in.vendedor.left(30))
                .bind(QStringLiteral("codcli"), in.codcli.left(10));
            for (const char* c : kRomaneioTyped)
                update.bind(QString::fromLatin1(c), items.value(QString::fromLatin1(c)));
            for (const char* c : kRomaneioTypedMeasures)
                update.bind(QString::fromLatin1(c), measure(items.value(QString::fromLatin1(c))));
            if (update.exec() > 0) {
                kept.insert(itemKey.toInt());
                continue;
            }
        }
        ins.bind(QStringLiteral("c"), in.codigo)
            .bind(QStringLiteral("data"), in.data)
            .bind(QStringLiteral("vend"), in.vendedor.left(30))
            .bind(QStringLiteral("codcli"), in.codcli.left(10))
            .bind(QStringLiteral("linha"), items.value(QStringLiteral("LINHA")))
            .bind(QStringLiteral("coditem"), items.value(QStringLiteral("ITEM_SERV")))
            .bind(QStringLiteral("itemserv"), items.value(QStringLiteral("N_SERV")));
        for (const char* c : kRomaneioSame)
            ins.bind(QString::fromLatin1(c), items.value(QString::fromLatin1(c)));
        for (const char* c : kRomaneioMeasures)
            ins.bind(QString::fromLatin1(c), measure(items.value(QString::fromLatin1(c))));
        ins.exec();
    }
    if (n == 0) {
        tr.rollback();
        kit::ui::prompts().information(kRomaneioNadaGravar);
        return std::nullopt;
    }
    // The items the user removed from the list.
    Query del(tr, QStringLiteral("delete from MOVENTREGA1 where I_VENDAS = :k and N_VENDAS = :c"));
    for (const int k : std::as_const(stored))
        if (!kept.contains(k)) {
            if (delivered.contains(k))
                throw kit::db::RowChangedError(kit::db::kRowChangedText);
            del.bind(QStringLiteral("k"), k).bind(QStringLiteral("c"), in.codigo).exec();
        }
    if (authorised)
        sales::lowerServiceOrderStock(tr, in.codigo, stock);
    kit::db::execute(tr,
                     QStringLiteral("update MOVENTREGA set CODCLI = :codcli, NOMCLI = :nomcli, VENDEDOR = :vend, "
                                    "REP_COM = :rep, ARQUITETO = :arq, VALOR = :valor where CODIGO = :c"),
                     {{QStringLiteral("codcli"), in.codcli.left(7)},
                      {QStringLiteral("nomcli"), in.nomcli.left(60)},
                      {QStringLiteral("vend"), in.vendedor.left(30)},
                      {QStringLiteral("rep"), in.repCom.left(40)},
                      {QStringLiteral("arq"), in.arquiteto.left(40)},
                      {QStringLiteral("valor"), total},
                      {QStringLiteral("c"), in.codigo}});
    kit::db::execute(tr, QStringLiteral("delete from X_MOVITEMP where USUARIO = :u"), {{QStringLiteral("u"), user_}});
    tr.commit();
    return total;
}

}  // namespace operations::serviceorders
