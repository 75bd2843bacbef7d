/*
 * Runs the receivables reports and leaves their lines in work tables, where rows are kept apart by
 * USUARIO. The two detailed runs read the instalments, load lookup tables into memory, replace the
 * user's lines in X_RELCTAR in due-date order, then add the layout's computed columns to the rows
 * they return. The totals run sums in SQL, writes a line per client and reads the lines back.
 * userReportLines fetches the stored lines again later and reportLinesTable shapes them for
 * export, so the order of writing matters beyond the run itself.
 */
#include "reports/receivables/ReceivablesPrint.h"

#include "reports/receivables/ReceivablesQuery.h"
#include "reports/receivables/SpecialMarks.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"

#include <QHash>
#include <algorithm>

namespace reports::receivables {

using kit::text::Money;

namespace {

struct SalesDocument {
    QString tipo;
    QString vendedor;
};

// Whole tables are loaded once per run, so the loops over instalments need no query per row. A
// code that is missing here means a form, sales document or job site that its table does not hold.
struct PrintLookups {
    QHash<QString, QString> forms;  // TABDESH.CODIGO as text -> DESCRI
    QVector<QString> formOrder;     // codes in CODIGO order
    QHash<int, SalesDocument> documents;
    QHash<int, QString> sites;  // END_OBRA.CODIGO -> OBRA

    void read(kit::db::Transaction& tr, bool withSites)
    {
        kit::db::Query f(tr, QStringLiteral("select CODIGO, DESCRI from TABDESH order by CODIGO"));
        for (f.open(); !f.eof(); f.next()) {
            // The code is kept as text because FPGTO of the instalment is compared as text.
            // formOrder is needed beside the hash, since QHash has no defined order.
            const QString code = f.field(0).asString();
            forms.insert(code, f.field(1).asString());
            formOrder << code;
        }
        kit::db::Query m(tr, QStringLiteral("select CODIGO, TIPO, VENDEDOR from MOVIMENTO"));
        for (m.open(); !m.eof(); m.next())
            documents.insert(m.field(0).asInt(), {m.field(1).asString(), m.field(2).asString()});
        // Without sites the hash stays empty; the salesperson run asks for that because it writes
        // a blank OBRA.
        if (!withSites)
            return;
        kit::db::Query o(tr, QStringLiteral("select CODIGO, OBRA from END_OBRA"));
        for (o.open(); !o.eof(); o.next())
            sites.insert(o.field(0).asInt(), o.field(1).asString());
    }
};

Money moneyOf(const QVariantMap& r, const char* field)
{
    return Money::fromVariant(r.value(QLatin1String(field)));
}

QString dateText(const QVariant& v)
{
    // A null or unreadable date gives an invalid QDate and so an empty text instead of a made-up
    // day.
    const QDate d = v.toDate();
    return d.isValid() ? kit::text::formatDate(d) : QString();
}

// The layout's columns computed once, while the lookups are at hand.
void completeRow(QVariantMap& r, const PrintLookups& lk, PeriodBy period)
{
    QString client = r.value(QStringLiteral("CLIENTE")).toString();
    if (!r.value(QStringLiteral("CONTABIL")).isNull())
        client += QStringLiteral(" - ") + r.value(QStringLiteral("CONTABIL")).toString();
    r.insert(QStringLiteral("CLIENTE_TXT"), client);
    // The settlement day appears just for Realizacao; periods by launch or payment date still show
    // the due date.
    r.insert(QStringLiteral("DT_COL"),
             r.value(period == PeriodBy::Realizacao ? QStringLiteral("DATAD") : QStringLiteral("DTVEN")));
    // Interest is taken off what was paid, and notary cost is added to it. With VALOR_PA 100,
    // CARTORIO 5, VALOR_PG 60 and JUROS 10 this gives 100 - (5 + 60 - 10) = 45. The X_RELCTAR line
    // stores 100 - 60 = 40 and the payment-form summary counts 100 - (60 + 5) = 35, so the three
    // figures are separate formulas.
    const Money open = moneyOf(r, "VALOR_PA") - (moneyOf(r, "CARTORIO") + moneyOf(r, "VALOR_PG") - moneyOf(r, "JUROS"));
    r.insert(QStringLiteral("ABERTO_L"), QVariant(open));
    const int venda = r.value(QStringLiteral("C_VENDA")).toInt();
    const auto doc = lk.documents.constFind(venda);
    const QString fpgto = r.value(QStringLiteral("FPGTO")).toString();
    const auto form = lk.forms.constFind(fpgto);
    // The form's name needs both a known form and an existing sales document; missing either one
    // gives "Manual". The tests come first so that *form is not read from an end iterator.
    r.insert(QStringLiteral("FORMA"),
             form == lk.forms.cend() || doc == lk.documents.cend() ? QStringLiteral("Manual") : *form);
    const bool issued = r.value(QStringLiteral("IE_B")).toString() == QLatin1String("1") ||
                        r.value(QStringLiteral("IE_D")).toString() == QLatin1String("1");
    r.insert(QStringLiteral("EM"), issued ? QStringLiteral("EM") : QString());
    // The seller is taken from the document whatever its TIPO, unlike the X_RELCTAR line, which
    // asks for TIPO "2".
    r.insert(QStringLiteral("VEND"), doc == lk.documents.cend() ? QString() : doc->vendedor);
}

QVector<QVariantMap> readRows(kit::db::Transaction& tr, const BoundStatement& st)
{
    return kit::report::queryRows(tr, st.sql, st.params);
}

// Has to run before the new lines are inserted and in the same transaction, otherwise the user
// would see two prints mixed. Lines of other users are left alone.
void deleteUserLines(kit::db::Transaction& tr, int user)
{
    kit::db::execute(tr, QStringLiteral("delete from X_RELCTAR where USUARIO = :u"), {{QStringLiteral("u"), user}});
}

// One prepared insert for every line of X_RELCTAR.
class LineWriter {
public:
    LineWriter(kit::db::Transaction& tr, int user)
        : q_(tr, QStringLiteral("insert into X_RELCTAR (C_VENDA, CLIENTE, DT_VENDA, DT_VENCIMENTO, DT_PAGAMENTO, "
                                "VL_PARCELA, VL_PAGO, ABERTO, USUARIO, FPGTO, VENDEDOR, OBRA) values (:cv, :cl, :dv, "
                                ":dven, :dp, :pa, :pg, :ab, :u, :fp, :vd, :ob)")),
          user_(user)
    {}

