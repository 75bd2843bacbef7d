/*
 * Builds the statement and parameters of the cash-book search and puts corrected values into the
 * current row. cashListSql and cashListParams work as a pair: withText must be true exactly when
 * the trimmed text is not empty, or :N and its value do not match. The apply functions open the
 * row for editing but do not post it.
 */
#include "finance/maintenance/CashBookCorrection.h"

#include "kit/db/DataSet.h"

namespace finance::maintenance {

QString cashListSql(CashSearch in, bool withText, CashOrder order)
{
    QString sql = QStringLiteral("select * from CAIXA where DTLAN >= :d1 and DTLAN <= :d2");
    if (withText) {
        const char* column = in == CashSearch::Hist ? "HIST" : in == CashSearch::Hist1 ? "HIST1" : "NUMD";
        sql += QStringLiteral(" and upper(%1) like :N").arg(QLatin1String(column));
    }
    // CODIGO closes each ordering, so rows with the same date or account keep a steady order.
    const char* by = "CODIGO";
    switch (order) {
    case CashOrder::Data: by = "DTLAN, CODIGO"; break;
    case CashOrder::Codigo: by = "CODIGO"; break;
    case CashOrder::Banco: by = "BANCO, CODIGO"; break;
    case CashOrder::Conta: by = "CONTA, CODIGO"; break;
    case CashOrder::Documento: by = "NUMD, CODIGO"; break;
    case CashOrder::PlanoContas: by = "PLCON, CODIGO"; break;
    }
    return sql + QStringLiteral(" order by ") + QLatin1String(by);
}

QVariantMap cashListParams(const QDate& from, const QDate& to, const QString& text)
{
    QVariantMap p{{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to}};
    // A search typed as " luz " is bound as "%LUZ%", matching the upper() in the statement.
    if (!text.trimmed().isEmpty())
        p.insert(QStringLiteral("N"), QString(QLatin1Char('%') + text.trimmed().toUpper() + QLatin1Char('%')));
    return p;
}

void applyCorrection(kit::db::DataSet& ds, const CashCorrection& c)
{
    ds.edit();
    if (c.dtlan.isValid())
        ds.setValue(QStringLiteral("DTLAN"), c.dtlan);
    if (!c.hist.isEmpty())
        ds.setValue(QStringLiteral("HIST"), c.hist);
    if (!c.hist1.isEmpty())
        ds.setValue(QStringLiteral("HIST1"), c.hist1);
    if (!c.numd.isEmpty())
        ds.setValue(QStringLiteral("NUMD"), c.numd);
}

// Unlike applyCorrection, both columns are written even when a value is empty.
void applyAccount(kit::db::DataSet& ds, const QString& banco, const QString& conta)
{
    ds.edit();
    ds.setValue(QStringLiteral("BANCO"), banco);
    ds.setValue(QStringLiteral("CONTA"), conta);
}

}  // namespace finance::maintenance
