// Every listing's lines alternate their background as its window's rule
// says, on the printed page: the first line in the listing's first colour,
// the next in the second, and so on (starting again at each group where the
// listing's rule says so). The table is checked against the code: a layout
// that shades its lines and has no row here fails.
#include "finance/accounts/U_Relconta.h"
#include "finance/advances/U_Reland1.h"
#include "finance/assets/U_Relpatri.h"
#include "finance/charts/U_Relplano.h"
#include "finance/cheques/ChequeListLayout.h"
#include "finance/commissions/statements/StatementLayouts.h"
#include "finance/extras/U_Extra1.h"
#include "finance/payables/U_Rbpagar.h"
#include "finance/payablesc/RelPagar.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/report/Report.h"
#include "operations/production/PcpReports.h"
#include "purchasing/prices/CatalogueListings.h"
#include "reports/common/GroupedListing.h"
#include "reports/finance/cashflow/U_Relfluxo.h"
#include "reports/finance/listings/U_Relan1.h"
#include "reports/finance/movement/U_Movdia1.h"
#include "reports/finance/payables/U_Relctap1.h"
#include "reports/finance/statement/U_Extcon1.h"
#include "reports/finance/statement/U_Extcon2.h"
#include "reports/sales/U_Relven1.h"
#include "support/BuildPaths.h"
#include "support/DbFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <memory>

namespace {

using kit::report::Document;
using kit::report::Item;
using kit::report::ItemKind;
using kit::report::Page;
using Money = kit::text::Money;

// Also what backgroundOf returns when no fill lies under a line, so an unfilled line and one
// filled with white count as the same background.
const QColor kWhite(Qt::white);
// Shared by the rows whose rule speaks of the listings' own pair of colours. Layouts with another
// grey (0xEB, 0xF7, 0xE8, 0xC0) spell it out in their row, so changing this one leaves them alone.
const QColor kLightGrey(0xEE, 0xEE, 0xEE);
const QString kFirm = QStringLiteral("MARMORARIA TESTE");

// Five lines; the listings grouped break after the third.
const QStringList kLines = {"LINHA1", "LINHA2", "LINHA3", "LINHA4", "LINHA5"};

// Holds what the layouts read while they print: one transaction, and the data sets opened on it,
// all kept alive until the test ends.
class ListingShadingTest : public testsupport::DbTest {
protected:
    // Opens the query on the shared transaction and hands back a reference the fixture owns. The
    // sets are held by pointer, so a reference given out earlier stays valid when the vector grows
    // for a later query.
    kit::db::DataSet& list(const QString& sql)
    {
        auto ds = std::make_unique<kit::db::DataSet>(tr());
        ds->setSql(sql);
        ds->open();
        sets_.push_back(std::move(ds));
        return *sets_.back();
    }
    // Created at the first call and then shared, so every data set of the test and the layouts
    // given a transaction work on the same one.
    kit::db::Transaction& tr()
    {
        if (!tr_)
            tr_ = std::make_unique<kit::db::Transaction>(db());
        return *tr_;
    }
    // The order matters: the data sets were built on the transaction, and the transaction on the
    // fixture's database, so they are let go in that order before the base class tears down.
    void TearDown() override
    {
        sets_.clear();
        tr_.reset();
        DbTest::TearDown();
    }

    std::unique_ptr<kit::db::Transaction> tr_;
    // Declared after tr_ on purpose of order: members are destroyed in reverse, so the data sets
    // still go before their transaction if TearDown has not emptied them.
    std::vector<std::unique_ptr<kit::db::DataSet>> sets_;
};

// The background behind the text of a line: the fill under its middle, the
// paper's white where nothing is filled.
QColor backgroundOf(const Document& doc, const QString& text)
{
    // Takes the first text, in page and item order, that holds the marker, and looks for fills on
    // that same page only.
    for (const Page& p : doc.pages)
        for (const Item& t : p.items) {
            // A match inside a longer text is enough, since a layout may print more around the
            // marker. The markers must therefore not contain one another: a "LINHA10" would also
            // answer to "LINHA1".
            if (t.kind != ItemKind::Text || !t.text.contains(text))
                continue;
            QColor fill = kWhite;
            // Goes through all the page's items without stopping at the first hit, so where
            // several filled rectangles cover the middle of the text the last one in item order
            // decides. Rectangles with no valid fill, such as plain frames, are passed over.
            for (const Item& r : p.items)
                if (r.kind == ItemKind::Rect && r.fill.isValid() && r.rect.contains(t.rect.center()))
                    fill = r.fill;
            return fill;
        }
    // A marker that was never printed gives an invalid colour. Its name is "#000000", which no row
    // of the table expects, so a missing line fails the comparison instead of passing for white.
    return {};
}

// Adds the row's zero-based number under "_N". The map comes by value, so the caller's own copy is
// not changed.
QVariantMap line(int i, QVariantMap fields)
{
    fields.insert(QStringLiteral("_N"), i);
    return fields;
}

// One row of the table. The rows are filled by position, so a field added or moved here must be
// added or moved in every row too.
struct ListingCase {
    const char* name;  // the layout
    const char* file;  // where it is built
    const char* rule;  // its window's rule for the lines' background
    QColor first, second;
    bool restartsAtGroup = false;  // the fourth line (first of the second group) starts again
    // Builds the layout only when the loop reaches its row, by which time the tables are filled.
    // What the layout refers to must outlive this call: the data sets live in the fixture and the
    // accounts in the test body.
    std::function<std::unique_ptr<kit::report::Report>()> make;
};

// Leads from the tests' source directory to the sibling "src". The second half of the test reads
// the sources from there at run time, so the tree must be present where the test runs.
QString sourceRoot()
{
    return QDir(QString::fromLocal8Bit(testsupport::testSourceDir())).absoluteFilePath(QStringLiteral("../src"));
}

}  // namespace

