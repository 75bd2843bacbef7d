/*
 * Turns the options of the receivables form into a select on CONTASR with its bound values. Both
 * public functions start from baseStatement, which joins the period range, the condition, the
 * selection and the kind of client with "and". They then append their own ordering, and the
 * salesperson variant first adds its seller clause. Clauses must be appended before the "order
 * by", as the SQL grows by plain concatenation.
 */
#include "reports/receivables/ReceivablesQuery.h"

#include <QStringList>

namespace reports::receivables {

QString periodColumn(PeriodBy p)
{
    switch (p) {
    case PeriodBy::Vencimento: return QStringLiteral("DTVEN");
    case PeriodBy::Lancamento: return QStringLiteral("DTLAN");
    case PeriodBy::Pagamento: return QStringLiteral("DTPGTO");
    case PeriodBy::Realizacao: return QStringLiteral("DATAD");
    }
    return QStringLiteral("DTVEN");
}

namespace {

const QString kNotSettled = QStringLiteral("HIST_PGTO <> '1'");
// As a text comparison this keeps '0' and drops the protested '3', which kNotSettled lets through.
// A null HIST_PGTO passes neither test.
const QString kOpenOnly = QStringLiteral("HIST_PGTO < '1'");
const QString kSettled = QStringLiteral("HIST_PGTO = '1'");
const QString kProtested = QStringLiteral("HIST_PGTO = '3'");
const QString kPaidDate = QStringLiteral("DTPGTO is not null");
const QString kDoneDate = QStringLiteral("DATAD is not null");
const QString kReceivedValue = QStringLiteral("VALOR_PG > 0");
const QString kReceivedWithDate = QStringLiteral("VALOR_PG > 0 and DTPGTO is not null");

bool onlyStandard(const ReceivablesOptions& o)
{
    // With both kinds ticked, or neither, this is false and baseStatement adds no T_ESP clause.
    return o.standard && !o.special;
}

// "Recebidas" by selection and period column. The salesperson report takes
// the settlement day for every selection-less period by that column.
QString receivedPredicate(const ReceivablesOptions& o, bool sellerPath)
{
    switch (o.selection) {
    case Selection::None:
        switch (o.period) {
        case PeriodBy::Vencimento: return kReceivedValue;
        // The range on DATAD already rejects null settlement days, so kDoneDate narrows nothing
        // further here, while kPaidDate also demands a payment date.
        case PeriodBy::Realizacao: return sellerPath || onlyStandard(o) ? kDoneDate : kPaidDate;
        default: return kPaidDate;
        }
    case Selection::FormaPagamento:
        return o.period == PeriodBy::Pagamento || o.period == PeriodBy::Realizacao ? kReceivedValue : kPaidDate;
    case Selection::Cliente: return o.period == PeriodBy::Realizacao ? kDoneDate : kPaidDate;
    case Selection::Obra:
        if (o.period == PeriodBy::Vencimento)
            return kReceivedWithDate;
        return o.period == PeriodBy::Realizacao ? kDoneDate : kPaidDate;
    }
    return kPaidDate;
}

QString conditionPredicate(const ReceivablesOptions& o, bool sellerPath)
{
    switch (o.condition) {
    case Condition::AReceber:
        // Both kinds, no client and no job site: the protested ones stay out.
        if (sellerPath || (o.period == PeriodBy::Vencimento && o.special && o.standard &&
                           o.selection != Selection::Cliente && o.selection != Selection::Obra))
            return kOpenOnly;
        return kNotSettled;
    case Condition::Liquidadas: return kSettled;
    // An empty predicate means no restriction; baseStatement tests for it so that no empty
    // parentheses enter the SQL.
    case Condition::Todas: return {};
    case Condition::Protestados: return kProtested;
    case Condition::Recebidas: return receivedPredicate(o, sellerPath);
    }
    return {};
}

// The first match wins: client order beats everything, then the form's radio choice rules unless
// the condition is Recebidas.
QString orderLine(const ReceivablesOptions& o)
{
    const QString byRadio = o.orderByDue ? QStringLiteral("DTVEN") : QStringLiteral("DTLAN");
    if (o.orderByClient)
        return QStringLiteral("CLIENTE, DTVEN");
    if (o.condition != Condition::Recebidas)
        return byRadio;
    if (o.period != PeriodBy::Realizacao)
        return QStringLiteral("DTPGTO");
    if (o.selection == Selection::Cliente || onlyStandard(o))
        return QStringLiteral("DTPGTO");
    if (o.selection == Selection::Obra || !o.standard)
        return QStringLiteral("DATAD");
    // Reached for Recebidas by settlement day with both kinds of client, and either no selection
    // or one payment form.
    return byRadio;
}

BoundStatement baseStatement(const ReceivablesOptions& o, bool sellerPath)
{
    BoundStatement st;
    const QString col = periodColumn(o.period);
    // Both ends of the period are included. These two clauses are always present, so the "where"
    // is never left empty.
    QStringList where{col + QStringLiteral(" >= :d1"), col + QStringLiteral(" <= :d2")};
    st.params.insert(QStringLiteral("d1"), o.from);
    st.params.insert(QStringLiteral("d2"), o.to);
    if (const QString c = conditionPredicate(o, sellerPath); !c.isEmpty())
        where << QLatin1Char('(') + c + QLatin1Char(')');
    switch (o.selection) {
    case Selection::None: break;
    case Selection::Cliente:
        where << QStringLiteral("C_CLIENTE = :sel");
        st.params.insert(QStringLiteral("sel"), o.selectionCode);
        break;
    case Selection::Obra:
        where << QStringLiteral("C_OBRA = :sel");
        st.params.insert(QStringLiteral("sel"), o.selectionCode);
        break;
    case Selection::FormaPagamento:
        where << QStringLiteral("FPGTO = :sel");
        // FPGTO is matched as text, so code 7 is bound as "7"; the client and job site codes stay
        // numbers.
        st.params.insert(QStringLiteral("sel"), QString::number(o.selectionCode));
        break;
    }
    if (o.special && !o.standard)
        where << QStringLiteral("T_ESP = 'X'");
    else if (o.standard && !o.special)
        where << QStringLiteral("T_ESP is null");
    st.sql = QStringLiteral("select * from CONTASR where ") + where.join(QStringLiteral(" and "));
    return st;
}

}  // namespace

BoundStatement reportStatement(const ReceivablesOptions& o)
{
    BoundStatement st = baseStatement(o, false);
    // CODIGO breaks ties, giving instalments with equal dates a repeatable order.
    st.sql += QStringLiteral(" order by ") + orderLine(o) + QStringLiteral(", CODIGO");
    return st;
}

BoundStatement sellerStatement(const ReceivablesOptions& o)
{
    BoundStatement st = baseStatement(o, true);
    // Continues the "where" that baseStatement leaves open at its end, so it has to come before
    // the ordering.
    st.sql += QStringLiteral(" and C_VENDA in (select CODIGO from MOVIMENTO where VENDEDOR = :vend and TIPO = '2')");
    st.params.insert(QStringLiteral("vend"), o.seller);
    // Client order is not handled here; runSellerReport sorts its stored lines by client through
    // byDueDate when totals are asked.
    st.sql += o.orderByDue ? QStringLiteral(" order by DTVEN, CODIGO") : QStringLiteral(" order by DTLAN, CODIGO");
    return st;
}

}  // namespace reports::receivables
