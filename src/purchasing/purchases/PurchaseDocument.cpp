/*
 * Carries a purchase from budget to order, or to deletion, with one database transaction per
 * action. Items are edited as scratch rows kept per user: loading a document replaces that user's
 * rows with copies of its items, and saving writes the stored items from them. Loading also
 * returns a version text, which a later save or approval hands back so that another seat's change
 * can be detected. Saving and approving hold the header row before comparing versions, and
 * deletion locks it before touching stock. Helpers that take a Transaction work inside the
 * caller's and leave the commit to it.
 */
#include "purchasing/purchases/PurchaseDocument.h"

#include "purchasing/quotes/QuotePricing.h"

#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/StoredVersion.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"

#include <QVector>
#include <stdexcept>

namespace purchasing::purchases {

using kit::db::Query;
using kit::db::Transaction;

// The three columns must match a row exactly; a combination outside the four known ones falls to
// Other. For example "OK", "2", "" is an Order, and the same with confirmacao "1" is Settled,
// while an empty aprovado with tipo "2" is Other.
DocState stateOf(const QString& aprovado, const QString& tipo, const QString& confirmacao)
{
    const bool ok = aprovado == QLatin1String("OK");
    if (aprovado.isEmpty() && tipo == QLatin1String("1") && confirmacao.isEmpty())
        return DocState::Budget;
    if (ok && tipo == QLatin1String("1") && confirmacao.isEmpty())
        return DocState::Approved;
    if (ok && tipo == QLatin1String("2") && confirmacao.isEmpty())
        return DocState::Order;
    if (ok && tipo == QLatin1String("2") && confirmacao == QLatin1String("1"))
        return DocState::Settled;
    return DocState::Other;
}

// The flags are positional, in StateView's order: aprovar, converter, alterar, excluir, entrada.
// Reordering the struct's members would silently change which buttons each state enables.
std::optional<StateView> viewOf(DocState s)
{
    switch (s) {
    case DocState::Budget: return StateView{QStringLiteral("ORÇAMENTO"), true, false, true, true, false};
    case DocState::Approved: return StateView{QStringLiteral("ORÇAMENTO APROVADO"), false, true, true, true, false};
    // An open order can no longer be altered, since a save rewrites its items and would lose what
    // was received; it can still be deleted or received.
    case DocState::Order: return StateView{QStringLiteral("PEDIDO"), false, false, false, true, true};
    case DocState::Settled: return StateView{QStringLiteral("PEDIDO LIQUIDADO"), false, false, false, false, false};
    case DocState::Other: break;
    }
    return std::nullopt;
}

// An empty optional means consent, so a caller must test for a value before reading the text.
// Other gets the same refusal as a budget not yet approved.
std::optional<QString> entryRefusal(DocState s)
{
    switch (s) {
    case DocState::Budget: return QStringLiteral("Orçamento Não Aprovado");
    case DocState::Approved: return QStringLiteral("O Orçamento não foi convertido em pedido");
    case DocState::Settled: return QStringLiteral("Pedido Liquidado");
    case DocState::Order: return std::nullopt;
    case DocState::Other: break;
    }
    return QStringLiteral("Orçamento Não Aprovado");
}

void emptyScratch(kit::db::Database& db, int user)
{
    Transaction tr(db);
    kit::db::execute(tr, QStringLiteral("delete from X_AMX_ENTRADA1 where USUARIO = :u"), {{"u", user}});
    tr.commit();
}

namespace {

// An unset number becomes SQL NULL rather than 0, so a scratch item without a document does not
// point at document 0.
QVariant orNull(const std::optional<int>& v)
{
    return v ? QVariant(*v) : QVariant();
}

// An invalid QDate, such as a date field left blank, is stored as NULL.
QVariant dateOrNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// Runs in the caller's transaction and does not commit. The key is drawn before the insert so that
// it can be returned and later passed to removeScratchItem.
int insertScratch(Transaction& tr, int user, const ScratchItem& i)
{
    const int key = int(kit::db::nextValue(tr, QStringLiteral("GEN_X_AMX_ENTRADA1_ID")));
    kit::db::execute(
        tr,
        QStringLiteral("insert into X_AMX_ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, COD_PRO, N_FABRICANTE, "
                       "PRODUTO, PLCON_H, PLCON_D, DATA_ENTRADA, DATA_LANCAMENTO, QTDE, VALOR, TIPO, USUARIO) values "
                       "(:k, :ne, :cf, :f, :cp, :nf, :p, :ph, :pd, :de, :dl, :q, :v, :t, :u)"),
        {{"k", key},
         {"ne", orNull(i.nEntrada)},
         {"cf", i.codFor},
         {"f", kit::db::shapedCut(i.fornecedor, 40, "X_AMX_ENTRADA1", "FORNECEDOR")},
         {"cp", i.codPro},
         {"nf", i.nFabricante},
         {"p", kit::db::shapedCut(i.produto, 50, "X_AMX_ENTRADA1", "PRODUTO")},
         {"ph", i.plconH},
         {"pd", i.plconD},
         {"de", dateOrNull(i.dataEntrada)},
         {"dl", i.dataLancamento.isValid() ? QVariant(i.dataLancamento) : QVariant()},
         {"q", i.qtde},
         {"v", i.valor},
         {"t", i.tipo},
         {"u", user}});
    return key;
}

}  // namespace

// The item is taken by value because its product columns are overwritten from PRODUTOS before the
// insert; whatever the caller put there is ignored. An unknown product throws before anything is
// written.
int addScratchItem(kit::db::Database& db, int user, ScratchItem item)
{
    Transaction tr(db);
    Query p(tr, QStringLiteral("select C_FABRICANTE, DESCRICAO, CODIGO_PC, DESCRI_PC from PRODUTOS where CODIGO = :c"));
    p.bind(QStringLiteral("c"), item.codPro).open();
    if (p.eof())
        throw std::runtime_error("Produto não encontrado no cadastro.");
    item.nFabricante = p.field("C_FABRICANTE").asString();
    item.produto = p.field("DESCRICAO").asString();
    item.plconH = p.field("CODIGO_PC").asString();
    item.plconD = p.field("DESCRI_PC").asString();
    p.close();
    const int key = insertScratch(tr, user, item);
    tr.commit();
    return key;
}

// The user is part of the condition, so a key belonging to another user's scratch deletes nothing.
// A key that is already gone is not an error.
void removeScratchItem(kit::db::Database& db, int user, int codigo)
{
    Transaction tr(db);
    kit::db::execute(tr, QStringLiteral("delete from X_AMX_ENTRADA1 where CODIGO = :c and USUARIO = :u"),
                     {{"c", codigo}, {"u", user}});
    tr.commit();
}

kit::text::Money itemValue(double qtde, double valor)
{
    // To the cent, as the line prints it: the running total, "Total
    // Produtos:" and the print's lines are sums of the same values.
    return kit::text::Money::fromDouble(valor).times(qtde, kit::text::kCents);
}

// Each line is rounded before it is added: three lines of 0.333 at 1.00 give 0.33 each and a total
// of 0.99, not 1.00. Without rows the total is zero. Reading through the caller's transaction lets
// loadPurchase count rows it has just copied and not yet committed.
kit::text::Money scratchTotal(kit::db::Transaction& tr, int user)
{
    kit::text::Money total;
    Query q(tr, QStringLiteral("select QTDE, VALOR from X_AMX_ENTRADA1 where USUARIO = :u order by CODIGO"));
    for (q.bind(QStringLiteral("u"), user).open(); !q.eof(); q.next())
        total += itemValue(q.field("QTDE").asDouble(), q.field("VALOR").asDouble());
    return total;
}

namespace {

// Approves and converts in one step, leaving "OK" and "2", which stateOf reads as Order while
// CONFIRMACAO is empty. The items carry their own TIPO, so header and items are changed together,
// in the caller's transaction.
void setApprovedOrder(Transaction& tr, const Context& ctx, int codigo, const Header& h)
{
    kit::db::execute(
        tr,
        QStringLiteral("update ENTRADA set APROVADO = 'OK', VLR_FRETE = :fr, VLR_IMPOSTOS = :im, "
                       "VLR_OUTROS = :ou, TIPO_FRETE = :tf, APROVADOR = :ap, TIPO = '2' where CODIGO = :c"),
        {{"fr", h.frete},
         {"im", h.impostos},
         {"ou", h.outros},
         {"tf", h.tipoFrete.left(20)},
         {"ap", ctx.userName.left(30)},
         {"c", codigo}});
    kit::db::execute(tr, QStringLiteral("update ENTRADA1 set TIPO = '2' where N_ENTRADA = :c"), {{"c", codigo}});
}

}  // namespace

namespace {

// The stored version of a document as an alteration writes it: its items
// take new keys at every save (count and highest key), and the header's
// columns the save writes (another seat's save or approval changes them).
const QStringList kVersionParts{
    QStringLiteral("select count(*), max(CODIGO) from ENTRADA1 where N_ENTRADA = :c"),
    QStringLiteral("select COD_FOR, FORNECEDOR, DATA_ENTRADA, VALOR, VLR_FRETE, VLR_IMPOSTOS, VLR_OUTROS, "
                   "TIPO_FRETE, PRAZO_PGTO, CONDI_PGTO from ENTRADA where CODIGO = :c")};

}  // namespace

// A header without codigo is inserted as a new document; with one, that document is altered in
// place and its items are replaced. Both paths meet at the item copy, so the header row is written
// before its items.
int savePurchase(kit::db::Database& db, const Context& ctx, const Header& h, bool asOrder, QString* saved)
{
    // Checked before the transaction opens; a supplier name of blanks alone counts as missing.
    if (h.codFor <= 0 || h.fornecedor.trimmed().isEmpty())
        throw std::runtime_error(kInformeFornecedor.toStdString());
    Transaction tr(db);
    tr.start();
    const bool isNew = !h.codigo;
    // The launch date of the first item; none without items (never 30/12/1899).
    const QVariant firstLaunch = kit::db::scalar(
        tr, QStringLiteral("select first 1 DATA_LANCAMENTO from X_AMX_ENTRADA1 where USUARIO = :u order by CODIGO"),
        {{"u", ctx.user()}});
    // Shared by the insert and the update, so both cut the texts to the same lengths. The 0 for an
    // untyped unit cost matters only to the insert, because the update leaves VALOR out of its
    // text in that case.
    QVariantMap values{{"cf", h.codFor},
                       {"f", kit::db::shapedCut(h.fornecedor, 40, "ENTRADA", "FORNECEDOR")},
                       {"de", dateOrNull(h.dataEntrada)},
                       {"dm", firstLaunch},
                       {"v", h.valor.value_or(0)},
                       {"fr", h.frete},
                       {"im", h.impostos},
                       {"ou", h.outros},
                       {"tf", h.tipoFrete.left(20)},
                       {"pp", h.prazo.left(100)},
                       {"cp", h.condicao.left(100)}};
    int codigo = 0;
    QVariant nEntrada;
    if (isNew) {
        codigo = int(kit::db::nextValue(tr, QStringLiteral("GEN_ENTRADA_ID")));
        values.insert(QStringLiteral("c"), codigo);
        values.insert(QStringLiteral("us"), ctx.userName.left(30));
        // A new document starts with TIPO '1' and no approval, even when it is to become an order;
        // setApprovedOrder raises it further down, once the items exist.
        kit::db::execute(
            tr,
            QStringLiteral(
                "insert into ENTRADA (CODIGO, COD_FOR, FORNECEDOR, DATA_ENTRADA, DATA_MOVIMENTO, VALOR, TIPO, "
                "VLR_FRETE, VLR_IMPOSTOS, VLR_OUTROS, TIPO_FRETE, PRAZO_PGTO, CONDI_PGTO, USUARIO) values "
                "(:c, :cf, :f, :de, :dm, :v, '1', :fr, :im, :ou, :tf, :pp, :cp, :us)"),
            values);
    } else {
        codigo = *h.codigo;
        nEntrada = codigo;
        values.insert(QStringLiteral("c"), codigo);
        // Held, then compared with the document as loaded: the items are
        // written again from this seat's scratch, so another seat's save
        // meanwhile (an item added, a quantity or the terms changed) would
        // be undone unseen.
        if (!h.version.isEmpty()) {
            // Setting CODIGO to itself changes no data but takes the row for this transaction, so
            // no other seat can write the header between the comparison and the commit. Zero rows
            // means the document was deleted.
            if (kit::db::execute(tr, QStringLiteral("update ENTRADA set CODIGO = CODIGO where CODIGO = :c"),
                                 {{"c", codigo}}) == 0)
                throw kit::db::RowChangedError(kDocumentoNaoExiste);
            kit::db::refuseIfChangedSince(tr, h.version, kVersionParts, {{"c", codigo}});
        }
        // Only a budget is altered: its items are written again from the
        // scratch, so an order another seat converted (and maybe received)
        // since it was loaded would lose what was received, and its items
        // could be received a second time. The update takes the row first.
        const int n = kit::db::execute(
            tr,
            QStringLiteral("update ENTRADA set N_ENTRADA = :c, COD_FOR = :cf, FORNECEDOR = :f, DATA_ENTRADA = :de, "
                           "DATA_MOVIMENTO = :dm, ") +
                (h.valor ? QStringLiteral("VALOR = :v, ") : QString()) +
                QStringLiteral("VLR_FRETE = :fr, VLR_IMPOSTOS = :im, VLR_OUTROS = :ou, TIPO_FRETE = :tf, "
                               "PRAZO_PGTO = :pp, CONDI_PGTO = :cp where CODIGO = :c and coalesce(TIPO, '') <> '2'"),
            values);
        // No row matched for one of two reasons, and the count tells them apart: none left means
        // the document was deleted, otherwise its TIPO is already '2'. The coalesce in the update
        // keeps a NULL TIPO alterable, since NULL <> '2' is not true in SQL.
        if (n == 0) {
            if (kit::db::scalar(tr, QStringLiteral("select count(*) from ENTRADA where CODIGO = :c"), {{"c", codigo}})
                    .toInt() == 0)
                throw kit::db::RowChangedError(kDocumentoNaoExiste);
            throw kit::db::RowChangedError(kJaConvertido);
        }
        // Reached only after the update has proved the document is still no order, so no order's
        // items are deleted here.
        kit::db::execute(tr, QStringLiteral("delete from ENTRADA1 where N_ENTRADA = :c"), {{"c", codigo}});
    }
    // Supplier and entry date come from the header and not from the scratch rows, so changing the
    // supplier on the form changes it on every item. Each item draws a new key, which is what lets
    // the version notice a save that kept the same number of items: keys 11 and 12 replaced by 15
    // and 16 still count 2, but the highest differs.
    kit::db::execute(
        tr,
        QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, N_FABRICANTE, COD_PRO, PRODUTO, "
                       "DATA_ENTRADA, DATA_MOVIMENTO, QTDE, VALOR, PLCON_H, PLCON_D, TIPO) "
                       "select gen_id(GEN_ENTRADA1_ID, 1), :c, :cf, :f, N_FABRICANTE, COD_PRO, PRODUTO, :de, "
                       "DATA_LANCAMENTO, QTDE, VALOR, PLCON_H, PLCON_D, TIPO from X_AMX_ENTRADA1 where USUARIO = :u "
                       "order by CODIGO"),
        {{"c", codigo},
         {"cf", h.codFor},
         {"f", kit::db::shapedCut(h.fornecedor, 40, "ENTRADA1", "FORNECEDOR")},
         {"de", dateOrNull(h.dataEntrada)},
         {"u", ctx.user()}});
    const QString action = (isNew ? QStringLiteral(" - INCLUSÃO NA ORDEM DE COMPRA N° ")
                                  : QStringLiteral(" - ALTERAÇÃO NA ORDEM DE COMPRA N° ")) +
                           (nEntrada.isNull() ? QString() : nEntrada.toString()) +
                           QStringLiteral("   -  FORNECEDOR:  ") + QString::number(h.codFor) + QStringLiteral("-") +
                           h.fornecedor.left(40) + QStringLiteral("   EM ") + kit::text::formatDate(ctx.today);
    shell::appendAuditEntry(tr, {ctx.userCode, ctx.userName}, shell::audit::kOrdemDeCompra, action);
    // asOrder has no effect on an alteration; a stored budget becomes an order through
    // convertToOrder.
    if (isNew && asOrder)
        setApprovedOrder(tr, ctx, codigo, h);
    // Taken after the last write and before the commit, so it describes exactly what this save
    // leaves. A caller that keeps it can save again without being refused over its own change.
    if (saved)
        *saved = kit::db::storedVersion(tr, kVersionParts, {{"c", codigo}});
    tr.commit();
    return codigo;
}

