// Paying one payable from the newer screen ("Baixa da Conta a Pagar") and
// reversing what was paid ("Estorno"). Each is one transaction that locks and
// reads the payable again: the payable, the own cheque (PRED), the cash book,
// the debit journal, the balance, the received cheques handed over and the
// history line are all written, or none.
//
// What a payment writes follows PARAM.LANCCHEQUECAIXA ("X", " " or never
// saved) and whether an own cheque number was typed:
//
//   number | LANCCHEQUECAIXA | PRED | CAIXA | LANDEB | SALDO
//   empty  | any             |  -   |  yes  |  yes   |  yes
//   given  | "X"             |  -   |  yes  |  yes   |  -
//   given  | never saved     | yes  |  yes  |  -     |  -
//   given  | " "             | yes  |  -    |  -     |  -
//
// A payment without a cheque always has its cash-book row, so the balance
// keeps matching the cash book. A reversal undoes exactly what the payment
// it reverses did, in whichever window that payment was made
// (PaymentTrace.h).
#pragma once

#include "finance/cheques/ChequePicks.h"
#include "finance/payables/PaymentTrace.h"
#include "finance/payables/Title.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QList>
#include <optional>

namespace finance::payablesc {

using kit::text::Money;

inline const QString kHistPagamento = QStringLiteral("Financeiro - Pagamento");
inline const QString kHistPagamentos = QStringLiteral("Financeiro - Pagamentos");

inline const QString kSemConta = QStringLiteral("Uma Conta deve ser selecionada para a Baixa");
inline const QString kBaixaZero = QStringLiteral("O Valor dessa Baixa deve ser Maior do que 0 (Zero)");
inline const QString kBaixaMaior = QStringLiteral("O Valor dessa Baixa deve ser Menor ou Igual ao Valor Devido");
inline const QString kBaixaParcial = QStringLiteral("Deseja realmente fazer a Baixa Parcial desse lançamento?");
inline const QString kChequeMaior = QStringLiteral("O Valor desse cheque é Maior o Valor Devido");
inline const QString kChequesMaior = cheques::kChequesMaiorQuePagamento;
inline const QString kEstornoZero = QStringLiteral("O Valor do Estorno deve ser Maior do que 0 (Zero)");
inline const QString kEstornoMaior = QStringLiteral("O Valor do Estorno NÃO pode ser Superior ao Valor Baixado");
using payables::kChequeCompensado;
using payables::kEstornoCheque;
inline const QString kHistEstorno = QStringLiteral("ESTORNO DE LANÇAMENTO");

struct Pagamento {
    payables::TitleAsRead lido;
    QString conta;           // empty: none chosen
    QDate data;              // "Data desse Pagamento"
    Money valor;             // "Valor desse Pagamento"
    QString cheque;          // "Número Cheque"
    QDate vencimentoCheque;  // "Vencimento Cheque"
    QList<int> cheques;      // received cheques handed over
    Money chequesTotal;      // their value, "Valor dos Cheques Marcados"
    QDate hoje;              // the day whose cash day must stand open
};

// The refusal of the typed payment before the question, or empty.
QString recusaPagamento(const Pagamento& p);
// Whether the payment settles the instalment (no question asked).
bool quita(const Pagamento& p);

// Writes the payment in `tr` (the caller commits): the payable locked and
// read again, refused when it changed or would be paid past its value, or
// when the installation works with cash days and today's is no longer open
// (held until the commit, so no seat closes it under the payment).
void gravarPagamento(kit::db::Transaction& tr, const registers::Context& ctx, const Pagamento& p);

struct Estorno {
    payables::TitleAsRead lido;
    QString conta;
    QDate data;   // "Data do Estorno"
    Money valor;  // "Valor Estorno"
    QDate hoje;   // the day whose cash day must stand open
};

QString recusaEstorno(const Estorno& e);
// Writes the reversal in `tr`, under the same guards as the payment.
void gravarEstorno(kit::db::Transaction& tr, const registers::Context& ctx, const Estorno& e);

}  // namespace finance::payablesc