    // The row r supplies just the three dates; the other values are arguments because the two
    // detailed runs fill them differently. Each parameter is bound again on every call, so nothing
    // carries over from the previous line.
    void write(const QString& venda, const QString& cliente, const QVariantMap& r, const QVariant& pa,
               const QVariant& pg, const Money& aberto, const QString& fpgto, const QString& vendedor,
               const QString& obra)
    {
        q_.bind(QStringLiteral("cv"), venda.left(10))
            .bind(QStringLiteral("cl"), cliente.left(60))
            .bind(QStringLiteral("dv"), dateText(r.value(QStringLiteral("DTLAN"))))
            .bind(QStringLiteral("dven"), dateText(r.value(QStringLiteral("DTVEN"))))
            .bind(QStringLiteral("dp"), dateText(r.value(QStringLiteral("DTPGTO"))))
            .bind(QStringLiteral("pa"), pa)
            .bind(QStringLiteral("pg"), pg)
            .bind(QStringLiteral("ab"), QVariant(aberto))
            .bind(QStringLiteral("u"), user_)
            .bind(QStringLiteral("fp"), kit::db::shapedCut(fpgto, 15, "X_RELCTAR", "FPGTO"))
            .bind(QStringLiteral("vd"), vendedor.left(35))
            .bind(QStringLiteral("ob"), kit::db::shapedCut(obra, 50, "X_RELCTAR", "OBRA"));
        q_.exec();
    }

private:
    kit::db::Query q_;
    int user_;
};

// Lines sort by the due date itself (a text "dd/mm/yyyy" would put the day
// before the month); equal dates keep the report's order.
QVector<const QVariantMap*> byDueDate(const QVector<QVariantMap>& rows, bool clientFirst)
{
    // Holds pointers into rows, so the vector must outlive the result and must not be resized or
    // detached while the pointers are used.
    QVector<const QVariantMap*> out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows)
        out << &r;
    // The client comparison uses the name stored in the instalment, and the due date decides
    // between rows of one client. Stability keeps the SQL order for full ties.
    std::stable_sort(out.begin(), out.end(), [clientFirst](const QVariantMap* a, const QVariantMap* b) {
        if (clientFirst) {
            const int c = QString::compare(a->value(QStringLiteral("CLIENTE")).toString(),
                                           b->value(QStringLiteral("CLIENTE")).toString());
            if (c != 0)
                return c < 0;
        }
        return a->value(QStringLiteral("DTVEN")).toDate() < b->value(QStringLiteral("DTVEN")).toDate();
    });
    return out;
}

// Sums the open amounts by payment form, stores a line for every form and returns the positive
// ones. An instalment whose code is not in TABDESH goes to the manual sum.
QVector<PaymentFormSum> writePaymentFormSummary(kit::db::Transaction& tr, const QVector<QVariantMap>& rows,
                                                const PrintLookups& lk, int user)
{
    QHash<QString, Money> sums;
    Money manual;
    for (const QVariantMap& r : rows) {
        const Money open = moneyOf(r, "VALOR_PA") - (moneyOf(r, "VALOR_PG") + moneyOf(r, "CARTORIO"));
        const QString code = r.value(QStringLiteral("FPGTO")).toString();
        if (lk.forms.contains(code))
            sums[code] += open;
        else
            manual += open;
    }
    kit::db::execute(tr, QStringLiteral("delete from X_MOVDESP1 where USUARIO = :u"), {{QStringLiteral("u"), user}});
    kit::db::Query ins(tr, QStringLiteral("insert into X_MOVDESP1 (COD_PRODUTO, DESCRICAO, PRECO_VISTA, USUARIO) "
                                          "values (:c, :d, :v, :u)"));
    QVector<PaymentFormSum> all;
    // Forms without instalments are stored too, because value() on the hash yields a default Money
    // for a code with no sum.
    for (const QString& code : lk.formOrder)
        all << PaymentFormSum{code, lk.forms.value(code), sums.value(code)};
    all << PaymentFormSum{QStringLiteral("9999"), QStringLiteral("MANUAL"), manual};
    QVector<PaymentFormSum> shown;
    for (const PaymentFormSum& s : all) {
        ins.bind(QStringLiteral("c"), s.code.left(10))
            .bind(QStringLiteral("d"), s.name.left(60))
            .bind(QStringLiteral("v"), QVariant(s.amount))
            .bind(QStringLiteral("u"), user);
        ins.exec();
        // Zero and negative sums reach the table but not the printed summary.
        if (s.amount > Money())
            shown << s;
    }
    // Codes compare as text, so "10" comes before "2", while the table was filled in CODIGO order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const PaymentFormSum& a, const PaymentFormSum& b) { return a.code < b.code; });
    return shown;
}

}  // namespace

