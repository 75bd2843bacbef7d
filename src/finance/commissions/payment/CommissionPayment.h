// A payment of what the shop owes a seller (commission) or an architect (RT):
// the money leaves a bank or cash account as an expense (the ledger's
// posting: cash book, debit journal, balance) and a payment row lowers the
// payee's account; a seller may also be handed received cheques. "Extra
// Caixa", released by a master's password, writes a payment or a credit
// into the payee's account without moving money. Each confirmation is one
// transaction; the audit line follows its commit.
#pragma once

#include "finance/commissions/PayeeAccounts.h"
#include "kit/text/Money.h"
#include "registers/pattern/RegisterContext.h"
#include "sales/discount/ReleasePassword.h"

#include <QList>
#include <QString>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace finance::commissions {

using kit::text::Money;

inline const QString kCamposObrigatorios = QStringLiteral("Ficaram campos obrigatório sem preenchimento...");
inline const QString kVendedorNaoLocalizado = QStringLiteral("Vendedor Não Localizado");
inline const QString kUsuarioNaoAutorizado = QStringLiteral("Usuario Não Autorizado...");
inline const QString kHistPagamentoVendedor = QStringLiteral("PAGAMENTO DO VENDEDOR  ");
inline const QString kHistPagamentoArquiteto = QStringLiteral("PGTO DO ARQUITETO ");
// The destination of a received cheque handed to a seller (two blanks).
inline const QString kDestinoComissao = QStringLiteral("COM. DE:  ");

// The payee's name, or nothing when no payee has that code (sellers are the
// employees of sector "1"; every architect, active or not).
std::optional<QString> payeeName(kit::db::Transaction& tr, Payee payee, const QString& code);

struct PaymentEntry {
    Payee payee = Payee::Seller;
    QString payeeCode;
    QString payeeName;
    QString conta;        // the chosen account; for "Extra Caixa" the last chosen or the first of the list
    QString contaDescri;  // its description, for the audit line
    bool contaChosen = false;
    QString plcon;  // the chosen expense's chart code
    bool expenseChosen = false;
    QString dateText;  // "Data:" as typed
    Money amount;
    QString amountText;  // "Valor:" as shown
    QString doc;
    QString historico;
    bool extraCaixa = false;
    bool credit = false;  // with "Extra Caixa": a credit (TIPO "1")
    QList<int> cheques;   // received cheques handed over (seller)
};

enum class PaymentEnd { Paid, Refused };

// "&Confirma": checks, writes all of it or nothing (messages shown through
// the kit's prompts), then the audit line.
PaymentEnd payCommission(const registers::Context& ctx, const PaymentEntry& e);

// The audit log's area and action lines of an entry.
QString auditHeader(const PaymentEntry& e);
QString auditAction(const PaymentEntry& e);

// "Senha para Liberação:" of "Extra Caixa": only a master releases.
sales::Release extraCaixaRelease(const registers::Context& ctx, const QString& typed);

}  // namespace finance::commissions