void approve(kit::db::Database& db, const Context& ctx, int codigo, double frete, double impostos, double outros,
             const QString& tipoFrete, const QString& version)
{
    Transaction tr(db);
    // The freight shown is written with the approval: held, then compared
    // with the document as loaded, so a freight another seat saved meanwhile
    // is not approved over unseen.
    if (!version.isEmpty()) {
        kit::db::updateOne(tr, QStringLiteral("update ENTRADA set CODIGO = CODIGO where CODIGO = :c"), {{"c", codigo}});
        // APROVADO is not among the compared columns, so an approval that left the freight as it
        // was passes here and is stopped by the condition of the update below.
        kit::db::refuseIfChangedSince(tr, version, kVersionParts, {{"c", codigo}});
    }
    // Only a budget not yet approved: one another seat approved (or
    // converted) since it was shown keeps its approver and its freight.
    const int n = kit::db::execute(tr,
                                   QStringLiteral("update ENTRADA set APROVADO = 'OK', VLR_FRETE = :fr, "
                                                  "VLR_IMPOSTOS = :im, VLR_OUTROS = :ou, TIPO_FRETE = :tf, "
                                                  "APROVADOR = :ap where CODIGO = :c and "
                                                  "coalesce(APROVADO, '') <> 'OK'"),
                                   {{"fr", frete},
                                    {"im", impostos},
                                    {"ou", outros},
                                    {"tf", tipoFrete.left(20)},
                                    {"ap", ctx.userName.left(30)},
                                    {"c", codigo}});
    // Also reached when the document is gone and no version was given, since the hold above is
    // then skipped.
    if (n == 0)
        throw kit::db::RowChangedError(kit::db::kRowChangedText);
    tr.commit();
}

