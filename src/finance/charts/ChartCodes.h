// The codes of the two charts of accounts: revenues (TABREC) from "1010",
// expenses (TABDES) from "5010", in steps of 10. A new account gets the
// largest code of its chart as a number, plus 10; the revenue chart ends at
// 4990 (the expense codes begin above 5000) and the expense chart at 9990
// (reports compare the codes as text, so a fifth digit would sort wrong).
// Two seats adding accounts at once get two codes: the save holds the rows of
// the chart's last code until it commits, and the second seat reads again.
#pragma once

#include <QString>

namespace kit::db {
class Transaction;
}

namespace finance::charts {

enum class Chart { Revenue, Expense };

inline const QString kSemCodigos = QStringLiteral("Não há mais códigos disponíveis neste plano de contas.");
inline const QString kDespesaUsada =
    QStringLiteral("Este Código Foi Utilizado Em Outras Tabelas, Não Pode Ser Excluido");
inline const QString kGrupoUsado =
    QStringLiteral("Este Código Foi Utilizado no Plano de Contas, Não Pode Ser Excluido");

// The next code of the chart, in the saving transaction `tr`, which keeps
// the chart's last code held until it ends. Refuses (ledger::Refused with
// kSemCodigos) past the chart's last code.
QString takeChartCode(kit::db::Transaction& tr, Chart chart);

// The expense code is in the cash book (any date).
bool expenseCodeUsed(kit::db::Transaction& tr, const QString& plcon);
// An expense account is linked to the group.
bool groupUsed(kit::db::Transaction& tr, int codigo);

}  // namespace finance::charts
