// The received-cheque register's rules: a cheque's bank and number may not
// repeat (the cheque being altered aside), and a new cheque may be posted
// into the cash book at once. The cheque, its posting and the balance are
// written in one transaction.
#pragma once

#include "kit/text/Money.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace finance::cheques {

using kit::text::Money;

inline const QString kDocumentoIncluido = QStringLiteral("Este Documento Já Foi Incluido");
inline const QString kContaCaixa = QStringLiteral("Conta não informada para lançamento no Caixa");
inline const QString kConfirmaExclusaoCheque = QStringLiteral("Tem certeza que desja excluir este lançamento");
inline const QString kClienteTerceiro = QStringLiteral("9999999");
inline const QString kAuditCheques = QStringLiteral("-FINANCEIRO - CADASTRAMENTO DE CHEQUES RECEBIDOS");

struct ReceivedCheque {
    int client = 0;
    std::optional<int> pedido;
    QString emitente, banco, nBanco, agencia, conta, documento;
    Money valor;
    QDate dtven;
    QString bankItem;  // for the audit line: the bank as listed
};

// Another cheque (not `except`) with this bank code and number.
bool isDuplicate(kit::db::Transaction& tr, const QString& banco, const QString& documento,
                 std::optional<int> except = {});

// The audit line of a cheque, after `head` (inclusion, alteration, deletion).
QString chequeAuditLine(const QString& head, const ReceivedCheque& c, const QString& clientName);

// "Gravar": a new cheque (`codigo` empty) or the change of one; a new one is
// posted to `postTo` when given. True when committed.
bool saveCheque(const registers::Context& ctx, std::optional<int> codigo, const ReceivedCheque& c,
                const std::optional<QString>& postTo);

}  // namespace finance::cheques
