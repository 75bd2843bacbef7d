#include "sales/consult/ConsultActions.h"

#include "sales/form/ShowConfig.h"
#include "sales/save/StockMovement.h"
#include "shell/Switches.h"

#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

#include "kit/db/Cuts.h"
#include "kit/db/LockWait.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"

#include <QList>

namespace sales::consult {

namespace {

// What COMIARQ.VENDEDOR holds of the architect's name.
constexpr int kRtProfessionalWidth = 30;

QVariantMap doc(int codigo)
{
    return {{QStringLiteral("codigo"), codigo}};
}

QString documentText(kit::db::Transaction& tr, int codigo, const char* column)
{
    return kit::db::scalar(tr,
                           QStringLiteral("select %1 from MOVIMENTO where CODIGO = :codigo").arg(QLatin1String(column)),
                           doc(codigo))
        .toString();
}

// The document the command is about, taken: gone meanwhile (another seat
// deleted it or sent it to the archive), the command is refused.
void takeDocument(kit::db::Transaction& tr, int codigo)
{
    kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = :codigo"), doc(codigo));
}

}  // namespace

ConsultActions::ConsultActions(const registers::Context& ctx) : ctx_(ctx) {}

// An order leaves "Pedido" once: the header is moved to `tipo` only while it
// still is an order, and the move takes its lock before the command reads
// anything else of it.
void ConsultActions::claimOrder(kit::db::Transaction& tr, int codigo, const QString& tipo, const QString& refusal)
{
    QVariantMap p = doc(codigo);
    p.insert(QStringLiteral("tipo"), tipo);
    const QString returned = tipo == QLatin1String("1") ? QStringLiteral(", HIST_PGTO = '1'") : QString();
    // Another seat holding the order (an O.S.'s authorisation or step back,
    // a save) is waited for, and the claim is made on what it stored: still
    // an order, it goes through; cancelled or returned there, it is refused.
    const int claimed = kit::db::againWhileLocked(tr, [&] {
        return kit::db::execute(
            tr,
            QStringLiteral("update MOVIMENTO set TIPO = :tipo%1 where CODIGO = :codigo and TIPO = '2'").arg(returned),
            p);
    });
    if (claimed == 0)
        throw kit::db::DbError(refusal);
}

template <class Fn>
void ConsultActions::inTransaction(Fn&& fn)
{
    kit::db::Transaction tr(ctx_.database());
    try {
        fn(tr);
        tr.commit();
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        throw;
    }
}

void ConsultActions::audit(kit::db::Transaction& tr, const QString& header, const QString& action)
{
    shell::appendAuditEntry(tr, shell::AuditUser{ctx_.userCode, ctx_.userName}, header, action);
}

QString ConsultActions::toggleMark(int codigo, QChar mark)
{
    QString refusal;
    inTransaction([&](kit::db::Transaction& tr) {
        // Taken before it is read: gone meanwhile, it is told so; marked at
        // the same moment on another seat, the two toggles follow each other.
        takeDocument(tr, codigo);
        if (documentText(tr, codigo, "TIPO") != QLatin1String("1")) {
            refusal = kNaoOrcamento;
            return;
        }
        const QString now = documentText(tr, codigo, "OP");
        QVariantMap p = doc(codigo);
        p.insert(QStringLiteral("op"),
                 now == QString(mark) ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QString(mark)));
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO set OP = :op where CODIGO = :codigo"), p);
    });
    return refusal;
}

void ConsultActions::saveComment(int codigo, const QString& text)
{
    inTransaction([&](kit::db::Transaction& tr) {
        QVariantMap p = doc(codigo);
        p.insert(QStringLiteral("t"), text.left(250));
        kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO set COMENTARIO = :t where CODIGO = :codigo"), p);
    });
}

