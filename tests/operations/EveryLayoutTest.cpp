// Every print of the program with the widest values a shop writes
// (descriptions at their column's full length in capitals, amounts of nine
// integer digits, quantities of six): on the printed pages no text stands
// over another and none runs through a rule or a frame.
//
// The table names every layout of the program: a class built on
// kit::report::Report and every window that prints a GroupedListing. A new
// one fails the test until it is in the table, filled, or in the list of
// those not filled here, with the reason. It runs with the operations tests,
// whose program holds the layouts of both printing and operations.
#include "operations/production/initial/U_Improd.h"
#include "printing/layouts/U_Comparativo.h"
#include "printing/layouts/U_Impedido.h"
#include "printing/layouts/U_Impevenda.h"
#include "printing/layouts/U_Romaneio.h"
#include "printing/layouts/budgets/U_Impedido_a.h"
#include "printing/layouts/budgets/U_Impedido_b.h"
#include "printing/layouts/budgets/U_Impedido_c.h"
#include "printing/layouts/budgets/U_Impedido_d.h"
#include "printing/layouts/budgets/U_Impedido_e.h"
#include "printing/layouts/budgets/U_Impedido_f.h"
#include "printing/layouts/customer/U_Impedido_Nuvar.h"
#include "printing/layouts/customer/U_Impedido_Quildes.h"

#include "printing/layouts/PageInk.h"
#include "printing/layouts/customer/CustomerFixture.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <functional>
#include <map>
#include <memory>

using namespace layouttest;
using namespace printing::layouts;
using kit::report::Document;
using kit::report::Report;

namespace {

// A text of `length` capitals, as a description typed to the column's end.
QString capitals(int length)
{
    // The phrase ends in a space, so its copies join as separate words. It is 57 characters long:
    // for a length of 60 two copies make 114, which are cut back to 60, ending in "GRA". A cut may
    // therefore fall inside a word, or just after a space, as it does at 30.
    const QString words = QStringLiteral("GRANITO BRANCO ITAÚNAS POLIDO BANCADA COM CUBA E FRONTÃO ");
    QString out;
    while (out.size() < length)
        out += words;
    return out.left(length);
}

// Shared by the schema rows and the fixture's own rows, so that every layout meets the same widest
// figures.
constexpr double kWidestAmount = 987654321.98;  // nine integer digits
constexpr double kWidestQuantity = 987654.32;   // six

// A row of `table` with every column the schema lists at its widest: texts at
// their length in capitals, amounts of nine integer digits, quantities and
// measures of six, the latest dates. Flags of one or two characters keep "1".
QVariantMap widestRow(const QString& table)
{
    // The pattern is sought anywhere in the column's name, so QTDE_M2 and COMPRIMENTO both count
    // as quantities. It is consulted only for the numeric kinds that the chain below leaves to the
    // end.
    static const QRegularExpression quantity(QStringLiteral("QTDE|M2|COMP|LARG|ESPES|PESO|METRO|SALDO"));
    QFile f(QString::fromUtf8(testsupport::testSourceDir()) + QStringLiteral("/schema/expected_columns.tsv"));
    // An unreadable file gives an empty row, the same result as a table the file does not list.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QVariantMap row;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        // The fields are split by tabs: table, column, kind and length. Shorter lines and the
        // lines of other tables are passed over, and the table's name must match in full, so
        // MOVIPRO does not pick up the columns of MOVIPRO1.
        if (c.size() < 4 || c[0] != table)
            continue;
        const QString& kind = c[2];
        // Only the text kind uses the length. A field that is not a number reads as 0, and such a
        // text column then gets "1" like the short flags.
        const int length = c[3].toInt();
        // The order of the tests matters, since the last branch takes every kind not named before
        // it. A blob column is left out of the row; anything else is taken as a number, so a
        // numeric QTDE_M2 gets 987654.32 while TOTAL_VISTA, which the pattern does not match, gets
        // 987654321.98. A text of length 3 gets "GRA", one of length 2 gets "1".
        if (kind == QLatin1String("text"))
            row.insert(c[1], length <= 2 ? QStringLiteral("1") : capitals(length));
        else if (kind == QLatin1String("memo"))
            row.insert(c[1], capitals(120));
        else if (kind == QLatin1String("int"))
            row.insert(c[1], 999999);
        else if (kind.startsWith(QLatin1String("date")))
            row.insert(c[1], QDate(2026, 12, 28));
        else if (kind == QLatin1String("timestamp"))
            row.insert(c[1], QDateTime(QDate(2026, 12, 28), QTime(23, 59)));
        else if (kind != QLatin1String("blob"))
            row.insert(c[1], quantity.match(c[1]).hasMatch() ? kWidestQuantity : kWidestAmount);
    }
    return row;
}

