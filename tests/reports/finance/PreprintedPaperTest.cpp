// Paper whose heading is already printed (CONTROLE position 14 with
// PARAM.NVIAS): every listing, statement and receipt of the finance windows
// keeps its page header blank, exactly NVIAS pixels tall, and prints what
// follows under it; with the option off the header prints as always.
#include "finance/advances/U_Reland1.h"
#include "finance/assets/U_Relpatri.h"
#include "finance/charts/U_Relplano.h"
#include "finance/cheques/ChequeListLayout.h"
#include "finance/commissions/statements/StatementLayouts.h"
#include "finance/extras/U_Extra1.h"
#include "finance/payables/U_Rbpagar.h"
#include "finance/receipts/U_Recibos1.h"
#include "reports/finance/cashflow/U_Relfluxo.h"
#include "reports/finance/dre/U_Result_DRE1.h"
#include "reports/finance/listings/U_Relan1.h"
#include "reports/finance/movement/U_Movdia1.h"
#include "reports/finance/situation/U_Situacao1.h"
#include "reports/finance/statement/U_Extcon1.h"
#include "reports/finance/statement/U_Extcon2.h"
#include "shell/Switches.h"
#include "support/DbFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <functional>
#include <memory>

namespace reportstest {

using namespace kit::report;
using Header = std::optional<int>;

namespace {

const QString kEmpresa = QStringLiteral("MARMORARIA TESTE");

// Keeps the transaction and the data sets that the layouts read from. A layout gets its data set
// by reference, so the sets have to live until the report has been generated; they are held here
// until TearDown.
class PreprintedPaperTest : public testsupport::DbTest {
protected:
    // The window's list as a data set.
    kit::db::DataSet& list(const char* table)
    {
        // Dereferences tr_ without testing it, so tr() must have run before; SetUp sees to that.
        auto ds = std::make_unique<kit::db::DataSet>(*tr_);
        ds->setSql(QStringLiteral("select * from %1").arg(QLatin1String(table)));
        ds->open();
        // The vector holds pointers, so when it grows only the pointers move and the references
        // handed out earlier stay valid.
        sets_.push_back(std::move(ds));
        return *sets_.back();
    }
    // Creates the transaction on first use and then hands out the same one, so a layout that takes
    // both a list and tr() works on a single transaction.
    kit::db::Transaction& tr()
    {
        if (!tr_)
            tr_ = std::make_unique<kit::db::Transaction>(db());
        return *tr_;
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // A line under the header of the lists that print nothing else.
        insertRow("TABDES", {{"CODIGO", 1}, {"PLCON", "1.01"}, {"DESCRI", "ALUGUEL"}});
        insertRow("CONTASA", {{"CODIGO", 1}, {"CLIENTE", "ANA"}, {"VALOR_PA", 10}, {"VALOR_PG", 0}});
        // Called for its effect alone: it creates the transaction that list() relies on, after the
        // rows above are in.
        tr();
    }
    void TearDown() override
    {
        // The data sets were built on the transaction, so they go first, then the transaction, and
        // only then the database of the base class.
        sets_.clear();
        tr_.reset();
        DbTest::TearDown();
    }