namespace {

// PARAM.N_DIAS_LIM: the print model, which says where a document's
// observations live and how long they may be.
int printModel(kit::db::Transaction& tr)
{
    return kit::db::scalar(tr, QStringLiteral("select first 1 N_DIAS_LIM from PARAM")).toInt();
}

QString remarksColumn(int model)
{
    return shell::observationsInMemo(model) ? QStringLiteral("OBS1") : QStringLiteral("OBS");
}

}  // namespace

QString ConsultActions::remarks(int codigo)
{
    kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
    return kit::db::scalar(
               tr, QStringLiteral("select %1 from MOVIMENTO where CODIGO = :codigo").arg(remarksColumn(printModel(tr))),
               doc(codigo))
        .toString();
}

int ConsultActions::remarksLimit()
{
    kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
    return observationsLimit(ctx_.companyCnpj, printModel(tr));
}

void ConsultActions::saveRemarks(int codigo, const QString& text)
{
    inTransaction([&](kit::db::Transaction& tr) {
        QVariantMap p = doc(codigo);
        // Where the sales form keeps them, as long as its box lets them be.
        const int model = printModel(tr);
        const int limit = observationsLimit(ctx_.companyCnpj, model);
        p.insert(QStringLiteral("t"), limit > 0 ? text.left(limit) : text);
        kit::db::updateOne(
            tr, QStringLiteral("update MOVIMENTO set %1 = :t where CODIGO = :codigo").arg(remarksColumn(model)), p);
    });
}

// ---- cancel -------------------------------------------------------------

QString ConsultActions::cancelMenuRefusal(bool pedidoSelected) const
{
    if (!grantedOrMaster(157))
        return kUsuarioNaoAutorizado;
    return pedidoSelected ? QString() : kNaoPedidoCancelar;
}

QString ConsultActions::cancelConfirmRefusal() const
{
    return grantedOrMaster(157) ? QString() : kUsuarioNaoAutorizadoConfirma;
}

QString ConsultActions::cancelRefusal(int codigo, bool deleteFinance)
{
    if (!deleteFinance)
        return {};
    kit::db::Transaction tr(ctx_.database());
    const int paid =
        kit::db::scalar(tr, QStringLiteral("select count(*) from CONTASR where C_VENDA = :codigo and VALOR_PG > 0"),
                        doc(codigo))
            .toInt();
    return paid > 0 ? kPossuiRecebimento : QString();
}

void ConsultActions::cancelOrder(int codigo, bool deleteFinance, bool giveStockBack)
{
    inTransaction([&](kit::db::Transaction& tr) {
        // The order is claimed before anything is read: another seat that
        // cancelled it or returned it to budget since this list was read
        // already gave its stock and receivables their due, and a cancel held
        // at the same moment elsewhere stops here, at the header's lock.
        claimOrder(tr, codigo, QStringLiteral("3"), kNaoPedidoCancelar);
        if (deleteFinance) {
            // Checked again inside: a payment taken meanwhile on another seat
            // keeps the order as it is.
            if (kit::db::scalar(tr,
                                QStringLiteral("select count(*) from CONTASR where C_VENDA = :codigo and VALOR_PG > 0"),
                                doc(codigo))
                    .toInt() > 0)
                throw kit::db::DbError(kPossuiRecebimento);
            for (const char* table : {"CONTASR", "COMISSOES", "COMIARQ"})
                kit::db::execute(tr, QStringLiteral("delete from %1 where C_VENDA = :codigo").arg(QLatin1String(table)),
                                 doc(codigo));
        }
        // Only what was lowered comes back: what the order's save took, or,
        // where the stock goes at the O.S. authorisation, what its
        // authorised O.S.s took. Those step back with it, so their own step
        // back cannot give it twice.
        // With the switch turned off since, the O.S.s whose authorisation
        // took stock still hold it and step back the same way.
        if (giveStockBack)
            giveBackDocumentStock(tr, codigo, stockSwitches());
        if (giveStockBack)
            stepBackAuthorisedServiceOrders(tr, codigo, !ctx_.controle1On(11));
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set TIPO = '3' where N_VENDAS = :codigo"), doc(codigo));
        audit(tr, shell::audit::kVendasPedido,
              QStringLiteral(" - CANCELAMENTO DO PEDIDO N° = %1 - DATA = %2 - CLIENTE = %3.")
                  .arg(QString::number(codigo), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                       documentText(tr, codigo, "NOMCLI")));
    });
}