// The layouts of the program: the classes built on Report, by name, and the
// files that print a GroupedListing of their own spec, by path under src/.
QSet<QString> layoutsOfTheProgram()
{
    // The program's sources are read as text, from the src folder beside the tests, so a layout is
    // found even when this test does not include its header.
    const QString src = QDir(QString::fromUtf8(testsupport::testSourceDir())).absoluteFilePath("../src");
    // Captures the class's name and its first base, which must be public; "final" may stand
    // between them. A layout has to be declared in this form to be found here.
    static const QRegularExpression derived(QStringLiteral(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+))"));
    // Two forms count as printing a listing: a GroupedListing variable built with parentheses, and
    // a constructor that passes arguments to GroupedListing as its base.
    static const QRegularExpression listing(QStringLiteral(R"(GroupedListing\s+\w+\s*\(|:\s*GroupedListing\s*\()"));
    // A multimap, because one base may have many classes derived from it. The links of all the
    // files are gathered before any is followed, so the order in which the files are read does not
    // matter.
    std::multimap<QString, QString> basesOf;  // base -> derived
    QSet<QString> out;
    QDirIterator files(src, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString rel = QDir(src).relativeFilePath(path);
        // Classes declared under kit/ are not counted as layouts, and the links between them are
        // not followed either.
        if (rel.startsWith(QLatin1String("kit/")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // The file is read whole and not line by line: the spaces in the patterns also match line
        // breaks, so a declaration split over two lines is still found.
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = derived.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            // Only the last part of the base's name is kept, so kit::report::Report and a plain
            // Report fall under the same key. The derived class is kept by its bare name too,
            // which is the form the test's table uses.
            basesOf.emplace(c.captured(2).split(QStringLiteral("::")).last(), c.captured(1));
        }
        // GroupedListing.cpp is left out because it is the class's own source and not a window
        // that prints one. Files are entered by path and classes by name, so one source may bring
        // in both: U_Movdia1.cpp stands in the table beside TF_Movdia1.
        if (rel != QLatin1String("reports/common/GroupedListing.cpp") && listing.match(text).hasMatch())
            out.insert(rel);
    }
    // The walk goes down from Report, one base at a time, so a class derived from a layout is
    // found as well as one built directly on Report. Report itself is never put in the result.
    QStringList todo{QStringLiteral("Report")};
    while (!todo.isEmpty()) {
        const QString base = todo.takeFirst();
        for (auto [it, end] = basesOf.equal_range(base); it != end; ++it)
            if (!out.contains(it->second)) {
                // The name is entered before its own derived classes are looked for. A class
                // already entered is not queued again, so the walk ends even if a name is met
                // twice.
                out.insert(it->second);
                todo << it->second;
            }
    }
    return out;
}

// SetUp fills the shared ctx and the rows with the widest values, and the budget and sales layouts
// are built over that ctx. The production, delivery and order lists do not use it: their methods
// make rows of their own. Each method returns finished documents, which the test then searches for
// texts that touch.
class EveryLayoutTest : public customertest::CustomerTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that the values written below are the last to stand.
        CustomerTest::SetUp();
        ctx.RealEdit10 = kWidestAmount;
        ctx.RealEdit11 = kWidestAmount;
        ctx.RealEdit13 = kWidestAmount;
        ctx.RealEdit15 = kWidestAmount;
        ctx.RealEdit23 = kWidestAmount;
        ctx.RealEdit26 = kWidestAmount;
        ctx.RealEdit12 = kWidestAmount;
        ctx.Edit2 = capitals(60);
        ctx.cliente.insert("CLI_NOME", capitals(60));
        ctx.empresa.insert("NOME", capitals(40));
        // The instalments are numbered with two digits, "01" to "13", each at the widest amount.
        for (int i = 1; i <= 13; ++i)
            instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), kWidestAmount);
        // One name of 40 characters serves the room, both of its items and the first preview row,
        // so they all speak of the same room.
        const QString name = capitals(40);
        room(name);
        // Each figure is at its own widest and they are not meant to agree: 9876.543 by 9876.543
        // is not the quantity given in QTDE_M2. The second item, by contrast, does multiply out:
        // 10 by 15 is 150, and 150 at 900 is 135000.
        item(name, {{"DESCRICAO", capitals(60)},
                    {"DESCRICAO1", capitals(120)},
                    {"QTDE", kWidestQuantity},
                    {"COMPRIMENTO", 9876.543},
                    {"LARGURA", 9876.543},
                    {"QTDE_M2", kWidestQuantity},
                    {"UM", "M2"},
                    {"UN", "M2"},
                    {"PRECO_UNIT", kWidestAmount},
                    {"TOTAL_VISTA", kWidestAmount}});
        // 150 m² at 900,00: a total of six integer digits beside a unit
        // price of three decimals.
        item(name, {{"DESCRICAO", capitals(60)},
                    {"DESCRICAO1", capitals(120)},
                    {"QTDE", 1.0},
                    {"COMPRIMENTO", 10.0},
                    {"LARGURA", 15.0},
                    {"QTDE_M2", 150.0},
                    {"UM", "M2"},
                    {"PRECO_UNIT", 900.0},
                    {"TOTAL_VISTA", 135000.0}});
        // The preview rows are entered in printing order: the room's name, the item, the item's
        // total and the room's total. The leading spaces are part of the text and take up width on
        // the line, so the item's row is 65 characters long and not 60.
        previewRow("2", name, 0);
        previewRow("1", QStringLiteral("     ") + capitals(60), kWidestAmount, kWidestQuantity);
        previewRow("3", QStringLiteral("                        TOTAL DO ITEM:"), kWidestAmount);
        previewRow("4", QStringLiteral("                        TOTAL DO AMBIENTE:"), kWidestAmount);
    }

    // A production order and a delivery order of one item each.
    Document production()
    {
        // Every row comes from the schema by its table's name, so a column added or widened in the
        // schema file reaches this print without a change here. The typist's name is no column of
        // those rows and is given apart.
        operations::production::ProductionOrderPrint p;
        p.production = widestRow("MOVIPRO");
        p.order = widestRow("MOVIMENTO");
        p.client = widestRow("CLIENTES");
        p.company = widestRow("EMPRESA");
        // The braces make a list of one item, not a copy of the row's fields.
        p.items = {widestRow("MOVIPRO1")};
        p.typist = capitals(30);
        return sales(std::make_unique<operations::production::TF_Improd>(p));
    }
    Document delivery()
    {
        // Differs from the production order in taking the delivery's own row, and its item from
        // MOVIENTR1 instead of MOVIPRO1.
        operations::production::DeliveryOrderPrint d;
        d.production = widestRow("MOVIPRO");
        d.delivery = widestRow("MOVIENTR");
        d.order = widestRow("MOVIMENTO");
        d.client = widestRow("CLIENTES");
        d.items = {widestRow("MOVIENTR1")};
        return sales(std::make_unique<operations::production::TF_Impentr>(d));
    }

    // Takes over the layout and destroys it on return, so the document has to stand without it.
    // The production and delivery orders pass through here as well as the sales layouts.
    Document sales(std::unique_ptr<Report> layout)
    {
        // The date is fixed before the pages are made: a header that prints it then has the same
        // width on every run.
        layout->setPrintDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
        return layout->generate();
    }

    // The production and delivery lists of production orders.
    Document productionOrders(bool deliveryList)
    {
        // Both lists are made from these same rows, and only the flag differs. The item's N_VENDA
        // is 1, equal to the order's CODIGO and not to its N_VENDA of 999999; keep the two in step
        // when changing either.
        const QVector<QVariantMap> orders{{{"CODIGO", 1},
                                           {"N_VENDA", 999999},
                                           {"DESCRICAO", capitals(50)},
                                           {"DATA_PRODUCAO", QDate(2026, 12, 28)},
                                           {"DATA_REMESSA", QDate(2026, 12, 28)},
                                           {"DATA", QDate(2026, 12, 28)},
                                           {"DATA_PREVISAO", QDateTime(QDate(2026, 12, 28), QTime(0, 0))},
                                           {"DATA_TERMINO", QDate(2026, 12, 28)}}};
        const QVector<QVariantMap> items{{{"N_VENDA", 1},
                                          {"DESCRICAO", capitals(50)},
                                          {"M2_LANC", kWidestQuantity},
                                          {"M2_SAIDA", kWidestQuantity},
                                          {"M2_SALDO", kWidestQuantity},
                                          {"OE", "2"}}};
        // The layout lives on the stack, so it cannot be handed to sales(), which takes ownership;
        // the print date is therefore set here again, to the same moment.
        operations::production::TF_Relordprod layout(
            orders, items, QStringLiteral("Relação de Serviços a Entregar e Entregues"), capitals(40), deliveryList);
        layout.setPrintDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
        return layout.generate();
    }
};

