// The layouts of receivables, payables, cash and cheques, filled with the widest values.
#include "EveryLayout.h"

#include "finance/accounts/U_Relconta.h"
#include "finance/advances/AdvanceList.h"
#include "finance/advances/U_Reland1.h"
#include "finance/assets/U_Relpatri.h"
#include "finance/charts/U_Relplano.h"
#include "finance/cheques/U_Chequepre.h"
#include "finance/cheques/U_Consch.h"
#include "finance/cheques/U_Destch.h"
#include "finance/commissions/statements/StatementLayouts.h"
#include "finance/dashboard/untDashboard.h"
#include "finance/extras/ExtrasList.h"
#include "finance/extras/U_Extra1.h"
#include "finance/payables/PaymentReceipt.h"
#include "finance/payables/TitleList.h"
#include "finance/payables/U_Rbpagar.h"
#include "finance/payablesc/RelPagar.h"
#include "finance/receipts/Receipt.h"
#include "finance/receipts/U_Recibos1.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/DateEdit.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace everylayout {

namespace financeprints {

using kit::text::Money;

// The date widestRow gives its date columns, so rows written at their widest fall on the last day
// of every period asked for here. Each period starts at addDays(-27): 28 December less 27 days is
// 1 December.
const QDate kLatest(2026, 12, 28);
// The same period as the text some layouts are handed. Their queries work from kLatest instead, so
// a change of one has to be made in both, or a page would head its rows with another period.
const QString kPeriodFrom = QStringLiteral("01/12/2026");
const QString kPeriodTo = QStringLiteral("28/12/2026");

}  // namespace financeprints

