// "Gráfico de Faturamento, Recebimento e Despesa": month by month over up to
// two consecutive years, or day by day over one month, the value of the sold
// orders, the receipts of the credit journal and the payments of the debit
// journal, with their three totals. A run replaces the user's rows of the
// four chart tables (X_MESFAT, X_MESREC, X_MESDEP, X_MESRES) in one
// transaction; other seats' charts are left alone.
#pragma once

#include "kit/report/Charts.h"
#include "kit/text/Money.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace kit::db {
class Database;
}

namespace reports::chart {

// The month boxes' list, month 1 to 12 (as the shop always read it).
inline const QStringList kMonthNames = {
    QStringLiteral("JANEIRIO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),    QStringLiteral("ABRIL"),
    QStringLiteral("MAIO"),     QStringLiteral("JUNHO"),     QStringLiteral("JULHO"),    QStringLiteral("AGOSTO"),
    QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"),   QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO")};

inline const QString kPeriodoInvalido = QStringLiteral("Período Inválido");
inline const QString kInformeMesAno = QStringLiteral("Informe o mês e o ano do período.");

// 1 to 12 for one of the names above, 0 for any other text.
int monthNumber(const QString& name);

struct FaturaRequest {
    int month1 = 0;
    int year1 = 0;
    int month2 = 0;  // the "Até" month: the month of the one-month chart
    int year2 = 0;
    bool lastMonth = false;  // "Gráfico do Último Mês": day by day
};

// The months the monthly chart walks: November to February gives four.
QVector<std::pair<int, int>> monthsOf(const FaturaRequest& r);  // {month, year}
// The second year below the first or more than one above it.
bool periodInvalid(const FaturaRequest& r);

struct ChartPoint {
    QString label;  // MES or HIST
    double valor = 0;
};

struct FaturaChart {
    QVector<ChartPoint> fatura;     // X_MESFAT
    QVector<ChartPoint> rcto;       // X_MESREC
    QVector<ChartPoint> pgto;       // X_MESDEP
    QVector<ChartPoint> resultado;  // X_MESRES
    kit::text::Money totalFatura;
    kit::text::Money totalRcto;
    kit::text::Money totalPgto;
};

// Runs the chart for `user` (one transaction) and returns the rows this run
// wrote, as it wrote them (never read back). The request must be valid
// (periodInvalid false).
FaturaChart runFatura(kit::db::Database& db, const FaturaRequest& r, int user);

// The user's rows of the four tables, by key.
FaturaChart userChart(kit::db::Database& db, int user);

// The five charts of the window and of its print.
kit::report::ChartSpec faturaChart(const FaturaChart& c);
kit::report::ChartSpec recebimentoChart(const FaturaChart& c, bool legend);
kit::report::ChartSpec pagamentosChart(const FaturaChart& c, bool legend);
kit::report::ChartSpec receitaDespesaChart(const FaturaChart& c, const QString& title);
kit::report::ChartSpec resultadoChart(const FaturaChart& c);

}  // namespace reports::chart