// The header goes first: if it no longer exists, the action stops before any item is touched. Both
// TIPO columns must change together, as in setApprovedOrder.
void convertToOrder(kit::db::Database& db, int codigo)
{
    Transaction tr(db);
    // A budget another seat deleted meanwhile is told, never "converted".
    kit::db::updateOne(tr, QStringLiteral("update ENTRADA set TIPO = '2' where CODIGO = :c"), {{"c", codigo}});
    kit::db::execute(tr, QStringLiteral("update ENTRADA1 set TIPO = '2' where N_ENTRADA = :c"), {{"c", codigo}});
    tr.commit();
}

// The order of steps matters: lock the header, read and lock the received items, give the stock
// back, and only then delete. Once the items are deleted, nothing is left to tell how much each
// product is owed.
void deletePurchase(kit::db::Database& db, int codigo)
{
    Transaction tr(db);
    tr.start();
    // A settled order is never deleted, also when this seat still shows it
    // as an order: its header is held from here to the end.
    if (kit::db::scalar(tr, QStringLiteral("select CONFIRMACAO from ENTRADA where CODIGO = :c with lock"),
                        {{"c", codigo}})
            .toString() == QLatin1String("1"))
        throw kit::db::RowChangedError(*entryRefusal(DocState::Settled));
    // What the receipt posted to stock leaves with the document: each item's
    // received quantity, less what still waits to be posted ("X"). The items
    // are held as read, so a posting on another seat is either given back
    // here or finds the items gone.
    struct Posted {
        int product;
        double qty;
    };
    // Collected first and applied after the query's scope has ended, so the stock updates do not
    // run while the cursor is open.
    QVector<Posted> posted;
    {
        // With QTDE_ENTRADA 10 and VLR_LANC 4, an item at "X" gives 6, because 4 never reached the
        // stock; at "OK" it gives the full 10. Items with a NULL ENTRADA had no receipt and are
        // left out.
        Query q(tr, QStringLiteral("select COD_PRO, coalesce(QTDE_ENTRADA, 0) - "
                                   "case when ENTRADA = 'X' then coalesce(VLR_LANC, 0) else 0 end as Q "
                                   "from ENTRADA1 where N_ENTRADA = :c and ENTRADA is not null with lock"));
        for (q.bind(QStringLiteral("c"), codigo).open(); !q.eof(); q.next())
            if (q.field("Q").asDouble() != 0)
                posted.append({q.field("COD_PRO").asInt(), q.field("Q").asDouble()});
    }
    // A NULL balance counts as 0. A product no longer in PRODUTOS matches no row, which does not
    // stop the deletion.
    for (const Posted& p : posted)
        kit::db::execute(tr,
                         QStringLiteral("update PRODUTOS set SALDO_M2 = coalesce(SALDO_M2, 0) - :q where CODIGO = :p"),
                         {{"q", p.qty}, {"p", p.product}});
    kit::db::execute(tr, QStringLiteral("delete from ENTRADA1 where N_ENTRADA = :c"), {{"c", codigo}});
    // One another seat deleted already is told, never reported deleted here.
    kit::db::updateOne(tr, QStringLiteral("delete from ENTRADA where CODIGO = :c"), {{"c", codigo}});
    tr.commit();
}

