#include "operations/serviceorders/romaneio/Romaneio.h"

#include "sales/save/StockMovement.h"

#include "kit/db/Query.h"
#include "kit/db/StoredVersion.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

#include <QHash>

namespace operations::serviceorders {

using kit::db::Query;
using kit::db::Transaction;
using kit::text::Money;

namespace {

// The scratch columns written back under their own name.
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

// What identifies the stored romaneio for a save from the seat's copy: every
// save gives the items new keys, so their count and highest key tell another
// seat's save; the header columns the save writes tell the rest.
const QStringList& romaneioVersionParts()
{
    static const QStringList parts{
        QStringLiteral("select count(*), max(I_VENDAS) from MOVENTREGA1 where N_VENDAS = :c"),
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
    if (linha != QLatin1String("1"))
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
    // What the service order's authorisation took for each stored item
    // (QTDE_BAIXA), by its key: the rewrite keeps it on the row the item
    // became, so the step back gives back what was taken.
    struct Held {
        QVariant taken;
        QString product;
        bool kept = false;
    };
    QHash<int, Held> held;
    {
        Query q(tr, QStringLiteral("select I_VENDAS, QTDE_BAIXA, COD_PRODUTO from MOVENTREGA1 where N_VENDAS = :c"));
        q.bind(QStringLiteral("c"), in.codigo);
        for (q.open(); !q.eof(); q.next())
            held.insert(q.field(0).asInt(), {q.field(1).value(), q.field(2).asString(), false});
    }
    Query items(tr, QStringLiteral("select LINHA, ITEM_SERV, N_SERV, ITEM_IND, ") + columns.join(QStringLiteral(", ")) +
                        QStringLiteral(" from X_MOVITEMP where USUARIO = :u order by COD2, COD1"));
    items.bind(QStringLiteral("u"), user_);
    QStringList params;
    for (const QString& c : std::as_const(columns))
        params << u':' + c;
    Query ins(tr,
              QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, DATA, VENDEDOR, CODCLI, TIPO_ITEM, "
                             "COD_ITEM, ITEM_SERV, QTDE_BAIXA, %1) values (gen_id(GEN_MOVENTREGA1_ID, 1), :c, :data, "
                             ":vend, :codcli, :linha, :coditem, :itemserv, :baixa, %2)")
                  .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    kit::db::execute(tr, QStringLiteral("delete from MOVENTREGA1 where N_VENDAS = :c"), key);
    Money total;
    int n = 0;
    for (items.open(); !items.eof(); items.next(), ++n) {
        // An item the authorisation took nothing for (added since) holds 0
        // on an authorised O.S.: its step back gives nothing back for it.
        QVariant taken = authorised ? QVariant(0.0) : QVariant();
        const auto was = held.find(items.field(QStringLiteral("ITEM_IND")).asInt());
        if (!items.field(QStringLiteral("ITEM_IND")).isNull() && was != held.end() && !was->kept) {
            taken = was->taken;
            was->kept = true;
        }
        ins.bind(QStringLiteral("c"), in.codigo)
            .bind(QStringLiteral("data"), in.data)
            .bind(QStringLiteral("vend"), in.vendedor.left(30))
            .bind(QStringLiteral("codcli"), in.codcli.left(10))
            .bind(QStringLiteral("linha"), items.value(QStringLiteral("LINHA")))
            .bind(QStringLiteral("coditem"), items.value(QStringLiteral("ITEM_SERV")))
            .bind(QStringLiteral("itemserv"), items.value(QStringLiteral("N_SERV")))
            .bind(QStringLiteral("baixa"), taken);
        for (const char* c : kRomaneioSame)
            ins.bind(QString::fromLatin1(c), items.value(QString::fromLatin1(c)));
        for (const char* c : kRomaneioMeasures) {
            const QVariant v = items.value(QString::fromLatin1(c));
            ins.bind(QString::fromLatin1(c), v.isNull() ? v : QVariant(kit::text::roundHalfUp(v.toDouble(), 4)));
        }
        ins.exec();
        total += items.field(QStringLiteral("TOTAL_VISTA")).money();
    }
    if (n == 0) {
        tr.rollback();
        kit::ui::prompts().information(kRomaneioNadaGravar);
        return std::nullopt;
    }
    // An item removed from an authorised O.S. gives back what its
    // authorisation took, as the O.S. editor's save of an authorised O.S.
    // does: the step back then finds the rest on the items that stay.
    sales::StockLines removed;
    for (const Held& h : std::as_const(held)) {
        bool isCode = false;
        const int product = sales::productCodeOf(h.product).toInt(&isCode);
        if (!h.kept && !h.taken.isNull() && isCode)
            removed.add(product, h.taken.toDouble());
    }
    sales::moveStock(tr, removed, sales::StockDirection::GiveBack);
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
