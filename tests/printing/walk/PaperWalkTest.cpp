// Paper adds up: every layout that prints a document's items, printed from
// the sales form as the seller prints it ("C&onsultar" loads the stored
// document, the "Modelos:" boxes are ticked as the form lets them be,
// "&Imprimir" prints), for every combination of the model boxes the form
// allows, with and without "M.M.(%)", under each firm the layout branches
// on, with a positive and a negative installation (the qrt budget, which folds
// a negative one into its freight, also beside a freight of 0 and one the
// installation takes back whole). Each page is read by its
// cells and captions (PaperReading) and must add up: each room's lines to the
// room's items and to its subtotal, the subtotals to "Sub-Total", quantity x
// unit price to the line's total, the totals box to "Valor Total" with every
// amount of the document once and the firm's sign, each room's stones and
// its quantities by kind.
//
// The document: two rooms; a bathroom with a stone followed by a polishing
// service, a set of two stones, a skirting of 2 pieces of 1,50 sold by the
// linear metre, a profile sold by the metre without a length; a kitchen
// whose first item is its installation, then a set of a granite top and its
// sink; a discount, IPI (or freight), an installation of 200,00 or -50,00.
#include "PaperReading.h"

#include "ui_U_Vendas.h"

#include "sales/form/SalesFormFixture.h"
#include "sales/load/VendasLoad.h"

#include "printing/PrintingForms.h"
#include "printing/dispatch/BudgetPreviewPanel.h"
#include "printing/dispatch/DeliverySlip.h"
#include "printing/dispatch/LayoutChoice.h"
#include "printing/dispatch/PrintSteps.h"
#include "sales/summaries/VendasSummaries.h"
#include "ui_BudgetPreviewPanel.h"

#include "kit/report/PreviewDialog.h"
#include "kit/text/Format.h"

#include <QElapsedTimer>
#include <cstdio>

using namespace salesformtest;
using namespace paperwalk;

