// The cash desk's actions on one receivable instalment: settlement (full,
// partial, by discount), reversal, protest, the support-mode quit and the
// change of due date and payment form. An action first checks the
// instalment as it stands and asks its questions, holding nothing while the
// cashier answers; then, in one transaction, the instalment is locked and
// read again: changed meanwhile by another seat, the action is refused
// ("alterado por outro usuário") and the screen reads it again; otherwise
// it is checked again, written together with its commission rows and its
// postings, and committed when the action ends; a failure rolls all of it
// back with "Houve erro na gravação!". Messages and questions go through the
// kit's prompts.
#pragma once

#include "finance/receivables/Instalment.h"
#include "registers/pattern/RegisterContext.h"

#include <functional>
#include <optional>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::receivables {

inline const QString kProtestado = QStringLiteral("Titulo Protestado");
inline const QString kParcialNaoAutorizada =
    QStringLiteral("Baixa Parcial não Autorizada, Vá em Vendas e Refaça a a Forma de Pagamento");
inline const QString kBaixaInconsistente = QStringLiteral("Valor da Baixa Inconsistente, verifique!");
inline const QString kDocumentoEmitido = QStringLiteral("Já foi emitido o documento, não pode ser recebido pelo caixa");
inline const QString kDataNaoInformada = QStringLiteral("Data do Recebimento Não Informada");
inline const QString kJaBaixada = QStringLiteral("Esta Parcela já esta baixada...");
inline const QString kCampoObrigatorio = QStringLiteral("Tem campo obrigatório em branco...");
inline const QString kConfirmaParcial = QStringLiteral("Baixa Parcial. Confirma esse lançamento?");
inline const QString kNaoEfetuado = QStringLiteral("O Lançamento não foi efetuado...");
inline const QString kSemQuitacao = QStringLiteral("Lançamento sendo efetuado, sem a quitação da conta...");
inline const QString kEstornoMaior = QStringLiteral("Valor para Estorno maior do que o Valor Pago, Verifique...");
inline const QString kConfirmaEstorno = QStringLiteral("Deseja Fazer o Estorno...?");
inline const QString kEstornoSemConta = QStringLiteral("Não Possível Fazer o Estorno, Conta Não Informada...");
inline const QString kEstornoZero = QStringLiteral("Valor do Estorno não pode ser = 0");
inline const QString kConfirmaProtesto = QStringLiteral("Confirma Este Titulo para Protesto?");
inline const QString kRetirarProtesto = QStringLiteral("Confirma Retirar este Titulo do Protesto?");
inline const QString kConfirmaQuitacao = QStringLiteral("Confirma a quitação desse lançamento?");
inline const QString kAlteracaoNaoAutorizada =
    QStringLiteral("Alteração não Autorizada, Vá em Vendas e Refaça a a Forma de Pagamentos");
inline const QString kUsuarioNaoAutorizado = QStringLiteral("Usuario não autorizado...");
inline const QString kPossuiRecebimento = QStringLiteral("Possui recebimento neste lançamento, não pode ser alterado");
inline const QString kLancamentoSumiu = QStringLiteral("Lançamento não localizado");
inline const QString kAdiantamentoMaior = QStringLiteral("O valor utilizado esta maior que o saldo do adiantamento");
inline const QString kBaixaMaiorQueDevedor = QStringLiteral("Valor a ser baixado esta maior do que o valor devedor");
inline const QString kAdiantamentoOutroCliente =
    QStringLiteral("Este adiantamento é de outro cliente: escolha uma parcela do cliente do adiantamento.");
inline const QString kInformarConta = QStringLiteral("É necessário informar a conta");
inline const QString kInformarFormaPgto = QStringLiteral("É necessário informar a forma de pagamento");
inline const QString kQuitacaoSemValor = QStringLiteral("Valor da Quitação deve ser maior que zero, Verifique...");
inline const QString kQuitacaoMenor = QStringLiteral("Valor da Quitação menor que o saldo da parcela, Verifique...");
inline const QString kQuitacaoAposRecebimento = QStringLiteral(
    "Esta parcela recebeu valores depois de uma quitação anterior; estorne esses valores antes de quitar de novo.");