// One O.S. at a time, each claimed by its own step back: an O.S. another seat
// stepped back meanwhile (giving its stock back itself) is no longer
// authorised when this update reaches it, touches no row and gives nothing.
void ConsultActions::stepBackAuthorisedServiceOrders(kit::db::Transaction& tr, int codigo, bool onlyHolding)
{
    QList<int> authorised;
    {
        kit::db::Query q(tr, QStringLiteral("select h.CODIGO from MOVENTREGA h where h.N_VENDA = :codigo and "
                                            "h.AUTORIZA = '1' and (:all = 1 or exists (select 1 from MOVENTREGA1 i "
                                            "where i.N_VENDAS = h.CODIGO and i.QTDE_BAIXA <> 0)) order by h.CODIGO"));
        q.bind(QStringLiteral("all"), onlyHolding ? 0 : 1);
        q.bind(QStringLiteral("codigo"), codigo);
        for (q.open(); !q.eof(); q.next())
            authorised << q.field(0).asInt();
    }
    for (const int os : authorised) {
        const int stepped = kit::db::execute(tr,
                                             QStringLiteral("update MOVENTREGA set AUTORIZA = null, DTAUTORIZA = null "
                                                            "where CODIGO = :os and AUTORIZA = '1'"),
                                             {{QStringLiteral("os"), os}});
        if (stepped > 0)
            giveBackServiceOrderStock(tr, os, stockSwitches());
    }
}

// ---- return to budget -----------------------------------------------------

QString ConsultActions::returnRefusal(const QString& tipo) const
{
    if (!grantedOrMaster(164))
        return kUsuarioNaoAutorizado;
    return tipo == QLatin1String("2") ? QString() : kNaoPedido;
}

bool ConsultActions::hasProductionOrder(int codigo)
{
    kit::db::Transaction tr(ctx_.database());
    return kit::db::scalar(tr, QStringLiteral("select count(*) from MOVENTREGA where N_VENDA = :venda"),
                           {{QStringLiteral("venda"), codigo}})
               .toInt() > 0;
}

void ConsultActions::returnToBudget(int codigo)
{
    inTransaction([&](kit::db::Transaction& tr) {
        // Claimed first, as the cancel is: an order another seat returned or
        // cancelled meanwhile gives its stock back no second time.
        claimOrder(tr, codigo, QStringLiteral("1"), kNaoPedido);
        // What was paid stays, settled for what was paid; the rest goes.
        kit::db::execute(tr,
                         QStringLiteral("update CONTASR set VALOR_PA = VALOR_PG, HIST_PGTO = '1' "
                                        "where C_VENDA = :codigo and coalesce(VALOR_PG, 0) <> 0"),
                         doc(codigo));
        kit::db::execute(tr,
                         QStringLiteral("delete from CONTASR where C_VENDA = :codigo and coalesce(VALOR_PG, 0) = 0"),
                         doc(codigo));
        for (const char* table : {"COMISSOES", "COMIARQ"})
            kit::db::execute(tr,
                             QStringLiteral("delete from %1 where C_VENDA = :codigo and "
                                            "(HIST_PGTO is null or HIST_PGTO <= '0')")
                                 .arg(QLatin1String(table)),
                             doc(codigo));
        giveBackDocumentStock(tr, codigo, stockSwitches());
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set TIPO = '1' where N_VENDAS = :codigo"), doc(codigo));
        audit(tr, shell::audit::kVendasOrcamento,
              QStringLiteral(" - RETORNO DO PEDIDO PARA ORÇAMENTO N° = %1 - DATA = %2 - CLIENTE = %3.")
                  .arg(QString::number(codigo), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                       documentText(tr, codigo, "NOMCLI")));
    });
}