namespace {

// ---- the document ------------------------------------------------------------

struct WalkItem {
    const char* room;
    int product;
    const char* kind;  // LINHA: "1" stone by m², "2" resale, "3" service
    const char* description;
    const char* um;
    const char* un;   // nullptr: none
    const char* set;  // JUNTA, nullptr: none
    double qtde, comprimento, largura, qtdeM2, precoUnit, total;
};

// In the order the seller entered them.
const WalkItem kItems[] = {
    {"BANHEIRO", 101, "1", "GRANITO PRETO", "M2", nullptr, nullptr, 2, 1.50, 1.25, 3.75, 200, 750},
    {"BANHEIRO", 301, "3", "POLIMENTO", "UN", nullptr, nullptr, 1, 0, 0, 0, 50, 50},
    {"BANHEIRO", 102, "1", "MARMORE BRANCO", "M2", "M2", "01", 1, 1.00, 0.60, 0.60, 300, 180},
    {"BANHEIRO", 103, "1", "GRANITO VERDE", "M2", nullptr, "01", 1, 0.80, 0.50, 0.40, 300, 120},
    {"BANHEIRO", 104, "1", "RODAPE GRANITO", "ML", "ML", nullptr, 2, 1.50, 0.10, 0.30, 100, 300},
    {"BANHEIRO", 202, "2", "PERFIL ALUMINIO", "ML", "ML", nullptr, 3, 0, 0, 0, 30, 90},
    {"COZINHA", 302, "3", "INSTALACAO", "UN", nullptr, nullptr, 1, 0, 0, 0, 200, 200},
    {"COZINHA", 101, "1", "GRANITO PRETO", "M2", nullptr, "01", 1, 2.00, 1.00, 2.00, 400, 800},
    {"COZINHA", 201, "2", "CUBA INOX", "UN", "UN", "01", 1, 0, 0, 0, 250, 250},
    // A profile given back: a credit line of the kitchen.
    {"COZINHA", 202, "2", "PERFIL ALUMINIO", "ML", "ML", nullptr, -1, 0, 0, 0, 40, -40},
};
const struct {
    int code;
    const char* kind;
    const char* description;
} kProducts[] = {{101, "1", "GRANITO PRETO"},  {102, "1", "MARMORE BRANCO"}, {103, "1", "GRANITO VERDE"},
                 {104, "1", "RODAPE GRANITO"}, {201, "2", "CUBA INOX"},      {202, "2", "PERFIL ALUMINIO"},
                 {301, "3", "POLIMENTO"},      {302, "3", "INSTALACAO"}};

const Money kDiscount = 100;
const Money kIpi = 60;

// ---- the layouts ---------------------------------------------------------------

// The model boxes "2" to "6" as ticked.
struct Boxes {
    bool b2 = false, b3 = false, b4 = false, b5 = false, b6 = false;
    QString text() const
    {
        QStringList on;
        for (auto [b, n] : {std::pair{b2, "2"}, {b3, "3"}, {b4, "4"}, {b5, "5"}, {b6, "6"}})
            if (b)
                on << QString::fromLatin1(n);
        return on.isEmpty() ? QStringLiteral("none") : on.join(u'+');
    }
};

// Every combination the sales form allows: "2" and "4" never together
// (ticking one unticks the other), "3" beside either; "5" free; "6" only
// under model 4, with "4" (it ticks "5" and "4"; "5" may be unticked after,
// "3" ticked after).
std::vector<Boxes> combinations(bool withSix, bool onlySix)
{
    std::vector<Boxes> out;
    if (!onlySix)
        for (int m = 0; m < 16; ++m) {
            Boxes b{bool(m & 1), bool(m & 2), bool(m & 4), bool(m & 8), false};
            if (b.b2 && b.b4)
                continue;
            out.push_back(b);
        }
    if (withSix || onlySix)
        for (int m = 0; m < 4; ++m)
            out.push_back({false, bool(m & 1), true, !(m & 2), true});
    return out;
}

const Reading kStandardReading = [] {
    Reading r;
    r.room = QStringLiteral("lbAmbiente");
    r.lineTotal = QStringLiteral("lbVlTotal");
    r.quantities = {QStringLiteral("lbQtde"), QStringLiteral("lbM2")};
    r.unitPrice = QStringLiteral("lbVlUnit");
    r.length = QStringLiteral("lbComp");
    r.width = QStringLiteral("lbLarg");
    r.area = QStringLiteral("lbM2");
    r.unit = QStringLiteral("lbUnd");
    r.roomTotal = QStringLiteral("lbSubTotal");
    return r;
}();

const Reading kSetsReading = [] {
    Reading r;
    r.room = QStringLiteral("lbAmbiente");
    r.lineMemo = QStringLiteral("QRMemo1");
    r.lineTotalInMemo = QStringLiteral("Vlr. do Conj.:");
    r.roomTotal = QStringLiteral("lbSubTotal");
    return r;
}();

Reading customerReading(const char* m2, const char* unit)
{
    Reading r;
    r.room = QStringLiteral("QRLabel32");
    r.lineTotal = QStringLiteral("QRLabel45");
    r.quantities = {QStringLiteral("QRLabel40"), QString::fromLatin1(m2)};
    r.unitPrice = QString::fromLatin1(unit);
    r.length = QStringLiteral("QRLabel43");
    r.width = QStringLiteral("QRLabel44");
    r.area = QString::fromLatin1(m2);
    r.unit = QStringLiteral("QRLabel42");
    r.roomTotal = QStringLiteral("QRLabel47");
    return r;
}

const Reading kQuickReading = [] {
    Reading r;
    r.lineText = QStringLiteral("cDescricao");
    r.lineTotal = QStringLiteral("cTotal");
    r.quantities = {QStringLiteral("cQtde"), QStringLiteral("cM2")};
    r.unitPrice = QStringLiteral("cVlUnit");
    r.length = QStringLiteral("cComp");
    r.width = QStringLiteral("cLarg");
    r.area = QStringLiteral("cM2");
    r.unit = QStringLiteral("cUn");
    r.roomTotalText = QStringLiteral("TOTAL DO AMBIENTE");
    r.skippedTotalText = QStringLiteral("TOTAL DO ITEM");
    return r;
}();

const Reading kCheckReportReading = [] {
    Reading r;
    r.room = QStringLiteral("lbAmbiente");
    r.lineTotal = QStringLiteral("cQtde");  // a quantity sheet: its lines by their quantity
    r.length = QStringLiteral("cComprimento");
    r.width = QStringLiteral("cLargura");
    r.area = QStringLiteral("cTotal");
    r.unit = QStringLiteral("cUm");
    return r;
}();

const Reading kSlipReading = [] {
    Reading r;
    r.room = QStringLiteral("lbAmbiente");
    r.lineTotal = QStringLiteral("lbQtde");
    return r;
}();

const Reading kComparisonReading = [] {
    Reading r;
    r.room = QStringLiteral("lbAmbiente");
    r.lineTotal = QStringLiteral("lbValor");
    r.roomTotal = QStringLiteral("lbTotal");
    return r;
}();

// The summary lists the document by kind of item: the kind's title stands
// for the room, each product's value for a line.
const Reading kSummaryReading = [] {
    Reading r;
    r.room = QStringLiteral("lbGrupo");
    r.lineTotal = QStringLiteral("cValor");
    r.roomTotal = QStringLiteral("tValor");
    return r;
}();

const Reading kCorvaleReading = [] {
    Reading r;
    r.room = QStringLiteral("lbAmbiente");
    r.lineTotal = QStringLiteral("cTotal");
    r.quantities = {QStringLiteral("cQuant")};
    r.unitPrice = QStringLiteral("cUnit");
    r.unit = QStringLiteral("cUnid");
    r.roomTotal = QStringLiteral("vlSubAmbiente");
    return r;
}();

namespace firm {
const QString kShop = QStringLiteral("11.222.333/0001-81");  // a shop no layout branches on
const QString k005 = QStringLiteral("90.000.005/0001-05");
const QString k009 = QStringLiteral("90.000.009/0001-09");  // freight, its installation deducted
const QString k012 = QStringLiteral("90.000.012/0001-12");
const QString k013 = QStringLiteral("90.000.013/0001-13");
const QString k014 = QStringLiteral("90.000.014/0001-14");
const QString k015 = QStringLiteral("90.000.015/0001-15");
const QString kCorvale = QStringLiteral("90.000.002/0001-02");
const QString kQrt = QStringLiteral("90.000.019/0001-19");
const QString kBrenol = QStringLiteral("90.000.023/0001-23");
const QString kVsn = QStringLiteral("90.000.024/0001-24");
const QString kLum = QStringLiteral("90.000.025/0001-25");
const QString kQuildes = QStringLiteral("90.000.026/0001-26");
}  // namespace firm

enum class Table { Items, PrintedLines, LinesUnderThreeOrFour, QuickBudget };

// Which sheet of a print the walk reads: the main layout, or a companion
// that lists the document's items.
enum class Sheet { Main, CheckReport, Summary, Slip, Comparison };

struct WalkLayout {
    const char* name;
    bool order = false;
    int model = 4;         // PARAM.N_DIAS_LIM
    QString cnpj;          // the firm whose layout it is (kShop: the standard one)
    bool matrix = false;   // CONTROLE position 16
    bool onlySix = false;  // printed only with box "6" (the budget by sets, the Corvale print)
    Reading reading;
    // Which rows it prints: the items, or the printed lines (always, or under
    // "3"/"4").
    Table table = Table::Items;
    bool threeOnly = false;      // model 3 reads the printed lines under "3" alone
    bool appliesMarkup = false;  // lengthens a material by "M.M.(%)" itself
    bool listsStones = false;
    QList<QString> firms{};  // further firms it branches on, walked on the plain boxes
    Sheet sheet = Sheet::Main;
    bool allBoxes = false;  // a companion read from the items: walked on the plain boxes alone, unless set
    // Walked too with a negative installation beside a freight of 0 and one
    // the installation takes back whole (the layout folds them together).
    bool walksFreights = false;
    bool foldsNegativeInstallation(const QString& company) const
    {
        return QLatin1String(name) == QLatin1String("TF_Impedido_qrt") ||
               (QLatin1String(name) == QLatin1String("TF_impedido_c") && company == firm::k009);
    }
};

const std::vector<WalkLayout>& walkLayouts()
{
    using namespace firm;
    using T = Table;
    const Reading composed = customerReading("QRLabel84", "QRLabel52");
    const Reading order = customerReading("QRLabel70", "QRLabel61");
    Reading qrt = composed;
    qrt.stones = QStringLiteral("QRMemo1");
    // The layouts whose room footer prints the room's quantities by kind.
    const QStringList kinds{QStringLiteral("QR_MAT"), QStringLiteral("QR_PRV"), QStringLiteral("QR_SER"),
                            QStringLiteral("QR_MOB")};
    Reading composedKinds = composed;
    composedKinds.roomKinds = kinds;
    Reading orderKinds = order;
    orderKinds.roomKinds = kinds;
    const Reading& standard = kStandardReading;
    // Models 2 to 6 and the order print the room's quantities by kind too.
    Reading standardKinds = kStandardReading;
    standardKinds.roomKinds = {QStringLiteral("lbQtdeMat"), QStringLiteral("lbQtdePrv"), QStringLiteral("lbQtdeSer"),
                               QStringLiteral("lbQtdeMob")};
    const auto lines34 = T::LinesUnderThreeOrFour;
    // clang-format off
    static const std::vector<WalkLayout> all{
        // The budgets: models 1 to 7, by sets, the dot-matrix one, the firms'.
        {.name = "TF_Impedido", .model = 1, .cnpj = kShop, .reading = standard, .firms = {k009, k012, k014}},
        {.name = "TF_Impedido_a", .model = 2, .cnpj = kShop, .reading = standardKinds, .table = lines34, .firms = {k009, k012, k013, k014}},
        {.name = "TF_Impedido_b", .model = 3, .cnpj = kShop, .reading = standardKinds, .table = lines34, .threeOnly = true, .firms = {k009, k013, k014}},
        {.name = "TF_impedido_c", .model = 4, .cnpj = kShop, .reading = standardKinds, .table = lines34, .appliesMarkup = true, .firms = {k005, k009, k012, k013, k014, k015}},
        {.name = "TF_impedido_d", .model = 5, .cnpj = kShop, .reading = standardKinds, .table = lines34, .firms = {k009, k013, k014}},
        {.name = "TF_Impedido_e", .model = 6, .cnpj = kShop, .reading = standardKinds, .table = lines34, .firms = {k009, k013, k014}},
        {.name = "TF_Impedido_f", .model = 4, .cnpj = kShop, .onlySix = true, .reading = kSetsReading, .table = T::PrintedLines, .firms = {k009, k013, k014}},
        {.name = "TF_Impedido_ma", .model = 7, .cnpj = kShop, .reading = composedKinds, .table = lines34, .appliesMarkup = true, .firms = {k009, k013}},
        {.name = "TF_Impedido_im", .model = 1, .cnpj = kShop, .matrix = true, .reading = composed, .table = lines34, .firms = {k009}},
        {.name = "TF_Impedido_c_brenol", .cnpj = kBrenol, .reading = composedKinds, .table = lines34, .appliesMarkup = true},
        {.name = "TF_Impedido_qrt", .cnpj = kQrt, .reading = qrt, .table = lines34, .appliesMarkup = true, .listsStones = true, .walksFreights = true},
        {.name = "TF_Impedido_vsn", .cnpj = kVsn, .reading = composedKinds, .table = lines34, .appliesMarkup = true},
        {.name = "TF_Impedido_cvl", .cnpj = kCorvale, .onlySix = true, .reading = kCorvaleReading, .table = T::PrintedLines},
        // The orders.
        {.name = "TF_Impevenda", .order = true, .cnpj = kShop, .reading = standardKinds, .table = lines34, .firms = {k009, k012, k013, k014, k015}},
        {.name = "TF_Impevenda_im", .order = true, .cnpj = kShop, .matrix = true, .reading = order, .table = lines34, .firms = {k009}},
        {.name = "TF_impevenda_brenol", .order = true, .cnpj = kBrenol, .reading = orderKinds, .table = lines34},
        {.name = "TF_Impevenda_vsn", .order = true, .cnpj = kVsn, .reading = orderKinds, .table = lines34},
        {.name = "TF_Impevenda_qrt", .order = true, .cnpj = kQrt, .reading = qrt, .table = lines34, .appliesMarkup = true, .listsStones = true},
        {.name = "TF_Impevenda_lum", .order = true, .cnpj = kLum, .reading = orderKinds, .table = lines34},
        {.name = "TF_Impedido_cvl (pedido)", .order = true, .cnpj = kCorvale, .onlySix = true, .reading = kCorvaleReading, .table = T::PrintedLines},
        // "&Visualizar", then "Imprimir" of its panel: no model box plays a part.
        {.name = "TF_Impedido_nuvar", .cnpj = kShop, .reading = kQuickReading, .table = T::QuickBudget, .firms = {k009}},
        {.name = "TF_Impedido_Quildes", .cnpj = kQuildes, .reading = kQuickReading, .table = T::QuickBudget},
        // The companion sheets that list the document's items: after the
        // order ("Relatório de Conferência", the summary), and from the
        // context menu (the delivery slip over its own printed lines, for
        // every box; the comparison sheet).
        {.name = "TF_Conferencia", .order = true, .cnpj = kShop, .reading = kCheckReportReading, .sheet = Sheet::CheckReport},
        {.name = "TF_Resumo", .order = true, .cnpj = kShop, .reading = kSummaryReading, .firms = {k009, k013, k014}, .sheet = Sheet::Summary},
        {.name = "TF_Romaneio", .order = true, .cnpj = kShop, .reading = kSlipReading, .table = T::PrintedLines, .sheet = Sheet::Slip, .allBoxes = true},
        {.name = "TF_Comparativo", .order = true, .cnpj = kShop, .reading = kComparisonReading, .sheet = Sheet::Comparison},
    };
    // clang-format on
    return all;
}

QString layoutName(const WalkLayout& l)
{
    return QString::fromLatin1(l.name).section(u' ', 0, 0);
}

QString sheetTitle(Sheet s)
{
    switch (s) {
    case Sheet::Main: break;
    case Sheet::CheckReport: return QStringLiteral("Relatório de Conferencia");
    case Sheet::Summary: return QStringLiteral("Resumo");
    case Sheet::Slip: return QStringLiteral("Romaneio");
    case Sheet::Comparison: return QStringLiteral("Comparativo");
    }
    return {};
}

// ---- the walk -------------------------------------------------------------------

struct Variant {
    QString cnpj;
    double markup = 0;
    Money installation;
    std::vector<Boxes> boxes;
    bool values = false;  // "Valores" of "Ocultar:" ticked ("Totais" not)
    Money ipi = kIpi;     // IPI or freight
};

// The sales form over a database holding the document, every print's
// previews kept.
class PaperPrintTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        printing::registerForms();
        for (const auto& p : kProducts)
            product(p.code, p.kind, p.description, "M2", 100, 0);
        insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "BOLETO"}});
        for (const char* column : {"CONFERENCIA", "RESUMO", "CHECK_L", "CONTRATO", "FORMA", "OD_PRODUCAO", "ROMANEIO"})
            param(QString::fromLatin1(column), "0");
        param("PEDIDO", "1");
        // "C&onsultar": the consultation window loads the stored document.
        shell::registerForm(QStringLiteral("TF_Consped"), shell::LaunchStyle::Modal, [](QWidget*) {
            sales::loadConsulted(*sales::F_Vendas, kDocument);
            return int(QDialog::Accepted);
        });
        forms->openOthersBy([this](QDialog& d) {
            if (auto* p = dynamic_cast<kit::report::PreviewDialog*>(&d))
                previews_.push_back(p->document());
            d.accept();
        });
    }
    void TearDown() override
    {
        shell::unregisterForm(QStringLiteral("TF_Consped"));
        sales::U_Vendas = {};
        SalesFormTest::TearDown();
    }

    static constexpr int kDocument = 50;

    void store(bool order, const Money& installation, double markup, const Money& ipi = kIpi)
    {
        storeItems(order, installation, markup, kItems, ipi);
    }
    template <class Items>
    void storeItems(bool order, const Money& installation, double markup, const Items& items, const Money& ipi = kIpi)
    {
        exec("delete from MOVIMENTO1");
        exec("delete from MOVIMENTO");
        insert("MOVIMENTO", {{"CODIGO", kDocument},
                             {"TIPO", order ? "2" : "1"},
                             {"DATA", QDate(2026, 3, 2)},
                             {"CODCLI", "1"},
                             {"NOMCLI", "ANA"},
                             {"VENDEDOR", "PEDRO"},
                             {"DESCONTO", kDiscount.toDouble()},
                             {"MAODEOBRA", installation.toDouble()},
                             {"IPI", ipi.toDouble()},
                             {"MJM", markup},
                             {"ENDERECO", "RUA DAS PALMEIRAS 500"},
                             {"CEP", "12210000"}});
        int i = 0;
        for (const WalkItem& it : items) {
            ++i;
            insert("MOVIMENTO1", {{"I_VENDAS", 1000 + i},
                                  {"N_VENDAS", kDocument},
                                  {"TIPO", order ? "2" : "1"},
                                  {"AMBIENTE", it.room},
                                  {"COD_PRODUTO", QString::number(it.product)},
                                  {"TIPO_ITEM", it.kind},
                                  {"DESCRICAO", it.description},
                                  {"DESCRICAO1", ""},
                                  {"UM", it.um},
                                  {"UN", it.un ? QVariant(QString::fromLatin1(it.un)) : QVariant()},
                                  {"JUNTA", it.set ? QVariant(QString::fromLatin1(it.set)) : QVariant()},
                                  {"QTDE", it.qtde},
                                  {"COMPRIMENTO", it.comprimento},
                                  {"LARGURA", it.largura},
                                  {"QTDE_M2", it.qtdeM2},
                                  {"PRECO_UNIT", it.precoUnit},
                                  {"TOTAL_VISTA", it.total}});
        }
    }

    // The firm and its parameters, then the form shown and the document
    // consulted.
    sales::TF_Vendas& openAs(int model, const QString& cnpj, bool matrix = false)
    {
        form.reset();
        ctx.companyCnpj = cnpj;
        exec("update EMPRESA set CNPJ = :c", {{"c", cnpj}});
        param("N_DIAS_LIM", model);
        if (matrix)
            switches({16}, {});
        else
            switches({}, {});
        // a session of its own: no summary kind left by another print
        sales::U_Vendas.ResumoModo.clear();
        sales::TF_Vendas& f = open();
        f.ui->BitBtn5->click();
        return f;
    }

    // The boxes ticked as the seller ticks them, from none.
    static void tick(sales::TF_Vendas& f, const Boxes& b)
    {
        Ui::TF_Vendas& u = *f.ui;
        if (u.CheckBox28->isChecked())
            u.CheckBox28->setChecked(false);
        for (QCheckBox* c : {u.CheckBox17, u.CheckBox16, u.CheckBox14, u.CheckBox13})
            c->setChecked(false);
        if (b.b6) {
            u.CheckBox28->setChecked(true);
            if (!b.b5)
                u.CheckBox17->setChecked(false);
        } else {
            if (b.b2)
                u.CheckBox13->setChecked(true);
            if (b.b4)
                u.CheckBox16->setChecked(true);
            if (b.b5)
                u.CheckBox17->setChecked(true);
        }
        if (b.b3)
            u.CheckBox14->setChecked(true);
    }
    static Boxes ticked(const sales::TF_Vendas& f)
    {
        const Ui::TF_Vendas& u = *f.ui;
        return {u.CheckBox13->isChecked(), u.CheckBox14->isChecked(), u.CheckBox16->isChecked(),
                u.CheckBox17->isChecked(), u.CheckBox28->isChecked()};
    }

    std::vector<kit::report::Document> previews_;
};