inline const QString kAdiantamentoSumiu =
    QStringLiteral("Adiantamento usado nesta parcela não localizado, estorno não efetuado");
// The advance journal's line of what a reversal gave back to the advance.
inline const QString kEstornoHist = QStringLiteral("ESTORNO DO RECEBIMENTO DO PEDIDO Nº %1");
inline const QString kHistoryPlace = QStringLiteral("Financeiro - Recebimento");

// What the settlement panel holds when "&Baixar" is pressed.
struct SettlementEntry {
    int codigo = 0;
    QDate date;      // "Data:"; invalid when empty
    Money received;  // "Vl. Baixa:"
    Money juros;     // "Juros"
    Money desconto;  // "Desconto"
    Money multa;     // from the row, carried
    Money tarifa;    // from the row, carried
    QString conta;   // "Conta:"; empty when none chosen
    // the comment typed; none leaves the instalment's as stored
    std::optional<QString> comentario;
};

// "Baixar com Adiantamento": one advance (CONTASA) pays the instalment.
struct AdvanceUse {
    int instalment = 0;
    int advance = 0;
    Money amount;       // "Valor Utilizado:"
    QDate date;         // "Data...............:"
    QString historico;  // "Comentário:" of the panel
    // the comment typed; none leaves the instalment's as stored
    std::optional<QString> comentario;
    QString conta;  // "Conta:"
};

// What "Valor Utilizado:" offers: the advance's balance, never more than the
// instalment's.
Money amountToUse(const Money& advanceBalance, const Money& instalmentBalance);

inline const QString kSemConta = QStringLiteral("NÃO FOI INFORMADO A CONTA");
inline const QString kConfirmaCheques = QStringLiteral("Confirma a gravação destes lançamentos?");
inline const QString kChequesUltrapassam = QStringLiteral("Valor dos cheques ultrapassou o valor a receber");
inline const QString kChequeSemValor = QStringLiteral("Valor do cheque deve ser maior que zero, Verifique...");
inline const QString kChequesOutroCliente =
    QStringLiteral("Os cheques foram lançados para outro cliente; cancele e lance os cheques deste cliente.");
// The one firm whose cash desk takes a client's payment as a list of cheques.
inline const QString kFirmaPainelCheques = QStringLiteral("90.000.030/0001-30");

enum class Outcome {
    Done,            // written and committed
    Partial,         // a partial receipt, written and committed
    AlreadySettled,  // nothing to write; the screen reloads
    Refused,         // a message was shown, nothing written
    Failed,          // rolled back ("Houve erro na gravação!" or the lock message shown)
};

class Collection {
public:
    explicit Collection(registers::Context ctx);

    // "&Baixar".
    Outcome settle(const SettlementEntry& e);
    // "Estorno": `amount` from "Vl. Baixa:", on `date`. The newest receipts
    // go back first: what was received after a quit that still stands
    // (APOS_QUITADO, money as below), then what "Quitar" counted, moving no
    // money; of the money, what a client's
    // advance paid of the instalment goes back to that advance (the
    // latest use first), undoing its journal row on the account that took it
    // and moving no cash; only the rest is taken out of `conta` as cash
    // (no account is needed when the advances cover it all). The commission
    // rows' paid value goes down by the amount, never below 0; a protested
    // instalment stays protested. An instalment closed by a discount alone
    // (nothing received) is opened again by a reversal of 0, which posts
    // nothing and needs no account; 0 is refused on any other.
    // `amountRefused` (when given) says whether the refusal was of the amount
    // itself (above what was received, or not above 0): the screen then puts
    // the cashier back on "Vl. Baixa:".
    Outcome reverse(int codigo, const QDate& date, const Money& amount, const QString& conta,
                    bool* amountRefused = nullptr);
    // "&Protestado" (the button is a master user's): marks or unmarks.
    Outcome protest(int codigo);
    // "Quitar" (support mode): settled without money moving. `received`
    // ("Vl. Baixa:") is added to what was paid, kept apart in QUITADO; it
    // must be above 0 and, with what was paid and the discount, reach the
    // instalment's value. The seller and RT rows are released. Refused on
    // an instalment already settled, and on one that received money after
    // an earlier quit still standing (kQuitacaoAposRecebimento).
    Outcome quit(int codigo, const Money& received);
    // "Alterar Dados": may the panel open for this instalment? (shows the refusal)
    bool mayRedate(int codigo);
    // Its "&Confirma": new due date, amount shown and payment form code.
    Outcome redate(int codigo, const QDate& newDue, const QString& fpgtoCodigo);

