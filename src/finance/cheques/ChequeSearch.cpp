/*
 * Builds the SQL and parameters for listing cheques, and the title of the printed list; it runs no
 * query itself. Column names and status conditions come from fixed literals chosen by the enums,
 * while dates and typed text travel as parameters, so the params of a ChequeQuery must be bound
 * along with its sql. The lists come out in order of due date whatever the criterion.
 */
#include "finance/cheques/ChequeSearch.h"

namespace finance::cheques {

ChequeQuery chequesByStatus(ChequeStatus status)
{
    switch (status) {
    case ChequeStatus::Baixados:
        return {QStringLiteral("Select * from Cheques Where BX IS NOT NULL Order By DTVEN"), {}};
    case ChequeStatus::NaoBaixados:
        return {QStringLiteral("Select * from Cheques Where BX IS NULL Order By DTVEN"), {}};
    // Leaves the switch for the query without a status condition.
    case ChequeStatus::Todos: break;
    }
    return {QStringLiteral("Select * from Cheques Order By DTVEN"), {}};
}

ChequeQuery chequesByPeriod(ChequeCriterion criterion, ChequeStatus status, const QDate& from, const QDate& to)
{
    const QString column = criterion == ChequeCriterion::Vencimento ? QStringLiteral("DTVEN") : QStringLiteral("DATA");
    // arg() fills both places of %1, giving for instance "DTVEN >= :ini and DTVEN <= :fim".
    QString sql = QStringLiteral("Select * from Cheques Where %1 >= :ini and %1 <= :fim").arg(column);
    if (status == ChequeStatus::Baixados)
        sql += QStringLiteral(" and BX IS NOT NULL");
    else if (status == ChequeStatus::NaoBaixados)
        sql += QStringLiteral(" and BX IS NULL");
    return {sql + QStringLiteral(" Order By DTVEN"), {{QStringLiteral("ini"), from}, {QStringLiteral("fim"), to}}};
}

// Text columns are compared in upper case on both sides. An order is matched on its digits, so
// "12" finds 12, 112 and 1205.
ChequeQuery chequesByText(ChequeCriterion criterion, ChequeStatus status, const QString& text)
{
    QString column;
    switch (criterion) {
    case ChequeCriterion::Cheque: column = QStringLiteral("UPPER(DOCUMENTO)"); break;
    case ChequeCriterion::Banco: column = QStringLiteral("UPPER(N_BANCO)"); break;
    case ChequeCriterion::Pedido: column = QStringLiteral("cast(PEDIDO as varchar(11))"); break;
    case ChequeCriterion::Destino: column = QStringLiteral("UPPER(DESTINO)"); break;
    case ChequeCriterion::Valor:
        // The cast to two decimals fixes the form: 1500 becomes "1500.00", then "1500,00". Typing
        // "500,0" finds it, while "1.500,00" does not, as the column text has no thousands dot.
        column = QStringLiteral("replace(cast(cast(VALOR as numeric(18,2)) as varchar(24)), '.', ',')");
        break;
    default: column = QStringLiteral("UPPER(EMITENTE)"); break;
    }
    QString where = column + QStringLiteral(" LIKE :N");
    if (status == ChequeStatus::Baixados)
        where = QStringLiteral("BX = '1' AND ") + where;
    else if (status == ChequeStatus::NaoBaixados)
        where = QStringLiteral("BX IS NULL AND ") + where;
    return {QStringLiteral("SELECT * FROM CHEQUES WHERE %1 Order By DTVEN").arg(where),
            {{QStringLiteral("N"), QVariant(u'%' + text.toUpper() + u'%')}}};
}

QString chequeListTitle(ChequeCriterion criterion, const QString& from, const QString& to)
{
    switch (criterion) {
    case ChequeCriterion::Periodo:
        return QStringLiteral("Relação de cheques correspondentes ao período de   ") + from +
               QStringLiteral("  até  ") + to;
    case ChequeCriterion::Vencimento:
        return QStringLiteral("Relação de cheques correspondentes ao vencimento de   ") + from +
               QStringLiteral("  até  ") + to;
    case ChequeCriterion::Emitente: return QStringLiteral("Relação de cheques por cliente");
    case ChequeCriterion::Cheque: return QStringLiteral("Relação de cheques por cheque");
    case ChequeCriterion::Banco: return QStringLiteral("Relação de cheques por banco");
    // Pedido, Destino and Valor share this general title; the two dates appear only in the period
    // titles.
    default: return QStringLiteral("Relação de Cheques");
    }
}

}  // namespace finance::cheques