std::optional<ReceivablesPrintData> runReceivablesPrint(kit::db::Database& db, const ReceivablesOptions& o, int user)
{
    kit::db::Transaction tr(db);
    tr.start();
    // The marks are refreshed ahead of the select, since reportStatement can filter on T_ESP.
    refreshSpecialMarks(tr, o);
    ReceivablesPrintData data;
    data.rows = readRows(tr, reportStatement(o));
    PrintLookups lk;
    lk.read(tr, true);
    data.paymentForms = writePaymentFormSummary(tr, data.rows, lk, user);
    // This commit keeps the refreshed marks and a summary of zero sums. The user's old lines
    // survive because deleteUserLines comes after this exit.
    if (data.rows.isEmpty()) {
        tr.commit();
        return std::nullopt;
    }
    deleteUserLines(tr, user);
    LineWriter lines(tr, user);
    // The stored lines go by due date, while data.rows keeps the order chosen in the options for
    // the printed layout.
    for (const QVariantMap* r : byDueDate(data.rows, false)) {
        const int venda = r->value(QStringLiteral("C_VENDA")).toInt();
        const auto doc = lk.documents.constFind(venda);
        // A seller is recorded just for documents of TIPO "2"; other types and instalments without
        // a document leave the column blank.
        const QString vendedor =
            doc != lk.documents.cend() && doc->tipo == QLatin1String("2") ? doc->vendedor : QString();
        lines.write(r->value(QStringLiteral("C_VENDA")).toString(), r->value(QStringLiteral("CLIENTE")).toString(), *r,
                    r->value(QStringLiteral("VALOR_PA")), r->value(QStringLiteral("VALOR_PG")),
                    moneyOf(*r, "VALOR_PA") - moneyOf(*r, "VALOR_PG"),
                    lk.forms.value(r->value(QStringLiteral("FPGTO")).toString()), vendedor,
                    lk.sites.value(r->value(QStringLiteral("C_OBRA")).toInt()));
    }
    // Changes the maps in place, so it waits until the pointers from byDueDate are no longer in
    // use.
    for (QVariantMap& r : data.rows)
        completeRow(r, lk, o.period);
    tr.commit();
    return data;
}