// Works in two halves. The first prints each row's layout twice and compares the colours behind
// the five markers with the row's rule; the second searches the sources for layouts that set a
// shading and requires each one's file to be in the table or among the named exceptions.
TEST_F(ListingShadingTest, EveryListingAlternatesItsLinesFromItsFirstColour)
{
    using namespace finance;
    // Rows of the tables the data-set listings read: one line per marker.
    for (int i = 0; i < kLines.size(); ++i) {
        // Codes and days start at 1 and rise with the markers, so "order by CODIGO" or "order by
        // CONTA" (C1 to C5) returns the lines in marker order, which the expected colours rely on.
        const int n = i + 1;
        insertRow("CONTAS", {{"CONTA", QString("C%1").arg(n)}, {"BANCO", "001"}, {"DESCRI", kLines[i]}, {"SALDO", n}});
        insertRow("PATRIMONIO", {{"CODIGO", n}, {"DESCRICAO", kLines[i]}, {"DATA", QDate(2024, 3, n)}});
        insertRow("TABDES", {{"CODIGO", n}, {"PLCON", QString("1.0%1").arg(n)}, {"DESCRI", kLines[i]}});
        insertRow("CONTASP", {{"CODIGO", n}, {"HIST", kLines[i]}, {"PRED", QDate(2024, 3, n)}, {"DEBIT", 10}});
        insertRow("EXTRA", {{"CODIGO", n}, {"PEDIDO", n}, {"DESCRI", kLines[i]}});
        insertRow("CONTASA", {{"CODIGO", n}, {"CLIENTE", kLines[i]}, {"VALOR_PA", 10}, {"VALOR_PG", 0}});
    }
    // Builds five rows for the layouts that take maps instead of a data set. Each starts as a copy
    // of the common fields; the marker goes in afterwards, so it wins if both name the same field.
    auto maps = [](const char* field, const QVariantMap& more = {}) {
        QVector<QVariantMap> rows;
        for (int i = 0; i < kLines.size(); ++i) {
            QVariantMap r = more;
            r.insert(QLatin1String(field), kLines[i]);
            rows << line(i, r);
        }
        return rows;
    };
    // The same colour as the 0xDF, 0xDF, 0xBB that the TF_Extcon1 row writes in hexadecimal.
    const QColor khaki(223, 223, 187);
    // Kept in the test body because a local of the factory would be gone by the time the layout
    // prints. It is filled when the TF_Extcon2 row is made.
    QVector<reports::statement::AccountMovements> accounts;  // the grouped statement reads them as it prints

    // clang-format off
    const std::vector<ListingCase> listings = {
        {"TF_Relconta", "finance/accounts/U_Relconta.cpp", "account balances: white, then pale khaki",
         kWhite, khaki, false, [this]() {
             return std::make_unique<accounts::TF_Relconta>(list("select * from CONTAS order by CONTA"), kFirm); }},
        {"TF_RelRTpg", "finance/commissions/statements/StatementLayouts.cpp", "RT to pay: white, then pale khaki",
         kWhite, QColor(228, 228, 203), false, []() {
             // This local hides the fixture's list(), which the lambda could not call anyway as it
             // does not capture this.
             QVector<commissions::statements::RtBalance> list;
             for (const QString& n : kLines)
                 list << commissions::statements::RtBalance{"1", n, {}, {}, {}, {}, {}, Money(10)};
             return std::make_unique<commissions::statements::TF_RelRTpg>(list, QDate(2024, 3, 5), kFirm); }},
        {"TF_Relextraven1", "finance/commissions/statements/StatementLayouts.cpp", "seller's statement: the listings' white and light grey",
         kWhite, kLightGrey, false, []() {
             commissions::statements::Statement st;
             for (const QString& n : kLines)
                 st.lines << commissions::statements::StatementLine{QDate(2024, 3, 5), 1, n, Money(10)};
             commissions::statements::StatementPrint p;
             p.companyName = kFirm;
             return std::make_unique<commissions::statements::TF_Relextraven1>(st, p); }},
        {"TF_Relexarq1", "finance/commissions/statements/StatementLayouts.cpp", "architect's statement: the listings' white and light grey",
         kWhite, kLightGrey, false, []() {
             commissions::statements::Statement st;
             // The seller's statement above leaves the payee at its default; here it is set to
             // match the layout.
             st.payee = commissions::statements::Payee::Architect;
             for (const QString& n : kLines)
                 st.lines << commissions::statements::StatementLine{QDate(2024, 3, 5), 1, n, Money(10)};
             commissions::statements::StatementPrint p;
             p.companyName = kFirm;
             return std::make_unique<commissions::statements::TF_Relexarq1>(st, p); }},
        {"TF_Extras1", "finance/extras/U_Extra1.cpp", "extras: white, then light grey",
         kWhite, QColor(235, 235, 235), false, [this]() {
             return std::make_unique<extras::TF_Extras1>(list("select * from EXTRA order by CODIGO"), tr(),
                                                         "01/03/2024", "31/03/2024", kFirm); }},
        {"TF_Reland1", "finance/advances/U_Reland1.cpp", "advances: the listings' white and light grey",
         kWhite, kLightGrey, false, [this]() {
             return std::make_unique<advances::TF_Reland1>(list("select * from CONTASA order by CODIGO"), tr()); }},
        {"TF_Relpatri", "finance/assets/U_Relpatri.cpp", "assets: the listings' white and light grey",
         kWhite, kLightGrey, false, [this]() {
             return std::make_unique<assets::TF_Relpatri>(list("select * from PATRIMONIO order by CODIGO"), kFirm); }},
        {"TF_Relplano", "finance/charts/U_Relplano.cpp", "expense chart: the listings' white and light grey",
         kWhite, kLightGrey, false, [this]() {
             return std::make_unique<charts::TF_Relplano>(list("select * from TABDES order by CODIGO")); }},
        {"TF_Rbpagar", "finance/payables/U_Rbpagar.cpp", "payables list: the listings' white and light grey",
         kWhite, kLightGrey, false, [this]() {
             return std::make_unique<payables::TF_Rbpagar>(list("select * from CONTASP order by CODIGO"),
                                                           payables::ListState::Open, "01/03/2024", "31/03/2024"); }},
        {"cheque lists", "finance/cheques/ChequeListLayout.cpp", "cheque lists: the listings' white and light grey",
         kWhite, kLightGrey, false, [maps]() {
             return std::make_unique<cheques::ChequeListLayout>(
                 maps("NOME", {{"VALOR", 10}}), kFirm, "Relação de Cheques",
                 QVector<cheques::ListColumn>{{"NOME", "NOME", 200, {}}, {"VALOR", "VALOR", 90, "#,##0.00", true}},
                 QVector<cheques::ListTotal>{{"TOTAL..:", {}}}); }},
        {"TF_Relfluxo", "reports/finance/cashflow/U_Relfluxo.cpp", "cash flow: the listings' white and light grey",
         kWhite, kLightGrey, false, []() {
             reports::cashflow::CashFlowData data;
             reports::cashflow::CashFlowDay day;
             day.data = QDate(2024, 3, 5);
             for (const QString& n : kLines)
                 day.lines << reports::cashflow::CashFlowLine{reports::cashflow::LineKind::Receber, n, Money(10), Money(10)};
             data.days << day;
             return std::make_unique<reports::cashflow::TF_Relfluxo>(data, kFirm, "01/03/2024", "31/03/2024"); }},
        {"TF_Movdia1", "reports/finance/movement/U_Movdia1.cpp", "movement by period: the listings' white and light grey",
         kWhite, kLightGrey, false, [maps]() {
             return std::make_unique<reports::financial::TF_Movdia1>(maps("HISTORICO", {{"DATA", QDate(2024, 3, 5)}}), kFirm); }},
        {"TF_Relan1", "reports/finance/listings/U_Relan1.cpp", "credits and debits: white, then khaki",
         kWhite, khaki, false, [maps]() {
             return std::make_unique<reports::GroupedListing>(
                 reports::financial::relan1Spec(maps("FORNEC", {{"VALOR_PA", 10}}), kFirm, "Relação", {})); }},
        {"TF_Recfun1", "reports/finance/listings/U_Relan1.cpp", "receipts by seller: white, then khaki, through the sellers",
         kWhite, khaki, false, [maps]() {
             QVector<QVariantMap> rows = maps("FORNEC", {{"VALOR_PA", 10}, {"CODVEN", 1}, {"VENDEDOR", "ANA"}});
             // Puts the last two lines under a second seller, although the rule runs through the
             // sellers: the fourth line must still take its turn and be khaki. Starting again at
             // the seller would make it white.
             rows[3]["CODVEN"] = rows[4]["CODVEN"] = 2;
             return std::make_unique<reports::GroupedListing>(
                 reports::financial::recfun1Spec(rows, kFirm, "01/03/2024", "31/03/2024")); }},
        {"TF_Extcon1", "reports/finance/statement/U_Extcon1.cpp", "account statement: white, then straw",
         kWhite, QColor(0xDF, 0xDF, 0xBB), false, []() {
             reports::statement::StatementData data;
             for (const QString& n : kLines) {
                 reports::statement::Movement m;
                 m.dtlan = QDate(2024, 3, 5);
                 m.historico = n;
                 data.movements << m;
             }
             reports::statement::ExtconPrint p;
             p.company = kFirm;
             p.fromText = "01/03/2024";
             p.toText = "31/03/2024";
             return std::make_unique<reports::statement::TF_Extcon1>(data, p); }},
        {"TF_Extcon2", "reports/finance/statement/U_Extcon2.cpp", "statement by account: white, then pale straw, each account from white",
         kWhite, QColor(0xED, 0xED, 0xD8), true, [&accounts]() {
             accounts = {reports::statement::AccountMovements{"C1", "CAIXA"},
                         reports::statement::AccountMovements{"C2", "BANCO"}};
             for (int i = 0; i < kLines.size(); ++i) {
                 reports::statement::Movement m;
                 m.dtlan = QDate(2024, 3, 5);
                 m.historico = kLines[i];
                 accounts[i < 3 ? 0 : 1].movements << m;
             }
             return std::make_unique<reports::statement::TF_Extcon2>(accounts, kFirm, "01/03/2024", "31/03/2024"); }},
        {"RelPagar", "finance/payablesc/RelPagar.cpp", "payables by group: white, then silver, each group from white",
         kWhite, QColor(0xC0, 0xC0, 0xC0), true, [maps]() {
             QVector<QVariantMap> rows = maps("NOMFOR", {{"GRUPO", "A"}, {"DEBIT", 10}});
             rows[3]["GRUPO"] = rows[4]["GRUPO"] = "B";
             payablesc::RelPagarOptions o;
             o.companyName = kFirm;
             o.groupFields = {"GRUPO"};
             return std::make_unique<payablesc::RelPagar>(rows, o); }},
        {"TF_Relctap1", "reports/finance/payables/U_Relctap1.cpp", "\"Rel. Zebrado\": each group grey first, then white",
         QColor(0xF7, 0xF7, 0xF7), kWhite, true, []() {
             reports::payables::PayablesOptions o;
             o.fromText = "01/03/2024";
             o.toText = "31/03/2024";
             // The row's rule is the one for this option, so the layout is tried with it switched
             // on.
             o.zebra = true;
             reports::payables::PayablesListing l;
             // The codes here must agree with the HEAD of the lines below: three lines under
             // "1.01" and two under "1.02".
             l.heads = {{"1.01", "ALUGUEL", {}}, {"1.02", "LUZ", {}}};
             for (int i = 0; i < kLines.size(); ++i)
                 l.lines << line(i, {{"FORNEC", kLines[i]}, {"HEAD", i < 3 ? "1.01" : "1.02"},
                                     {"DTVEN", QDate(2024, 3, i + 1)}, {"VALOR_PA", Money(10)}, {"VALOR_PG", Money()}});
             return std::make_unique<reports::payables::TF_Relctap1>(o, l, kFirm); }},
        {"RelResumoPCP", "operations/production/PcpReports.cpp", "production summary: white, then silver",
         kWhite, QColor(192, 192, 192), false, [maps]() {
             return std::make_unique<operations::production::RelResumoPCP>(maps("DSERVICO"), kFirm, QDate(2024, 3, 1),
                                                                           QDate(2024, 3, 31), QString()); }},
        {"TF_Relven1", "reports/sales/U_Relven1.cpp", "sales by day: the listings' white and light grey",
         kWhite, kLightGrey, false, [maps]() {
             return std::make_unique<reports::sales::TF_Relven1>(kFirm, "01/03/2024", "31/03/2024", maps("NOMCLI"),
                                                                 QVector<reports::sales::DayRow>{}, 0.0); }},
        {"NCM list", "purchasing/prices/CatalogueListings.cpp", "products with NCM: light grey first, then white",
         QColor(0xE8, 0xE8, 0xE8), kWhite, false, [this]() {
             // This listing is built from the database itself, so its products go in just before
             // the spec is made. The factory runs once per test, so the codes 1 to 5 are not
             // inserted twice.
             for (int i = 0; i < kLines.size(); ++i)
                 insertRow("PRODUTOS", {{"CODIGO", i + 1}, {"LINHA", "1"}, {"DESCRICAO", kLines[i]}, {"NCM", "68022300"}});
             return std::make_unique<reports::GroupedListing>(purchasing::prices::priceListSpec(
                 db(), kFirm, purchasing::prices::PriceModel::Ncm, {}, {})); }},
    };
    // clang-format on

    for (const ListingCase& c : listings) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.rule);
        // Made once, outside the loop over the printings, so that anything the first printing
        // leaves behind shows in the second. Five lines are an odd number: a turn carried over
        // would begin the second printing with the second colour.
        std::unique_ptr<kit::report::Report> layout = c.make();
        for (int pass = 0; pass < 2; ++pass) {  // a second printing starts as the first did
            const Document doc = layout->generate();
            QStringList got, expected;
            for (int i = 0; i < kLines.size(); ++i) {
                // Compared by name, as "#rrggbb", so only red, green and blue count and a failure
                // lists the five colours readably.
                got << backgroundOf(doc, kLines[i]).name();
                // The turn counts from the start of the group when the rule restarts. The lines'
                // turns are then 0, 1, 2, 0, 1, giving first, second, first, first, second;
                // without a restart they are 0 to 4, and the fourth line takes the second colour.
                const int turn = c.restartsAtGroup && i >= 3 ? i - 3 : i;
                expected << (turn % 2 == 0 ? c.first : c.second).name();
            }
            EXPECT_EQ(got, expected) << "printing " << pass + 1;
        }
    }

    // Every layout that shades its lines has its row.
    QSet<QString> listed;
    // Collected by file, not by layout: the three rows of StatementLayouts.cpp make a single
    // entry.
    for (const ListingCase& c : listings)
        listed << QString::fromLatin1(c.file);
    // Layouts that shade by a rule of their own, kept out of the table with
    // the reason.
    const QSet<QString> ownRule = {
        // the document list and the O.S. list of the consultations: their
        // own tests print them over the consultation's rows
        QStringLiteral("sales/consult/lists/U_Relped.cpp"),
        QStringLiteral("operations/osside/U_Relped_rm.cpp"),
        // sales reports whose spec the window builds from its own boxes
        QStringLiteral("reports/sales/U_Vendia.cpp"),
        QStringLiteral("reports/sales/untRelChapasVendidas.cpp"),
    };
    // Finds an assignment through a pointer or an object, such as "x->shading = Shading" or
    // "x.shading = kit::report::Shading", with any spacing. A comparison with "==" does not match,
    // nor does a longer name that merely begins with Shading.
    static const QRegularExpression shades(QStringLiteral(R"((->|\.)shading\s*=\s*(kit::report::)?Shading\b)"));
    QDirIterator it(sourceRoot(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList shading;
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative to the source root and with forward slashes, the form in which the table and
        // the exceptions write their files.
        const QString rel = QDir(sourceRoot()).relativeFilePath(path);
        // The kit is the library the layouts are built on, not a place for listings, so what it
        // does with shading needs no row.
        if (rel.startsWith(QLatin1String("kit/")))
            continue;
        QFile f(path);
        // The file is searched as one text, so an assignment broken over two lines is found as
        // well.
        if (f.open(QIODevice::ReadOnly) && shades.match(QString::fromUtf8(f.readAll())).hasMatch())
            shading << rel;
    }
    // If the source root were wrong, the search would find nothing and the loop below would pass
    // without checking a single file.
    EXPECT_FALSE(shading.isEmpty());
    // Runs one way only: a shading file must be known, but a row whose file does not match the
    // pattern is no failure. The expectation does not stop the loop, so one run names every file
    // that lacks a row.
    for (const QString& f : shading)
        EXPECT_TRUE(listed.contains(f) || ownRule.contains(f))
            << f.toStdString() << " shades a listing not in the table";
}
