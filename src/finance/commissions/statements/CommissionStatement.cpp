/*
 * Works out payee statements and the list of RT balances from rows read once into memory. Both
 * turn query results into Row values, whose ref() picks the date that counts and whose kind
 * decides the sign. buildStatement splits one payee's rows into an opening balance, the period
 * and, by release date, two future sections. rtPayable instead goes through all of COMIARQ and
 * gathers it per architect.
 */
#include "finance/commissions/statements/CommissionStatement.h"

#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

#include <QHash>
#include <algorithm>

namespace finance::commissions::statements {

namespace {

// Rows dated before this day count neither in an opening balance nor in rtPayable.
const QDate kFirstDay(1900, 1, 1);

struct Row {
    QDate data, dataPgto, vencimento;
    QVariant pedido;
    QString cliente, tipo, hist, codven, vendedor;
    Money amount;
    QVariant indice;

    // Can be an invalid date, for instance when going by release and DATA_PGTO is empty, so
    // callers test isValid() before comparing.
    QDate ref(bool byRelease) const { return byRelease ? dataPgto : data; }
    bool isDebit() const { return tipo == QStringLiteral("0"); }
    // The sign comes from the kind, not from the stored amount: 100 earned and a payment stored as
    // 30 add up to 70.
    Money signedAmount() const { return isDebit() ? Money() - amount : amount; }
};

// A column the query did not bring gives an empty string or invalid date instead of failing, so
// one function serves both the joined query and the plain one.
Row rowFrom(const QVariantMap& m)
{
    auto s = [&](const char* f) { return m.value(QLatin1String(f)).toString(); };
    Row r;
    r.data = m.value(QStringLiteral("DATA")).toDate();
    r.dataPgto = m.value(QStringLiteral("DATA_PGTO")).toDate();
    r.vencimento = m.value(QStringLiteral("DATA_VENCIMENTO")).toDate();
    r.pedido = m.value(QStringLiteral("C_VENDA"));
    r.cliente = s("NOMCLI");
    r.tipo = s("TIPO");
    r.hist = s("HIST_PGTO");
    r.codven = s("CODVEN");
    r.vendedor = s("VENDEDOR");
    r.amount = Money::fromVariant(m.value(QStringLiteral("COMISSAO_ARQ")));
    r.indice = m.value(QStringLiteral("IND_COMARQ"));
    return r;
}

QVector<Row> readRows(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    QVector<Row> rows;
    for (const QVariantMap& m : kit::report::queryRows(tr, sql, params))
        rows << rowFrom(m);
    return rows;
}

// The balance is left for the caller, which keeps the running sum. The date is passed in because
// each section goes by its own: reference, due or payment date.
StatementLine lineOf(const Row& r, const QDate& date)
{
    StatementLine l;
    l.date = date;
    l.pedido = r.pedido;
    l.cliente = r.cliente;
    l.amount = r.amount;
    l.debit = r.isDebit();
    l.indice = r.indice;
    return l;
}

// The sort is stable on purpose: rows of the same date keep the CODIGO order they were read in,
// which fixes the running balances line by line.
template <class Key>
void sortBy(QVector<Row>& rows, Key key)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return key(a) < key(b); });
}

}  // namespace

std::optional<PayeeInfo> findPayee(kit::db::Transaction& tr, Payee payee, const QString& typed)
{
    bool ok = false;
    const int code = typed.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const QString sql = payee == Payee::Seller
                            ? QStringLiteral("select CODIGO, NOME from FUNCIONARIOS where CODIGO = :c")
                            : QStringLiteral("select * from ARQUITETO where INATIVO is null and CODIGO = :c");
    const auto rows = kit::report::queryRows(tr, sql, {{QStringLiteral("c"), code}});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantMap& m = rows.first();
    auto s = [&](const char* f) { return m.value(QLatin1String(f)).toString(); };
    PayeeInfo p;
    // Written back from the number, so " 007 " typed becomes "7" and matches the code in the
    // account rows.
    p.code = QString::number(code);
    p.name = payee == Payee::Seller ? s("NOME") : s("DESCRICAO");
    // The seller query brings only CODIGO and NOME, so from here on the fields stay empty for
    // sellers.
    p.cpf = s("CPF");
    p.email = s("EMAIL");
    p.banco = s("BANCO");
    p.agencia = s("AGENCIA");
    p.conta = s("CONTA");
    return p;
}

bool byReleaseDate(kit::db::Transaction& tr, Payee payee)
{
    const auto rows = kit::report::queryRows(tr, QStringLiteral("select first 1 CM_VENDEDOR, CM_ARQUITETO from PARAM"));
    // Without a PARAM row the statement goes by DATA.
    if (rows.isEmpty())
        return false;
    const char* column = payee == Payee::Seller ? "CM_VENDEDOR" : "CM_ARQUITETO";
    return rows.first().value(QLatin1String(column)).toString() == QStringLiteral("1");
}

