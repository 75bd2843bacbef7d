/*
 * Lists payable titles, or cash book entries when o.cash is set, and leaves the result in the
 * user's rows of three work tables. payablesStatement turns the options into SQL or refuses the
 * combination; writePayablesReport clears the old rows, reads the lines, derives their heads and
 * writes lines, due-date heads and the flat spreadsheet copy in one transaction of the caller.
 * Lines are maps with the same keys from either source, and the HEAD key set by makeHeads ties
 * them to their heads. printedLines works on the returned listing, while spreadsheetRows reads the
 * stored copy back.
 */
#include "reports/finance/payables/PayablesReport.h"

#include "kit/db/Cuts.h"
#include "kit/db/Field.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>

namespace reports::payables {

using kit::text::Money;

namespace {

// Vencimento leaves the switch and takes the final return, so PRED is the column of the due date.
QString periodColumn(PeriodBy p)
{
    switch (p) {
    case PeriodBy::Lancamento: return QStringLiteral("DTLAN");
    case PeriodBy::Pagamento: return QStringLiteral("DTPAG");
    case PeriodBy::Competencia: return QStringLiteral("DATACH");
    case PeriodBy::Vencimento: break;
    }
    return QStringLiteral("PRED");
}

// Gives empty text for a missing date. The text also serves as the code of a due-date head, so
// equal dates fall under one head.
QString dateText(const QDate& d)
{
    return d.isValid() ? kit::text::formatDate(d) : QString();
}

// The accounts that get a head: every one, the fixed costs, or the one chosen.
QHash<QString, QString> headAccounts(kit::db::Transaction& tr, const PayablesOptions& o)
{
    // Fixed costs are picked by the mark X in CL, except for a supplier's titles, where Fixo
    // narrows to o.account as the statement does. In cash mode with Informada neither flag is set:
    // all accounts are loaded here and the SQL does the narrowing.
    const bool fixedOnly = o.scope == Scope::Fixo && (o.cash || !o.bySupplier);
    const bool oneOnly = !o.cash && !fixedOnly && o.scope != Scope::Todas;
    QHash<QString, QString> out;
    kit::db::Query q(tr, QStringLiteral("select PLCON, DESCRI, CL from TABDES"));
    for (q.open(); !q.eof(); q.next()) {
        const QString code = q.field(0).asString();
        if (fixedOnly && q.field(2).asString() != QLatin1String("X"))
            continue;
        if (oneOnly && code != o.account)
            continue;
        // The first row read for a code gives its name; later duplicates are ignored.
        if (!out.contains(code))
            out.insert(code, q.field(1).asString());
    }
    return out;
}

QVariant dateOrNull(const QVariant& v)
{
    // The null still carries the date type, so an empty date stays typed when it is later bound to
    // a date column.
    const QDate d = v.toDate();
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// A date column as the lines keep it: null when empty.
QVariant dateOf(const kit::db::Field& f)
{
    return dateOrNull(f.asDate());
}

// Text that is not a whole number gives 0 instead of an error: " 12 " becomes 12, while "1.02" and
// empty text become 0.
int asInt(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Both branches fill the same set of keys, so the functions that write and print the lines need
// not know the source. A key added to one branch must be added to the other.
QVector<QVariantMap> readLines(kit::db::Transaction& tr, const PayablesOptions& o, const BoundStatement& st)
{
    QVector<QVariantMap> lines;
    kit::db::Query q(tr, st.sql);
    q.bindAll(st.params);
    if (o.cash) {
        for (q.open(); !q.eof(); q.next()) {
            QVariantMap l;
            const Money credi = q.field(QStringLiteral("CREDI")).money();
            // money in lists as a negative payment
            const Money amount = credi > Money() ? -credi : q.field(QStringLiteral("DEBIT")).money();
            const QString plcon = q.field(QStringLiteral("PLCON")).asString();
            const QVariant dtlan = dateOf(q.field(QStringLiteral("DTLAN")));
            l.insert(QStringLiteral("CODIGO"), q.field(QStringLiteral("CODIGO")).asInt());
            l.insert(QStringLiteral("PLCON"), plcon);
            l.insert(QStringLiteral("C_VENDA"), asInt(plcon));
            l.insert(QStringLiteral("C_CLIENTE"), 0);
            l.insert(QStringLiteral("DTLAN"), dtlan);
            // A cash entry has one date, which fills the due and payment dates too; sorting by due
            // date then means sorting by entry date.
            l.insert(QStringLiteral("DTVEN"), dtlan);
            l.insert(QStringLiteral("DTPGTO"), dtlan);
            // The same amount goes in as due and as paid, so the balance of a cash line in the
            // spreadsheet copy is zero.
            l.insert(QStringLiteral("VALOR_PA"), QVariant(amount));
            l.insert(QStringLiteral("VALOR_PG"), QVariant(amount));
            // A cash entry has no supplier here: its HIST1 takes the supplier's place, and HIST_CP
            // fills the HIST1 of the line.
            l.insert(QStringLiteral("FORNEC"), q.field(QStringLiteral("HIST1")).asString().left(52));
            l.insert(QStringLiteral("HIST1"),
                     kit::db::shapedCut(q.field(QStringLiteral("HIST_CP")).asString(), 40, "X_RECTEMP", "HIST1"));
            l.insert(QStringLiteral("TIPO"), QString());
            l.insert(QStringLiteral("PARC"), q.field(QStringLiteral("PARC")).asString());
            l.insert(QStringLiteral("FORFPGTO"), QString());
            lines << l;
        }
        return lines;
    }
    // The names are loaded once into a map, which saves a lookup query per title.
    QHash<int, QString> suppliers;
    kit::db::Query f(tr, QStringLiteral("select CODIGO, RAZAO from FORNECEDORES"));
    for (f.open(); !f.eof(); f.next())
        suppliers.insert(f.field(0).asInt(), f.field(1).asString());
    for (q.open(); !q.eof(); q.next()) {
        QVariantMap l;
        const QString plcon = q.field(QStringLiteral("PLCON")).asString();
        const QString codfor = q.field(QStringLiteral("CODFOR")).asString();
        const QString plconh = q.field(QStringLiteral("PLCONH")).asString().toUpper();
        l.insert(QStringLiteral("CODIGO"), q.field(QStringLiteral("CODIGO")).asInt());
        l.insert(QStringLiteral("PLCON"), plcon);
        l.insert(QStringLiteral("C_VENDA"), asInt(plcon));
        l.insert(QStringLiteral("C_CLIENTE"), asInt(codfor));
        l.insert(QStringLiteral("DTLAN"), dateOf(q.field(QStringLiteral("DTLAN"))));
        l.insert(QStringLiteral("DTVEN"), dateOf(q.field(QStringLiteral("PRED"))));
        l.insert(QStringLiteral("DTPGTO"), dateOf(q.field(QStringLiteral("DTPAG"))));
        l.insert(QStringLiteral("VALOR_PA"), QVariant(q.field(QStringLiteral("DEBIT")).money()));
        l.insert(QStringLiteral("VALOR_PG"), QVariant(q.field(QStringLiteral("CREDI")).money()));
        // An empty CODFOR is kept out of the lookup because asInt would turn it into 0 and could
        // match a supplier with that code. A supplier not found gives an empty name, and the title
        // is still listed.
        const auto sup = codfor.isEmpty() ? suppliers.cend() : suppliers.constFind(asInt(codfor));
        l.insert(QStringLiteral("FORNEC"), sup == suppliers.cend() ? QString() : sup->left(52));
        // The separator goes in even when NUMD is empty, so such a text begins with " - ".
        const QString hist = q.field(QStringLiteral("NUMD")).asString() + QStringLiteral(" - ") +
                             q.field(QStringLiteral("HIST1")).asString();
        l.insert(QStringLiteral("HIST1"), kit::db::shapedCut(hist, 40, "X_RECTEMP", "HIST1"));
        // PLCONH was put in upper case above, so the comparison ignores case. Any other text
        // leaves TIPO empty.
        l.insert(QStringLiteral("TIPO"), plconh == QLatin1String("NORMAL")     ? QStringLiteral("N")
                                         : plconh == QLatin1String("ESPECIAL") ? QStringLiteral("E")
                                                                               : QString());
        l.insert(QStringLiteral("PARC"), q.field(QStringLiteral("PARC")).asString());
        l.insert(QStringLiteral("FORFPGTO"), q.field(QStringLiteral("FORPGTO")).asString());
        lines << l;
    }
    return lines;
}

// Heads in print order, each line knowing its head.
QVector<PayablesHead> makeHeads(QVector<QVariantMap>& lines, const PayablesOptions& o,
                                const QHash<QString, QString>& accounts)
{
    // Sets HEAD in the lines it is given, so it must run before anything that groups by HEAD. A
    // line without a valid due date, or whose account is not in accounts, gets an empty HEAD: it
    // stays in the list and is still written to X_RECTEMP, but creates no head.
    QVector<PayablesHead> heads;
    QHash<QString, int> seen;
    // Cash lines are grouped by account even when due-date grouping was asked for; the writers
    // repeat this same condition.
    const bool byDue = o.byDueDate && !o.cash;
    for (QVariantMap& l : lines) {
        PayablesHead h;
        if (byDue) {
            h.due = l.value(QStringLiteral("DTVEN")).toDate();
            if (!h.due.isValid()) {
                l.insert(QStringLiteral("HEAD"), QString());
                continue;
            }
            h.code = dateText(h.due);
        } else {
            const auto a = accounts.constFind(l.value(QStringLiteral("PLCON")).toString());
            if (a == accounts.cend()) {
                l.insert(QStringLiteral("HEAD"), QString());
                continue;
            }
            h.code = a.key();
            h.name = *a;
        }
        l.insert(QStringLiteral("HEAD"), h.code);
        // A head is added at the first line that needs it, so accounts without lines get none.
        // Lines in accounts 10, 20 and 10 give two heads.
        if (!seen.contains(h.code)) {
            seen.insert(h.code, 1);
            heads << h;
        }
    }
    // Due-date heads sort by the date itself, since their text need not sort in calendar order.
    // Account codes compare as text, so "10" comes before "9"; with orderByDescription the code
    // decides just between equal names.
    std::stable_sort(heads.begin(), heads.end(), [&](const PayablesHead& a, const PayablesHead& b) {
        if (byDue)
            return a.due < b.due;
        if (o.orderByDescription && a.name != b.name)
            return a.name < b.name;
        return a.code < b.code;
    });
    return heads;
}

// Lines by due date, equal dates in the order read.
QVector<const QVariantMap*> byDue(const QVector<QVariantMap>& lines)
{
    // The result points into lines and copies nothing, so the vector must outlive it and must not
    // be changed while the pointers are in use.
    QVector<const QVariantMap*> out;
    out.reserve(lines.size());
    for (const QVariantMap& l : lines)
        out << &l;
    std::stable_sort(out.begin(), out.end(), [](const QVariantMap* a, const QVariantMap* b) {
        return a->value(QStringLiteral("DTVEN")).toDate() < b->value(QStringLiteral("DTVEN")).toDate();
    });
    return out;
}

void writeLines(kit::db::Transaction& tr, const QVector<QVariantMap>& lines, int user)
{
    // One statement serves all the lines: the generator numbers the rows in the order of
    // insertion, and the loop binds all the parameters anew for each line, so no value carries
    // over from the previous one.
    kit::db::Query ins(tr, QStringLiteral("insert into X_RECTEMP (COD1, CODIGO, C_VENDA, C_CLIENTE, DTLAN, DTVEN, "
                                          "VALOR_PA, VALOR_PG, DTPGTO, HIST1, FORNEC, TIPO, PARC, FORFPGTO, USUARIO) "
                                          "values (gen_id(GEN_X_RECTEMP_ID, 1), :c, :cv, :cc, :dl, :dv, :pa, :pg, :dp, "
                                          ":h, :f, :t, :p, :fp, :u)"));
    for (const QVariantMap& l : lines) {
        // PARC is cut to 10 characters and FORFPGTO to 20 for the table alone; the lines in
        // memory, from which printedLines works, keep the full text.
        ins.bind(QStringLiteral("c"), l.value(QStringLiteral("CODIGO")))
            .bind(QStringLiteral("cv"), l.value(QStringLiteral("C_VENDA")))
            .bind(QStringLiteral("cc"), l.value(QStringLiteral("C_CLIENTE")))
            .bind(QStringLiteral("dl"), dateOrNull(l.value(QStringLiteral("DTLAN"))))
            .bind(QStringLiteral("dv"), dateOrNull(l.value(QStringLiteral("DTVEN"))))
            .bind(QStringLiteral("pa"), l.value(QStringLiteral("VALOR_PA")))
            .bind(QStringLiteral("pg"), l.value(QStringLiteral("VALOR_PG")))
            .bind(QStringLiteral("dp"), dateOrNull(l.value(QStringLiteral("DTPGTO"))))
            .bind(QStringLiteral("h"), l.value(QStringLiteral("HIST1")))
            .bind(QStringLiteral("f"), l.value(QStringLiteral("FORNEC")))
            .bind(QStringLiteral("t"), l.value(QStringLiteral("TIPO")))
            .bind(QStringLiteral("p"), l.value(QStringLiteral("PARC")).toString().left(10))
            .bind(QStringLiteral("fp"), l.value(QStringLiteral("FORFPGTO")).toString().left(20))
            .bind(QStringLiteral("u"), user);
        ins.exec();
    }
}

void writeDueHeads(kit::db::Transaction& tr, const QVector<PayablesHead>& heads, int user)
{
    kit::db::Query ins(tr, QStringLiteral("insert into X_CARTA1 (COD, CODCLI, DTNAS, USUARIO) "
                                          "values (gen_id(GEN_X_CARTA1_ID, 1), :c, :d, :u)"));
    for (const PayablesHead& h : heads) {
        // Heads made by account carry no date and would be skipped here; those made by due date
        // have a valid one, as makeHeads passes over lines without it.
        if (!h.due.isValid())
            continue;
        ins.bind(QStringLiteral("c"), h.code).bind(QStringLiteral("d"), h.due).bind(QStringLiteral("u"), user);
        ins.exec();
    }
}

// The flat copy: a title, an empty row, then each account head with its
// lines; grouped by due date it holds the first two rows only. TITULO takes
// every title whole: the period's (75 characters) and a "Contínuo" line's
// (due date, account code and name, supplier: 119).
int writeSpreadsheet(kit::db::Transaction& tr, const PayablesListing& l, const PayablesOptions& o, int user)
{
    kit::db::Query ins(tr, QStringLiteral("insert into X_RELCTAP (CODIGO, TITULO, FORNEC, DTPGTO, VALOR_PA, VALOR_PG, "
                                          "VALOR_SD, USUARIO) values (gen_id(GEN_X_RELCTAP_ID, 1), :t, :f, :d, :pa, "
                                          ":pg, :sd, :u)"));
    // Bound as the three amounts of title rows, which leaves them null instead of zero.
    const QVariant none;
    int rows = 0;
    // The inserts go through here, so rows counts exactly what was written and the function can
    // return it.
    const auto put = [&](const QString& titulo, const QString& fornec, const QString& dtpgto, const QVariant& pa,
                         const QVariant& pg, const QVariant& sd) {
        ins.bind(QStringLiteral("t"), titulo)
            .bind(QStringLiteral("f"), fornec.left(60))
            .bind(QStringLiteral("d"), dtpgto)
            .bind(QStringLiteral("pa"), pa)
            .bind(QStringLiteral("pg"), pg)
            .bind(QStringLiteral("sd"), sd)
            .bind(QStringLiteral("u"), user);
        ins.exec();
        ++rows;
    };
    // The title repeats the period as text from the options, not from the dates used in the query.
    put(QStringLiteral("RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERIODO DE ") + o.fromText + QStringLiteral("  Até  ") +
            o.toText,
        {}, {}, none, none, none);
    put({}, {}, {}, none, none, none);
    // The same condition by which makeHeads groups by date; the return value is then 2.
    if (o.byDueDate && !o.cash)
        return rows;
    // Sorting first and grouping afterwards leaves the lines of each head in due-date order. Lines
    // without a head gather under the empty text.
    QHash<QString, QVector<const QVariantMap*>> byHead;
    for (const QVariantMap* line : byDue(l.lines))
        byHead[line->value(QStringLiteral("HEAD")).toString()] << line;
    // Walking the heads, not the map, gives the order set by makeHeads, since a QHash has no
    // useful order of its own.
    for (const PayablesHead& h : l.heads) {
        if (!o.continuous)
            put(h.code + QStringLiteral(" - ") + h.name, {}, {}, none, none, none);
        for (const QVariantMap* line : byHead.value(h.code)) {
            const QString due = dateText(line->value(QStringLiteral("DTVEN")).toDate());
            const QString fornec = line->value(QStringLiteral("FORNEC")).toString();
            // In continuous mode no head row is written, so each line repeats the account's code
            // and name. Otherwise the line is indented by ten spaces under its head row.
            const QString titulo = o.continuous
                                       ? QString(due + QStringLiteral(" - ") + h.code + QStringLiteral(" - ") + h.name +
                                                 QStringLiteral(" - ") + QStringLiteral("   ") + fornec)
                                       : QString(QString(10, QLatin1Char(' ')) + due + QStringLiteral("   ") + fornec);
            const Money pa = Money::fromVariant(line->value(QStringLiteral("VALOR_PA")));
            const Money pg = Money::fromVariant(line->value(QStringLiteral("VALOR_PG")));
            // The last amount is what remains open: 100 due with 40 paid gives 60.
            put(titulo, fornec, dateText(line->value(QStringLiteral("DTPGTO")).toDate()), QVariant(pa), QVariant(pg),
                QVariant(pa - pg));
        }
    }
    return rows;
}

}  // namespace

// Returns nothing for a combination of status and period that has no report. SQL text and
// parameters grow side by side: a condition that names a parameter must insert it in the same
// step.
std::optional<BoundStatement> payablesStatement(const PayablesOptions& o)
{
    BoundStatement st;
    st.params = {{QStringLiteral("d1"), o.from}, {QStringLiteral("d2"), o.to}};
    // The cash book goes by entry date alone; status, period column, supplier and payment form
    // have no effect on it.
    if (o.cash) {
        st.sql = QStringLiteral(
            "select CODIGO, PLCON, DTLAN, DEBIT, CREDI, HIST1, HIST_CP, PARC from CAIXA "
            "where DTLAN >= :d1 and DTLAN <= :d2");
        // Fixo adds no condition here. It works later through headAccounts, so entries of other
        // accounts are still read but get no head.
        if (o.scope == Scope::Informada) {
            st.sql += QStringLiteral(" and PLCON = :plcon");
            st.params.insert(QStringLiteral("plcon"), o.account);
        }
        st.sql += QStringLiteral(" order by CODIGO");
        return st;
    }
    // A copy, because the status below may change the date column while the tests go on using the
    // period that was asked for.
    PeriodBy column = o.period;
    QString status;
    switch (o.status) {
    case Status::APagar:
        // Open titles cannot be listed by Competencia.
        if (o.period == PeriodBy::Competencia)
            return std::nullopt;
        status = QStringLiteral(" and PC <> '1'");
        break;
    case Status::Pagas:
        if (o.period == PeriodBy::Vencimento)
            return std::nullopt;
        // paid titles go by their payment date, whichever date was asked
        if (o.period == PeriodBy::Lancamento)
            column = PeriodBy::Pagamento;
        // A change from Lancamento to Pagamento happened just above; Competencia keeps DATACH.
        // With Todas and the payment date, the range on DTPAG is the sole test and PC is not
        // looked at. By Competencia, or with a narrower scope, PC = '1' must hold as well.
        if (o.period == PeriodBy::Competencia || o.scope != Scope::Todas)
            status = QStringLiteral(" and PC = '1'");
        break;
    case Status::Todas:
        if (o.period == PeriodBy::Competencia)
            return std::nullopt;
        break;
    // With no status chosen there is nothing to list, so the caller gets no statement.
    case Status::None: return std::nullopt;
    }
    // A column name cannot be a bound parameter, so it is joined into the text; it comes from the
    // fixed names in periodColumn.
    const QString f = periodColumn(column);
    st.sql = QStringLiteral(
                 "select CODIGO, CODFOR, PLCON, PRED, DTLAN, DTPAG, DEBIT, CREDI, PLCONH, NUMD, HIST1, "
                 "PARC, FORPGTO from CONTASP where ") +
             f + QStringLiteral(" >= :d1 and ") + f + QStringLiteral(" <= :d2") + status;
    // For a supplier any scope but Todas narrows to o.account. Without a supplier only Informada
    // does, and Fixo is left to headAccounts. The two functions must agree, or titles would be
    // read that find no head.
    const bool account = o.bySupplier ? o.scope != Scope::Todas : o.scope == Scope::Informada;
    if (account) {
        st.sql += QStringLiteral(" and PLCON = :plcon");
        st.params.insert(QStringLiteral("plcon"), o.account);
    }
    if (o.bySupplier) {
        st.sql += QStringLiteral(" and CODFOR = :codfor");
        // The supplier's code is bound as text, whereas readLines turns CODFOR into a number for
        // its lookup.
        st.params.insert(QStringLiteral("codfor"), QString::number(o.supplierCode));
    }
    // When a supplier is chosen the form counts only if formLocked is set too. The column is put
    // in upper case but o.form is not, so o.form must arrive in upper case to match.
    if (o.byForm && (!o.bySupplier || o.formLocked)) {
        st.sql += QStringLiteral(" and upper(PLCONH) = :forma");
        st.params.insert(QStringLiteral("forma"), o.form);
    }
    st.sql += QStringLiteral(" order by CODIGO");
    return st;
}

PayablesListing writePayablesReport(kit::db::Transaction& tr, const PayablesOptions& o, int user)
{
    const auto st = payablesStatement(o);
    // The refusal comes before the deletes, so an unsupported combination leaves the user's
    // previous rows in place.
    if (!st)
        throw std::invalid_argument(kSemCombinacao.toStdString());
    const QVariantMap u{{QStringLiteral("u"), user}};
    // The three tables are shared between users, so the deletes and the later inserts are tied to
    // USUARIO. Nothing is committed here: the caller's transaction decides whether the old rows
    // are really replaced.
    kit::db::execute(tr, QStringLiteral("delete from X_CARTA1 where USUARIO = :u"), u);
    kit::db::execute(tr, QStringLiteral("delete from X_RECTEMP where USUARIO = :u"), u);
    kit::db::execute(tr, QStringLiteral("delete from X_RELCTAP where USUARIO = :u"), u);
    PayablesListing l;
    const QHash<QString, QString> accounts = headAccounts(tr, o);
    l.lines = readLines(tr, o, *st);
    // Needs the lines already read, and must precede the spreadsheet copy and printedLines, which
    // find the lines of a head by the HEAD set here.
    l.heads = makeHeads(l.lines, o, accounts);
    writeLines(tr, l.lines, user);
    if (o.byDueDate && !o.cash)
        writeDueHeads(tr, l.heads, user);
    // Uses l.lines and l.heads, so both must be complete by now.
    l.spreadsheetRows = writeSpreadsheet(tr, l, o, user);
    return l;
}

// Gives copies of the lines in print order with GRP_CODE and GRP_NAME added, leaving the listing
// itself unchanged. A grouped print can have fewer lines than the listing, as lines without a head
// are not reached.
QVector<QVariantMap> printedLines(const PayablesListing& l, const PayablesOptions& o)
{
    QVector<QVariantMap> out;
    out.reserve(l.lines.size());
    const QVector<const QVariantMap*> sorted = byDue(l.lines);
    // The simple print ignores the heads: all lines follow one another by due date, including
    // those without a head, and the empty group keys put them in a single group.
    if (o.simple) {
        for (const QVariantMap* line : sorted) {
            QVariantMap r = *line;
            r.insert(QStringLiteral("GRP_CODE"), QString());
            r.insert(QStringLiteral("GRP_NAME"), QString());
            out << r;
        }
        return out;
    }
    QHash<QString, QVector<const QVariantMap*>> byHead;
    for (const QVariantMap* line : sorted)
        byHead[line->value(QStringLiteral("HEAD")).toString()] << line;
    // Follows the heads' order and, within a head, the due date, as sorted before the grouping.
    for (const PayablesHead& h : l.heads) {
        for (const QVariantMap* line : byHead.value(h.code)) {
            QVariantMap r = *line;
            r.insert(QStringLiteral("GRP_CODE"), h.code);
            r.insert(QStringLiteral("GRP_NAME"), h.name);
            out << r;
        }
    }
    return out;
}

QString relctapSubtitle(const PayablesOptions& o)
{
    // A supplier's report has one subtitle, whatever the period column.
    if (o.bySupplier)
        return QStringLiteral("RELATÓRIO DE CONTAS A PAGAS E A PAGAR");
    switch (o.period) {
    case PeriodBy::Lancamento: return QStringLiteral("RELATÓRIO POR PERÍODO DE LANÇAMENTO");
    case PeriodBy::Pagamento: return QStringLiteral("RELATÓRIO POR PERÍODO DE PAGAMENTO");
    case PeriodBy::Competencia: return QStringLiteral("RELATÓRIO POR PERÍODO DE COMPETÊNCIA");
    case PeriodBy::Vencimento: break;
    }
    return QStringLiteral("RELATÓRIO POR PERÍODO DE VENCIMENTO");
}

QString relctapTitle(const PayablesOptions& o)
{
    // The cases are tried in order: due-date grouping first, then the supplier, then the general
    // title. A supplier's report grouped by due date therefore shows the period and not the
    // supplier's name.
    if (o.byDueDate && !o.cash) {
        const QString t = o.status == Status::APagar ? QStringLiteral("RELAÇÃO DE CONTAS A PAGAR REF. AO PERÍODO DE ")
                          : o.status == Status::Pagas
                              ? QStringLiteral("RELAÇÃO DE CONTAS PAGAS REF. AO PERÍODO DE ")
                              : QStringLiteral("RELAÇÃO DE CONTAS PAGAS/PAGAR REF. AO PERÍODO DE ");
        return t + o.fromText + QStringLiteral("  ATÉ  ") + o.toText;
    }
    if (o.bySupplier) {
        const QString t = o.status == Status::APagar ? QStringLiteral("RELAÇÃO DE CONTAS A PAGAR DO FORNECEDOR ")
                          : o.status == Status::Pagas
                              ? QStringLiteral("RELAÇÃO DE CONTAS PAGAS DO FORNECEDOR ")
                              : QStringLiteral("RELAÇÃO DE CONTAS PAGAS E A PAGAR DO FORNECEDOR ");
        return t + o.supplierName;
    }
    // The wording changes for a single account listed by Vencimento or Lancamento; the other
    // periods take the general text of the status.
    const bool one = o.scope == Scope::Informada;
    const PeriodBy p = o.period;
    QString t;
    switch (o.status) {
    case Status::APagar:
        t = !one                        ? QStringLiteral("RELAÇÃO DE CONTAS A PAGAR NO PERÍODO DE ")
            : p == PeriodBy::Vencimento ? QStringLiteral("RELAÇÃO DAS CONTAS A PAGAR NO PERÍODO DE ")
            : p == PeriodBy::Lancamento ? QStringLiteral("RELAÇÃO DAS CONTA A PAGAR NO PERÍODO DE ")
                                        : QStringLiteral("RELAÇÃO DE CONTAS A PAGAR NO PERÍODO DE ");
        break;
    case Status::Pagas:
        t = one && p == PeriodBy::Vencimento   ? QStringLiteral("RELAÇÃO DAS CONTA PAGAS NO PERÍODO DE ")
            : one && p == PeriodBy::Lancamento ? QStringLiteral("RELAÇÃO DAS CONTAS PAGAS NO PERÍODO DE ")
                                               : QStringLiteral("RELAÇÃO DE CONTAS PAGAS NO PERÍODO DE ");
        break;
    // With no status chosen the title is that of paid and open titles together.
    case Status::Todas:
    case Status::None:
        t = o.scope == Scope::Todas && p == PeriodBy::Lancamento
                ? QStringLiteral("RELAÇÃO DE TODAS A CONTAS PAGAS E A PAGAR NO PERÍODO DE ")
            : one && p == PeriodBy::Vencimento ? QStringLiteral("RELAÇÃO DAS CONTA PAGAS E A PAGAR NO PERÍODO DE ")
                                               : QStringLiteral("RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERÍODO DE ");
        break;
    }
    return t + o.fromText + QStringLiteral(" Até ") + o.toText;
}

QVector<QVariantMap> spreadsheetRows(kit::db::Database& db, int user)
{
    // Opens a transaction of its own, so the one given to writePayablesReport must be committed
    // before its rows can be seen here. The order by CODIGO restores the order of insertion, in
    // which each head row stands before its lines.
    kit::db::Transaction tr(db);
    return kit::report::queryRows(tr, QStringLiteral("select * from X_RELCTAP where USUARIO = :u order by CODIGO"),
                                  {{QStringLiteral("u"), user}});
}

kit::xport::Table spreadsheetTable(const QVector<QVariantMap>& rows)
{
    kit::xport::Table t;
    const auto right = Qt::AlignRight;
    const QString two = QStringLiteral("###########,0.00");
    t.columns = {{QStringLiteral("TITULO"), QStringLiteral("TITULO"), 20},
                 {QStringLiteral("FORNEC"), QStringLiteral("FORNEC"), 20},
                 {QStringLiteral("DTPGTO"), QStringLiteral("DTPGTO"), 20},
                 {QStringLiteral("VALOR_PA"), QStringLiteral("VALOR_PA"), 20, right, two},
                 {QStringLiteral("VALOR_PG"), QStringLiteral("VALOR_PG"), 20, right, two},
                 {QStringLiteral("VALOR_AB"), QStringLiteral("VALOR_AB"), 20, right, two},
                 {QStringLiteral("VALOR_SD"), QStringLiteral("VALOR_SD"), 20, right, two}};
    for (const QVariantMap& r : rows) {
        // Cells are looked up by field name in the order of t.columns, so the headings and the
        // values stay aligned when a column is moved.
        QVector<QVariant> row;
        for (const kit::xport::Column& c : t.columns)
            row << r.value(c.field);
        t.rows << row;
    }
    return t;
}

}  // namespace reports::payables