class PaperWalk : public PaperPrintTest, public ::testing::WithParamInterface<int> {
protected:
    // The summary's sale column: the kinds' values add up to "Sub Total",
    // which with the discount, the freight and the installation gives
    // "Valor da Venda", each amount of the document once.
    QStringList summarySaleAddsUp(const kit::report::Document& doc, const Variant& v, int& checks)
    {
        QStringList fail;
        if (v.cnpj == firm::k013)
            return fail;  // the firm's summary is the simple one: no sale column
        const auto figure = [&doc](const char* name) -> std::optional<Figure> {
            for (const kit::report::Page& p : doc.pages)
                for (const kit::report::Item* it : p.itemsNamed(QString::fromLatin1(name)))
                    return figureOf(it->text);
            return std::nullopt;
        };
        const auto check = [&](bool ok, const QString& what) {
            ++checks;
            if (!ok)
                fail << what;
        };
        Money kinds;
        for (const char* k : {"sVendaMateria", "sVendaRevenda", "sVendaServico", "sVendaMaoObra"})
            if (const auto f = figure(k))
                kinds += f->money;
        const auto sub = figure("sSubTotal"), desconto = figure("sDesconto"), venda = figure("sVenda");
        if (!sub || !desconto || !venda) {
            check(false, QStringLiteral("the summary's sale column not read"));
            return fail;
        }
        check(kinds == sub->money, QStringLiteral("the summary's kinds add up to %1, its \"Sub Total\" is %2")
                                       .arg(kit::text::money(kinds), kit::text::money(sub->money)));
        Money added = sub->money - desconto->money;
        for (const char* k : {"sFrete", "sColocacao"})
            if (const auto f = figure(k))
                added += f->money;
        Money items;
        for (const WalkItem& it : kItems)
            items += Money::fromDouble(it.total);
        const Money total =
            items - kDiscount + v.ipi + (v.cnpj == firm::k009 ? Money() - v.installation : v.installation);
        check(venda->money == total, QStringLiteral("the summary's \"Valor da Venda\" %1, the document's %2")
                                         .arg(kit::text::money(venda->money), kit::text::money(total)));
        check(added == venda->money, QStringLiteral("the summary's sale column adds up to %1, prints %2")
                                         .arg(kit::text::money(added), kit::text::money(venda->money)));
        return fail;
    }