Statement buildStatement(kit::db::Transaction& tr, Payee payee, const QString& code, const QDate& from, const QDate& to)
{
    Statement st;
    st.payee = payee;
    st.from = from;
    st.to = to;
    st.byRelease = byReleaseDate(tr, payee);
    const bool architect = payee == Payee::Architect;
    // The left join keeps rows that have no order, such as payments, with an empty index. The
    // order by CODIGO is what the stable sorts fall back on.
    QVector<Row> rows = readRows(tr,
                                 QStringLiteral("select c.*, m.IND_COMARQ from %1 c left join MOVIMENTO m on "
                                                "m.CODIGO = c.C_VENDA where c.CODVEN = :v order by c.CODIGO")
                                     .arg(accountTable(payee)),
                                 {{QStringLiteral("v"), code}});
    // Architects' rows of amount 0 are left out of every part.
    if (architect)
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row& r) { return r.amount == Money(); }),
                   rows.end());

    // Strictly before `from`: a row of that day belongs to the period, so none is counted in both.
    // Undated rows are passed over.
    for (const Row& r : rows) {
        const QDate d = r.ref(st.byRelease);
        if (d.isValid() && d > kFirstDay && d < from)
            st.opening += r.signedAmount();
    }
    // Rounded before the period starts, so every running balance builds on the rounded figure.
    if (architect)
        st.opening = st.opening.rounded(kit::text::kCents);

    // Both ends are included.
    QVector<Row> period;
    for (const Row& r : rows) {
        const QDate d = r.ref(st.byRelease);
        if (d.isValid() && d >= from && d <= to)
            period << r;
    }
    sortBy(period, [&](const Row& r) { return r.ref(st.byRelease); });
    Money balance = st.opening;
    // With an opening of 50, 100 earned and then a payment of 30, the lines show 150 and 120,
    // debitTotal is 30 and available 120. Without movements available equals the opening.
    for (const Row& r : period) {
        StatementLine l = lineOf(r, r.ref(st.byRelease));
        balance += r.signedAmount();
        if (l.debit)
            st.debitTotal += r.amount;
        l.balance = balance;
        st.lines << l;
    }
    st.available = balance;
    // By order date the future sections stay empty and their sums zero, so total() equals
    // available.
    if (!st.byRelease)
        return st;

    QVector<Row> awaiting, released;
    // Goes through all the payee's rows again, not just the period's: awaiting is chosen by
    // HIST_PGTO whatever the dates, released by a payment date after `to`.
    for (const Row& r : rows) {
        if (r.hist == QStringLiteral("0"))
            awaiting << r;
        // A negative amount is shown for a seller but not for an architect.
        const bool amountShown = architect ? r.amount > Money() : r.amount != Money();
        if (r.dataPgto.isValid() && r.dataPgto > to && !r.isDebit() && amountShown)
            released << r;
    }
    // Rows without a due date come first, as a null QDate compares lower than a valid one.
    sortBy(awaiting, [](const Row& r) { return r.vencimento; });
    sortBy(released, [](const Row& r) { return r.dataPgto; });
    for (const Row& r : awaiting) {
        StatementLine l = lineOf(r, r.vencimento);
        st.awaitingSum += r.amount;
        l.balance = st.awaitingSum;
        st.awaiting << l;
    }
    // Each future section sums from zero, apart from the available balance.
    for (const Row& r : released) {
        StatementLine l = lineOf(r, r.dataPgto);
        st.releasedSum += r.amount;
        l.balance = st.releasedSum;
        st.releasedAfter << l;
    }
    return st;
}

// Groups in one pass by comparing each row with the last group, which works only because the query
// sorts by CODVEN.
QVector<RtBalance> rtPayable(kit::db::Transaction& tr, const QDate& to, RtFilter filter, bool byRelease)
{
    QHash<QString, QVariantMap> active;
    for (const QVariantMap& a :
         kit::report::queryRows(tr, QStringLiteral("select * from ARQUITETO where INATIVO is null")))
        active.insert(a.value(QStringLiteral("CODIGO")).toString(), a);

    QVector<Row> rows = readRows(tr, QStringLiteral("select * from COMIARQ order by CODVEN, CODIGO"), {});
    QVector<RtBalance> list;
    for (const Row& r : rows) {
        const QDate d = r.ref(byRelease);
        // Tested before a group is opened, so an architect with no row that counts gets no line.
        if (r.amount == Money() || !d.isValid() || d < kFirstDay || d > to)
            continue;
        if (list.isEmpty() || list.last().code != r.codven) {
            RtBalance b;
            b.code = r.codven;
            // An architect missing from the active ones gives an empty map, hence empty contact
            // columns.
            const QVariantMap a = active.value(r.codven);
            auto s = [&](const char* f) { return a.value(QLatin1String(f)).toString(); };
            b.email = s("EMAIL");
            b.cpf = s("CPF");
            b.banco = s("BANCO");
            b.agencia = s("AGENCIA");
            b.conta = s("CONTA");
            list << b;
        }
        RtBalance& b = list.last();
        // Overwritten at each row, so the name kept is that of the highest CODIGO counted.
        b.name = r.vendedor;
        if (r.tipo == QStringLiteral("0"))
            b.balance -= r.amount;
        else if (r.tipo == QStringLiteral("1") || r.tipo == QStringLiteral("2"))
            b.balance += r.amount;
    }
    QVector<RtBalance> out;
    for (const RtBalance& b : list) {
        if ((filter == RtFilter::Positivos && !(b.balance > Money())) ||
            (filter == RtFilter::Negativos && !(b.balance < Money())))
            continue;
        out << b;
    }
    // Equal names stay in CODVEN order.
    std::stable_sort(out.begin(), out.end(), [](const RtBalance& a, const RtBalance& b) { return a.name < b.name; });
    return out;
}

}  // namespace finance::commissions::statements