// Fills the header's values and the state only; itemTotal and version keep their defaults until
// loadPurchase sets them. Returns nullopt when there is no such document.
std::optional<Loaded> readHeader(kit::db::Transaction& tr, int codigo)
{
    Query q(tr, QStringLiteral("select * from ENTRADA where CODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo).open();
    if (q.eof())
        return std::nullopt;
    Loaded l;
    l.codigo = codigo;
    l.codFor = q.field("COD_FOR").asInt();
    l.fornecedor = q.field("FORNECEDOR").asString();
    l.dataEntrada = q.field("DATA_ENTRADA").asDate();
    l.prazo = q.field("PRAZO_PGTO").asString();
    l.condicao = q.field("CONDI_PGTO").asString();
    l.frete = q.field("VLR_FRETE").asDouble();
    l.impostos = q.field("VLR_IMPOSTOS").asDouble();
    l.outros = q.field("VLR_OUTROS").asDouble();
    l.tipoFrete = q.field("TIPO_FRETE").asString();
    l.usuario = q.field("USUARIO").asString();
    l.aprovador = q.field("APROVADOR").asString();
    l.state = stateOf(q.field("APROVADO").asString(), q.field("TIPO").asString(), q.field("CONFIRMACAO").asString());
    return l;
}

// The header is read before the scratch is emptied, so asking for a missing document throws and
// leaves the user's current items alone. Otherwise unsaved scratch items are discarded.
Loaded loadPurchase(kit::db::Database& db, int user, int codigo)
{
    Transaction tr(db);
    tr.start();
    std::optional<Loaded> l = readHeader(tr, codigo);
    if (!l)
        throw kit::db::RowChangedError(kDocumentoNaoExiste);
    kit::db::execute(tr, QStringLiteral("delete from X_AMX_ENTRADA1 where USUARIO = :u"), {{"u", user}});
    // The stored DATA_MOVIMENTO becomes the scratch's DATA_LANCAMENTO, and savePurchase copies it
    // back the other way. New keys are drawn for the copies; the scratch is later read by key, so
    // the source is read in key order to keep the item sequence.
    kit::db::execute(
        tr,
        QStringLiteral("insert into X_AMX_ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, N_FABRICANTE, COD_PRO, "
                       "PRODUTO, DATA_ENTRADA, QTDE, VALOR, TIPO, PLCON_H, PLCON_D, DATA_LANCAMENTO, USUARIO) "
                       "select gen_id(GEN_X_AMX_ENTRADA1_ID, 1), N_ENTRADA, COD_FOR, FORNECEDOR, N_FABRICANTE, "
                       "COD_PRO, PRODUTO, DATA_ENTRADA, QTDE, VALOR, TIPO, PLCON_H, PLCON_D, DATA_MOVIMENTO, :u "
                       "from ENTRADA1 where N_ENTRADA = :c order by CODIGO"),
        {{"u", user}, {"c", codigo}});
    l->itemTotal = scratchTotal(tr, user);
    l->version = kit::db::storedVersion(tr, kVersionParts, {{"c", codigo}});
    tr.commit();
    return *l;
}

// ORIGEM selects the currency: "1" is reais, "2" dollars, "3" euros. An unknown product returns an
// empty proposal, with no cost.
Proposal proposeItem(kit::db::Transaction& tr, int codFor, int codPro)
{
    Query p(tr, QStringLiteral("select DESCRICAO, UN, ORIGEM, CUSTO from PRODUTOS where CODIGO = :c"));
    p.bind(QStringLiteral("c"), codPro).open();
    if (p.eof())
        return {};
    Proposal r;
    r.descricao = p.field("DESCRICAO").asString();
    r.un = p.field("UN").asString();
    const QString origem = p.field("ORIGEM").asString();
    const double custo = p.field("CUSTO").asDouble();
    p.close();
    if (origem == QLatin1String("1")) {
        // The highest key stands for the latest item; TIPO is not filtered, so a budget's price
        // counts as well as an order's.
        const QVariant last = kit::db::scalar(
            tr,
            QStringLiteral(
                "select first 1 VALOR from ENTRADA1 where COD_FOR = :f and COD_PRO = :p order by CODIGO desc"),
            {{"f", codFor}, {"p", codPro}});
        // NULL covers both no earlier item from this supplier and an item stored without a price;
        // the catalogue cost then stands in.
        r.custo = last.isNull() ? custo : last.toDouble();
    } else if (origem == QLatin1String("2")) {
        // A catalogue cost of 10 with the dollar at 5 proposes 50. Earlier prices from the
        // supplier are not looked at for foreign currencies.
        r.custo = custo * quotes::latestDollar(tr);
    } else if (origem == QLatin1String("3")) {
        r.custo = custo * quotes::latestEuro(tr);
    }
    // With any other ORIGEM custo is still nullopt here, which is different from a proposed cost
    // of 0.
    return r;
}

// With a codigo the note is rewritten, otherwise a new key is drawn; either way the key is
// returned, so the caller can pass it back and the next save updates the same note.
int saveOccurrence(kit::db::Database& db, std::optional<int> codigo, int nEntrada, int codFor, const QString& nomFor,
                   const QString& texto)
{
    Transaction tr(db);
    int key = 0;
    // The common parameters, with the supplier's name cut to 50 characters; each branch copies
    // them and adds its own key.
    const QVariantMap v{{"n", nEntrada}, {"cf", codFor}, {"nf", nomFor.left(50)}, {"t", texto}};
    if (codigo) {
        key = *codigo;
        QVariantMap w = v;
        w.insert(QStringLiteral("c"), key);
        // A note another seat deleted meanwhile is told; what was typed stays.
        kit::db::updateOne(
            tr,
            QStringLiteral(
                "update OCORRENCIAS set N_ENTRADA = :n, CODFOR = :cf, NOMFOR = :nf, TEXTO = :t where CODIGO = :c"),
            w);
    } else {
        key = int(kit::db::nextValue(tr, QStringLiteral("GEN_OCORRENCIAS_ID")));
        QVariantMap w = v;
        w.insert(QStringLiteral("c"), key);
        kit::db::execute(tr,
                         QStringLiteral("insert into OCORRENCIAS (CODIGO, N_ENTRADA, CODFOR, NOMFOR, TEXTO) values "
                                        "(:c, :n, :cf, :nf, :t)"),
                         w);
    }
    tr.commit();
    return key;
}

}  // namespace purchasing::purchases