    Expected expected(const WalkLayout& l, const Variant& v, const Boxes& b)
    {
        Expected e;
        for (const char* room : {"BANHEIRO", "COZINHA"}) {
            Expected::Room r{QString::fromLatin1(room), Money(), {}};
            for (const WalkItem& it : kItems) {
                if (QLatin1String(it.room) != QLatin1String(room))
                    continue;
                r.total += Money::fromDouble(it.total);
                for (const auto& p : kProducts)
                    if (p.code == it.product && QLatin1String(p.kind) == QLatin1String("1"))
                        r.stones[QString::fromLatin1(p.description)] += it.qtdeM2;
            }
            // The stones sold by the square metre (their own unit, or their
            // product's), as entered: "M.M.(%)" lengthens some prints' lines.
            if (v.markup == 0) {
                double m2 = 0;
                for (const WalkItem& it : kItems)
                    if (QLatin1String(it.room) == QLatin1String(room) && QLatin1String(it.kind) == QLatin1String("1") &&
                        QLatin1String(it.un ? it.un : it.um) == QLatin1String("M2"))
                        m2 += it.qtdeM2;
                r.squareMetres = m2;
            }
            if (!l.reading.roomKinds.isEmpty()) {
                // By kind, the room's items as sold: a material by its square
                // metres, the rest by their quantity; "M.M.(%)" lengthens a
                // material and adds its percentage to a service where the
                // layout applies it.
                std::array<double, 4> k{};
                // The orders apply no percentage of their own: their stones
                // carry it where the print copy lengthened them (boxes "3"
                // or "4", neither "5" nor "6").
                const bool readsCopy = b.b3 || (b.b4 && !l.threeOnly);
                const bool copyLengthened = readsCopy && !b.b5 && !b.b6;
                const double mm = l.appliesMarkup || copyLengthened ? v.markup : 0;
                const double mmService = l.appliesMarkup ? v.markup : 0;
                for (const WalkItem& it : kItems) {
                    if (QLatin1String(it.room) != QLatin1String(room))
                        continue;
                    const int kind = QString::fromLatin1(it.kind).toInt();
                    if (kind == 1)
                        k[0] += mm > 0 ? it.qtde * (it.comprimento * (1 + mm / 100)) * it.largura : it.qtdeM2;
                    else if (kind == 3)
                        k[2] += it.qtde * (1 + mmService / 100);
                    else
                        k[std::size_t(kind - 1)] += it.qtde;
                }
                r.kinds = k;
            }
            e.itemsTotal += r.total;
            e.rooms.push_back(r);
        }
        e.discount = kDiscount;
        e.ipi = v.ipi;
        e.installation = v.installation;
        e.installationDeducted = v.cnpj == firm::k009;
        e.foldsNegativeInstallation = l.foldsNegativeInstallation(v.cnpj);
        e.valuesHidden = v.values;
        const Money installationEffect = e.installationDeducted ? Money() - v.installation : v.installation;
        e.documentTotal = e.itemsTotal - e.discount + e.ipi + installationEffect;
        const bool lines = l.table == Table::PrintedLines ||
                           (l.table == Table::LinesUnderThreeOrFour && (b.b3 || (b.b4 && !l.threeOnly)));
        e.lines = count(lines ? "X_MOVITEMP2" : "X_MOVITEMP", "where USUARIO = 7");
        switch (l.sheet) {
        case Sheet::Main: break;
        case Sheet::CheckReport: e.money = false; break;
        case Sheet::Slip:
            // the goods to deliver
            e.money = false;
            e.lines = count("X_MOVITEMP2", "where USUARIO = 7 and LINHA < '3'");
            break;
        case Sheet::Comparison:
            // every item but the installation labour; "Total:" runs on
            e.totalsBox = false;
            e.runningSubtotals = true;
            e.lines = count("X_MOVITEMP", "where USUARIO = 7 and LINHA < '4'");
            break;
        case Sheet::Summary: {
            // by kind of item, one line per product; the raw material's
            // group alone closes with its total
            e.totalsBox = false;
            e.lines = count("X_MOVITEMP1", "where USUARIO = 7");
            e.rooms.clear();
            const char* titles[] = {"MATERIA PRIMA", "PRODUTOS DE REVENDA", "SERVIÇOS", "MÃO DE OBRA"};
            for (int k = 1; k <= 4; ++k) {
                Expected::Room r{QString::fromUtf8(titles[k - 1]), Money(), {}, k == 1};
                bool any = false;
                for (const WalkItem& it : kItems)
                    if (QString::fromLatin1(it.kind).toInt() == k) {
                        r.total += Money::fromDouble(it.total);
                        any = true;
                    }
                if (any)
                    e.rooms.push_back(r);
            }
            break;
        }
        }
        e.listsStones = l.listsStones;
        e.markup = v.markup;
        e.appliesMarkup = l.appliesMarkup;
        for (const WalkItem& it : kItems)
            if (QLatin1String(it.kind) == QLatin1String("1") && it.comprimento > 0)
                e.materialLengths << it.comprimento;
        return e;
    }
};

