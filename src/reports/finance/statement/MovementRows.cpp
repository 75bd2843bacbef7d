/*
 * Serves the statement's movements to a report one cell at a time, looked up by row index and
 * field name. reset picks the row list and rewinds, after which value reads straight from that
 * list without copying it. The list belongs to the caller and must outlive its use here.
 */
#include "reports/finance/statement/MovementRows.h"

#include "kit/report/ReportError.h"

namespace reports::statement {

// With pick set, the list is fetched again on each reset; otherwise the constructor's pointer
// stays.
void MovementRows::reset()
{
    if (pick)
        rows_ = pick();
    cur_ = 0;
}

QVariant MovementRows::value(int row, const QString& field) const
{
    // This comes before the name check, so an unknown field throws only when the row exists.
    if (!rows_ || row < 0 || row >= rows_->size())
        return {};
    const Movement& m = (*rows_)[row];
    const auto nonZero = [](const Money& v) { return v.isZero() ? QVariant() : QVariant(v); };
    // The first letter narrows the comparisons; an empty or one-letter name becomes 0 and throws
    // below.
    switch (field.size() > 1 ? field.at(0).unicode() : 0) {
    case 'D':
        if (field == QLatin1String("DTLAN"))
            return m.dtlan;
        if (field == QLatin1String("DEBIT"))
            return nonZero(m.debit);
        break;
    case 'H':
        if (field == QLatin1String("HISTORICO"))
            return m.historico;
        break;
    case 'C':
        if (field == QLatin1String("CREDI"))
            return nonZero(m.credi);
        if (field == QLatin1String("CONTA"))
            return m.conta;
        break;
    case 'S':
        if (field == QLatin1String("SALDO"))
            return QVariant(m.saldo);
        break;
    case 'P':
        if (field == QLatin1String("PLCON"))
            return m.plcon;
        if (field == QLatin1String("PLCON_NOME"))
            return m.plconNome;
        if (field == QLatin1String("PARC"))
            return m.parc;
        break;
    case 'N':
        if (field == QLatin1String("NUMD"))
            return m.numd;
        if (field == QLatin1String("N_CHEQUE"))
            return m.nCheque;
        break;
    default: break;
    }
    throw kit::report::ReportError(QStringLiteral("Campo '%1' não encontrado.").arg(field));
}

}  // namespace reports::statement
