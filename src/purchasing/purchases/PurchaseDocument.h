// A purchase document: a budget asked of one supplier (ENTRADA, items in
// ENTRADA1), approved, converted into an order, received and settled. While
// it is edited its items live in the user's scratch rows of X_AMX_ENTRADA1.
// Every action here is one transaction: it writes all it writes or nothing.
#pragma once

#include "purchasing/common/PurchasingContext.h"

#include "kit/text/Money.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace purchasing::purchases {

enum class DocState { Budget, Approved, Order, Settled, Other };

// The state from the header's APROVADO, TIPO and CONFIRMACAO.
DocState stateOf(const QString& aprovado, const QString& tipo, const QString& confirmacao);

// What the form shows for a state: the caption and the five document buttons
// (nullopt for a combination outside the table: the form leaves them).
struct StateView {
    QString caption;
    bool aprovar = false;
    bool converter = false;
    bool alterar = false;
    bool excluir = false;
    bool entrada = false;
};
std::optional<StateView> viewOf(DocState s);

// "&En&trada": the refusal of a state that is no open order (nullopt: the
// goods receipt opens).
std::optional<QString> entryRefusal(DocState s);

inline const QString kUsuarioNaoAutorizadoConverter = QStringLiteral("Usuario Não Autorizado");
inline const QString kConfirmaAprovacao = QStringLiteral("Confirma a aprovação deste orçamento?");
inline const QString kConfirmaConversao = QStringLiteral("Confirma converter este orçamento em pedido?");
inline const QString kGravarComoPedido = QStringLiteral("Gravar este oçamento, já convertido em pedido?");
inline const QString kQuantidadeInvalida = QStringLiteral("Quantidade Invalida");
inline const QString kInformeFornecedor = QStringLiteral("Informe o fornecedor do orçamento.");
inline const QString kSemDocumento = QStringLiteral("Nenhum documento carregado.");
inline const QString kDocumentoNaoExiste = QStringLiteral("O documento não existe mais.");
// An alteration saved after another seat converted the budget into an order.
inline const QString kJaConvertido = QStringLiteral(
    "Este orçamento foi convertido em pedido por outro usuário e não pode mais ser alterado. Cancele e consulte "
    "novamente.");

// One item line of the scratch.
struct ScratchItem {
    std::optional<int> nEntrada;
    int codFor = 0;
    QString fornecedor;
    int codPro = 0;
    QString nFabricante;
    QString produto;
    QString plconH;
    QString plconD;
    QDate dataEntrada;
    QDateTime dataLancamento;
    double qtde = 0;
    double valor = 0;
    QString tipo = QStringLiteral("1");
};

void emptyScratch(kit::db::Database& db, int user);
// The product's own columns (code, manufacturer's code, description, account)
// are read from PRODUTOS; the rest from `item`. Returns the scratch key.
int addScratchItem(kit::db::Database& db, int user, ScratchItem item);
void removeScratchItem(kit::db::Database& db, int user, int codigo);
// Sum of QTDE x VALOR of the user's scratch rows.
kit::text::Money scratchTotal(kit::db::Transaction& tr, int user);
// One item's QTDE x VALOR to the cent, as the running total counts it and the print shows it.
kit::text::Money itemValue(double qtde, double valor);

// The header typed on the form.
struct Header {
    std::optional<int> codigo;  // alter: the loaded document
    int codFor = 0;
    QString fornecedor;
    QDate dataEntrada;
    // The unit cost last typed; none typed: a new document takes 0, an
    // alteration keeps the one stored.
    std::optional<double> valor;
    double frete = 0;
    double impostos = 0;
    double outros = 0;
    QString tipoFrete;
    QString prazo;
    QString condicao;
    QString version;  // alter: the stored document as loaded (Loaded::version)
};

// Saves the header, rewrites the items from the scratch and writes the audit
// line, all in one transaction; `asOrder` (a new budget under CONTROLE 4,
// answered Yes) approves and converts it in the same go. Returns CODIGO.
// Throws std::runtime_error(kInformeFornecedor) without a supplier. An
// alteration whose document another seat saved (or approved) since
// `h.version` was kept is refused (RowChangedError, kRowChangedText) and
// writes nothing; `saved` takes the version the save leaves stored.
int savePurchase(kit::db::Database& db, const Context& ctx, const Header& h, bool asOrder, QString* saved = nullptr);

// Approves a budget with the freight shown. One another seat approved,
// converted or saved anew since `version` was kept is refused
// (RowChangedError) and writes nothing; an empty `version` skips the compare.
void approve(kit::db::Database& db, const Context& ctx, int codigo, double frete, double impostos, double outros,
             const QString& tipoFrete, const QString& version = {});
void convertToOrder(kit::db::Database& db, int codigo);
// Items then header, in one transaction, giving back to each product the
// stock the receipt posted from them. Occurrences stay. A settled order is
// refused (RowChangedError "Pedido Liquidado"), nothing deleted.
void deletePurchase(kit::db::Database& db, int codigo);

// A stored document copied into the user's scratch (emptied first); the
// header's values for the form.
struct Loaded {
    int codigo = 0;
    int codFor = 0;
    QString fornecedor;
    QDate dataEntrada;
    QString prazo;
    QString condicao;
    double frete = 0;
    double impostos = 0;
    double outros = 0;
    QString tipoFrete;
    QString usuario;
    QString aprovador;
    DocState state = DocState::Other;
    kit::text::Money itemTotal;
    QString version;  // what an alteration's save compares with what is stored
};
Loaded loadPurchase(kit::db::Database& db, int user, int codigo);
std::optional<Loaded> readHeader(kit::db::Transaction& tr, int codigo);

// The unit cost proposed for a product picked for a supplier: in reais the
// last price paid to that supplier, else the catalogue cost; in dollars or
// euros the catalogue cost at the latest quote.
struct Proposal {
    QString descricao;
    QString un;
    std::optional<double> custo;  // nullopt: the form keeps what it shows
};
Proposal proposeItem(kit::db::Transaction& tr, int codFor, int codPro);

// An occurrence of the document (codigo empty: a new one).
int saveOccurrence(kit::db::Database& db, std::optional<int> codigo, int nEntrada, int codFor, const QString& nomFor,
                   const QString& texto);

}  // namespace purchasing::purchases