TEST_P(PaperWalk, EveryCombinationAddsUp)
{
    const WalkLayout& l = walkLayouts().at(GetParam());
    QElapsedTimer clock;
    clock.start();
    std::vector<Variant> variants;
    std::vector<Boxes> all = combinations(l.order && l.model == 4, l.onlySix);
    if (l.table == Table::QuickBudget || (l.sheet != Sheet::Main && !l.allBoxes))
        all.resize(1);  // it reads none of the model boxes
    const std::vector<Boxes> plain{all.front()};
    for (double markup : {0.0, 10.0})
        variants.push_back({l.cnpj, markup, 200, all});
    variants.push_back({l.cnpj, 0, -50, plain});
    // "Valores" hides the money the layout hides; what of the totals box
    // still prints adds up.
    if (l.sheet == Sheet::Main)
        variants.push_back({l.cnpj, 0, 200, plain, true});
    for (const QString& f : l.firms) {
        variants.push_back({f, 0, 200, plain});
        variants.push_back({f, 0, -50, plain});
    }
    if (l.walksFreights)
        for (const Money freight : {Money(), Money(50)}) {
            variants.push_back({l.cnpj, 0, -50, plain});
            variants.back().ipi = freight;
        }

    if (l.sheet == Sheet::CheckReport)
        param("CONFERENCIA", "1");
    if (l.sheet == Sheet::Summary)
        param("RESUMO", "1");
    if (l.sheet == Sheet::Slip)
        param("ROMANEIO", "1");
    int prints = 0, checks = 0;
    QStringList failures;
    for (const Variant& v : variants) {
        store(l.order, v.installation, v.markup, v.ipi);
        sales::TF_Vendas& f = openAs(l.model, v.cnpj, l.matrix);
        for (const Boxes& b : v.boxes) {
            tick(f, b);
            f.ui->CheckBox30->setChecked(v.values);
            const Boxes now = ticked(f);
            ASSERT_EQ(now.text(), b.text()) << l.name << ": the form does not allow " << b.text().toStdString();
            const QString where = QStringLiteral("%1, boxes %2, firm %3, M.M. %4, installation %5, IPI %6%7")
                                      .arg(QString::fromLatin1(l.name), b.text(), v.cnpj)
                                      .arg(v.markup)
                                      .arg(v.installation.toString(), v.ipi.toString(),
                                           v.values ? QStringLiteral(", \"Valores\"") : QString());
            previews_.clear();
            if (l.table == Table::QuickBudget) {
                f.ui->bt_Orcamento->click();
                printing::budgetPreviewPanelOf(f)->ui->BitBtn56->click();
            } else if (l.sheet == Sheet::Slip) {
                printing::ImpressodeRomaneiosemordemdeproduo1Click(f);
            } else if (l.sheet == Sheet::Comparison) {
                sales::Comparativo1Click(f);
            } else if (l.sheet != Sheet::Main) {
                f.ui->BitBtn6->click();
            } else {
                const printing::DispatchPlan plan = printing::planDispatch(printing::dispatchFactsOf(f));
                const QString chosen =
                    plan.handOff ? QStringLiteral("TF_Impedido_cvl") : plan.mainLayout.value_or(QString());
                ASSERT_EQ(chosen, layoutName(l)) << where.toStdString();
                f.ui->BitBtn6->click();
            }
            ++prints;
            const kit::report::Document* sheet = nullptr;
            for (const kit::report::Document& d : previews_)
                if (l.sheet == Sheet::Main || d.title == sheetTitle(l.sheet))
                    sheet = &d;
            ASSERT_TRUE(sheet != nullptr) << where.toStdString();
            if (l.sheet == Sheet::Main) {
                ASSERT_EQ(previews_.size(), 1u) << where.toStdString();
            }
            const PrintedDocument paper = readDocument(*sheet, l.reading);
            if (l.sheet == Sheet::Summary)
                for (const QString& failure : summarySaleAddsUp(*sheet, v, checks))
                    failures << where + QStringLiteral(": ") + failure;
            for (const QString& failure : checkPaper(paper, expected(l, v, b), checks))
                failures << where + QStringLiteral(": ") + failure;
        }
    }
    std::printf("[ walk ] %s: %d prints, %d checks, %lld ms\n", l.name, prints, checks,
                static_cast<long long>(clock.elapsed()));
    const QStringList shown =
        failures.mid(0, qEnvironmentVariableIntValue("WALK_SHOW") > 0 ? qEnvironmentVariableIntValue("WALK_SHOW") : 40);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failures, the first:\n" << shown.join(u'\n').toStdString();
}