// Fills the table with functions and runs none of them: TheTableNamesEveryLayoutOnce calls this
// for the names alone, so rows are written inside the prints, not while the table is built.
// printsClear then runs the prints in the map's name order on one database, where rows of an
// earlier print are still there for a later one. A new entry must not reuse a code another entry
// writes to the same table.
AreaLayouts EveryLayoutTest::financeLayouts()
{
    AreaLayouts out;
    using namespace financeprints;
    using namespace finance;
    // The prints run after this method has returned, so they capture this text, and the helpers
    // below, by value; a reference would dangle.
    const QString company = capitals(40);  // EMPRESA.NOME
    // Turns a function giving one document into a Print, which gives a list of them. Entries that
    // print a layout in several ways are added further down without it.
    const auto one = [](auto print) { return [print] { return std::vector<Document>{print()}; }; };
    // A window's list: the rows its statement reads, as the layout copies them.
    using Make = std::function<std::unique_ptr<Report>(kit::db::DataSet&, kit::db::Transaction&)>;
    // Reads the rows as they stand when it is called, so a print inserts its own first. The pages
    // are generated while the transaction and the open list still exist, because the layout is
    // built on references to them; only the finished Document leaves.
    const auto fromList = [this](const QString& sql, const QVariantMap& params, const Make& make) {
        kit::db::Transaction tr(db());
        kit::db::DataSet list(tr);
        list.setSql(sql);
        list.bindAll(params);
        list.open();
        return generate(make(list, tr));
    };
    // The statements of a seller and of an architect: a movement of each
    // kind, the sections to come, the payee's contact lines and the note.
    const auto statement = [this, company](bool architect) {
        commissions::statements::Statement st;
        st.payee = architect ? commissions::statements::Payee::Architect : commissions::statements::Payee::Seller;
        st.from = kLatest.addDays(-27);
        st.to = kLatest;
        st.opening = Money::fromDouble(kWidestAmount);
        st.available = Money::fromDouble(kWidestAmount);
        st.debitTotal = Money::fromDouble(kWidestAmount);
        st.byRelease = true;
        // The credit comes first and the debit second; the sections below count on that order.
        for (bool debit : {false, true}) {
            commissions::statements::StatementLine l;
            l.date = kLatest;
            l.pedido = 999999;
            l.cliente = capitals(60);
            l.amount = Money::fromDouble(kWidestAmount);
            l.debit = debit;
            l.balance = Money::fromDouble(kWidestAmount);
            l.indice = 99.99;
            st.lines << l;
        }
        // Both sections reuse the first line, the credit, so each prints one movement as wide as
        // those of the list itself.
        st.awaiting = {st.lines.first()};
        st.releasedAfter = {st.lines.first()};
        commissions::statements::StatementPrint p;
        p.companyName = company;
        // A seller's name is FUNCIONARIOS.NOME, an architect's the wider ARQUITETO.DESCRICAO.
        p.payee = {QStringLiteral("9999999"),
                   capitals(architect ? 40 : 30),
                   QStringLiteral("99.999.999/9999-99"),
                   capitals(40),
                   capitals(20),
                   capitals(8),
                   capitals(10)};
        p.note = capitals(120);
        if (architect)
            return generate(std::make_unique<commissions::statements::TF_Relexarq1>(st, p));
        return generate(std::make_unique<commissions::statements::TF_Relextraven1>(st, p));
    };

    // The session the cheque windows read: every right, the company's name.
    const auto session = [this, company] {
        // Holds a pointer to the fixture's database, so a window given this session has to be gone
        // before the fixture is.
        registers::Context c;
        c.db = &db();
        c.userCode = QStringLiteral("00007");
        c.userName = QStringLiteral("MARIA");
        c.libera = QString(200, u'S');
        c.master = true;
        c.companyName = company;
        return c;
    };
    // The cheque windows list their period of December.
    const auto period = [](QDialog& window) {
        // Setting a date from code does not move the focus, so a window that acts when its second
        // date box is left needs its exit handler called afterwards, as two of the cheque windows
        // below do.
        window.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit1"))->setDate(kLatest.addDays(-27));
        window.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit2"))->setDate(kLatest);
    };
    // The payables with their cost centre, as the payables list and the
    // cost-centre report read them.
    const auto payablesRows = [] {
        // Built in memory and handed straight to the layout; no row is written. The two CCU values
        // are put in by hand on top of the columns the schema lists for CONTASP.
        QVariantMap row = widestRow(QStringLiteral("CONTASP"));
        row.insert(QStringLiteral("CCUDESCRICAO"), capitals(100));
        row.insert(QStringLiteral("CCUNIVEL"), 999999);
        // The same row twice shares every grouping field, so both lines fall in one group and its
        // totals add two amounts.
        return QVector<QVariantMap>{row, row};
    };

    // Lists with totals have two lines at the widest, so that a total runs
    // to ten integer digits.
    out.filled = {
        {"TF_Relconta", one([this, company, fromList] {
             // widestRow counts a name holding SALDO as a quantity and would stop at 987654.32, so
             // the widest amount is set here. Two accounts then total 1975308643.96, the ten
             // digits wanted.
             for (const char* conta : {"GRANITO B1", "GRANITO B2"})
                 insertWidest("CONTAS", {{"CONTA", conta}, {"SALDO", kWidestAmount}, {"JUROS", 999.99}});
             return fromList(QStringLiteral("Select * from CONTAS Order By CONTA"), {},
                             [company](kit::db::DataSet& l, kit::db::Transaction&) {
                                 return std::make_unique<accounts::TF_Relconta>(l, company);
                             });
         })},
        {"TF_Relpatri", one([this, company, fromList] {
             // widestRow puts 999999 in every integer column, so the two rows need codes of their
             // own to stand apart.
             for (int codigo : {999998, 999999})
                 insertWidest("PATRIMONIO", {{"CODIGO", codigo}});
             return fromList(QStringLiteral("select * from Patrimonio Order By Codigo"), {},
                             [company](kit::db::DataSet& l, kit::db::Transaction&) {
                                 return std::make_unique<assets::TF_Relpatri>(l, company);
                             });
         })},
        {"TF_Relplano", one([this, fromList] {
             insertWidest("TABDES");
             return fromList(
                 QStringLiteral("select * from TABDES Order By Descri"), {},
                 [](kit::db::DataSet& l, kit::db::Transaction&) { return std::make_unique<charts::TF_Relplano>(l); });
         })},
        {"TF_Rbpagar", one([this, fromList] {
             // PC is set to "0" because widestRow fills a text of one or two characters with "1".
             // These rows have to pass the filter of the default request below, which changes only
             // the period. CREDI is one less than the widest amount, 987654320.98.
             for (int codigo : {999998, 999999})
                 insertWidest("CONTASP",
                              {{"CODIGO", codigo}, {"PC", "0"}, {"PRED", kLatest}, {"CREDI", kWidestAmount - 1}});
             payables::ListRequest r;
             r.from = kLatest.addDays(-27);
             r.to = kLatest;
             // The program's own query and parameters, so the list holds what that query selects
             // and not simply every row of CONTASP.
             const payables::ListQuery q = payables::titleList(r);
             return fromList(q.sql, q.params, [](kit::db::DataSet& l, kit::db::Transaction&) {
                 return std::make_unique<payables::TF_Rbpagar>(l, payables::ListState::Open, kPeriodFrom, kPeriodTo);
             });
         })},
        {"TF_Extras1", one([this, company, fromList] {
             for (int codigo : {999998, 999999})
                 insertWidest("EXTRA", {{"CODIGO", codigo}, {"DATA", kLatest}, {"STATUS", capitals(20)}});
             insertWidest("CONTASR", {{"C_VENDA", 999999}});
             extras::ExtraFilter f;
             f.from = kLatest.addDays(-27);
             f.to = kLatest;
             // extrasSql gives the text alone, so its d1 and d2 are bound here from the same
             // filter; titleList above brings its parameters with it.
             return fromList(extras::extrasSql(f), {{"d1", f.from}, {"d2", f.to}},
                             [company](kit::db::DataSet& l, kit::db::Transaction& tr) {
                                 return std::make_unique<extras::TF_Extras1>(l, tr, kPeriodFrom, kPeriodTo, company);
                             });
         })},
        {"TF_Reland1", one([this, fromList] {
             // Integer columns take 999999 in both tables, so columns of that type that link them
             // agree without being set.
             insertWidest("CONTASA", {{"VALOR_PG", 1.0}});
             insertWidest("CONTASA1");
             return fromList(advances::advanceListSql(advances::AdvanceState::Todos), {},
                             [](kit::db::DataSet& l, kit::db::Transaction& tr) {
                                 return std::make_unique<advances::TF_Reland1>(l, tr);
                             });
         })},
        {"TF_RelRTpg", one([this, company] {
             const commissions::statements::RtBalance architect{QStringLiteral("9999999"),
                                                                capitals(40),
                                                                capitals(40),
                                                                QStringLiteral("99.999.999/9999-99"),
                                                                capitals(20),
                                                                capitals(8),
                                                                capitals(10),
                                                                Money::fromDouble(kWidestAmount)};
             // One balance listed twice, so the total runs to 1975308643.96. This layout takes its
             // rows from memory and needs none in the database.
             const QVector<commissions::statements::RtBalance> list{architect, architect};
             return generate(std::make_unique<commissions::statements::TF_RelRTpg>(list, kLatest, company));
         })},
        {"TF_Relextraven1", one([statement] { return statement(false); })},
        {"TF_Relexarq1", one([statement] { return statement(true); })},
        {"TF_Recibos1", one([this] {
             // The company and the receipt are written before the transaction opens, so both reads
             // below find them. widestCompany updates the one row there is, so calling it again
             // for another print does no harm.
             widestCompany();
             insertWidest("RECIBO", {{"VALORE", capitals(200)}});
             kit::db::Transaction tr(db());
             // Asks for the number widestRow puts in integer columns. The result is dereferenced
             // below, so this must find the row just written.
             const std::optional<receipts::Receipt> r = receipts::readReceipt(tr, 999999);
             receipts::ReceiptHeading heading = receipts::readReceiptHeading(tr);
             return generate(std::make_unique<receipts::TF_Recibos1>(*r, heading));
         })},
        {"RelRecibo", one([this] {
             widestCompany();
             kit::db::Transaction tr(db());
             // The title is made by hand and only the company is read from the database, so no
             // payable is written for this print.
             payables::Title t;
             t.nomfor = capitals(45);
             t.hist1 = capitals(50);
             t.debit = Money::fromDouble(kWidestAmount);
             t.dtpag = kLatest;
             return generate(std::make_unique<payables::RelRecibo>(payables::readReceiptCompany(tr), t, kLatest,
                                                                   QStringLiteral("/nonexistent-folder/logo.jpg")));
         })},
    };

    out.filled.emplace("RelPagar", [this, company, payablesRows] {
        // The payables list, by supplier with the history line; the cost-centre
        // report, each centre's name at the head of its group.
        payablesc::RelPagarOptions list;
        list.companyName = company;
        list.groupFields = {QStringLiteral("NOMFOR")};
        list.withHistory = true;
        list.periodLabel = QStringLiteral("Período: 01/12/2026 até 28/12/2026 - Filtrado por: Data de Vencimento");
        // Starts as a copy, so the company and the period label stay the same and only the
        // grouping and the history line differ.
        payablesc::RelPagarOptions centres = list;
        centres.groupFields = {QStringLiteral("CCUDESCRICAO"), QStringLiteral("HIST")};
        centres.groupCaption = QStringLiteral("CCUDESCRICAO");
        centres.withHistory = false;
        return std::vector<Document>{generate(std::make_unique<payablesc::RelPagar>(payablesRows(), list)),
                                     generate(std::make_unique<payablesc::RelPagar>(payablesRows(), centres))};
    });
    // The three cheque lists, each printed by its window.
    out.filled.emplace("ChequeListLayout", [this, session, period] {
        // One pass writes the rows of all three windows. DTVEN and DATA sit on the last day of the
        // period they list, and BX is written as null, where widestRow would have put a value.
        for (int codigo : {999998, 999999}) {
            insertWidest("PRED", {{"CODIGO", codigo}, {"BAIXA", "1"}, {"DTVEN", kLatest}});
            insertWidest(
                "CHEQUES",
                {{"CODIGO", codigo}, {"BX", QVariant()}, {"PRED", "1"}, {"DTVEN", kLatest}, {"DATA", kLatest}});
        }
        std::vector<Document> docs;
        {
            // Each window lives in a block of its own and is gone before the next one opens. None
            // is shown: the handlers are called directly, and previewOf takes the document from
            // the preview they open, then accepts it.
            cheques::TF_Chequepre own(nullptr, session());
            period(own);
            own.findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->click();  // "Baixados"
            docs.push_back(previewOf([&own] { own.BitBtn6Click(); }));
        }
        {
            cheques::TF_Consch consultation(nullptr, session());
            period(consultation);
            // Stands for the focus leaving the second date box, which setDate alone does not bring
            // about. It has to come after both dates are set and before the print.
            consultation.MaskEdit2Exit();
            docs.push_back(previewOf([&consultation] { consultation.BitBtn1Click(); }));
        }
        {
            cheques::TF_Destch conference(nullptr, session());
            period(conference);
            conference.MaskEdit2Exit();
            docs.push_back(previewOf([&conference] { conference.BitBtn3Click(); }));
        }
        return docs;
    });
    // The dashboard's chart of orders and their costs, printed from its tab.
    out.filled.emplace("ChartPrint", [this] {
        // A short insert with only the columns named, not a widest row. DATA and ENTREGA both take
        // :d, which puts the order in 2026.
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, DATA, ENTREGA, VALOR, DESCONTO, COMISSAO_ARQ, "
                            "COMISSAO_VEN) values (999999, '2', :d, :d, :v, :v, :v, :v)"),
             {{"d", kLatest}, {"v", kWidestAmount}});
        dashboard::TfrmDashboard board(db(), dashboard::DashboardContext{true, false, false});
        board.show();
        // item(0) is null when the list is empty, which would mean the order written above did not
        // reach the filter.
        QListWidgetItem* year = board.findChild<QListWidget*>(QStringLiteral("filtroComercialGastosAno"))->item(0);
        if (!year) {
            // FAIL() and the ASSERT macros return without a value and cannot be used in a function
            // that gives one back. This records the failure, and the empty list then leaves
            // printsClear no page to check.
            ADD_FAILURE() << "the dashboard lists no year of orders";
            return std::vector<Document>{};
        }
        year->setCheckState(Qt::Checked);
        return std::vector<Document>{
            previewOf([&board] { board.findChild<QPushButton*>(QStringLiteral("btnComercialCustoVendas"))->click(); })};
    });

    // The scan of the sources finds this class among those built on Report, so it has to be named
    // here or the test of the table reports it missing.
    out.notFilled = {
        {"StatementLayout", "the frame the seller's and the architect's statements of this table are built on"},
    };
    return out;
}

}  // namespace everylayout
