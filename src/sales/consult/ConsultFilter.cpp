/*
 * Turns the state of the consultation's controls into a where clause, its bound values and an
 * order, then into select text on demand. composeFilter picks by handler which pieces apply and
 * FilterBuilder gathers them, each condition with the value its placeholder needs. A missing or
 * impossible date ends the work early with a refusal set and the conditions only partly gathered,
 * so the refusal must be looked at before any statement is run.
 */
#include "sales/consult/ConsultFilter.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"

namespace sales::consult {

// Strict on format and calendar: "31/02/2024" or a half-typed mask gives an invalid QDate, which
// period() turns into a refusal.
QDate maskDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// Tells only that something was typed, not that it is a date: "1 /  /    " counts as filled and is
// left for maskDate to reject.
bool maskFilled(const QString& text)
{
    return text != QLatin1String("  /  /    ") && !text.trimmed().isEmpty() && text.trimmed() != QLatin1String("/  /");
}

namespace {

// Column names and conditions go into the text as they are, while values stay as named
// placeholders held in params. With newestFirst each order column gets its own desc, so DATA,
// CODIGO becomes "DATA desc, CODIGO desc"; one desc at the end would reverse CODIGO alone.
QString statement(const FilterResult& r, const QString& columns, bool newestFirst)
{
    QString s = QStringLiteral("select ") + columns + QStringLiteral(" from MOVIMENTO");
    if (!r.conditions.isEmpty())
        s += QStringLiteral(" where ") + r.conditions.join(QStringLiteral(" and "));
    if (!r.orderBy.isEmpty()) {
        QStringList cols;
        for (const QString& c : r.orderBy)
            cols << (newestFirst ? c + QStringLiteral(" desc") : c);
        s += QStringLiteral(" order by ") + cols.join(QStringLiteral(", "));
    }
    return s;
}

}  // namespace

QString FilterResult::sql(const QString& columns) const
{
    return statement(*this, columns, standOnNewest);
}

QString FilterResult::shownOrderSql(const QString& columns) const
{
    return statement(*this, columns, false);
}

FilterResult sortedBy(FilterResult r, const QString& column)
{
    // The column ends up in the SQL text, where it cannot be bound, hence the identifier check.
    // The conditions and parameters are kept, and with standOnNewest off sql() and shownOrderSql()
    // give the same ascending statement.
    r.orderBy = QStringList{kit::db::checkedIdentifier(column)};
    r.standOnNewest = false;
    return r;
}

namespace {

struct FilterBuilder {
    FilterResult r;
    void add(const QString& condition) { r.conditions << condition; }
    void bind(const QString& name, const QVariant& v) { r.params.insert(name, v); }

