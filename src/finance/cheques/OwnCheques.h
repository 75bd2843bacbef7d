// The shop's own post-dated cheques (PRED), issued when a payable is paid:
// cleared when the bank pays them, or their clearing reversed. A reversal
// also gives the cash book a credit of the cheque's value on its account
// (without moving the balance), unless the shop posts its own cheques
// straight into the cash book (PARAM.LANCCHEQUECAIXA "X"); that credit
// stands while the clearing stays undone (PRED.DTESTORNO keeps its day):
// clearing the cheque again takes it back with a debit of the same value,
// so a clearing undone and made again leaves the cash book as one clearing
// would, however often it is done. Each is one transaction; the history line
// follows the commit.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace finance::cheques {

inline const QString kConfirmaBaixaCheque = QStringLiteral("Confirma a Baixa?");
inline const QString kConfirmaEstornoBaixa = QStringLiteral("Cheque Baixado, Confirma o Estorno da Baixa?");
inline const QString kHistoricoBaixa = QStringLiteral("Financeiro - Baixa de cheque emitido");
inline const QString kHistoricoEstorno = QStringLiteral("Financeiro - Estorno Baixa de cheque emitido");

// Told after a reversal whose cheque's value stands credited already (a
// cheque cleared again before the credit was taken back on clearing).
QString valueAlreadyGivenBack(const QDate& on);

enum class OwnChequeState { Open, Cleared, All };  // "Em Aberto", "Baixados", "Todos"

struct OwnChequeQuery {
    QString sql;
    QVariantMap params;
};

// The list of issued cheques due in the period, by state, of one account
// when `conta` is given.
OwnChequeQuery ownChequeList(OwnChequeState state, const QDate& from, const QDate& to,
                             const std::optional<QString>& conta = std::nullopt);

// "Baixar" on the cheque: clears an issued one ("Confirma a Baixa?") or
// reverses a clearing ("Cheque Baixado, Confirma o Estorno da Baixa?"), as
// the cheque stands in the database. `date` is "Data da Baixa". True when
// written.
bool toggleClearing(const registers::Context& ctx, int codigo, const QDate& date);

// The navigator's delete: the row goes (after the platform's question).
bool deleteOwnCheque(const registers::Context& ctx, int codigo);

}  // namespace finance::cheques
