// Single money movements typed by the user: a credit ("Lançamentos de
// Créditos") classified by a revenue of the chart, a debit ("Lançamento de
// Débitos") by an expense, which is also filed as an already-paid payable,
// and a transfer between two accounts. Each is one transaction through the
// ledger's posting; the transfer's audit line follows its commit.
#pragma once

#include "kit/text/Money.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QString>

namespace finance::postings {

using kit::text::Money;

inline const QString kInformarConta = QStringLiteral("É necessario informar a conta...");
inline const QString kInformarPlano = QStringLiteral("É Obrigatório Informar a Conta do Plano de Contas");
inline const QString kConfirmaCredito = QStringLiteral("Confirma o Crédito?");
inline const QString kConfirmaDebito = QStringLiteral("Confirma o Débito?");
inline const QString kFornecedorNaoInformado = QStringLiteral("Fornecedor Não Informado");
inline const QString kOrigemInexistente = QStringLiteral("Conta de Origem Inexistente");
inline const QString kDestinoInexistente = QStringLiteral("Conta de Destino Inexistente");
inline const QString kContaNaoExiste = QStringLiteral("Esta Conta Não Existe");

struct ManualEntry {
    QString conta;  // "Conta:"; empty when none chosen
    QString plcon;  // the chosen revenue's or expense's code; empty when none
    QDate date;     // "Data:"
    QString dateTyped;
    Money valor;
    QString doc;
    QString historico;
};

// How a "&Confirma" ended: posted; answered No; a choice or the date
// missing (told, nothing asked); refused by the cash day.
enum class PostingEnd { Posted, NotConfirmed, Incomplete, Refused };

// "&Confirma" of the credit form.
PostingEnd postCredit(const registers::Context& ctx, const ManualEntry& e);
// "&Confirma" of the debit form: the debit and its paid payable.
PostingEnd postDebit(const registers::Context& ctx, const ManualEntry& e);

struct TransferEntry {
    QString from;
    QString to;
    QDate date;
    QString dateTyped;
    QString historico;
    QString doc;
    Money valor;
};

// "&Gravar" of the transfer form: a debit on the source and a credit on the
// target, chart code "0000", no journal; nothing of it when either leg fails.
bool postTransfer(const registers::Context& ctx, const TransferEntry& e);

}  // namespace finance::postings
