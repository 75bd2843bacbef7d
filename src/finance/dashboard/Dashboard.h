// The figures of the management dashboard, month by month: payables against
// receivables (by due or by payment date), spending per chart account, and
// the sold orders' totals, discounts and commissions. Years, months and
// accounts are the user's choice, every value bound.
#pragma once

#include "kit/report/Charts.h"
#include "kit/text/Money.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace kit::db {
class Database;
}

namespace finance::dashboard {

enum class DateBy { Vencimento, Pagamento };

struct MonthValue {
    QString ref;  // "3/2024"
    int mes = 0;
    int ano = 0;
    kit::text::Money valor;
};

struct OrderMonth {
    QString ref;  // the delivery month; empty for orders without delivery date
    int mes = 0;
    int ano = 0;
    kit::text::Money totValor;
    kit::text::Money totDesconto;
    kit::text::Money totArquiteto;
    kit::text::Money totVendedor;
    kit::text::Money totGastos;
};

struct AccountValue {
    QString conta;
    kit::text::Money valor;
};

struct Choice {
    QVector<int> years;
    QVector<int> months;  // 1 to 12
};

// Years offered: those of the payables' due dates (or the orders' dates)
// from 1980 to next year.
QVector<int> payableYears(kit::db::Database& db);
QVector<int> orderYears(kit::db::Database& db);
// The chart accounts the payables carry (their HIST).
QStringList payableAccounts(kit::db::Database& db);

// DEBIT by due month, or CREDI by payment month.
QVector<MonthValue> payablesByMonth(kit::db::Database& db, const Choice& c, DateBy by);
// VALOR_PA by due month, or VALOR_PG by receipt month.
QVector<MonthValue> receivablesByMonth(kit::db::Database& db, const Choice& c, DateBy by);
// DEBIT of the ticked accounts, by due date.
QVector<AccountValue> spendingByAccount(kit::db::Database& db, const Choice& c, const QStringList& accounts);
// Sold orders chosen by their date, summed by their delivery month.
QVector<OrderMonth> ordersByMonth(kit::db::Database& db, const Choice& c);

// The charts as the dashboard draws them.
kit::report::ChartSpec financeChart(const QVector<MonthValue>& pagar, const QVector<MonthValue>& receber,
                                    DateBy pagarBy, DateBy receberBy);
kit::report::ChartSpec spendingChart(const QVector<AccountValue>& rows);
kit::report::ChartSpec salesChart(const QVector<OrderMonth>& rows);
kit::report::ChartSpec salesCostsChart(const QVector<OrderMonth>& rows);

inline const QString kSelecioneAno = QStringLiteral("Selecione pelo menos um Ano para Processamento...");
inline const QString kSelecioneMes = QStringLiteral("Selecione pelo menos um Mês para Processamento...");

}  // namespace finance::dashboard
