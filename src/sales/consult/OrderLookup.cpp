/*
 * Lists the orders (TIPO '2') for the look-up and turns the chosen one into the texts of the
 * occurrence report. orderLookupSql and orderLookupParams must be called with the same
 * OrderLookupBy, since the :N of one is filled by the other. orderChoice then reads the header and
 * its client, and writeChoice hands the result to the report.
 */
#include "sales/consult/OrderLookup.h"

#include "kit/db/Query.h"

namespace sales::consult {

QString orderLookupSql(OrderLookupBy by)
{
    switch (by) {
    case OrderLookupBy::Client:
        return QStringLiteral("select * from MOVIMENTO where TIPO = '2' and upper(NOMCLI) like :N order by CODIGO");
    case OrderLookupBy::Number:
        return QStringLiteral(
            "select * from MOVIMENTO where TIPO = '2' and cast(CODIGO as varchar(12)) like :N order by CODIGO");
    case OrderLookupBy::All: break;
    }
    return QStringLiteral("select * from MOVIMENTO where TIPO = '2' order by CODIGO");
}

QVariantMap orderLookupParams(OrderLookupBy by, const QString& text)
{
    // The full list has no :N, so there is nothing to bind.
    if (by == OrderLookupBy::All)
        return {};
    return {{QStringLiteral("N"), QString(QStringLiteral("%") + text.toUpper() + QStringLiteral("%"))}};
}

OrderChoice orderChoice(kit::db::Transaction& tr, int codigo, const QDate& today)
{
    OrderChoice c;
    // Set before the first return, so even with no order chosen the report gets today's date,
    // along with number "0" and empty texts.
    c.date = today;
    if (codigo <= 0)
        return c;
    kit::db::Query h(tr, QStringLiteral("select CODIGO, CODCLI, NOMCLI, VENDEDOR from MOVIMENTO where CODIGO = :c"));
    h.bind(QStringLiteral("c"), codigo);
    h.open();
    if (h.eof())
        return c;
    c.number = QString::number(codigo);
    c.clientCode = h.field(QStringLiteral("CODCLI")).asString().trimmed();
    c.clientName = h.field(QStringLiteral("NOMCLI")).asString();
    c.seller = h.field(QStringLiteral("VENDEDOR")).asString();
    h.close();
    bool numeric = false;
    const int client = c.clientCode.toInt(&numeric);
    // The order's own number, client name and seller are already filled in here; only address and
    // phones need the client row.
    if (!numeric)
        return c;
    kit::db::Query q(tr, QStringLiteral("select * from CLIENTES where CLI_NUMERO = :n"));
    q.bind(QStringLiteral("n"), client);
    q.open();
    if (q.eof())
        return c;
    auto f = [&](const char* col) { return q.field(QLatin1String(col)).asString(); };
    const QString tail = QStringLiteral(" - ") + f("CLI_BAIRRO") + QStringLiteral(" - ") + f("CLI_CIDADE") +
                         QStringLiteral("-") + f("CLI_UF");
    // Only a null complement drops the "Compl.:" part. With one, the address reads like "RUA A, 10
    // - Compl.: SALA 2 - CENTRO - SANTOS-SP"; without, "RUA A, 10 - CENTRO - SANTOS-SP".
    if (q.field(QStringLiteral("CLI_COMPLEMENTO")).isNull())
        c.address = f("CLI_ENDERECO") + QStringLiteral(", ") + f("CLI_NUM") + tail;
    else
        c.address = f("CLI_ENDERECO") + QStringLiteral(", ") + f("CLI_NUM") + QStringLiteral(" - Compl.: ") +
                    f("CLI_COMPLEMENTO") + tail;
    c.phones = f("CLI_TELEFONE") + QStringLiteral(" / ") + f("CLI_CELULAR");
    return c;
}

void writeChoice(const OrderChoice& c, OccurrenceReportFields& report)
{
    // Every field is set, empty ones included, so nothing of an earlier choice stays on the
    // report.
    report.setOrderNumber(c.number);
    report.setDate(c.date);
    report.setClientCode(c.clientCode);
    report.setClientName(c.clientName);
    report.setAddress(c.address);
    report.setPhones(c.phones);
    report.setSeller(c.seller);
    report.focusOrderNumber();
}

}  // namespace sales::consult
