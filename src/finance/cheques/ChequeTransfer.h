// Received cheques in hand moved from one account to another
// ("Transferência e Baixa de Cheques"): the user's chosen cheques wait in
// X_CHEQUES, each with the accounts chosen when it was added; "Confirma"
// posts, per cheque, a debit on its debited account and a credit on its
// credited one (chart code "0000"), each moving its own account's balance,
// and marks the cheque transferred, all in one transaction. A cheque no
// longer in hand refuses the whole transfer.
#pragma once

#include "kit/text/Money.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QString>

namespace finance::cheques {

inline const QString kContaDebitadaInvalida = QStringLiteral("Conta Debitada Inválida");
inline const QString kContaCreditadaInvalida = QStringLiteral("Conta Creditada Inválida");
inline const QString kChequeJaLancado = QStringLiteral("Cheque já Lançado");
inline const QString kSemChequesTransferir = QStringLiteral("Não possui cheques para serem transferidos");
inline const QString kTransferenciaRealizada = QStringLiteral("Transferência Realizada");

class ChequeTransfer {
public:
    explicit ChequeTransfer(registers::Context ctx);

    // "+": the cheque joins the user's chosen rows with both accounts.
    bool add(int cheque, const QString& debited, const QString& credited, const QDate& date);
    // "-": the chosen row goes.
    void remove(int chosenRow);
    // The user's chosen rows go (opening, a new period, after "Confirma").
    void clear();
    // "Total:": the sum of the chosen rows.
    kit::text::Money total();
    // "Confirma": the transfer of every chosen row, with "Histórico" on the
    // date of "Data do Lançamento".
    bool confirm(const QString& historico, const QDate& date);

    int user() const;

private:
    registers::Context ctx_;
};

}  // namespace finance::cheques