std::optional<ReceivablesPrintData> runSellerReport(kit::db::Database& db, const ReceivablesOptions& o, int user)
{
    kit::db::Transaction tr(db);
    tr.start();
    ReceivablesPrintData data;
    data.rows = readRows(tr, sellerStatement(o));
    // Leaving without a commit is enough here, as this run has written nothing yet.
    if (data.rows.isEmpty())
        return std::nullopt;
    PrintLookups lk;
    lk.read(tr, false);
    QHash<int, QString> names;
    kit::db::Query c(tr, QStringLiteral("select CLI_NUMERO, CLI_NOME from CLIENTES"));
    for (c.open(); !c.eof(); c.next())
        names.insert(c.field(0).asInt(), c.field(1).asString());
    deleteUserLines(tr, user);
    LineWriter lines(tr, user);
    // With totals per client the lines of one client must stand together, so the name sorts ahead
    // of the due date.
    for (const QVariantMap* r : byDueDate(data.rows, o.perClientTotals)) {
        // a client removed from the register keeps the name the instalment holds
        const QString name =
            names.value(r->value(QStringLiteral("C_CLIENTE")).toInt(), r->value(QStringLiteral("CLIENTE")).toString());
        // The three empty arguments are payment form, seller and job site, which this variant
        // leaves blank.
        lines.write(r->value(QStringLiteral("C_VENDA")).toString(), name, *r, r->value(QStringLiteral("VALOR_PA")),
                    r->value(QStringLiteral("VALOR_PG")), moneyOf(*r, "VALOR_PA") - moneyOf(*r, "VALOR_PG"), {}, {},
                    {});
    }
    for (QVariantMap& r : data.rows)
        completeRow(r, lk, o.period);
    tr.commit();
    return data;
}