// The shop's own case: a bathroom's granite of 500,00; a kitchen whose
// installation of 200,00 was entered before its granite of 800,00; model 5
// with box "3". Each room's subtotal is its own items' money.
TEST_F(PaperPrintTest, AKitchenWhoseInstallationCameFirstKeepsItsMoney)
{
    const WalkItem items[] = {
        {"BANHEIRO", 101, "1", "GRANITO PRETO", "M2", nullptr, nullptr, 1, 1.00, 1.00, 2.50, 200, 500},
        {"COZINHA", 302, "3", "INSTALACAO", "UN", nullptr, nullptr, 1, 0, 0, 0, 200, 200},
        {"COZINHA", 101, "1", "GRANITO PRETO", "M2", nullptr, nullptr, 1, 2.00, 1.00, 2.00, 400, 800},
    };
    storeItems(false, 0, 0, items);
    sales::TF_Vendas& f = openAs(5, firm::kShop);
    f.ui->CheckBox14->setChecked(true);
    f.ui->BitBtn6->click();
    ASSERT_EQ(previews_.size(), 1u);
    const PrintedDocument paper = readDocument(previews_.front(), kStandardReading);
    ASSERT_EQ(paper.rooms.size(), 2u);
    QStringList got;
    for (const PrintedRoom& r : paper.rooms)
        got << r.name + u' ' + (r.subtotal ? kit::text::money(r.subtotal->money) : QString());
    EXPECT_EQ(got, (QStringList{"BANHEIRO 500,00", "COZINHA 1.000,00"}));
}