// ---- date, address, link, architect, conclusion -----------------------------

QString ConsultActions::dateMenuRefusal(bool orcamentoSelected) const
{
    if (!grantedOrMaster(179))
        return kUsuarioNaoAutorizado;
    return orcamentoSelected ? QString() : kNaoOrcamentoData;
}

QString ConsultActions::changeDate(int codigo, const QDate& date, const QDate& today)
{
    if (!date.isValid())
        return QStringLiteral("Data inválida.");
    if (date > today)
        return kDataFutura;
    inTransaction([&](kit::db::Transaction& tr) {
        QVariantMap p = doc(codigo);
        p.insert(QStringLiteral("d"), QDateTime(date, QTime(0, 0)));
        takeDocument(tr, codigo);
        // Only while it is still a budget: an order another seat made of it
        // since the list was read keeps the date its stock and receivables
        // were written with.
        kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO set DATA = :d where CODIGO = :codigo and TIPO = '1'"),
                           p, kNaoOrcamentoData);
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO1 set DATA = :d where N_VENDAS = :codigo"), p);
    });
    return {};
}

void ConsultActions::linkWorkSite(int codigo, int workSite)
{
    inTransaction([&](kit::db::Transaction& tr) {
        QVariantMap p = doc(codigo);
        p.insert(QStringLiteral("obra"), workSite);
        kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO set COD_COLO = :obra where CODIGO = :codigo"), p);
        kit::db::execute(tr, QStringLiteral("update CONTASR set C_OBRA = :obra where C_VENDA = :codigo"), p);
    });
}

QString ConsultActions::architectRefusal(bool pedidoSelected) const
{
    if (!ctx_.master)
        return kUsuarioNaoAutorizado;
    return pedidoSelected ? QString() : kNaoPedido;
}

QString ConsultActions::changeArchitect(int codigo, int architect)
{
    QString name;
    inTransaction([&](kit::db::Transaction& tr) {
        // The architect chosen stays registered until this change commits; one
        // deleted at another seat since the list was read names nobody, and
        // the order and its RT rows keep the one they have.
        const QVariantMap a{{QStringLiteral("a"), architect}};
        kit::db::updateOne(tr, QStringLiteral("update ARQUITETO set CODIGO = CODIGO where CODIGO = :a"), a,
                           kit::db::kRowGoneText);
        name = kit::db::scalar(tr, QStringLiteral("select DESCRICAO from ARQUITETO where CODIGO = :a"), a).toString();
        QVariantMap p = doc(codigo);
        p.insert(QStringLiteral("cod"), QString::number(architect));
        p.insert(QStringLiteral("nome"), name);
        // The order first: gone meanwhile, no RT row is renamed either.
        kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO set ARQUITETO = :nome where CODIGO = :codigo"), p);
        // Paid and unpaid RT rows alike name the new professional, as far as
        // their column holds the name (30 characters, as the sales save cuts
        // it; the register takes 40), and the document's architect whole, as
        // the save writes it: the share-out lists them under it and a rename
        // of the architect finds them by it.
        p.insert(QStringLiteral("profissional"), kit::db::shapedCut(name, kRtProfessionalWidth, "COMIARQ", "VENDEDOR"));
        kit::db::execute(tr,
                         QStringLiteral("update COMIARQ set CODVEN = :cod, VENDEDOR = :profissional, ARQUITETO = :nome "
                                        "where C_VENDA = :codigo"),
                         p);
    });
    return name;
}

QString ConsultActions::conclusionRefusal() const
{
    return ctx_.granted(185) ? QString() : kConclusaoNaoAutorizada;
}

