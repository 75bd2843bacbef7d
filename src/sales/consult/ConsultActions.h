// The life-cycle commands of the consultation on a saved document, without
// widgets: marks, comment, remarks, cancel, return to budget, date,
// job-site address and link, architect, conclusion and the item exchange.
// Each command is one transaction with its audit line inside: it writes
// every row it changes, and only the columns it changes, or nothing at all
// (a failure rolls back and the form shows "Houve erro na gravação!").
//
//   ConsultActions a(ctx);
//   const QString why = a.cancelRefusal(codigo, true);  // before the question
//   if (why.isEmpty() && confirmed) a.cancelOrder(codigo, true, true);
#pragma once

#include "registers/pattern/RegisterContext.h"
#include "sales/save/StockMovement.h"

#include <QDate>
#include <QString>

namespace kit::db {
class Transaction;
}

namespace sales::consult {

inline const QString kNaoOrcamento = QStringLiteral("Não se trada de Orçamento, operação não autorizada");
inline const QString kUsuarioNaoAutorizado = QStringLiteral("Usuário não autorizado");
inline const QString kUsuarioNaoAutorizadoConfirma = QStringLiteral("Usuário Não Autorizado");
inline const QString kNaoPedidoCancelar = QStringLiteral("Não se trata de pedido, não pode ser cancelado");
inline const QString kNaoPedido = QStringLiteral("Não se trata de pedido");
inline const QString kPedidoNaoAberto = QStringLiteral("Este pedido não está mais em aberto.");
inline const QString kNaoOrcamentoData = QStringLiteral("Não se trata de orçamento, não pode ser alterado");
inline const QString kConclusaoNaoAutorizada = QStringLiteral("Usuario não autorizado");
inline const QString kTrocaNaoAutorizada = QStringLiteral("Lançamento não autorizado...");
inline const QString kProdutoNaoEncontrado = QStringLiteral("Produto Não Encontrado...");
inline const QString kPossuiRecebimento = QStringLiteral("Possui recebimento, não pode ser cancelado");
inline const QString kConfirmaCancelamento = QStringLiteral("Confirma este cancelamento?");
inline const QString kDataFutura = QStringLiteral("Não pode ser alterado para data futura");
inline const QString kDataAlterada = QStringLiteral("Data Alterada com sucesso");
inline const QString kAlteracaoRealizada = QStringLiteral("Alteração Realizada");
inline const QString kConfirmaAlteracao = QStringLiteral("Confirma a alteração?");
inline const QString kConfirmaEstaAlteracao = QStringLiteral("Confirma esta alteração?");
inline const QString kErroGravacao = QStringLiteral("Houve erro na gravação!");
inline const QString kPossuiOrdemProducao = QStringLiteral(
    "Este pedido possui Ordem de Produção, \rMesmo Assim, Deseja retornar para Orçamento?\r   \rEm caso afirmativo, a "
    "apuração de Extras (Comparativo), \rpode ficar prejudicada. ");
inline const QString kConfirmaRetorno = QStringLiteral(
    "Tem certeza que deseja RETORNAR este Pedido para Orçamento?\r   \rCaso este novo orçamento, quando tranformado "
    "pedido novamente, tenha\ro valor menor que o valor pago, então será gerado um valor negativo no\rcontas a "
    "receber, e a Comissão e RT, deverão ser acertados manualmente.");

// The job-site fields of "Alterar Endereço e Responsável pela Obra"
// (AddressEdit.h).
struct WorkSiteAddress {
    QString endereco, cidade, bairro, uf, telefone, obra, contato, engenheiro;
};

// The item of DBGrid2 and the product that replaces it.
struct ItemExchange {
    int item = 0;  // MOVIMENTO1.I_VENDAS
    QString newCode, newDescription;
};

class ConsultActions {
public:
    explicit ConsultActions(const registers::Context& ctx);

    // Lost ("X") and discard ("D") marks: set, or cleared when already set.
    // Returns the refusal for a document that is not a budget (nothing
    // changed), else empty.
    QString toggleMark(int codigo, QChar mark);
    void saveComment(int codigo, const QString& text);
    // "Alterar Obs/Forma de Pagamento": the document's observations where
    // its text lives (OBS1 with print model 7, else OBS), and how many
    // characters they take there (0: no limit), as the sales form's box.
    QString remarks(int codigo);
    int remarksLimit();
    void saveRemarks(int codigo, const QString& text);

    // Guards of the cancel's menu item and confirm button.
    QString cancelMenuRefusal(bool pedidoSelected) const;
    QString cancelConfirmRefusal() const;
    // A paid instalment refuses a cancel that deletes the receivables.
    QString cancelRefusal(int codigo, bool deleteFinance);
    void cancelOrder(int codigo, bool deleteFinance, bool giveStockBack);

    QString returnRefusal(const QString& tipo) const;
    bool hasProductionOrder(int codigo);
    void returnToBudget(int codigo);

    QString dateMenuRefusal(bool orcamentoSelected) const;
    // The new date: refused when later than `today`.
    QString changeDate(int codigo, const QDate& date, const QDate& today = QDate::currentDate());

    void linkWorkSite(int codigo, int workSite);

    QString architectRefusal(bool pedidoSelected) const;
    // Returns the name the order and its RT rows now carry.
    QString changeArchitect(int codigo, int architect);

    QString conclusionRefusal() const;
    void conclude(int codigo, const QDate& date);

    QString exchangeRefusal() const;
    // The product an item is exchanged for must be in the catalogue: an
    // empty or unknown code would blank the item and lower no stock.
    QString exchangeTargetRefusal(const QString& newCode);
    // The catalogue's description of product `code` (empty when none).
    QString catalogueDescription(const QString& code);
    // Throws DbError with that refusal when the product is gone meanwhile.
    // An empty description takes the catalogue's, read in the exchange's
    // own transaction; returns the description stored.
    QString exchangeItem(int codigo, const ItemExchange& x);

private:
    bool grantedOrMaster(int pos) const { return ctx_.master || ctx_.granted(pos); }
    // CONTROLE 49 and CONTROLE1 11 as they stand now.
    sales::StockSwitches stockSwitches() const { return {ctx_.controleOn(49), ctx_.controle1On(11)}; }
    template <class Fn>
    void inTransaction(Fn&& fn);
    void audit(kit::db::Transaction& tr, const QString& header, const QString& action);
    // The order's authorised O.S.s stepped back with their stock; with
    // `onlyHolding`, those whose items hold some.
    void stepBackAuthorisedServiceOrders(kit::db::Transaction& tr, int codigo, bool onlyHolding);
    void claimOrder(kit::db::Transaction& tr, int codigo, const QString& tipo, const QString& refusal);
    registers::Context ctx_;
};

}  // namespace sales::consult