// Two checks in one test. First the names in the source are compared, both ways, with the names in
// the two tables, so neither a new layout nor a removed one goes unnoticed. Then every print in
// the filled table is made and its pages are searched.
TEST_F(EveryLayoutTest, NoValuePrintsOverAnotherNorThroughARule)
{
    using Print = std::function<std::vector<Document>()>;
    // Changes the fixture's shared ctx, so it has to run before the layout is built over it.
    // Nothing here sets the buttons back afterwards.
    const auto asOrder = [this] {
        ctx.RadioButton1 = false;
        ctx.RadioButton2 = true;
    };
    // Turns a maker of layouts into a Print giving one document. The maker is copied into the
    // inner lambda, which outlives this call, and the layout is built only when the Print is run.
    const auto one = [this](auto make) { return [this, make] { return std::vector<Document>{sales(make())}; }; };
    // The keys must equal the class names found in the source, letter case included: TF_impedido_c
    // and TF_Impedido_b are both right as they stand. Filling the map prints nothing; the lambdas
    // run in the last loop, while asOrder, which some of them hold by reference, is still alive.
    const std::map<QString, Print> filled = {
        {"TF_Impevenda",
         [&] {
             // The buttons are set inside the lambda, when the print is made, and not while the
             // table is being filled.
             asOrder();
             return std::vector<Document>{sales(std::make_unique<TF_Impevenda>(ctx))};
         }},
        {"TF_Impedido", one([this] { return std::make_unique<TF_Impedido>(ctx); })},
        {"TF_Impedido_a", one([this] { return std::make_unique<TF_Impedido_a>(ctx); })},
        {"TF_Impedido_b", one([this] { return std::make_unique<TF_Impedido_b>(ctx); })},
        {"TF_impedido_c", one([this] { return std::make_unique<TF_impedido_c>(ctx); })},
        {"TF_impedido_d", one([this] { return std::make_unique<TF_impedido_d>(ctx); })},
        {"TF_Impedido_e", one([this] { return std::make_unique<TF_Impedido_e>(ctx); })},
        {"TF_Impedido_f", one([this] { return std::make_unique<TF_Impedido_f>(ctx); })},
        {"TF_Impedido_nuvar", one([this] { return std::make_unique<TF_Impedido_nuvar>(ctx); })},
        {"TF_Impedido_Quildes", one([this] { return std::make_unique<TF_Impedido_Quildes>(ctx); })},
        {"TF_Comparativo",
         [&] {
             asOrder();
             return std::vector<Document>{sales(std::make_unique<TF_Comparativo>(ctx))};
         }},
        {"TF_Romaneio",
         [&] {
             asOrder();
             return std::vector<Document>{sales(std::make_unique<TF_Romaneio>(ctx))};
         }},
        {"TF_Improd", [this] { return std::vector<Document>{production()}; }},
        {"TF_Impentr", [this] { return std::vector<Document>{delivery()}; }},
        {"TF_Relordprod",
         [this] {
             // The one entry that gives two documents, and the reason a Print returns a list: the
             // same class draws the production list and the delivery list, and both are searched.
             return std::vector<Document>{productionOrders(false), productionOrders(true)};
         }},
    };
    // A copy, because the customers' layouts are added to it. The map keeps its keys sorted, so
    // the prints run in the order of their names and not in the order written above.
    std::map<QString, Print> table = filled;
    // The customers' names come from the fixture's own list, so a member added there is printed
    // here without a new line. The member is captured by value, since the loop variable is gone
    // when the print runs. A name already in the table keeps its first entry, because emplace does
    // not replace.
    for (customertest::Member m : customertest::kAllMembers)
        table.emplace(QString::fromLatin1(customertest::memberName(m)),
                      [this, m] { return std::vector<Document>{print(m)}; });

    // Not filled here, and why.
    const std::map<QString, const char*> notFilled = {
        {"BudgetLayout", "the frame the sales layouts of this table are built on"},
        {"ChartPrint", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"ChequeListLayout", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"CustomerFrame", "the frame the sales layouts of this table are built on"},
        {"GroupedListing", "read from the report windows' rows; no widest-values fixture here yet"},
        {"ListingReport", "read from the registers' rows; no widest-values fixture here yet"},
        {"MeasurementRoll", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"MeasurementSheet", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"PieceLabel", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"ProductionListPrint", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"QuickBudget", "the frame the sales layouts of this table are built on"},
        {"RelEtiqInclusaoMat",
         "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"RelEtiqueta", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"RelPagar", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"RelRecibo", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"RelResumoPCP", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"SalesLayout", "the frame the sales layouts of this table are built on"},
        {"ServiceOrderLayout",
         "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"ServiceOrderModel2",
         "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"StatementLayout", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"TF_Acompanha", "read from the sales consultation's rows; no widest-values fixture here yet"},
        {"TF_Arqlog1", "read from the audit log's rows; no widest-values fixture here yet"},
        {"TF_Check_L", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Comparad", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Conferencia", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Contpro", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Conven", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Ctarec1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Ctarec3", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Ctrcolo", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Desenho", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Desenhod", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Dfaturamento", "read from the registers' rows; no widest-values fixture here yet"},
        {"TF_Extcon1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Extcon2", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Extras1", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"TF_Fatura1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_IEtiqueta_Ferlau",
         "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impedido_bs", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impedido_bs2", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impedido_bs3", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impedido_bsd1",
         "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impedido_bsd2",
         "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impedido_cvl", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impedido_dkt", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impedido_rm", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impeti35", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impetik", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impetim", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impetiop", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impetiopd", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impetix", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impetiy", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impetiz", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Impordcol", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Medicao1", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Movdia1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Normas", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Npcp_Lista", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_PCP_Rela1", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Pcp_Planilha", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Planmed", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Printcli", "read from the registers' rows; no widest-values fixture here yet"},
        {"TF_Printfun", "read from the registers' rows; no widest-values fixture here yet"},
        {"TF_Produca1", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Producao1", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Rboletim", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Rbpagar", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"TF_Recibos1", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"TF_RelMatCli", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_RelMat_Dkt", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_RelRTpg", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"TF_Reland1", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"TF_Relcolo1", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Relconta", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"TF_Relctap1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Relentrega1", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Relentregap1", "read from the sales consultation's rows; no widest-values fixture here yet"},
        {"TF_Relexarq1", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"TF_Relextraven1", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"TF_Relfluxo", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Relobra1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Relpatri", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"TF_Relped", "read from the sales consultation's rows; no widest-values fixture here yet"},
        {"TF_Relped1_rm", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Relped_rm", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Relpedfab", "read from the purchasing windows' rows; no widest-values fixture here yet"},
        {"TF_Relplano", "read from the finance windows' rows; no widest-values fixture here yet"},
        {"TF_Relproducao", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Relsai1", "read from the purchasing windows' rows; no widest-values fixture here yet"},
        {"TF_Relserv", "read from the registers' rows; no widest-values fixture here yet"},
        {"TF_Relter1", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_Relven1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Relvenp1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Rentobr", "read from the sales consultation's rows; no widest-values fixture here yet"},
        {"TF_Result_DRE1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Result_DREG1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_Resumo", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Resumo_rm", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_Rexame", "read from the registers' rows; no widest-values fixture here yet"},
        {"TF_Sitfinc1", "read from the sales consultation's rows; no widest-values fixture here yet"},
        {"TF_Situacao1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TF_impcolo", "read from the operations windows' rows; no widest-values fixture here yet"},
        {"TF_impedido_bs1", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_impeti", "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"TF_relvendam1", "read from the report windows' rows; no widest-values fixture here yet"},
        {"TfrmEtiqueta", "read from the registers' rows; no widest-values fixture here yet"},
        {"TfrmEtiqueta1", "read from the registers' rows; no widest-values fixture here yet"},
        {"TfrmPlanilhaMedicao",
         "read from the sales and service-order print work rows; no widest-values fixture here yet"},
        {"purchasing/prices/U_Precos.cpp", "read from the purchasing windows' rows; no widest-values fixture here yet"},
        {"purchasing/stock/U_Movestoque.cpp",
         "read from the purchasing windows' rows; no widest-values fixture here yet"},
        {"purchasing/stock/U_Movestoquel.cpp",
         "read from the purchasing windows' rows; no widest-values fixture here yet"},
        {"purchasing/stock/U_Relestoque.cpp",
         "read from the purchasing windows' rows; no widest-values fixture here yet"},
        {"purchasing/workbooks/U_ExcelShape.cpp",
         "read from the purchasing windows' rows; no widest-values fixture here yet"},
        {"reports/finance/listings/U_Recfun.cpp",
         "read from the report windows' rows; no widest-values fixture here yet"},
        {"reports/finance/listings/U_Relan.cpp",
         "read from the report windows' rows; no widest-values fixture here yet"},
        {"reports/finance/movement/U_Movdia1.cpp",
         "read from the report windows' rows; no widest-values fixture here yet"},
        {"reports/sales/PersonAnalyticsForm.cpp",
         "read from the report windows' rows; no widest-values fixture here yet"},
        {"reports/sales/U_Proven.cpp", "read from the report windows' rows; no widest-values fixture here yet"},
        {"reports/sales/U_RelMatv.cpp", "read from the report windows' rows; no widest-values fixture here yet"},
        {"reports/sales/U_Relvenda.cpp", "read from the report windows' rows; no widest-values fixture here yet"},
        {"reports/sales/U_Totalpc.cpp", "read from the report windows' rows; no widest-values fixture here yet"},
        {"reports/sales/U_Vendia.cpp", "read from the report windows' rows; no widest-values fixture here yet"},
        {"reports/sales/untRelChapasVendidas.cpp",
         "read from the report windows' rows; no widest-values fixture here yet"},
    };

    // The union of both tables: for the comparison of names it makes no difference whether a
    // layout is filled or only listed with its reason. The reason itself is never read by the
    // code; it is there for people.
    QSet<QString> named;
    for (const auto& [name, print] : table)
        named.insert(name);
    for (const auto& [name, why] : notFilled)
        named.insert(name);
    const QSet<QString> program = layoutsOfTheProgram();
    // Starts with every layout of the program and loses those that are named; what stays is
    // missing from both tables. The second list starts empty and takes the reverse case, a name
    // whose class or file is no longer found, as after a rename.
    QStringList missing = QStringList(program.cbegin(), program.cend()), gone;
    missing.removeIf([&](const QString& n) { return named.contains(n); });
    for (const QString& n : named)
        if (!program.contains(n))
            gone << n;
    // A QSet has no fixed order, and it may change from one run to the next. Sorting keeps the
    // lists in a failure message steady and easy to compare.
    missing.sort();
    gone.sort();
    // Comparing with an empty list makes the failure print the names themselves and not just a
    // count. As these are EXPECTs, both lists are told and the prints below still run.
    EXPECT_EQ(missing, QStringList{}) << "layouts the table does not name";
    EXPECT_EQ(gone, QStringList{}) << "names in the table the program no longer has";

    // Each print is made here for the first time, over the ctx that SetUp filled. The trace puts
    // the layout's name on a failure, which the lists of texts alone would not tell.
    for (const auto& [name, print] : table) {
        SCOPED_TRACE(name.toStdString());
        for (const Document& doc : print()) {
            // Both searches return what they found, so an empty list means no text over another
            // and none on a rule or frame. They are separate checks: a page failing the first is
            // still searched by the second.
            EXPECT_EQ(textsOverTexts(doc), QStringList{});
            EXPECT_EQ(textsOnStrokes(doc), QStringList{});
        }
    }
}

}  // namespace
