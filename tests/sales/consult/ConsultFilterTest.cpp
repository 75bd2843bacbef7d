// The consultation's selections as one table: handler x right 76 x the
// hidden-seller firm and code x status x "Prejuízo" x period x marks give
// the conditions, their bound values and the order of the list.
#include "sales/consult/ConsultFilter.h"

#include <gtest/gtest.h>

using namespace sales::consult;

namespace {

// With this number composeFilter adds VENDEDOR <> :vendedor_oculto to the show and the text search
// of a user who sees all sellers, unless that user's code is 00018. The status and period rows
// that pass the same number expect no such term, so the exclusion depends on the handler as well
// as on the firm.
const QString kFirm = QStringLiteral("90.000.011/0001-11");

// The false flag ties the user to one seller: each row using own() expects VENDEDOR =
// :vendedor_proprio, which binds the name LOJA1 and not the code 00007.
FilterUser own()
{
    return {QStringLiteral("LOJA1"), QStringLiteral("00007"), false};
}
// The true flag drops the own-seller term. The code then matters where the firm is kFirm: 00007
// gets the hidden-seller condition on show and text search, 00018 does not.
FilterUser all(const char* code = "00007")
{
    return {QStringLiteral("GERENTE"), QString::fromLatin1(code), true};
}

// One row of the table: the inputs of a composeFilter call, then what its result must hold. The
// lists are compared element by element, so a condition that moves fails the row as surely as one
// that is missing.
struct FilterCase {
    const char* name;
    Handler handler;
    FilterUser user;
    QString cnpj;
    FilterControls controls;
    QStringList conditions;
    // Column names without a direction; an empty list means the rows come as stored, with no
    // sorting asked for.
    QStringList orderBy;
    // Compared with standOnNewest; the searches by number and by contract are the rows that expect
    // false.
    bool newest;
};

// Starts from the default controls and lets the row change what it is about. Today is fixed so
// that no row depends on the clock. A row that leaves the status alone expects TIPO = '1', and a
// text search that leaves the kind alone looks in NOMCLI.
FilterControls with(std::function<void(FilterControls&)> fn)
{
    FilterControls c;
    c.today = QDate(2026, 12, 14);
    fn(c);
    return c;
}

TEST(ConsultFilter, ComposesEachHandlerTermsAndOrder)
{
    const QStringList dataCodigo{"DATA", "CODIGO"};
    const FilterCase cases[] = {
        {"show, own",
         Handler::Show,
         own(),
         {},
         with([](FilterControls&) {}),
         {"TIPO = '1'", "VENDEDOR = :vendedor_proprio", "DATA >= :data_de"},
         dataCodigo,
         true},
        {"show, all, hidden seller",
         Handler::Show,
         all(),
         kFirm,
         with([](FilterControls&) {}),
         {"TIPO = '1'", "VENDEDOR <> :vendedor_oculto", "DATA >= :data_de"},
         dataCodigo,
         true},
        {"show, all, exempt code",
         Handler::Show,
         all("00018"),
         kFirm,
         with([](FilterControls&) {}),
         {"TIPO = '1'", "DATA >= :data_de"},
         dataCodigo,
         true},
        {"status pedido, own",
         Handler::StatusClick,
         own(),
         {},
         with([](FilterControls& c) { c.status = Status::Pedido; }),
         {"TIPO = '2'", "CONCLUSAO is null", "VENDEDOR = :vendedor_proprio"},
         dataCodigo,
         true},
        {"status orcamento, own: as stored",
         Handler::StatusClick,
         own(),
         {},
         with([](FilterControls& c) { c.status = Status::Orcamento; }),
         {"TIPO = '1'", "VENDEDOR = :vendedor_proprio"},
         {},
         true},
        {"status cancelados, own, prejuizo: as stored",
         Handler::StatusClick,
         own(),
         {},
         with([](FilterControls& c) {
             // Compare with the same controls for a user who sees all sellers, further down: there
             // the seller term goes and the list is sorted by DATA and CODIGO, here it stays as
             // stored.
             c.status = Status::Cancelados;
             c.prejuizo = true;
         }),
         {"TIPO = '3'", "VENDEDOR = :vendedor_proprio", "VALOR <= 0"},
         {},
         true},
        {"status finalizados, own, prejuizo",
         Handler::StatusClick,
         own(),
         {},
         with([](FilterControls& c) {
             // Finalizados shares TIPO = '2' with Pedido; CONCLUSAO, filled or null, tells them
             // apart. Unlike Cancelados, it is sorted for a restricted user too.
             c.status = Status::Finalizados;
             c.prejuizo = true;
         }),
         {"TIPO = '2'", "CONCLUSAO is not null", "VENDEDOR = :vendedor_proprio", "VALOR <= 0"},
         dataCodigo,
         true},
        {"status todos, all",
         Handler::StatusClick,
         all(),
         kFirm,
         with([](FilterControls& c) { c.status = Status::Todos; }),
         {"VALOR > 0"},
         dataCodigo,
         true},
        {"status cancelados, all, prejuizo",
         Handler::StatusClick,
         all(),
         {},
         with([](FilterControls& c) {
             c.status = Status::Cancelados;
             c.prejuizo = true;
         }),
         {"TIPO = '3'", "VALOR <= 0"},
         dataCodigo,
         true},
        {"client search, all, hidden seller",
         Handler::TextSearch,
         all(),
         kFirm,
         with([](FilterControls& c) { c.searchText = "ana"; }),
         {"TIPO = '1'", "VALOR > 0", "VENDEDOR <> :vendedor_oculto", "upper(NOMCLI) like :N"},
         dataCodigo,
         true},
        {"work search, all, exempt",
         Handler::TextSearch,
         all("00018"),
         kFirm,
         with([](FilterControls& c) { c.kind = SearchKind::Obra; }),
         {"TIPO = '1'", "VALOR > 0", "upper(OBRA) like :N"},
         dataCodigo,
         true},
        {"number search, period ignored",
         Handler::TextSearch,
         own(),
         {},
         with([](FilterControls& c) {
             // "Data" is checked with no dates typed, yet there is neither a refusal nor a DATA
             // term: a search by number leaves the period out altogether. The seller restriction
             // still holds.
             c.kind = SearchKind::Numero;
             c.dataChecked = true;
         }),
         {"TIPO = '1'", "VALOR > 0", "VENDEDOR = :vendedor_proprio", "cast(CODIGO as varchar(12)) like :N"},
         {},
         false},
        {"contract search",
         Handler::TextSearch,
         all(),
         {},
         with([](FilterControls& c) {
             // The status still narrows a search by contract, so an order already concluded is not
             // found under Pedido.
             c.status = Status::Pedido;
             c.kind = SearchKind::Contrato;
         }),
         {"TIPO = '2'", "CONCLUSAO is null", "VALOR > 0", "cast(CONTRATO as varchar(12)) like :N"},
         {},
         false},
        {"period, unmarked, by code",
         Handler::PeriodExit,
         all(),
         kFirm,
         with([](FilterControls& c) {
             c.status = Status::Todos;
             c.mark = Mark::NaoImpMarcados;
             c.from = "01/03/2008";
             c.to = "31/03/2008";
             c.orderByCode = true;
         }),
         {"VALOR > 0", "DATA >= :data_de", "DATA < :data_ate", "OP is null"},
         {"CODIGO"},
         true},
        {"period, marked",
         Handler::PeriodExit,
         own(),
         {},
         with([](FilterControls& c) {
             // Without orderByCode the period sorts by DATA alone, not by the DATA and CODIGO pair
             // of the show.
             c.mark = Mark::ImprimirMarcados;
             c.from = "01/03/2008";
             c.to = "31/03/2008";
         }),
         {"TIPO = '1'", "VALOR > 0", "VENDEDOR = :vendedor_proprio", "DATA >= :data_de", "DATA < :data_ate",
          "OP is not null"},
         {"DATA"},
         true},
        {"seller without from date: no period",
         Handler::SellerPick,
         own(),
         {},
         with([](FilterControls& c) {
             // With "Data" checked and no start date the pick goes through without a period.
             // Choosing PEDRO does not lift the restriction to LOJA1: both seller terms stand,
             // each with its own bound value.
             c.dataChecked = true;
             c.seller = "PEDRO";
             c.mark = Mark::SoDescartados;
         }),
         {"TIPO = '1'", "VALOR > 0", "VENDEDOR = :vendedor_proprio", "VENDEDOR = :escolhido", "OP = 'D'"},
         {"DATA"},
         true},
        {"typist takes only unmarked and lost",
         Handler::TypistPick,
         own(),
         {},
         with([](FilterControls& c) {
             // The typist pick passes over two controls that other handlers obey: ImprimirMarcados
             // adds no OP term, and orderByCode leaves the order at DATA, CODIGO.
             c.dataChecked = true;
             c.typist = "MARIA";
             c.mark = Mark::ImprimirMarcados;
             c.orderByCode = true;
         }),
         {"TIPO = '1'", "VALOR > 0", "VENDEDOR = :vendedor_proprio", "USUARIO = :escolhido"},
         dataCodigo,
         true},
        {"architect click, both dates, lost",
         Handler::ArchitectClick,
         own(),
         {},
         with([](FilterControls& c) {
             c.dataChecked = true;
             c.architect = "CLARA";
             c.from = "01/03/2008";
             c.to = "31/03/2008";
             c.mark = Mark::SoPerdidos;
         }),
         {"TIPO = '1'", "VALOR > 0", "VENDEDOR = :vendedor_proprio", "ARQUITETO = :arquiteto", "DATA >= :data_de",
          "DATA < :data_ate", "OP = 'X'"},
         {"DATA"},
         true},
        {"architect key without Data: no message, no period",
         Handler::ArchitectKeyDown,
         all(),
         {},
         with([](FilterControls& c) {
             // The key ignores the dates and the mark when "Data" is unchecked, where the click is
             // refused with kDataObrigatoria.
             c.architect = "CLARA";
             c.from = "01/03/2008";
             c.to = "31/03/2008";
             c.mark = Mark::SoPerdidos;
         }),
         {"TIPO = '1'", "VALOR > 0", "ARQUITETO = :arquiteto"},
         {"DATA"},
         true},
    };
    // The trace puts the row's name into a failure message. The inner loop goes from the bound
    // keys to the SQL text, so a value bound for a term that was left out fails the row.
    for (const FilterCase& k : cases) {
        SCOPED_TRACE(k.name);
        const FilterResult r = composeFilter(k.handler, k.controls, k.user, k.cnpj);
        EXPECT_TRUE(r.refusal.isEmpty()) << r.refusal.toStdString();
        EXPECT_EQ(r.conditions, k.conditions);
        EXPECT_EQ(r.orderBy, k.orderBy);
        EXPECT_EQ(r.standOnNewest, k.newest);
        // Every named value is bound, none written into the text.
        for (auto it = r.params.begin(); it != r.params.end(); ++it)
            EXPECT_TRUE(r.sql().contains(QLatin1Char(':') + it.key())) << it.key().toStdString();
    }
}

TEST(ConsultFilter, TheWorkedExampleBindsTheTypedTextAndTheUser)
{
    FilterControls c;
    c.status = Status::Pedido;
    c.dataChecked = true;
    c.from = "01/03/2008";
    c.to = "31/03/2008";
    // Typed in lower case: the bound value is upper-cased and wrapped in percent signs, since the
    // condition compares it with upper(NOMCLI).
    c.searchText = "ruderor";
    const FilterResult r = composeFilter(Handler::TextSearch, c, own(), {});
    EXPECT_EQ(r.params.value("N").toString(), QStringLiteral("%RUDEROR%"));
    EXPECT_EQ(r.params.value("vendedor_proprio").toString(), QStringLiteral("LOJA1"));
    EXPECT_EQ(r.params.value("data_de").toDateTime(), QDateTime(QDate(2008, 3, 1), QTime(0, 0)));
    // "Até" counts whole: the day after, excluded.
    EXPECT_EQ(r.params.value("data_ate").toDateTime(), QDateTime(QDate(2008, 4, 1), QTime(0, 0)));
    // The direction shows in the text alone: the columns DATA and CODIGO come out descending.
    EXPECT_TRUE(r.sql().endsWith(QStringLiteral("order by DATA desc, CODIGO desc")));
    EXPECT_TRUE(r.conditions.contains(QStringLiteral("upper(NOMCLI) like :N")));
}

TEST(ConsultFilter, ANameWithAnApostropheIsOnlyAValue)
{
    FilterControls c;
    // Without this the pick would be refused and there would be no query to look at.
    c.dataChecked = true;
    c.seller = QStringLiteral("D'AVILA");
    const FilterResult r = composeFilter(Handler::SellerPick, c, all(), {});
    EXPECT_FALSE(r.sql().contains(QStringLiteral("AVILA")));
    EXPECT_EQ(r.params.value("escolhido").toString(), QStringLiteral("D'AVILA"));
}

TEST(ConsultFilter, RefusalsKeepOrEmptyTheList)
{
    // One set of controls is changed step by step, so each check also carries what the earlier
    // ones set.
    FilterControls c;
    c.seller = "PEDRO";
    FilterResult r = composeFilter(Handler::SellerPick, c, own(), {});
    EXPECT_EQ(r.refusal, kDataObrigatoria);
    EXPECT_TRUE(r.keepList);
    r = composeFilter(Handler::ArchitectClick, c, own(), {});
    EXPECT_EQ(r.refusal, kDataObrigatoria);
    EXPECT_EQ(composeFilter(Handler::TypistPick, c, own(), {}).refusal, kDataObrigatoria);

    // A date a term needs that is missing or impossible: said, list emptied.
    c.dataChecked = true;
    c.from = "01/03/2008";
    // The date mask with nothing typed in it. Once a start date is given, the end is needed as
    // well.
    c.to = "  /  /    ";
    r = composeFilter(Handler::SellerPick, c, own(), {});
    EXPECT_FALSE(r.refusal.isEmpty());
    EXPECT_FALSE(r.keepList);
    // Complete but not in the calendar; the message quotes the text as typed.
    c.to = "31/02/2008";
    r = composeFilter(Handler::PeriodExit, c, own(), {});
    EXPECT_EQ(r.refusal, QStringLiteral("'31/02/2008' não é uma data válida"));
    // The end date is still 31/02/2008 from above, so neither date is usable; the check asks for
    // some message, not a particular one.
    c.from = "  /  /    ";
    EXPECT_FALSE(composeFilter(Handler::TextSearch, c, own(), {}).refusal.isEmpty());
}

TEST(ConsultFilter, TheTitleSortLeavesOneOrder)
{
    FilterControls c;
    const FilterResult r = composeFilter(Handler::StatusClick, c, all(), {});
    // Sorting an already sorted result must replace its order, not append to it: after two clicks
    // on the same title the text ends in a single "order by NOMCLI", with the composed order gone.
    const FilterResult once = sortedBy(r, QStringLiteral("NOMCLI"));
    const FilterResult twice = sortedBy(once, QStringLiteral("NOMCLI"));
    EXPECT_TRUE(twice.sql().endsWith(QStringLiteral("order by NOMCLI")));
    EXPECT_EQ(twice.sql().count(QStringLiteral("order by")), 1);
}

}  // namespace
