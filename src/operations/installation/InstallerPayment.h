// "Pagamento de Mão de Obra": an installer paid out of a bank or cash
// account (a debit of his account COMICOLO and the ledger's posting of the
// money: cash book, debit journal, account balance), or an extra credit or
// debit of his account that moves no money. One transaction each, with the
// cash-day guard inside it.
#pragma once

#include "operations/installation/InstallationEntries.h"

#include "registers/pattern/RegisterContext.h"

#include <QDate>

namespace operations::installation {

enum class PaymentKind { Payment, ExtraCredit, ExtraDebit };

struct PaymentInput {
    PaymentKind kind = PaymentKind::Payment;
    Installer installer;
    QString conta;        // CONTAS.CONTA (payment)
    QString contaDescri;  // its DESCRI, for the audit line
    QString plcon;        // TABDES.PLCON of the expense (payment)
    QString dateText;     // "Data:" as typed
    Money value;
    QString valueText;  // "Valor:" as shown
    QString historico;
    QString documento;
};

inline const QString kHistoryBlank = QStringLiteral("Histórico não pode ser em branco");
inline const QString kMissingFields = QStringLiteral("Ficaram campos obrigatório sem preenchimento...");
inline const QString kPaymentHist = QStringLiteral("Pgto mão de obra, conf. pedido n. ");
inline const QString kPaymentAuditHeader = QStringLiteral("-FINANCEIRO - PAGAMENTO DE COLOCADORES");
inline const QString kExtraAuditHeader =
    QStringLiteral("-FINANCEIRO - PAGAMENTO DE COLOCADORES (A CRÉDITO - EXTRA CAIXA");

// ΣCREDI − ΣDEBIT of the installer's account.
Money installerBalance(kit::db::Database& db, int codcol);

// The audit line of a payment or an extra entry.
QString paymentAuditAction(const PaymentInput& in);

// A payment the database refuses (another seat holds the account...): the
// text, then why (kit::ui::writeOrTell); nothing of it is written.
inline const QString kErroGravacaoPagamento = QStringLiteral("Houve erro na gravação!");

// Checks and writes; a refusal throws EntryRefused with the message and
// leaves nothing written.
void payInstaller(kit::db::Database& db, const registers::Context& ctx, const PaymentInput& in);

}  // namespace operations::installation
