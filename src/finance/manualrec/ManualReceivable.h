// A receivable typed by hand ("Lançamento no Contas a Receber"): one CONTASR
// row a client owes that no order created (C_VENDA 0), collected later at
// the cash desk like any instalment. A row is changed or deleted only while
// nothing was received on it, and a row that belongs to an order (C_VENDA is
// a sales document's code) is never deleted here and changed by a master
// only, keeping what the order's instalment is (SEQU, TIPO, HIST_PGTO).
#pragma once

#include "kit/text/Money.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

namespace kit::db {
class Transaction;
}
namespace finance::ledger {
class EditedRow;
}

namespace finance::manualrec {

using kit::text::Money;

inline const QString kClienteNaoInformado = QStringLiteral("Cliente Não Informado");
inline const QString kClienteNaoEncontrado = QStringLiteral("Cliente Não Encontrado");
inline const QString kValorInvalido = QStringLiteral("Valor Invalido");
inline const QString kLancamentosRelacionados =
    QStringLiteral("Possui outros lançamentos relacionados a este, não pode ser excluido");
inline const QString kRecebidoNaoAltera =
    QStringLiteral("Já Consta Recebimento Para Este Lançamento, Não Pode Ser Alterado");
inline const QString kRecebidoNaoExclui =
    QStringLiteral("Já Consta Recebimento Para Este Lançamento, Não Pode Ser Excluido");
inline const QString kConfirmaExclusao = QStringLiteral("Confirma a exclusão?");
inline const QString kErroGravacao = QStringLiteral("Houve erro na Gravação!");
inline const QString kErroExclusao = QStringLiteral("Houve erro na exclusão!");

// What the boxes hold, already converted.
struct Entry {
    QString clientText;  // "CLIENTE:" as typed (empty: not informed)
    QString clientName;  // the name shown beside the code
    QDate dtlan;         // "DATA LANÇAMENTO"
    QDate dtven;         // "VENCIMENTO"
    int order = 0;       // "N. PEDIDO", 0 when empty
    Money value;         // "VALOR"
    QString history;     // "HISTÓRICO" (kept as it was when empty)
};

// The list of every manual receivable, and of one client's receivables
// (orders' rows included); both by CODIGO, the client bound as :c.
QString listAllSql();
QString listClientSql();

// Is `cVenda` the code of a sales document? (0 never is.)
bool belongsToOrder(kit::db::Transaction& tr, int cVenda);

// "&Alterar" before the boxes open: the row as the change reads it (the
// boxes show it), or nothing when refused with its message: an order's row
// for a non-master, a row with money received, a row gone.
std::unique_ptr<ledger::EditedRow> beginChange(const registers::Context& ctx, int codigo);

enum class Result {
    Saved,    // written, committed, audited
    Refused,  // a message shown; the entry stays as typed
    Failed,   // rolled back, "Houve erro na Gravação!" (or the kit's lock text)
};

// "&Gravar": no `changing` row appends a row, else changes that row (locked
// and read again: the received test and the order's test run in the saving
// transaction), writing the boxes changed over the row as read: a column
// another seat changed meanwhile and changed here too refuses the save.
// Audit entry after the commit.
Result save(const registers::Context& ctx, ledger::EditedRow* changing, const Entry& e);

// "&Excluir": refuses an order's row, asks, then deletes the row when still
// nothing was received on it (read again under lock). Audit after the commit.
Result remove(const registers::Context& ctx, int codigo, const Entry& shown);

}  // namespace finance::manualrec
