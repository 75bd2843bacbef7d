// The received-cheque register's rules: a cheque's bank and number may not
// repeat (the cheque being altered aside), and a new cheque may be posted
// into the cash book at once. The cheque, its posting and the balance are
// written in one transaction. A cheque that left the shop's hands, or whose
// receipt stands in the cash book, is never deleted (by any window).
#pragma once

#include "kit/text/Money.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <optional>

namespace kit::db {
class Transaction;
}
namespace finance::ledger {
class EditedRow;
}

namespace finance::cheques {

using kit::text::Money;

inline const QString kDocumentoIncluido = QStringLiteral("Este Documento Já Foi Incluido");
inline const QString kContaCaixa = QStringLiteral("Conta não informada para lançamento no Caixa");
inline const QString kConfirmaExclusaoCheque = QStringLiteral("Tem certeza que desja excluir este lançamento");
inline const QString kClienteTerceiro = QStringLiteral("9999999");
inline const QString kAuditCheques = QStringLiteral("-FINANCEIRO - CADASTRAMENTO DE CHEQUES RECEBIDOS");
inline const QString kValorCheque = QStringLiteral("Valor do cheque deve ser maior que zero.");
inline const QString kChequeNaoExclui =
    QStringLiteral("Este cheque já foi utilizado ou lançado no caixa e não pode ser excluído.");
inline const QString kChequeNaoAltera =
    QStringLiteral("Este cheque já foi utilizado ou lançado no caixa; seu valor e seu número não podem ser alterados.");

// The issuer of a received cheque: the client's name (or a third party's),
// kept as wide as the client register keeps it.
inline constexpr int kEmitenteWidth = 60;

struct ReceivedCheque {
    int client = 0;
    std::optional<int> pedido;
    QString emitente, banco, nBanco, agencia, conta, documento;
    Money valor;
    QDate dtven;
    QString bankItem;  // for the audit line: the bank as listed
};

// A cheque is worth something: a value of zero or below is never kept (nor
// posted into the cash book as a receipt that takes money out).
inline bool chequeValueValid(const Money& v)
{
    return v > Money();
}

// Another cheque (not `except`) with this bank code and number. Only a save
// that went through guardChequeNumbers() first can rely on it at its write.
bool isDuplicate(kit::db::Transaction& tr, const QString& banco, const QString& documento,
                 std::optional<int> except = {});

// The register's saves pass one seat at a time from here to the end of
// `tr` (the cheque counter's row is held), so a number checked free is still
// free when the cheque is written: two seats typing the same cheque never
// both keep it.
void guardChequeNumbers(kit::db::Transaction& tr);

// The cheque stays (kChequeNaoExclui): it was used, written off, transferred
// or picked (BX or PRED marked), or its receipt stands in the cash book;
// deleting it would leave the payment, the transfer or the cash book with a
// cheque nobody has. As `tr` sees it; a cheque no longer there is not kept.
bool chequeKept(kit::db::Transaction& tr, int codigo);
// What a kept cheque's postings and transfers were written with: its value
// and number, which no window changes afterwards (kChequeNaoAltera).
struct ChequeFigures {
    Money valor;
    QString documento;
};
ChequeFigures storedFigures(kit::db::Transaction& tr, int codigo);
// A change from `before` to `after` touches the value or number of a kept
// cheque. Asked in the save's transaction with the cheque's row held, so
// no seat hands it over or posts it in between.
bool keptFiguresChanged(kit::db::Transaction& tr, int codigo, const ChequeFigures& before, const ChequeFigures& after);
// In the delete's transaction, after the question: holds the cheque's row
// and reads it again. False when it is kept (nothing deleted); throws
// RowChangedError when another seat deleted it meanwhile.
bool holdForDeletion(kit::db::Transaction& tr, int codigo);
// "&Excluir" of the register: refused (told) when the cheque is kept, read
// again under its lock; true when deleted and committed.
bool deleteCheque(const registers::Context& ctx, int codigo);

// The audit line of a cheque, after `head` (inclusion, alteration, deletion).
QString chequeAuditLine(const QString& head, const ReceivedCheque& c, const QString& clientName);

// "Gravar": a new cheque (no `changing` row) or the change of the cheque as
// the window read it, writing the boxes changed over it (a column another
// seat changed meanwhile and changed here too refuses the save); a new one
// is posted to `postTo` when given. A kept cheque's value and number are not
// changed (kChequeNaoAltera, read under the row's lock). True when committed.
bool saveCheque(const registers::Context& ctx, ledger::EditedRow* changing, const ReceivedCheque& c,
                const std::optional<QString>& postTo);

}  // namespace finance::cheques
