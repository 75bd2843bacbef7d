// "Situação Financeira do Cliente" without widgets: every receivable of a
// client (or of one of its orders) into the user's X_PAREC rows, with what
// was paid, what is still due and, when the parameter record charges daily
// interest, the interest of the days late; and the five totals.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QString>

namespace kit::db {
class Database;
}

namespace sales::consult {

inline const QString kSemDadosImpressao = QStringLiteral("Não possui dados para impressão");
inline const QString kSemCliente = QStringLiteral("Cliente não informado.");

struct SituationRequest {
    QString client;              // CONTASR.C_CLIENTE
    int document = 0;            // with onlyDocument: CONTASR.C_VENDA
    bool onlyDocument = false;   // "Somente Selecionado"
    bool dailyInterest = false;  // PARAM.C_JUROS "1"
    double rate = 0;             // PARAM.JUROS, % a day
    int user = 0;
    QDate today = QDate::currentDate();
};

struct SituationTotals {
    kit::text::Money parcela, juros, desconto, pagamento, aberto;
    int rows = 0;
};

// Rebuilds the user's X_PAREC rows in one transaction and returns the
// totals; the "Juros" total is the sum of the rows' interest.
SituationTotals processSituation(kit::db::Database& db, const SituationRequest& r);

}  // namespace sales::consult