    // The advance pays the instalment; releases its rows when it settles it.
    // The advance journal's row names the instalment and the account, so a
    // reversal gives the amount back to this advance.
    Outcome settleFromAdvance(const AdvanceUse& u);

    // "Gravar" of the cheque panel: the user's scratch cheques (X_CHEQUES)
    // pay the listed open instalments of `client`, in list order, each up to
    // its open balance, releasing the commissions of each one they settle;
    // each cheque is registered and posted to `conta`. The instalments keep
    // their TIPO: the panel is no settlement of the cash desk's kind.
    // Refused, writing nothing, when a cheque was entered for another client
    // or for a value not above 0, or when the cheques add up to more than those rows owe (read again
    // now): no money is posted that no instalment takes. With no cheque
    // there is nothing to write (Done).
    Outcome saveChequePanel(const QList<int>& listed, int client, const QString& conta, int user);

    // The parameter switch of CONTROLE1 position `p`, read afresh.
    bool switchOn(kit::db::Transaction& tr, int p) const;

private:
    // The checks and questions of an action on the instalment as it stands
    // now, with nothing held while the cashier answers: `body` returns
    // nothing to go on to the write, or how the action ended. A refusal
    // shows its text.
    std::optional<Outcome> beforeTheWrite(const std::function<std::optional<Outcome>(kit::db::Transaction&)>& body);
    enum class Settles { Full, Partial, AlreadySettled };
    // What settling `i` with `e` comes to; a refusal throws ledger::Refused.
    Settles settlementVerdict(kit::db::Transaction& tr, const Instalment& i, const SettlementEntry& e) const;
    // The reversal's refusals after its question (account, amount, date).
    void checkReversal(kit::db::Transaction& tr, const Instalment& i, const QDate& date, const Money& amount,
                       const QString& conta, bool* amountRefused) const;
    // Runs `body` in one transaction and commits when it returns Done or
    // Partial; rolls back otherwise, or on a refusal or a database error.
    Outcome inOneTransaction(const std::function<Outcome(kit::db::Transaction&)>& body);
    void writeHistory(const QString& place, const QString& text);

    registers::Context ctx_;
};

// What the cheque panel may take: what the listed open rows (HIST_PGTO "0")
// of `client` still owe, VALOR_PA - VALOR_PG - CARTORIO each.
Money chequeLimit(const kit::db::DataSet& list, int client);

// The rows of the instalment's seller commission and architect RT: those of
// its order with SEQ = its SEQU (`openOnly`: still "0"), the first seller row
// and every RT row, as a settlement releases them.
struct CommissionRows {
    std::optional<int> seller;
    QList<int> rt;
};
CommissionRows commissionRows(kit::db::Transaction& tr, const Instalment& i, bool openOnly);
// Release: HIST_PGTO "1", DATA_PGTO and VALOR_PGTO (the amount settled).
void releaseCommissions(kit::db::Transaction& tr, const CommissionRows& rows, const QDate& date, const Money& amount);

// The order's seller as the credit journal names him (code and name), from
// MOVIMENTO.VENDEDOR; nothing when the order or the seller is gone.
struct OrderSeller {
    std::optional<int> pedido;
    std::optional<int> codven;
    QString vendedor;
};
OrderSeller orderSeller(kit::db::Transaction& tr, int order);

}  // namespace finance::receivables
