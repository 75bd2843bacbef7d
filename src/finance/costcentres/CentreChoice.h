// The cost centres chosen for a payable being entered or for the cost-centre
// report, at most one per level, kept in TEMPCENTROCUSTO: a table each
// connection (each seat) sees alone, so two seats choosing at the same time
// never see, empty or mix each other's choice.
#pragma once

#include "finance/costcentres/CostCentres.h"

#include <QDate>
#include <QList>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace finance::costcentres {

// The cost centres still offered: of a level not chosen yet, containing
// `descricao`.
Statement availableStatement(const QString& descricao);
// The chosen ones, by level and description.
Statement chosenStatement();

// Starts a new choice.
void clearChoice(kit::db::Database& db);
// Adds the centre (nothing when its level is chosen already).
void choose(kit::db::Database& db, int codigo);
void unchoose(kit::db::Database& db, int codigo);
// The chosen centres' keys, by level.
QList<int> chosenCodes(kit::db::Transaction& tr);

enum class ReportDate { Lancamento, Vencimento, Pagamento };

struct CentreReportRequest {
    ReportDate by = ReportDate::Lancamento;
    QDate from;
    QDate to;
    int nivel = 1;           // "Agrupar pelo Nível"
    QString classificacao;   // "NORMAL", "ESPECIAL" or empty for all
    QList<int> chosen;       // payables carrying every one of them; empty: any
    bool byAccount = false;  // "Totalizar pelo Plano de Contas"
};

// One row per payable of the period and per cost centre of the grouping
// level it carries, by centre and date; totalled by account, by centre,
// account and date, so each account of a centre is one group.
Statement centreReportStatement(const CentreReportRequest& r);

}  // namespace finance::costcentres