// The comparison sheet over an order whose pieces were measured again: two
// stones of 2,00 m² for 333,33 measured at 1,50 m² differ by 83,3325 each.
// Each value prints 83,33, and "Total:" is the sum of the values printed.
TEST_F(PaperPrintTest, TheComparisonTotalIsTheSumOfItsPrintedValues)
{
    const WalkItem items[] = {
        {"COZINHA", 101, "1", "GRANITO PRETO", "M2", nullptr, nullptr, 1, 2.00, 1.00, 2.00, 166.665, 333.33},
        {"COZINHA", 102, "1", "MARMORE BRANCO", "M2", nullptr, nullptr, 1, 2.00, 1.00, 2.00, 166.665, 333.33},
    };
    storeItems(true, 0, 0, items);
    exec("update MOVIMENTO1 set QTDE_E = 1, COMPRIMENTO_E = 1.5, LARGURA_E = 1, QTDE_M2_E = 1.5");
    sales::TF_Vendas& f = openAs(4, firm::kShop);
    sales::Comparativo1Click(f);
    ASSERT_EQ(previews_.size(), 1u);
    const PrintedDocument paper = readDocument(previews_.front(), kComparisonReading);
    Expected e;
    e.rooms.push_back({QStringLiteral("COZINHA"), Money::fromCents(16666), {}});
    e.totalsBox = false;
    e.runningSubtotals = true;
    e.lines = 2;
    int checks = 0;
    const QStringList failures = checkPaper(paper, e, checks);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

// The quick budget over a room of returns only: the room closes with its
// total of -40,00, and the rooms add up to "Sub-Total", under both firms'
// layouts.
TEST_F(PaperPrintTest, AQuickBudgetClosesARoomOfReturns)
{
    const WalkItem items[] = {
        {"BANHEIRO", 101, "1", "GRANITO PRETO", "M2", nullptr, nullptr, 2, 1.50, 1.25, 3.75, 200, 750},
        {"DEVOLUCAO", 202, "2", "PERFIL ALUMINIO", "ML", "ML", nullptr, -1, 0, 0, 0, 40, -40},
    };
    for (const QString& firm : {firm::kShop, firm::kQuildes}) {
        SCOPED_TRACE(firm.toStdString());
        storeItems(false, 0, 0, items);
        sales::TF_Vendas& f = openAs(4, firm);
        previews_.clear();
        f.ui->bt_Orcamento->click();
        printing::budgetPreviewPanelOf(f)->ui->BitBtn56->click();
        ASSERT_EQ(previews_.size(), 1u);
        const PrintedDocument paper = readDocument(previews_.front(), kQuickReading);
        Expected e;
        e.rooms.push_back({QStringLiteral("BANHEIRO"), Money(750), {}});
        e.rooms.push_back({QStringLiteral("DEVOLUCAO"), Money(-40), {}});
        e.itemsTotal = Money(710);
        e.discount = kDiscount;
        e.ipi = kIpi;
        e.documentTotal = e.itemsTotal - e.discount + e.ipi;
        e.lines = 2;
        int checks = 0;
        const QStringList failures = checkPaper(paper, e, checks);
        EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaperWalk, ::testing::Range(0, int(walkLayouts().size())),
                         [](const ::testing::TestParamInfo<int>& i) {
                             QString n = QString::fromLatin1(walkLayouts().at(i.param).name);
                             n.replace(QStringLiteral(" (pedido)"), QStringLiteral("_pedido"));
                             return n.toStdString();
                         });

}  // namespace