// Works on due dates whatever o.period says. The loop walks the client register, so a sum whose
// client number is not in CLIENTES, or whose name misses the search, produces no line.
QVector<QVariantMap> runClientTotals(kit::db::Database& db, const ReceivablesOptions& o, int user)
{
    kit::db::Transaction tr(db);
    tr.start();
    QHash<int, std::pair<Money, Money>> sums;
    kit::db::Query s(tr, QStringLiteral("select C_CLIENTE, sum(VALOR_PA), sum(VALOR_PG) from CONTASR where DTVEN >= "
                                        ":d1 and DTVEN <= :d2 and HIST_PGTO = '0' group by C_CLIENTE"));
    s.bind(QStringLiteral("d1"), o.from).bind(QStringLiteral("d2"), o.to);
    for (s.open(); !s.eof(); s.next())
        sums.insert(s.field(0).asInt(), {s.field(1).money(), s.field(2).money()});
    deleteUserLines(tr, user);
    kit::db::Query ins(
        tr, QStringLiteral("insert into X_RELCTAR (C_VENDA, CLIENTE, ABERTO, USUARIO) values (:cv, :cl, :ab, :u)"));
    kit::db::Query c(tr, QStringLiteral("select CLI_NUMERO, CLI_NOME from CLIENTES where upper(CLI_NOME) like :n "
                                        "order by CLI_NOME"));
    // Both sides are upper-cased to ignore case: a search for "sil" becomes "%SIL%" and finds the
    // text anywhere in the name.
    c.bind(QStringLiteral("n"), QString(QStringLiteral("%") + o.clientSearch.toUpper() + QStringLiteral("%")));
    for (c.open(); !c.eof(); c.next()) {
        const auto it = sums.constFind(c.field(0).asInt());
        if (it == sums.cend())
            continue;
        // Each sum is rounded before subtracting, which can differ from rounding the result:
        // 10.004 and 5.006 give 10.00 - 5.01 = 4.99, while the raw difference 4.998 would round to
        // 5.00.
        const Money open = it->first.rounded(kit::text::kCents) - it->second.rounded(kit::text::kCents);
        if (open <= Money())
            continue;
        // C_VENDA carries the client number in this variant, not a sales document.
        ins.bind(QStringLiteral("cv"), c.field(0).asString())
            .bind(QStringLiteral("cl"), c.field(1).asString().left(60))
            .bind(QStringLiteral("ab"), QVariant(open))
            .bind(QStringLiteral("u"), user);
        ins.exec();
    }
    tr.commit();
    return kit::report::queryRows(tr,
                                  QStringLiteral("select C_VENDA, CLIENTE, ABERTO from X_RELCTAR where USUARIO = :u "
                                                 "order by CLIENTE, CODIGO"),
                                  {{QStringLiteral("u"), user}});
}

QVector<QVariantMap> userReportLines(kit::db::Database& db, int user)
{
    kit::db::Transaction tr(db);
    return kit::report::queryRows(tr, QStringLiteral("select * from X_RELCTAR where USUARIO = :u order by CODIGO"),
                                  {{QStringLiteral("u"), user}});
}

kit::xport::Table reportLinesTable(const QVector<QVariantMap>& lines)
{
    kit::xport::Table t;
    const auto right = Qt::AlignRight;
    const QString two = QStringLiteral("##############,0.00");
    t.columns = {{QStringLiteral("PEDIDO"), QStringLiteral("C_VENDA"), 20},
                 {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 20},
                 {QStringLiteral("DT_VENDA"), QStringLiteral("DT_VENDA"), 20},
                 {QStringLiteral("DT_VCTO"), QStringLiteral("DT_VENCIMENTO"), 20},
                 {QStringLiteral("DT_PGTO"), QStringLiteral("DT_PAGAMENTO"), 20},
                 {QStringLiteral("VL_PARCELA"), QStringLiteral("VL_PARCELA"), 20, right, two},
                 {QStringLiteral("VL_PAGO"), QStringLiteral("VL_PAGO"), 20, right, two},
                 {QStringLiteral("VL_ABERTO"), QStringLiteral("ABERTO"), 20, right, two},
                 {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR"), 20},
                 {QStringLiteral("OBRA"), QStringLiteral("OBRA"), 20},
                 {QStringLiteral("FPGTO"), QStringLiteral("FPGTO"), 20}};
    for (const QVariantMap& l : lines) {
        QVector<QVariant> row;
        // Cells are built by walking the columns, so order and content follow the list above. A
        // field absent from the line gives an empty QVariant, which keeps the cells aligned with
        // their headings.
        for (const kit::xport::Column& c : t.columns)
            row << l.value(c.field);
        t.rows << row;
    }
    return t;
}

}  // namespace reports::receivables