    void status(Status s)
    {
        switch (s) {
        case Status::Orcamento: add(QStringLiteral("TIPO = '1'")); break;
        case Status::Pedido:
            add(QStringLiteral("TIPO = '2'"));
            add(QStringLiteral("CONCLUSAO is null"));
            break;
        case Status::Finalizados:
            add(QStringLiteral("TIPO = '2'"));
            add(QStringLiteral("CONCLUSAO is not null"));
            break;
        case Status::Cancelados: add(QStringLiteral("TIPO = '3'")); break;
        case Status::Todos: break;
        }
    }
    // A number, not a text: '0' compared as text would miss 0,5 and -1.
    void value(bool prejuizo) { add(prejuizo ? QStringLiteral("VALOR <= 0") : QStringLiteral("VALOR > 0")); }
    void own(const FilterUser& u)
    {
        add(QStringLiteral("VENDEDOR = :vendedor_proprio"));
        bind(QStringLiteral("vendedor_proprio"), u.name);
    }
    void hiddenSeller()
    {
        add(QStringLiteral("VENDEDOR <> :vendedor_oculto"));
        bind(QStringLiteral("vendedor_oculto"), kHiddenSeller);
    }
    // false (with the refusal set) when a date is missing or impossible.
    bool period(const FilterControls& c)
    {
        const QDate from = maskDate(c.from), to = maskDate(c.to);
        // The start date is tested first, so when both are bad the refusal quotes that one.
        // Nothing is added or bound until both have passed.
        for (const auto& [text, d] : {std::pair{c.from, from}, std::pair{c.to, to}})
            if (!d.isValid()) {
                r.refusal = kit::text::notADate(text);
                return false;
            }
        add(QStringLiteral("DATA >= :data_de"));
        // The last day counts whole, whatever hour the document carries.
        add(QStringLiteral("DATA < :data_ate"));
        // From 01/03/2024 to 31/03/2024 binds 01/03 00:00 and 01/04 00:00, the latter excluded. A
        // start later than the end is not refused; it simply selects nothing.
        bind(QStringLiteral("data_de"), QDateTime(from, QTime(0, 0)));
        bind(QStringLiteral("data_ate"), QDateTime(to.addDays(1), QTime(0, 0)));
        return true;
    }
    void mark(Mark m, bool lostAndUnmarkedOnly)
    {
        // With lostAndUnmarkedOnly, the printed-marks and discarded choices add no condition, so
        // the list is not narrowed by mark.
        if (lostAndUnmarkedOnly && m != Mark::NaoImpMarcados && m != Mark::SoPerdidos)
            return;
        switch (m) {
        case Mark::None: break;
        case Mark::NaoImpMarcados: add(QStringLiteral("OP is null")); break;
        case Mark::ImprimirMarcados: add(QStringLiteral("OP is not null")); break;
        case Mark::SoPerdidos: add(QStringLiteral("OP = 'X'")); break;
        case Mark::SoDescartados: add(QStringLiteral("OP = 'D'")); break;
        }
    }
    void search(SearchKind k, const QString& text)
    {
        // Indexed by the SearchKind value, so this array and the enumerators must keep the same
        // order.
        static const char* const columns[] = {"upper(NOMCLI)", "upper(OBRA)", "cast(CODIGO as varchar(12))",
                                              "upper(ORC_ORIGEM)", "cast(CONTRATO as varchar(12))"};
        add(QString::fromLatin1(columns[int(k)]) + QStringLiteral(" like :N"));
        // Matches anywhere in the column: "silva" becomes "%SILVA%", and 12 finds documents 12,
        // 112 and 1205. An empty text becomes "%%", which matches whatever is not null.
        bind(QStringLiteral("N"), QString(QStringLiteral("%") + text.toUpper() + QStringLiteral("%")));
    }
    void lookupOrder(bool byCode)
    {
        r.orderBy = byCode ? QStringList{QStringLiteral("DATA"), QStringLiteral("CODIGO")}
                           : QStringList{QStringLiteral("DATA")};
    }
};

// Matters only to users who see all documents; the others are already held to their own by own().
bool hidesSeller(const FilterUser& u, const QString& cnpj)
{
    return u.allDocuments && cnpj == kHiddenSellerFirm && u.code != kHiddenSellerExempt;
}

bool numberSearch(SearchKind k)
{
    return k == SearchKind::Numero || k == SearchKind::Origem || k == SearchKind::Contrato;
}

}  // namespace

FilterResult composeFilter(Handler h, const FilterControls& c, const FilterUser& u, const QString& cnpj)
{
    FilterBuilder b;
    const QStringList dataCodigo{QStringLiteral("DATA"), QStringLiteral("CODIGO")};
    // The one place that sets keepList; a date refused by period() leaves it untouched.
    auto needsData = [&] {
        if (c.dataChecked)
            return true;
        b.r.refusal = kDataObrigatoria;
        b.r.keepList = true;
        return false;
    };
    switch (h) {
    case Handler::Show:
        b.status(Status::Orcamento);
        if (!u.allDocuments)
            b.own(u);
        else if (hidesSeller(u, cnpj))
            b.hiddenSeller();
        // Only a lower bound, so documents dated after today are listed too.
        b.add(QStringLiteral("DATA >= :data_de"));
        b.bind(QStringLiteral("data_de"), QDateTime(c.today.addDays(-kShowDays), QTime(0, 0)));
        b.r.orderBy = dataCodigo;
        break;
    case Handler::StatusClick:
        b.status(c.status);
        if (!u.allDocuments) {
            // A user held to their own documents gets a VALOR condition only when prejuizo is on;
            // a user who sees all gets one either way.
            b.own(u);
            if (c.prejuizo)
                b.value(true);
        } else {
            b.value(c.prejuizo);
        }
        // The user's own budgets and cancelled documents come as stored.
        if (u.allDocuments || (c.status != Status::Orcamento && c.status != Status::Cancelados))
            b.r.orderBy = dataCodigo;
        break;
    case Handler::TextSearch:
        b.status(c.status);
        b.value(c.prejuizo);
        if (!u.allDocuments)
            b.own(u);
        else if (hidesSeller(u, cnpj))
            b.hiddenSeller();
        // A search by number ignores the period even when dataChecked is set, so the dates cannot
        // hide the document looked for or refuse the search.
        if (!numberSearch(c.kind) && c.dataChecked && !b.period(c))
            return b.r;
        b.search(c.kind, c.searchText);
        if (numberSearch(c.kind)) {
            // No order columns are set here, so the rows come in whatever order the database
            // returns them.
            b.r.standOnNewest = false;
        } else {
            b.r.orderBy = dataCodigo;
        }
        break;
    case Handler::PeriodExit:
        b.status(c.status);
        b.value(c.prejuizo);
        if (!u.allDocuments)
            b.own(u);
        // Unlike the other handlers, this one demands two valid dates whatever dataChecked says.
        if (!b.period(c))
            return b.r;
        b.mark(c.mark, false);
        b.r.orderBy = c.orderByCode ? QStringList{QStringLiteral("CODIGO")} : QStringList{QStringLiteral("DATA")};
        break;
    case Handler::SellerPick:
    case Handler::TypistPick: {
        if (!needsData())
            return b.r;
        const bool seller = h == Handler::SellerPick;
        b.status(c.status);
        b.value(c.prejuizo);
        // A user who sees only their own documents sees only those, whichever
        // seller or typist is picked.
        if (!u.allDocuments)
            b.own(u);
        b.add(seller ? QStringLiteral("VENDEDOR = :escolhido") : QStringLiteral("USUARIO = :escolhido"));
        b.bind(QStringLiteral("escolhido"), seller ? c.seller : c.typist);
        // The start box alone decides: blank, the end box is ignored; filled, a blank end box is
        // refused.
        if (maskFilled(c.from) && !b.period(c))
            return b.r;
        b.mark(c.mark, !seller);
        b.lookupOrder(c.orderByCode);
        if (!seller)
            b.r.typist = c.typist;
        break;
    }
    case Handler::ArchitectClick:
    case Handler::ArchitectKeyDown: {
        const bool click = h == Handler::ArchitectClick;
        if (click && !needsData())
            return b.r;
        b.status(c.status);
        b.value(c.prejuizo);
        if (!u.allDocuments)
            b.own(u);
        b.add(QStringLiteral("ARQUITETO = :arquiteto"));
        b.bind(QStringLiteral("arquiteto"), c.architect);
        // Here a period with one box blank is ignored rather than refused. With both filled, a
        // click applies it, while the key handler does so only when dataChecked is set.
        const bool both = maskFilled(c.from) && maskFilled(c.to);
        if (both && (click || c.dataChecked) && !b.period(c))
            return b.r;
        if (click)
            b.mark(c.mark, true);
        b.lookupOrder(c.orderByCode);
        break;
    }
    }
    return b.r;
}

}  // namespace sales::consult