    std::unique_ptr<kit::db::Transaction> tr_;
    std::vector<std::unique_ptr<kit::db::DataSet>> sets_;
};

// One print under test. make builds a new report for the given header on each call, so every kind
// of paper starts from a fresh layout.
struct Layout {
    const char* name;
    QString heading;         // a text the header prints on plain paper
    bool keepsTime = false;  // the receipt keeps its date and time
    std::function<std::unique_ptr<Report>(Header)> make;
};

// Gives 1e9 for a page without items, so such a page passes the check that nothing stands above
// the blank header.
double topOfItems(const Page& page)
{
    double top = 1e9;
    for (const Item& it : page.items)
        top = std::min(top, it.rect.top());
    return top;
}

// Looks for the text inside single items; a heading split over two items would not be found.
bool printsAnywhere(const Document& doc, const QString& text)
{
    for (const Page& p : doc.pages)
        for (const Item& it : p.items)
            if (it.text.contains(text))
                return true;
    return false;
}

}  // namespace

// Runs each layout on four kinds of paper and measures where the first item on page one starts.
// With the option on and NVIAS empty, that gives a base position; with 50 or 120 it must lie
// exactly that much lower. The header is an optional: no value means plain paper, while 0 means a
// blank header of no height.
TEST_F(PreprintedPaperTest, EveryFinancePrintLeavesTheHeaderBlankAsTallAsNvias)
{
    using namespace finance;
    // The lambdas further down capture this row by reference, so it has to be declared before the
    // layouts and outlive them.
    const QVector<QVariantMap> oneLine{{{"DATA", QDate(2024, 3, 5)}, {"HISTORICO", "ABERTURA"}, {"VALOR", 10}}};
    const std::vector<Layout> layouts = {
        {"TF_Chequepre1", kEmpresa, false,
         [](Header h) {
             // No cheques are needed: the total line alone gives the print something below its
             // header.
             return std::make_unique<cheques::ChequeListLayout>(
                 QVector<QVariantMap>{}, kEmpresa, "Relação de Cheques Pré",
                 QVector<cheques::ListColumn>{{"VALOR", "VALOR", 90, "#,##0.00", true}},
                 QVector<cheques::ListTotal>{{"TOTAL..:", {}}}, false, h);
         }},
        {"TF_Relextraven1", kEmpresa, false,
         [](Header h) {
             commissions::statements::StatementPrint p;
             p.companyName = kEmpresa;
             p.preprintedHeader = h;
             return std::make_unique<commissions::statements::TF_Relextraven1>(commissions::statements::Statement{}, p);
         }},
        {"TF_Relexarq1", kEmpresa, false,
         [](Header h) {
             commissions::statements::Statement st;
             // TF_Relexarq1 is built from a statement whose payee is set to Architect, while
             // TF_Relextraven1 above takes the default statement.
             st.payee = commissions::statements::Payee::Architect;
             commissions::statements::StatementPrint p;
             p.companyName = kEmpresa;
             p.preprintedHeader = h;
             return std::make_unique<commissions::statements::TF_Relexarq1>(st, p);
         }},
        {"TF_RelRTpg", kEmpresa, false,
         [](Header h) {
             return std::make_unique<commissions::statements::TF_RelRTpg>(QVector<commissions::statements::RtBalance>{},
                                                                          QDate(2024, 3, 5), kEmpresa, h);
         }},
        {"TF_Rbpagar", "Relação de Contas a Pagar", false,
         [this](Header h) {
             // list() runs inside the lambda, so each of the four papers gets a newly opened data
             // set rather than one an earlier report has already walked through.
             return std::make_unique<payables::TF_Rbpagar>(list("CONTASP"), payables::ListState::Open, "01/03/2024",
                                                           "31/03/2024", h);
         }},
        {"TF_Relplano", "Relação do Plano de Contas da Despesa", false,
         [this](Header h) { return std::make_unique<charts::TF_Relplano>(list("TABDES"), h); }},
        {"TF_Extras1", kEmpresa, false,
         [this](Header h) {
             return std::make_unique<extras::TF_Extras1>(list("EXTRA"), tr(), "01/03/2024", "31/03/2024", kEmpresa, h);
         }},
        {"TF_Reland1", "RELAÇÃO DE ADIANTAMENTOS", false,
         [this](Header h) { return std::make_unique<advances::TF_Reland1>(list("CONTASA"), tr(), h); }},
        {"TF_Relpatri", kEmpresa, false,
         [this](Header h) { return std::make_unique<assets::TF_Relpatri>(list("PATRIMONIO"), kEmpresa, h); }},
        {"TF_Extcon1", kEmpresa, false,
         [](Header h) {
             reports::statement::ExtconPrint p;
             p.company = kEmpresa;
             p.fromText = "01/03/2024";
             p.toText = "31/03/2024";
             p.preprintedHeader = h;
             return std::make_unique<reports::statement::TF_Extcon1>(reports::statement::StatementData{}, p);
         }},
        {"TF_Extcon2", kEmpresa, false,
         [](Header h) {
             return std::make_unique<reports::statement::TF_Extcon2>(QVector<reports::statement::AccountMovements>{},
                                                                     kEmpresa, "01/03/2024", "31/03/2024", h);
         }},
        {"TF_Relfluxo", kEmpresa, false,
         [](Header h) {
             return std::make_unique<reports::cashflow::TF_Relfluxo>(reports::cashflow::CashFlowData{}, kEmpresa,
                                                                     "01/03/2024", "31/03/2024", h);
         }},
        {"TF_Situacao1", kEmpresa, false,
         [](Header h) {
             return std::make_unique<reports::situation::TF_Situacao1>(
                 QMap<QString, QString>{}, "Situação Financeira", kEmpresa, QColor(Qt::black), QColor(Qt::black), h);
         }},
        {"TF_Result_DRE1", kEmpresa, false,
         [](Header h) {
             reports::dre::DrePrintHeading d{kEmpresa, "01/03/2024", "31/03/2024", h};
             return std::make_unique<reports::dre::TF_Result_DRE1>(QVector<QVariantMap>{{{"DESCRICAO", "RECEITA"},
                                                                                         {"CD1", QVariant()},
                                                                                         {"CD2", QVariant()},
                                                                                         {"VL1", 10},
                                                                                         {"VL2", 10},
                                                                                         {"VL3", 0}}},
                                                                   d);
         }},
        {"TF_Movdia1", kEmpresa, false,
         [&](Header h) { return std::make_unique<reports::financial::TF_Movdia1>(oneLine, kEmpresa, h); }},
        {"TF_Relan1", kEmpresa, false,
         [&](Header h) {
             // The spec is built without a header, and the header is set on it afterwards, before
             // the listing is made from it.
             reports::ListingSpec s = reports::financial::relan1Spec(oneLine, kEmpresa, "Relação", {});
             s.preprintedHeader = h;
             return std::make_unique<reports::GroupedListing>(s);
         }},
        {"TF_Recfun1", kEmpresa, false,
         [&](Header h) {
             reports::ListingSpec s = reports::financial::recfun1Spec(oneLine, kEmpresa, "01/03/2024", "31/03/2024");
             s.preprintedHeader = h;
             return std::make_unique<reports::GroupedListing>(s);
         }},
        {"TF_Recibos1", kEmpresa, true,
         [](Header h) {
             // The receipt is the one layout with keepsTime set: its date and time may stand
             // inside the blank header, so the loop below treats those items apart.
             receipts::Receipt r;
             r.numero = 7;
             r.valor = 3;
             receipts::ReceiptHeading heading;
             heading.nome1 = kEmpresa;
             heading.endereco = "RUA DAS PEDRAS, 10";
             heading.blankHeader = h;
             return std::make_unique<receipts::TF_Recibos1>(r, heading);
         }},
    };
    // Thirteen F and then V put the V at position 14, the switch for preprinted paper.
    const QString on = QString(13, u'F') + u'V';
    struct Paper {
        const char* name;
        QString controle;
        QVariant nvias;
    };
    // The order matters: the paper with NVIAS empty must come first, because it sets the base
    // position the next two are measured against. The last one has NVIAS 120 but the switch off,
    // so the number alone must not blank the header.
    const Paper papers[] = {{"NVIAS vazio", on, QVariant()},
                            {"NVIAS 50", on, 50},
                            {"NVIAS 120", on, 120},
                            {"papel comum", QString(14, u'F'), 120}};

    for (const Layout& l : layouts) {
        // Where the header's followers start with no header at all.
        double plainTop = 0;
        for (const Paper& p : papers) {
            SCOPED_TRACE(std::string(l.name) + ", " + p.name);
            const Header h = shell::preprintedHeader(p.controle, p.nvias);
            const std::unique_ptr<Report> report = l.make(h);
            // A fixed print time, set before generate(), makes the date recognisable as
            // "05/03/2024" in the items below.
            report->setPrintDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
            const Document doc = report->generate();
            ASSERT_GE(doc.pageCount(), 1);
            const double top = report->page.printableRect().top();
            // !h asks whether the optional is empty, not whether the height is 0. On "NVIAS vazio"
            // h holds 0, so the heading must be missing there as well; only "papel comum" may show
            // it.
            EXPECT_EQ(printsAnywhere(doc, l.heading), !h);
            if (!h)
                continue;
            double followers = 1e9;
            for (const Item& it : doc.pages[0].items) {
                const bool dateTime = it.text.contains(QStringLiteral("05/03/2024"));
                // For the receipt with a header of at least 16, the date and time must lie inside
                // the blank area and are left out of the followers. At height 0 they would count
                // as followers like any other item.
                if (l.keepsTime && dateTime && *h >= 16)
                    EXPECT_LT(it.rect.top(), top + *h);
                else
                    followers = std::min(followers, it.rect.top());
            }
            // Nothing of the header prints: the next band starts NVIAS (0
            // when empty) below the top margin, on every page.
            if (*h == 0)
                plainTop = followers;
            // With NVIAS 50 the first follower must stand 50 below the base position. A layout
            // that printed nothing under its header would fail here, since followers would stay at
            // 1e9 on each paper; that is why SetUp adds rows for the lists that need them.
            EXPECT_NEAR(followers, plainTop + *h, 0.01);
            for (const Page& page : doc.pages)
                if (!l.keepsTime) {
                    // Holds for later pages too, not just the first. The receipt is left out
                    // because its date and time print inside the header.
                    EXPECT_GE(topOfItems(page), top + *h - 0.01);
                }
        }
    }
}

}  // namespace reportstest
