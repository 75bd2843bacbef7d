/*
 * Builds the column list for a grid of offered cheques: the caller's mark column first, then the
 * cheque's own fields. Only the mark's field and title vary, so windows that show their picks
 * under different fields share one layout, with one date mask and the value right-aligned with two
 * decimals.
 */
#include "finance/cheques/ChequeGrid.h"

namespace finance::cheques {

QVector<kit::db::GridColumn> offeredChequeColumns(const QString& markField, const QString& markTitle)
{
    const QString date = QStringLiteral("dd/MM/yyyy");
    return {{markField, markTitle, 30},
            {QStringLiteral("EMITENTE"), QStringLiteral("EMITENTE"), 180},
            {QStringLiteral("DOCUMENTO"), QStringLiteral("DOCUMENTO"), 80},
            {QStringLiteral("DTVEN"), QStringLiteral("DTVEN"), 80, date},
            {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, QStringLiteral("########,0.00"),
             Qt::AlignRight | Qt::AlignVCenter},
            {QStringLiteral("BANCO"), QStringLiteral("BANCO"), 50},
            {QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA"), 60},
            {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 70},
            {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, date},
            {QStringLiteral("DESTINO"), QStringLiteral("DESTINO"), 150},
            {QStringLiteral("PEDIDO"), QStringLiteral("PEDIDO"), 60}};
}

}  // namespace finance::cheques