void ConsultActions::conclude(int codigo, const QDate& date)
{
    inTransaction([&](kit::db::Transaction& tr) {
        QVariantMap p = doc(codigo);
        p.insert(QStringLiteral("d"), QDateTime(date, QTime(0, 0)));
        takeDocument(tr, codigo);
        // An open order is concluded once: concluded, returned to budget or
        // cancelled by another seat since the list was read, nothing is
        // written over it.
        kit::db::updateOne(tr,
                           QStringLiteral("update MOVIMENTO set CONCLUSAO = :d where CODIGO = :codigo and TIPO = '2' "
                                          "and CONCLUSAO is null"),
                           p, kPedidoNaoAberto);
    });
}

// ---- item exchange ----------------------------------------------------------

QString ConsultActions::exchangeRefusal() const
{
    return ctx_.master ? QString() : kTrocaNaoAutorizada;
}

namespace {

bool isProduct(kit::db::Transaction& tr, const QString& code)
{
    bool numeric = false;
    const int number = code.trimmed().toInt(&numeric);
    return numeric && kit::db::scalar(tr, QStringLiteral("select count(*) from PRODUTOS where CODIGO = :c"),
                                      {{QStringLiteral("c"), number}})
                              .toInt() > 0;
}

QString productDescription(kit::db::Transaction& tr, const QString& code)
{
    bool numeric = false;
    const int number = code.trimmed().toInt(&numeric);
    if (!numeric)
        return {};
    return kit::db::scalar(tr, QStringLiteral("select DESCRICAO from PRODUTOS where CODIGO = :c"),
                           {{QStringLiteral("c"), number}})
        .toString();
}

}  // namespace

QString ConsultActions::exchangeTargetRefusal(const QString& newCode)
{
    kit::db::Transaction tr(ctx_.database());
    return isProduct(tr, newCode) ? QString() : kProdutoNaoEncontrado;
}

QString ConsultActions::catalogueDescription(const QString& code)
{
    kit::db::Transaction tr(ctx_.database());
    return productDescription(tr, code);
}

QString ConsultActions::exchangeItem(int codigo, const ItemExchange& x)
{
    QString description = x.newDescription;
    inTransaction([&](kit::db::Transaction& tr) {
        if (!isProduct(tr, x.newCode))
            throw kit::db::DbError(kProdutoNaoEncontrado);
        // An item never goes on to the prints and the service order without
        // a description: left empty, it is the catalogue's, as it stands now.
        if (description.trimmed().isEmpty())
            description = productDescription(tr, x.newCode);
        // The item is locked before its product is read: an exchange of the
        // same item on another seat meanwhile either waits its turn here or
        // has already written the product this one gives back. An item gone
        // meanwhile (the order deleted, or saved again under new keys) is
        // refused.
        kit::db::updateOne(tr,
                           QStringLiteral("update MOVIMENTO1 set COD_PRODUTO = COD_PRODUTO "
                                          "where I_VENDAS = :i and N_VENDAS = :codigo"),
                           {{QStringLiteral("i"), x.item}, {QStringLiteral("codigo"), codigo}});
        const bool order = kit::db::scalar(tr, QStringLiteral("select TIPO from MOVIMENTO1 where I_VENDAS = :i"),
                                           {{QStringLiteral("i"), x.item}})
                               .toString() == QLatin1String("2");
        // The old product gets back what the item took from it, the new one
        // loses it by its own kind (a product out of use, by the kind the
        // item was sold as), and the item keeps what it took, which a later
        // cancel gives back.
        if (order)
            exchangeItemStock(tr, x.item, x.newCode, stockSwitches());
        kit::db::execute(tr,
                         QStringLiteral("update MOVIMENTO1 set COD_PRODUTO = :c, DESCRICAO = :d where I_VENDAS = :i"),
                         {{QStringLiteral("c"), x.newCode.trimmed().left(10)},
                          {QStringLiteral("d"), kit::db::shapedCut(description, 60, "MOVIMENTO1", "DESCRICAO")},
                          {QStringLiteral("i"), x.item}});
    });
    return description.left(60);
}

}  // namespace sales::consult
