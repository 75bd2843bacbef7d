// The layouts of service orders, production, measurement and installation, filled with the widest values.
#include "EveryLayout.h"

#include "operations/installation/U_Ctrcolo.h"
#include "operations/installation/U_Relter1.h"
#include "operations/installation/occurrences/U_Rboletim.h"
#include "operations/installation/scheduling/U_Impordcol.h"
#include "operations/installation/statements/U_Relcolo1.h"
#include "operations/installation/statements/U_impcolo.h"
#include "operations/measurement/MeasurementSheets.h"
#include "operations/measurement/U_Medicao1.h"
#include "operations/osside/U_Relentrega1.h"
#include "operations/osside/U_Relped_rm.h"
#include "operations/production/PcpReports.h"
#include "operations/production/ProductionListPrint.h"
#include "operations/production/analysis/U_Relprodu.h"
#include "operations/production/initial/U_Improd.h"

#include "kit/db/Transaction.h"

#include <memory>
#include <utility>

namespace everylayout {

// Builds the table of print cases for this area. Each entry of the filled list pairs a layout's
// name with a callable that returns its documents, and the notFilled list pairs a name with the
// reason it has no case. The lambdas defined first hold the shared sample data; nothing is printed
// or inserted while the table is being built, only when an entry is called. Some entries hand rows
// to the layout in memory, while others insert them through insertWidest first and let a query or
// the layout read them back. The callables keep this, so the test object must outlive the table.
AreaLayouts EveryLayoutTest::operationsLayouts()
{
    AreaLayouts out;
    // A production order and a delivery order of one item each.
    const auto production = [this] {
        operations::production::ProductionOrderPrint p;
        p.production = widestRow("MOVIPRO");
        p.order = widestRow("MOVIMENTO");
        p.client = widestRow("CLIENTES");
        p.company = widestRow("EMPRESA");
        // The braces make a list of exactly one item, which the items[0] access below relies on.
        p.items = {widestRow("MOVIPRO1")};
        // "M2" prints the area the item was made with: its widest is the
        // widest M2_LANC, as stored before any delivery confirmation (after
        // one it is the same area worked from quantity, length and width).
        p.items[0].insert(QStringLiteral("PR"), QVariant());
        p.typist = capitals(30);
        return generate(std::make_unique<operations::production::TF_Improd>(p));
    };
    const auto delivery = [this] {
        operations::production::DeliveryOrderPrint d;
        d.production = widestRow("MOVIPRO");
        d.delivery = widestRow("MOVIENTR");
        d.order = widestRow("MOVIMENTO");
        d.client = widestRow("CLIENTES");
        // MOVIENTR1 supplies the item and MOVIENTR the delivery heading, while production, order
        // and client come from the same tables as in the production order above.
        d.items = {widestRow("MOVIENTR1")};
        return generate(std::make_unique<operations::production::TF_Impentr>(d));
    };
    // The production and delivery lists of production orders.
    const auto productionOrders = [this](bool deliveryList) {
        // The keys are written out by hand instead of coming from widestRow, so a column the
        // layout starts to read must be added here too. DATA_PREVISAO is a QDateTime at midnight,
        // whereas the other dates are plain QDate values.
        const QVector<QVariantMap> orders{{{"CODIGO", 1},
                                           {"N_VENDA", 999999},
                                           {"DESCRICAO", capitals(50)},
                                           {"DATA_PRODUCAO", QDate(2026, 12, 28)},
                                           {"DATA_REMESSA", QDate(2026, 12, 28)},
                                           {"DATA", QDate(2026, 12, 28)},
                                           {"DATA_PREVISAO", QDateTime(QDate(2026, 12, 28), QTime(0, 0))},
                                           {"DATA_TERMINO", QDate(2026, 12, 28)}}};
        // The item's N_VENDA is 1, which equals the order's CODIGO and not the order's own N_VENDA
        // of 999999. Change the two together.
        const QVector<QVariantMap> items{{{"N_VENDA", 1},
                                          {"DESCRICAO", capitals(50)},
                                          {"M2_LANC", kWidestQuantity},
                                          {"M2_SAIDA", kWidestQuantity},
                                          {"M2_SALDO", kWidestQuantity},
                                          {"OE", "2"}}};
        // The layout is a local object that ends with this call, so the returned Document is what
        // outlives it. Both variants get the same orders and items and differ only in
        // deliveryList.
        operations::production::TF_Relordprod layout(
            orders, items, QStringLiteral("Relação de Serviços a Entregar e Entregues"), capitals(40), deliveryList);
        return generate(layout);
    };
    // The production plan's postings and plans of one month: a sawing and a
    // finishing posting, each at its widest.
    const QDate monthStart(2026, 12, 1), monthEnd(2026, 12, 31);
    // Three entries hold their own copy of this lambda, and the shared_ptr makes those copies look
    // at one flag. With a plain bool captured by value, each copy would insert the rows again
    // under the same CODIGO values. The flag belongs to one call of operationsLayouts, so a second
    // table starts again with false.
    const auto plans = [this, written = std::make_shared<bool>(false)] {
        // std::exchange sets the flag and returns its former value: the first call reads false and
        // goes on to insert, and later calls read true and return. The flag is set before the
        // inserts, so a call that fails halfway is not repeated by the next entry.
        if (std::exchange(*written, true))
            return;
        insertWidest("PCP_MOV", {{"CODIGO", 1}, {"LINHA", "1"}});
        // LINHA 3 makes this the finishing posting, against LINHA 1 for the sawing one, the same
        // codes TF_Pcp_Planilha uses below. It also names a SERVICO of its own instead of taking
        // the generated value.
        insertWidest("PCP_MOV", {{"CODIGO", 2}, {"LINHA", "3"}, {"SERVICO", 999998}});
        insertWidest("PCP", {{"CODIGO", 1}});
        // The explicit null takes the place of a widest value in PCP, so this delivery points to
        // no plan, not even the one with CODIGO 1 inserted above.
        insertWidest("MOVENTREGA", {{"CODIGO", 1}, {"TIPO", "1"}, {"PCP", QVariant()}});
    };
    const auto pcpList = [this, monthStart, monthEnd](operations::production::ControlList which) {
        using namespace operations::production;
        // The transaction is declared before the layout, so it is still open while the rows are
        // read and the document is generated, and it ends after the layout is destroyed. Callers
        // must run plans() first, or the month has none of the postings inserted there.
        kit::db::Transaction tr(db());
        TF_Npcp_Lista layout(which, controlRows(tr, which, monthStart, monthEnd), monthStart, monthEnd);
        return generate(layout);
    };
    // A production list: an order's heading line, a line not sent and one
    // sent to production, under the widest totals.
    const auto productionList = [this](auto make, bool sentSplit) {
        // The order heading: number, date and the longest client name.
        const QVariant heading(QStringLiteral("999999 - 28/12/2026 - ") + capitals(60));
        // The three rows are told apart by the keys they carry: the heading has only PEDIDO and
        // CLIENTE, the second row has VALOR_T but no VALOR_U, and the third has both. Adding a
        // missing key to a row changes the kind of line it stands for.
        const QVector<QVariantMap> lines{{{"PEDIDO", 999999}, {"CLIENTE", heading}},
                                         {{"CODPRO", 999999},
                                          {"DESCRI", capitals(60)},
                                          {"UN", "PECA"},
                                          {"QTDE", kWidestQuantity},
                                          {"VALOR_T", kWidestAmount}},
                                         {{"CODPRO", 999999},
                                          {"DESCRI", capitals(60)},
                                          {"UN", "PECA"},
                                          {"QTDE", kWidestQuantity},
                                          {"VALOR_U", kWidestAmount},
                                          {"VALOR_T", kWidestAmount}}};
        operations::production::ListPrintSetup s;
        s.company = capitals(40);
        s.title = QStringLiteral(
            "Relação de Serviços e Mão de Obra, não Enviados para Produção no Período de: "
            "28/12/2026  Até  28/12/2026");
        s.sentSplit = sentSplit;
        // The percentage and the split are exclusive here: a split list gets 0 and an unsplit one
        // 10, so both values are covered only by an entry that calls this with false and with
        // true.
        s.gratPercent = sentSplit ? 0 : 10;
        // The totals are set directly and are not the sums of the rows above, so each one stays at
        // its widest whatever the lines hold.
        s.qtdeOutros = kWidestQuantity;
        s.qtdeM2 = kWidestQuantity;
        s.valorTotal = kWidestAmount;
        // make is a callable that builds the layout from the lines and the setup, which lets two
        // layout classes print the same data.
        return generate(make(lines, s));
    };
    // An installer's account: a credit and a debit, each at its widest.
    const auto movements = [] {
        QVector<QVariantMap> rows;
        for (int i = 0; i < 2; ++i) {
            QVariantMap m = widestRow("COMICOLO");
            m.insert("METRAGEM", kWidestQuantity);
            m.insert("NOMCLI_PEDIDO", capitals(60));
            // Zeroing one side leaves the other at the widest value from COMICOLO: row 0 has DEBIT
            // 0 and is the credit, row 1 has CREDI 0 and is the debit. BLOCO follows the same
            // index, 0 and then 1.
            m.insert(i == 0 ? "DEBIT" : "CREDI", 0.0);
            m.insert("BLOCO", i);
            rows << m;
        }
        return rows;
    };
    const operations::installation::Installer installer{999999, capitals(50)};
    // The measurement bookings of a month: two at their widest.
    const auto bookings = [] {
        operations::measurement::SheetData d;
        for (int i = 0; i < 2; ++i) {
            QVariantMap b = widestRow("ORDMED");
            // Counting down gives 999999 and 999998, so the bookings have different keys that both
            // fill six digits; counting up would reach seven.
            b.insert("CODIGO", 999999 - i);
            d.bookings << b;
        }
        d.from = QStringLiteral("01/12/2026");
        d.to = QStringLiteral("28/12/2026");
        d.companyName = capitals(40);
        return d;
    };
    // The service-order search's list as shown: two service orders at their
    // widest, and their items for the detailed list.
    const auto osSearch = [this] {
        operations::osside::OsSearchView view;
        // The view holds a pointer to the test's database, not a copy, so the database must stay
        // open as long as a view is in use.
        view.db = &db();
        view.user = 999999;
        view.userName = capitals(30);
        view.status = operations::osside::OsStatus::Todos;
        view.porData = true;
        view.MaskEdit1 = QStringLiteral("01/12/2026");
        view.MaskEdit2 = QStringLiteral("28/12/2026");
        for (int codigo : {999999, 999998}) {
            QVariantMap os = widestRow("MOVENTREGA");
            os.insert("CODIGO", codigo);
            // The two orders take different types: 999999 gets TIPO 1 and 999998 gets TIPO 2.
            // These rows exist only in memory; nothing is inserted into MOVENTREGA here.
            os.insert("TIPO", codigo == 999999 ? "1" : "2");
            view.rows << os;
        }
        return view;
    };
    // The entries capture the helper lambdas by value because they are called after this function
    // has returned and its locals are gone.
    out.filled = {
        {"MeasurementSheet",
         [this, bookings] {
             std::vector<Document> docs;
             // One class serves five sheets, chosen by the name passed to it. bookings() runs anew
             // for each, so no sheet sees data another has handled.
             for (const char* name : {"TF_Impmed1", "TF_Impmed3", "TF_Impmed4", "TF_Impmed6", "TF_Impmedr1"})
                 docs.push_back(generate(
                     std::make_unique<operations::measurement::MeasurementSheet>(QLatin1String(name), bookings())));
             return docs;
         }},
        {"MeasurementRoll",
         [this, bookings] {
             std::vector<Document> docs;
             for (bool street : {false, true})
                 docs.push_back(
                     generate(std::make_unique<operations::measurement::MeasurementRoll>(street, bookings())));
             return docs;
         }},
        {"TF_Medicao1",
         [this] {
             return std::vector<Document>{
                 generate(std::make_unique<operations::measurement::TF_Medicao1>(widestRow("ORDMED"), QByteArray()))};
         }},
        {"TF_Relped_rm",
         [this, osSearch] {
             return std::vector<Document>{generate(std::make_unique<operations::osside::TF_Relped_rm>(osSearch()))};
         }},
        {"TF_Relped1_rm",
         [this, osSearch] {
             // The items are inserted for the same two order numbers osSearch() puts in its rows,
             // so N_VENDAS must follow any change there. The key os * 10 + i keeps the four rows
             // apart: 9999990 and 9999991 for order 999999, 9999980 and 9999981 for order 999998.
             for (int os : {999999, 999998})
                 for (int i = 0; i < 2; ++i)
                     // Rates and tax values at the widest their columns hold.
                     insertWidest("MOVENTREGA1", {{"I_VENDAS", os * 10 + i},
                                                  {"N_VENDAS", os},
                                                  {"ICMS", 99.99},
                                                  {"IND_M2", 99.99},
                                                  {"TOTAL_ICMS", 9999999.99}});
             return std::vector<Document>{generate(std::make_unique<operations::osside::TF_Relped1_rm>(osSearch()))};
         }},
        {"TF_Relentrega1",
         [this] {
             // Client 999990 differs from the client 999999 that purchasingLayouts inserts, so
             // both rows can stand in one database. CODCLI below has to name this same number.
             insertWidest("CLIENTES", {{"CLI_NUMERO", 999990}});
             for (int codigo : {1, 2})
                 insertWidest("X_RELENTRE",
                              {{"CODIGO", codigo}, {"CODUSU", 999999}, {"CODCLI", 999990}, {"CODOS", "999999"}});
             // COD1 runs 1 and 2, matching the CODIGO of the two X_RELENTRE rows. USUARIO matches
             // their CODUSU and the 999999 given to the report, and N_VENDAS matches their CODOS,
             // so these numbers must be changed together.
             for (int i = 0; i < 2; ++i)
                 insertWidest("X_MOVPRAZO1", {{"COD1", i + 1}, {"USUARIO", 999999}, {"N_VENDAS", 999999}});
             operations::osside::TF_Relentrega1 report(
                 db(), 999999,
                 QStringLiteral("RELAÇÃO DE SERVIÇOS NÃO CONCLUÍDOS A SEREM ENTREGUES REF. AO PERÍDO DE: 01/12/2026 "
                                "Até 28/12/2026"));
             return std::vector<Document>{generate(report)};
         }},
        {"TF_Relproducao",
         [this] {
             operations::production::ProductionAnalysisResult r;
             r.m2 = r.serviceMl = r.serviceM2 = r.others = kWidestQuantity;
             for (int i = 0; i < 2; ++i)
                 r.lines.push_back(
                     {QStringLiteral("9999999999"), capitals(60), kWidestQuantity, QStringLiteral("PECA")});
             operations::production::TF_Relproducao layout(r, QStringLiteral("01/12/2026"),
                                                           QStringLiteral("28/12/2026"));
             return std::vector<Document>{generate(layout)};
         }},
        {"TF_Ctrcolo",
         [this] {
             using namespace operations::installation;
             // The widest quantity at a unit value that keeps the contracted
             // value at nine integer digits; one item all installed, one
             // still to install.
             QVariantMap installed = widestRow("MOVIMENTO1");
             installed.insert("NOMCOL", capitals(50));
             // With a quantity of 999999, for example, 999999 x 999.99 gives 999,989,000.01, which
             // still has nine integer digits.
             installed.insert("PR_CUSTO", 999.99);
             installed.insert("METRAGEM", kWidestQuantity);
             // The copy is taken after NOMCOL and PR_CUSTO are set, so both items share them and
             // only METRAGEM differs: the widest quantity against 0.
             QVariantMap toInstall = installed;
             toInstall.insert("METRAGEM", 0.0);
             std::vector<Document> docs;
             // The two loops yield four documents: the order source without and with values, then
             // the work order source without and with values.
             for (ItemSource source : {ItemSource::Order, ItemSource::WorkOrder})
                 for (bool values : {false, true}) {
                     TF_Ctrcolo layout({installed, toInstall}, capitals(50), capitals(40), values, source);
                     docs.push_back(generate(layout));
                 }
             return docs;
         }},
        {"TF_Impordcol",
         [this] {
             operations::installation::InstallationOrderData d;
             d.order = widestRow("MOVIMENTO");
             d.client = widestRow("CLIENTES");
             d.company = widestRow("EMPRESA");
             QVariantMap item = widestRow("MOVIMENTO1");
             item.insert("OC", "X");
             d.items = {item, item};
             d.terms = capitals(600);
             return std::vector<Document>{generate(std::make_unique<operations::installation::TF_Impordcol>(d))};
         }},
        {"TF_Relcolo1",
         [this, movements, installer] {
             // The period is passed as dates and the amount as Money, converted from the double
             // constant. That amount is given on its own and is not worked out from the two
             // movements.
             operations::installation::InstallerStatement st{installer, QDate(2026, 12, 1), QDate(2026, 12, 28),
                                                             kit::text::Money::fromDouble(kWidestAmount), movements()};
             operations::installation::TF_Relcolo1 layout(st, capitals(40), capitals(250));
             return std::vector<Document>{generate(layout)};
         }},
        {"TF_impcolo",
         [this, movements] {
             operations::installation::OrderStatement st{999999, capitals(30), QDate(2026, 12, 1), QDate(2026, 12, 28),
                                                         movements()};
             operations::installation::TF_impcolo layout(st, capitals(40), {});
             return std::vector<Document>{generate(layout)};
         }},
        {"TF_Relter1",
         [this] {
             // The query below has no filter, so it reads these two rows and whatever else
             // TERCERIZADO already holds. Both are inserted before the transaction that reads them
             // is opened.
             insertWidest("TERCERIZADO", {{"CODIGO", 999999}});
             insertWidest("TERCERIZADO", {{"CODIGO", 999998}});
             kit::db::Transaction tr(db());
             operations::installation::TF_Relter1 layout(
                 kit::report::queryRows(tr, QStringLiteral("SELECT * FROM TERCERIZADO order by NOME")), capitals(40));
             return std::vector<Document>{generate(layout)};
         }},
        {"TF_Rboletim",
         [this] {
             operations::installation::OccurrenceReport r;
             r.codigo = 999999;
             r.pedido = 999999;
             r.data = QDate(2026, 12, 28);
             r.codcli = 999999;
             r.cliente = capitals(50);
             r.endereco = capitals(200);
             r.vendedor = capitals(30);
             // The longest text here is 30 + 3 + 15 = 48 characters, counting the separator.
             r.telefones = capitals(30) + QStringLiteral(" / ") + capitals(15);
             r.ocorrencia = capitals(120);
             r.texto = capitals(1000);
             r.codcol = 999999;
             r.colocador = capitals(30);
             r.codven = 999999;
             r.vistoriador = capitals(30);
             operations::installation::TF_Rboletim layout(r, QStringLiteral("9999999"), widestRow("EMPRESA"));
             return std::vector<Document>{generate(layout)};
         }},
        {"TF_PCP_Rela1",
         [this, plans, monthStart, monthEnd] {
             plans();
             kit::db::Transaction tr(db());
             std::vector<Document> docs;
             // The rows are queried again for each value of ml inside the one transaction, so both
             // documents come from the same period and differ only in that flag.
             for (bool ml : {false, true}) {
                 operations::production::TF_PCP_Rela1 layout(
                     operations::production::productivityRows(tr, monthStart, monthEnd, std::nullopt), monthStart,
                     monthEnd, ml);
                 docs.push_back(generate(layout));
             }
             return docs;
         }},
        {"RelResumoPCP",
         [this, plans, monthStart, monthEnd] {
             plans();
             kit::db::Transaction tr(db());
             operations::production::RelResumoPCP layout(
                 operations::production::summaryRows(tr, monthStart, monthEnd, std::nullopt), capitals(40), monthStart,
                 monthEnd, widestRow("FUNCIONARIOS").value("NOME").toString());
             return std::vector<Document>{generate(layout)};
         }},
        {"TF_Npcp_Lista",
         [plans, pcpList] {
             // The rows must be in place before the three lists are read; each pcpList call then
             // opens and ends its own transaction. The braces fix the order of the documents: not
             // generated, generated, postings.
             plans();
             using operations::production::ControlList;
             return std::vector<Document>{pcpList(ControlList::NotGenerated), pcpList(ControlList::Generated),
                                          pcpList(ControlList::Postings)};
         }},
        {"TF_Pcp_Planilha",
         [this] {
             // Both items start from the same PCP1 row and are told apart by LINHA alone. The
             // sheet takes its rows straight from memory, so plans() is not needed.
             QVariantMap sawing = widestRow("PCP1"), finishing = widestRow("PCP1");
             sawing.insert("LINHA", "1");
             finishing.insert("LINHA", "3");
             operations::production::TF_Pcp_Planilha sheet(widestRow("PCP"), {sawing, finishing}, false);
             return std::vector<Document>{generate(sheet)};
         }},
        {"TF_Producao1",
         [productionList] {
             const auto make = [](const QVector<QVariantMap>& l, const operations::production::ListPrintSetup& s) {
                 return std::make_unique<operations::production::TF_Producao1>(l, s);
             };
             // Both forms are printed: unsplit with the 10 percent, then split with 0.
             return std::vector<Document>{productionList(make, false), productionList(make, true)};
         }},
        {"TF_Produca1",
         [productionList] {
             const auto make = [](const QVector<QVariantMap>& l, const operations::production::ListPrintSetup& s) {
                 return std::make_unique<operations::production::TF_Produca1>(l, s);
             };
             // Only the unsplit form is printed for this class, so its setup always carries the 10
             // percent.
             return std::vector<Document>{productionList(make, false)};
         }},
        {"TF_Improd", [production] { return std::vector<Document>{production()}; }},
        {"TF_Impentr", [delivery] { return std::vector<Document>{delivery()}; }},
        {"TF_Relordprod",
         [productionOrders] {
             return std::vector<Document>{productionOrders(false), productionOrders(true)};
         }},
    };

    // This name gets no document of its own; its frame is exercised through the two production
    // list entries above.
    out.notFilled = {
        {"ProductionListPrint", "the frame the production lists TF_Producao1 and TF_Produca1 are built on"},
    };
    return out;
}

}  // namespace everylayout
