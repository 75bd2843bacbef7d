// The sales form's other prints where the seller meets them: the delivery
// slip, the complete summary, the budget preview, the client-supplied
// materials with their labels, the architects' RT shares, the Corvale
// firm's print and the budget models through "&Imprimir".
#include "ui_BudgetPreviewPanel.h"
#include "ui_ClientMaterialPanel.h"
#include "ui_U_Vendas.h"

#include "sales/form/SalesFormFixture.h"

#include "printing/PrintingForms.h"
#include "printing/dispatch/BudgetPreview.h"
#include "printing/dispatch/BudgetPreviewPanel.h"
#include "printing/dispatch/ClientMaterialPanel.h"
#include "printing/dispatch/CompleteSummary.h"
#include "printing/dispatch/DeliverySlip.h"
#include "printing/dispatch/FormPrintSupport.h"
#include "printing/dispatch/VendasPrint.h"
#include "printing/layouts/SalesPrintContext.h"
#include "printing/layouts/SheetContext.h"
#include "sales/generated/VendasGenerated.h"
#include "sales/load/DocumentLoader.h"
#include "sales/load/VendasLoad.h"
#include "sales/save/SalesSave.h"
#include "sales/summaries/SummaryCopies.h"
#include "sales/summaries/VendasSummaries.h"
#include "sales/tools/MaterialPanel.h"
#include "sales/tools/VendasPriceTools.h"
#include "sales/tools/VendasTools.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/report/PreviewDialog.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

using namespace printing;
using namespace salesformtest;

namespace {

class SalesFormPrintsTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        printing::registerForms();
        // The customers' layouts these commands open by name: stand-ins
        // that note which one was asked for.
        for (const char* name :
             {"TF_Impedido_Quildes", "TF_Impedido_nuvar", "TF_RelMatCli", "TF_RelMat_Dkt", "TF_Impedido_cvl"})
            shell::registerForm(QString::fromLatin1(name), shell::LaunchStyle::Modal, [this, name](QWidget*) {
                opened_ << QString::fromLatin1(name);
                return int(QDialog::Accepted);
            });
        for (const char* column :
             {"PEDIDO", "CONFERENCIA", "RESUMO", "CHECK_L", "CONTRATO", "FORMA", "OD_PRODUCAO", "ROMANEIO"})
            param(QString::fromLatin1(column), "0");
        param("N_DIAS_LIM", 1);
        insert("SERVICO", {{"CODIGO", 2},
                           {"DESCRICAO", "PIA [2 cubas]"},
                           {"CHAVE", "X"},
                           {"UM", "UN"},
                           {"INDICE", 0},
                           {"TEMPO_PROD", 10},
                           {"QTDE_FUN", 1}});
        exec("update SERVICO set TEMPO_PROD = 30, QTDE_FUN = 2 where CODIGO = 1");
    }
    void TearDown() override
    {
        sales::U_Vendas = {};
        SalesFormTest::TearDown();
    }

    void item(const char* room, int product, const char* kind, double total, const QVariantMap& more = {})
    {
        QVariantMap row{{"COD1", nextKey_},
                        {"COD2", nextKey_},
                        {"USUARIO", 7},
                        {"AMBIENTE", room},
                        {"COD_PRODUTO", QString::number(product)},
                        {"LINHA", kind},
                        {"DESCRICAO", "ITEM"},
                        {"TOTAL_VISTA", total},
                        {"QTDE", 1}};
        ++nextKey_;
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert("X_MOVITEMP", row);
    }
    // A stored document loaded into the form as the consultation leaves it.
    sales::TF_Vendas& loaded(const char* tipo)
    {
        insert("MOVIMENTO",
               {{"CODIGO", 50}, {"TIPO", tipo}, {"DATA", QDate(2026, 3, 2)}, {"CODCLI", "1"}, {"NOMCLI", "ANA"}});
        open();
        form->openHeader(50);
        form->documentLoaded();
        return *form;
    }
    void trigger(const char* name)
    {
        QAction* a = form->item(QString::fromLatin1(name));
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    // The preview's texts, closed as the seller closes it.
    void expectPreview(QStringList* texts)
    {
        forms->expect("PreviewDialog", [texts](QDialog& d) {
            *texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
            d.accept();
        });
    }
    int nextKey_ = 5000;
    QStringList opened_;
};

// ---- "Impressão de Romaneio [sem ordem de produção]" ----------------------

TEST_F(SalesFormPrintsTest, TheDeliverySlipRefusesABudgetAndWritesNothing)
{
    param("ROMANEIO", "1");  // the command shows only then
    insert("X_AMBIENTE", {{"COD1", 1}, {"NOME", "DA ULTIMA IMPRESSAO"}, {"USUARIO", 7}});
    item("Cozinha", kGranito, "1", 500);
    loaded("1");
    prompts->expectInformation(kRomaneioCancelado);
    trigger("ImpressodeRomaneiosemordemdeproduo1");
    EXPECT_EQ(scalar("select NOME from X_AMBIENTE where USUARIO = 7").toString(), "DA ULTIMA IMPRESSAO");
    EXPECT_EQ(count("X_MOVITEMP2"), 0);
}

TEST_F(SalesFormPrintsTest, TheDeliverySlipListsTheGoodsByRoom)
{
    param("ROMANEIO", "1");
    item("Cozinha", kGranito, "1", 500, {{"DESCRICAO", "GRANITO PRETO"}, {"COMPRIMENTO", 1.8}, {"LARGURA", 0.6}});
    item("Cozinha", kInstalar, "4", 80, {{"DESCRICAO", "INSTALACAO"}});
    item("Cozinha", kCuba, "2", 100, {{"DESCRICAO", "CUBA INOX"}});
    item("Area", kInstalar, "4", 80, {{"DESCRICAO", "INSTALACAO AREA"}});
    loaded("2");
    QStringList texts;
    expectPreview(&texts);
    trigger("ImpressodeRomaneiosemordemdeproduo1");
    const QString all = texts.join(u'|');
    EXPECT_TRUE(texts.contains("Romaneio de Entrega"));
    EXPECT_TRUE(all.contains("GRANITO PRETO"));
    EXPECT_TRUE(all.contains("CUBA INOX"));
    EXPECT_TRUE(texts.contains("Area"));
    // Labour opened no line of its own in the kitchen: it went with the
    // material's; the list shows goods only (the area's labour, first of all
    // items, had no line to join).
    EXPECT_FALSE(all.contains("INSTALACAO"));
    EXPECT_EQ(count("X_MOVITEMP2", "where USUARIO = 7"), 3);
    EXPECT_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP2 where DESCRICAO like 'GRANITO%'").toDouble(), 580.0);
    EXPECT_EQ(count("X_MOVITEMP2", "where COD2 is not null"), 0);
    EXPECT_EQ(count("X_AMBIENTE", "where USUARIO = 7"), 2);
    // ROMANEIO off: the tables are rebuilt, nothing shows.
    exec("delete from X_MOVITEMP2");
    param("ROMANEIO", "0");
    form->Qy_Param.refresh();
    ImpressodeRomaneiosemordemdeproduo1Click(*form);
    EXPECT_EQ(count("X_MOVITEMP2", "where USUARIO = 7"), 3);
}

// ---- "Impressão do Resumo Completo" ----------------------------------------

TEST_F(SalesFormPrintsTest, TheCompleteSummaryNeedsItemsAndRight107)
{
    loaded("1");
    prompts->expectInformation(sales::kSemOrcamentoParaResumo);
    trigger("ImpressodoResumoCompleto1");
    form.reset();
    exec("delete from MOVIMENTO");

    // 2,5 m² x 30 min x 2 people + 3 x 10 min x 1 person.
    item("Cozinha", kGranito, "1", 500, {{"ITEM_SERV", 1}, {"QTDE_M2", 2.5}, {"ID_FRETE", 20.5}});
    item("Cozinha", kCuba, "2", 300, {{"ITEM_SERV", 2}, {"QTDE", 3}, {"ID_FRETE", 4.5}});
    ctx.libera = rightsWithout({107});
    loaded("1");
    prompts->expectInformation(kResumoNaoAutorizado);
    trigger("ImpressodoResumoCompleto1");
    EXPECT_DOUBLE_EQ(form->ui->CustoAdm->value(), 180.0);
    EXPECT_EQ(form->ui->RealEdit46->money(), kit::text::Money::fromCents(2500));
    EXPECT_EQ(count("X_MOVITEMP1", "where USUARIO = 7"), 2);
    EXPECT_EQ(sales::U_Vendas.ResumoModo, QStringLiteral("1"));
}

// The summary prints one line per product code under its kind: the granite
// of two rooms on one line with their square metres and values added, the
// sink under the resale kind, no kind the document does not sell.
TEST_F(SalesFormPrintsTest, TheCompleteSummaryPrints)
{
    item("Cozinha", kGranito, "1", 500, {{"QTDE_M2", 2.5}});
    item("Sala", kGranito, "1", 300, {{"QTDE_M2", 1.5}});
    item("Cozinha", kCuba, "2", 100, {{"QTDE", 2}});
    loaded("1");
    kit::report::Document doc;
    forms->expect("PreviewDialog", [&doc](QDialog& d) {
        doc = static_cast<kit::report::PreviewDialog&>(d).document();
        d.accept();
    });
    trigger("ImpressodoResumoCompleto1");
    const auto texts = [&doc](const char* name) {
        QStringList out;
        for (const auto& page : doc.pages)
            for (const auto* it : page.itemsNamed(QString::fromLatin1(name)))
                out << it->text;
        return out;
    };
    EXPECT_EQ(texts("lbGrupo"), (QStringList{"MATERIA PRIMA", "PRODUTOS DE REVENDA"}));
    EXPECT_EQ(texts("cCodigo"), (QStringList{"10", "20"}));
    EXPECT_EQ(texts("cDescricao"), (QStringList{"GRANITO PRETO", "CUBA INOX"}));
    EXPECT_EQ(texts("cM2"), QStringList{"4"});  // square metres: the raw material's only
    EXPECT_EQ(texts("cValor"), (QStringList{"800,00", "100,00"}));
    // The raw material's totals line, and the sale by kind.
    EXPECT_EQ(texts("tValor"), QStringList{"800,00"});
    EXPECT_EQ(texts("sVendaMateria"), QStringList{"800,00"});
    EXPECT_EQ(texts("sVendaRevenda"), QStringList{"100,00"});
}

// A new budget printed while the form's header still stands on the document
// shown before: the sheet is the new client's, with her phones, and carries
// nothing of the earlier document's header (its street, its seller).
TEST_F(SalesFormPrintsTest, TheSummaryOfANewBudgetIsOfItsOwnClient)
{
    insert("CLIENTES", {{"CLI_NUMERO", 2},
                        {"CLI_TIPO", 1},
                        {"CLI_DATA_CADASTRO", QDate(2024, 2, 1)},
                        {"CLI_NOME", "MARIA"},
                        {"CLI_CPF", "111.444.777-35"},
                        {"CLI_TELEFONE", "3333-4444"},
                        {"CLI_CELULAR", "99999-0000"}});
    exec("update CLIENTES set CLI_TELEFONE = '1111-2222' where CLI_NUMERO = 1");
    loaded("2");
    exec("update MOVIMENTO set ENDERECO = 'RUA DO PRIMEIRO', VENDEDOR = 'PAULO' where CODIGO = 50");
    form->QY_MOVIMENTO.refresh();
    for (const char* command : {"ImpressodoResumoSimples1", "ResumoSimplesSemValoresdeVenda1"}) {
        SCOPED_TRACE(command);
        forms->expect("TF_Pescliven", [](QDialog& f) {
            sales::F_Vendas->ui->Edit5->setText(QStringLiteral("2"));
            sales::F_Vendas->ui->Edit2->setText(QStringLiteral("MARIA"));
            sales::F_Vendas->openClient(QStringLiteral("2"));
            f.accept();
        });
        form->BitBtn1Click();  // "Novo"
        item("Cozinha", kGranito, "1", 500, {{"QTDE_M2", 1}});
        form->scratch.openItems(form->tMovitemp);
        QStringList texts;
        expectPreview(&texts);
        trigger(command);
        const QString all = texts.join(u'\n');
        EXPECT_TRUE(all.contains(QStringLiteral("MARIA"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("3333-4444"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("99999-0000"))) << all.toStdString();
        for (const char* earlier : {"RUA DO PRIMEIRO", "PAULO", "1111-2222"})
            EXPECT_FALSE(all.contains(QLatin1String(earlier))) << earlier;
    }
}

// ---- "&Visualizar" -----------------------------------------------------------

// The preview shows an item's units whole, as the item keeps them (5).
TEST_F(SalesFormPrintsTest, TheBudgetPreviewKeepsTheItemsWholeUnits)
{
    item("Cozinha", kCuba, "2", 50, {{"DESCRICAO", "B"}, {"UN", "METRO"}, {"UM", "PECAS"}});
    sales::TF_Vendas& f = loaded("1");
    f.scratch.openItems(f.tMovitemp);
    f.ui->bt_Orcamento->click();
    EXPECT_EQ(scalar("select UM from X_ORCAMENTO where VL_TOTAL = 50 and V_1 = '1'").toString(),
              QStringLiteral("METRO"));
    EXPECT_EQ(scalar("select UN from X_ORCAMENTO where VL_TOTAL = 50 and V_1 = '1'").toString(),
              QStringLiteral("PECAS"));
}

TEST_F(SalesFormPrintsTest, TheBudgetPreviewGroupsAndTotalsTheRooms)
{
    item("Cozinha", kGranito, "1", 100, {{"DESCRICAO", "A"}, {"COMPRIMENTO", 1.2}, {"LARGURA", 0.5}});
    item("Cozinha", kCuba, "2", 50, {{"DESCRICAO", "B"}, {"DESCRICAO1", "INOX"}, {"ITEM_SERV", 2}, {"UN", "PC"}});
    item("Sala", kCuba, "2", 0, {{"DESCRICAO", "C"}});
    sales::TF_Vendas& f = loaded("1");
    f.scratch.openItems(f.tMovitemp);
    ASSERT_TRUE(f.ui->bt_Orcamento->isEnabled());
    f.ui->bt_Orcamento->click();
    QStringList kinds;
    for (const QVariantMap& r : kit::report::rowsOf(f.Qy_Orcatemp))
        kinds << r.value("V_1").toString();
    EXPECT_EQ(kinds, (QStringList{"2", "1", "3", "0", "1", "3", "4", "2", "1"}));
    EXPECT_EQ(scalar("select DESCRICAO from X_ORCAMENTO where V_1 = '0'").toString(), QStringLiteral("  PIA"));
    EXPECT_EQ(scalar("select DESCRICAO from X_ORCAMENTO where V_1 = '1' and VL_TOTAL = 50").toString(),
              QStringLiteral("     B, INOX"));
    EXPECT_EQ(scalar("select UM from X_ORCAMENTO where VL_TOTAL = 50 and V_1 = '1'").toString(), QStringLiteral("PC"));
    EXPECT_EQ(count("X_ORCAMENTO", "where V_1 = '4'"), 1);  // the room of 0,00 has none
    BudgetPreviewPanel* panel = budgetPreviewPanelOf(f);
    ASSERT_TRUE(panel->isVisibleTo(&f));
    EXPECT_EQ(panel->x(), 10);
    EXPECT_EQ(panel->model()->data(panel->model()->index(3, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(235, 235, 214));
    // Any firm but one prints the preview through the Nuvar layout.
    panel->ui->BitBtn56->click();
    EXPECT_EQ(opened_, QStringList{"TF_Impedido_nuvar"});
    panel->ui->BitBtn57->click();
    EXPECT_FALSE(panel->isVisibleTo(&f));
}

// A group run and a room of returns only close with their totals below
// zero; a room of 0,00 has none.
TEST_F(SalesFormPrintsTest, TheBudgetPreviewClosesRunsOfReturns)
{
    const auto item = [](const char* room, double total, QVariant group) {
        return QVariantMap{{"AMBIENTE", room}, {"LINHA", "2"},         {"DESCRICAO", "PERFIL"},
                           {"QTDE", -1},       {"TOTAL_VISTA", total}, {"ITEM_SERV", group}};
    };
    const QHash<int, ServiceGroup> groups{{9, {QStringLiteral("ACABAMENTOS [X]"), true}}};
    QStringList got;
    for (const PreviewLine& l : budgetPreviewLines({item("SALA", -30, 9), item("COPA", 0, QVariant())}, groups))
        got << l.v1 + u' ' + l.descricao.trimmed() +
                   (l.v1 > QLatin1String("2") ? u' ' + QString::number(l.vlTotal.toDouble()) : QString());
    EXPECT_EQ(got, (QStringList{"2 SALA", "0 ACABAMENTOS", "1 PERFIL", "3 TOTAL DO ITEM: -30",
                                "4 TOTAL DO AMBIENTE: -30", "2 COPA", "1 PERFIL"}));
}

// The panel stays over the form while the seller goes on: "Imprimir" after
// an item was added prints it under the form's document, never the lines of
// the document as it stood at "&Visualizar".
TEST_F(SalesFormPrintsTest, TheBudgetPreviewPrintsTheDocumentAsItStandsAtThePrint)
{
    item("Cozinha", kGranito, "1", 100, {{"DESCRICAO", "A"}});
    sales::TF_Vendas& f = loaded("1");
    f.scratch.openItems(f.tMovitemp);
    f.ui->bt_Orcamento->click();
    BudgetPreviewPanel* panel = budgetPreviewPanelOf(f);
    ASSERT_TRUE(panel->isVisibleTo(&f));
    item("Sala", kCuba, "2", 70, {{"DESCRICAO", "PIA NOVA"}});
    f.scratch.openItems(f.tMovitemp);
    f.tMovitemp.last();
    QStringList printed;
    shell::registerForm(QStringLiteral("TF_Impedido_nuvar"), shell::LaunchStyle::Modal, [&](QWidget*) {
        for (const QVariantMap& r : kit::report::rowsOf(f.Qy_Orcatemp))
            printed << r.value("DESCRICAO").toString().trimmed();
        return int(QDialog::Accepted);
    });
    panel->ui->BitBtn56->click();
    EXPECT_EQ(printed, (QStringList{"Cozinha", "A", "TOTAL DO ITEM:", "TOTAL DO AMBIENTE:", "Sala", "PIA NOVA",
                                    "TOTAL DO ITEM:", "TOTAL DO AMBIENTE:"}));
    EXPECT_EQ(scalar("select VL_TOTAL from X_ORCAMENTO where DESCRICAO = '     PIA NOVA'").toDouble(), 70.0);
    // The seller's item stays current.
    EXPECT_EQ(f.tMovitemp.value("DESCRICAO").toString(), QStringLiteral("PIA NOVA"));
}

// "Salvar em Excel" likewise writes the document as it stands: the grid and
// the file take the item added since "&Visualizar".
TEST_F(SalesFormPrintsTest, TheBudgetPreviewExportsTheDocumentAsItStands)
{
    item("Cozinha", kGranito, "1", 100, {{"DESCRICAO", "A"}});
    sales::TF_Vendas& f = loaded("1");
    f.scratch.openItems(f.tMovitemp);
    f.ui->bt_Orcamento->click();
    BudgetPreviewPanel* panel = budgetPreviewPanelOf(f);
    item("Sala", kCuba, "2", 70, {{"DESCRICAO", "PIA NOVA"}});
    f.scratch.openItems(f.tMovitemp);
    QStringList exported;
    forms->expect("ExportDialog", [&](QDialog& d) {
        // the table is taken from the grid before the dialog asks for a file
        for (const QVariantMap& r : kit::report::rowsOf(f.Qy_Orcatemp))
            exported << r.value("DESCRICAO").toString().trimmed();
        d.reject();
    });
    panel->ui->BitBtn58->click();
    EXPECT_EQ(exported, (QStringList{"Cozinha", "A", "TOTAL DO ITEM:", "TOTAL DO AMBIENTE:", "Sala", "PIA NOVA",
                                     "TOTAL DO ITEM:", "TOTAL DO AMBIENTE:"}));
}

// A tool may leave the item list on part of the document: a material's price
// changed for the whole document keeps the list on that material's items.
// The preview's "Imprimir" and the delivery slip still take every item.
TEST_F(SalesFormPrintsTest, APrintTakesEveryItemWhereAToolLeftTheListOnSome)
{
    item("Cozinha", kGranito, "1", 500, {{"DESCRICAO", "GRANITO"}});
    item("Cozinha", kCuba, "2", 100, {{"DESCRICAO", "CUBA"}});
    item("Sala", kCuba, "2", 70, {{"DESCRICAO", "PIA"}});
    sales::TF_Vendas& f = loaded("2");
    f.scratch.openItems(f.tMovitemp);
    f.ui->bt_Orcamento->click();
    // the list as the material's price for the whole document leaves it
    sales::materialPanelOf(f)->context().reopenItems(QString::number(kGranito));
    ASSERT_EQ(f.tMovitemp.recordCount(), 1);

    QStringList printed;
    shell::registerForm(QStringLiteral("TF_Impedido_nuvar"), shell::LaunchStyle::Modal, [&](QWidget*) {
        for (const QVariantMap& r : kit::report::rowsOf(f.Qy_Orcatemp))
            printed << r.value("DESCRICAO").toString().trimmed();
        return int(QDialog::Accepted);
    });
    budgetPreviewPanelOf(f)->ui->BitBtn56->click();
    EXPECT_EQ(printed, (QStringList{"Cozinha", "GRANITO", "CUBA", "TOTAL DO ITEM:", "TOTAL DO AMBIENTE:", "Sala", "PIA",
                                    "TOTAL DO ITEM:", "TOTAL DO AMBIENTE:"}));

    printing::ImpressodeRomaneiosemordemdeproduo1Click(f);
    QStringList rooms;
    {
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select NOME from X_AMBIENTE where USUARIO = 7 order by NOME"));
        for (q.open(); !q.eof(); q.next())
            rooms << q.field(0).asString();
    }
    EXPECT_EQ(rooms, (QStringList{"Cozinha", "Sala"}));
    EXPECT_EQ(count("X_MOVITEMP2", "where USUARIO = 7"), 3);
}

// "Impressão do Resumo Completo" reads the items again on the first one: the
// line discount's room and material, chosen on another item, show the item
// the list stands on, as after the other prints.
TEST_F(SalesFormPrintsTest, TheCompleteSummaryLeavesTheChosenRoomOnTheItemReached)
{
    item("Banheiro", kGranito, "1", 500, {{"DESCRICAO", "GRANITO"}});
    item("Lavanderia", kCuba, "2", 100, {{"DESCRICAO", "CUBA"}});
    sales::TF_Vendas& f = loaded("1");
    f.show();
    f.scratch.openItems(f.tMovitemp);
    sales::U_Vendas.VendaModo = QStringLiteral("2");  // under "Al&terar"
    sales::VendasPriceTools& tools = *sales::priceToolsOf(f);
    tools.EfetuarDescontoparaTotosoItensdoOramento1Click();
    int row = 0;
    while (row < f.tMovitemp.recordCount() &&
           f.tMovitemp.fieldAt(row, QStringLiteral("AMBIENTE")).asString() != QLatin1String("Lavanderia"))
        ++row;
    QAbstractItemView* grid = tools.DBGrid5;
    const QPointF at = grid->visualRect(grid->model()->index(row, 0)).center();
    const QPointF global = grid->viewport()->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &up);
    ASSERT_EQ(tools.Edit35->text(), QStringLiteral("Lavanderia"));

    QStringList texts;
    expectPreview(&texts);
    trigger("ImpressodoResumoCompleto1");
    ASSERT_EQ(f.tMovitemp.field(QStringLiteral("AMBIENTE")).asString(), QStringLiteral("Banheiro"));
    EXPECT_EQ(tools.Edit35->text(), QStringLiteral("Banheiro"));
    EXPECT_EQ(tools.Edit57->text(), QStringLiteral("GRANITO"));
}

// The sheets, the comparison and the simple summaries read the items again
// too: each leaves the list on the first item in the grid's own order (a
// room's set marks do not reorder it), and the line discount's room and
// material, chosen on another item, show the item reached.
TEST_F(SalesFormPrintsTest, EveryPrintOfTheMenuLeavesTheChosenRoomOnTheItemReached)
{
    item("Banheiro", kGranito, "1", 500, {{"DESCRICAO", "GRANITO"}, {"JUNTA", "2"}});
    item("Banheiro", kGranito, "1", 50, {{"DESCRICAO", "RODAPE"}, {"JUNTA", "1"}});
    item("Lavanderia", kCuba, "2", 100, {{"DESCRICAO", "CUBA"}});
    for (const QString& layout :
         {sales::kLayoutPlanilhaMedicao, sales::kLayoutPlanmed, sales::kLayoutComparativo, sales::kLayoutResumo})
        shell::registerForm(layout, shell::LaunchStyle::Modal, [](QWidget*) { return int(QDialog::Accepted); });
    sales::TF_Vendas& f = loaded("2");
    f.show();
    f.scratch.openItems(f.tMovitemp);
    const auto grid = [&f] {
        QStringList lines;
        for (int row = 0; row < f.tMovitemp.recordCount(); ++row)
            lines << f.tMovitemp.fieldAt(row, QStringLiteral("DESCRICAO")).asString();
        return lines;
    };
    const QStringList asLoaded = grid();
    ASSERT_EQ(asLoaded, (QStringList{"GRANITO", "RODAPE", "CUBA"}));
    sales::U_Vendas.VendaModo = QStringLiteral("2");  // under "Al&terar"
    sales::VendasPriceTools& tools = *sales::priceToolsOf(f);
    const std::pair<const char*, void (*)(sales::TF_Vendas&)> commands[] = {
        {"Planilha para Medição [com Arquiteto]", &sales::menVendasPlanilhaMedicaoArqClick},
        {"Planilha para Medição", &sales::FormpMedicodeColocao1Click},
        {"Comparativo", &sales::Comparativo1Click},
        {"ImpressodoResumoSimples1", &sales::ImpressodoResumoSimples1Click},
        {"ResumoSimplesSemValoresdeVenda1", &sales::ResumoSimplesSemValoresdeVenda1Click},
        {"ResumoSimplesSomenteInstalao1", &sales::ResumoSimplesSomenteInstalao1Click},
        {"ResumoSimplesMateriasPerdaXVlVenda1", &sales::ResumoSimplesMateriasPerdaXVlVenda1Click}};
    for (const auto& [command, run] : commands) {
        SCOPED_TRACE(command);
        tools.EfetuarDescontoparaTotosoItensdoOramento1Click();
        QAbstractItemView* list = tools.DBGrid5;
        const QPointF at = list->visualRect(list->model()->index(2, 0)).center();
        const QPointF global = list->viewport()->mapToGlobal(at);
        QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &up);
        ASSERT_EQ(tools.Edit35->text(), QStringLiteral("Lavanderia"));

        run(f);
        EXPECT_EQ(grid(), asLoaded);
        ASSERT_EQ(f.tMovitemp.field(QStringLiteral("AMBIENTE")).asString(), QStringLiteral("Banheiro"));
        EXPECT_EQ(tools.Edit35->text(), QStringLiteral("Banheiro"));
        EXPECT_EQ(tools.Edit57->text(), QStringLiteral("GRANITO"));
    }
}

// "&Imprimir" during "Gerar Ordem de Produção" gives each button back as it
// found it: "C&onsultar", off for the preparation, stays off (it would end
// the preparation and drop the items marked), and the print stays on.
TEST_F(SalesFormPrintsTest, ImprimirDuringThePreparationLeavesConsultarOff)
{
    item("Cozinha", kGranito, "1", 500, {{"DESCRICAO", "GRANITO"}});
    sales::TF_Vendas& f = loaded("2");
    f.scratch.openItems(f.tMovitemp);
    sales::GerarRomaneiodeEntrega1Click(f);
    ASSERT_FALSE(f.ui->BitBtn5->isEnabled());
    ASSERT_TRUE(f.ui->BitBtn6->isEnabled());
    const bool preview = f.ui->bt_Orcamento->isEnabled();
    const bool fill = f.ui->BitBtn11->isEnabled();
    f.ui->BitBtn6->click();
    EXPECT_FALSE(f.ui->BitBtn5->isEnabled()) << "C&onsultar";
    EXPECT_TRUE(f.ui->BitBtn6->isEnabled());
    EXPECT_EQ(f.ui->bt_Orcamento->isEnabled(), preview);
    EXPECT_EQ(f.ui->BitBtn11->isEnabled(), fill);
    EXPECT_EQ(sales::U_Vendas.GeraDocModo, QStringLiteral("1"));
}

// ---- "Incluir Materiais do Cliente(Ex. Cubas, etc...)" ----------------------

TEST_F(SalesFormPrintsTest, AClientMaterialIsSavedWithTheDocumentAndTheItemsRoom)
{
    item("Cozinha", kGranito, "1", 500);
    item("Lavanderia", kCuba, "2", 100);
    sales::TF_Vendas& f = loaded("2");
    f.scratch.openItems(f.tMovitemp);
    f.tMovitemp.last();
    trigger("IncluirMateriaisdoCliente1");
    ClientMaterialPanel* panel = clientMaterialPanelOf(f);
    ASSERT_TRUE(panel->isVisibleTo(&f));
    Ui::ClientMaterialPanel& u = *panel->ui;
    // An empty list: nothing to print.
    prompts->expectInformation(kSemDadosParaImpressao);
    u.BitBtn53->click();

    u.BitBtn49->click();
    EXPECT_TRUE(panel->hold().isAddition());
    EXPECT_EQ(u.Edit50->text(), QStringLiteral("Lavanderia"));
    u.Memo6->setPlainText(QStringLiteral("CUBA DE LOUÇA BRANCA"));
    // Numbers that are no numbers: told, nothing posted, still editing.
    u.Edit48->setText(QStringLiteral("1A"));
    prompts->expectInformation(kMaterialNumerosInvalidos);
    u.BitBtn52->click();
    EXPECT_EQ(count("MAT_CLI"), 0);
    EXPECT_TRUE(u.BitBtn52->isEnabled());
    u.Edit48->setText(QStringLiteral("1"));
    u.BitBtn52->click();
    EXPECT_EQ(count("MAT_CLI", "where PEDIDO = 50 and CODCLI = 1 and NOMCLI = 'ANA' and AMBIENTE = 'Lavanderia'"), 1);
    EXPECT_EQ(scalar("select cast(DATA as date) from MAT_CLI").toDate(), QDate::currentDate());
    EXPECT_EQ(scalar("select DESCRICAO from MAT_CLI").toString(), QStringLiteral("CUBA DE LOUÇA BRANCA"));
    EXPECT_FALSE(panel->hold().active());
    EXPECT_FALSE(u.BitBtn52->isEnabled());

    QStringList texts;
    QByteArray pdf;
    forms->expect("PreviewDialog", [&](QDialog& d) {
        auto& preview = static_cast<kit::report::PreviewDialog&>(d);
        texts = preview.document().allTexts();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("etiquetas.pdf"));
        preview.saveAsPdf(path);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            pdf = file.readAll();
        d.accept();
    });
    u.BitBtn53->click();
    EXPECT_TRUE(texts.contains(QStringLiteral("CLIENTE: 1 - ANA")));
    EXPECT_TRUE(texts.contains(QStringLiteral("PED. 50")));
    // The PDF names this program as its creator (UTF-16, big end first).
    QByteArray creator("/Creator (\xfe\xff");
    for (QChar c : QCoreApplication::applicationName())
        creator.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    creator.append(')');
    EXPECT_TRUE(pdf.contains(creator));
    EXPECT_TRUE(pdf.contains(QByteArray("\0E\0t\0i\0q\0u\0e\0t\0a", 16)));
    u.RadioButton9->setChecked(true);
    u.BitBtn53->click();
    EXPECT_EQ(opened_, QStringList{"TF_RelMatCli"});

    prompts->expectConfirm(kConfirmaExclusaoMaterial, true);
    u.BitBtn51->click();
    EXPECT_EQ(count("MAT_CLI"), 0);
    u.BitBtn54->click();
    EXPECT_FALSE(panel->isVisibleTo(&f));
}

// A material takes its item's room whole, the longest an item's room takes
// included: the label, the list and the service order's relation name the
// order's own room.
TEST_F(SalesFormPrintsTest, AMaterialKeepsTheLongestRoomOfItsItem)
{
    const QString room = QStringLiteral("COZINHA GOURMET DA AREA EXTERNA C/ CHURRASQUEIRA 1");
    ASSERT_EQ(room.size(), 50);
    item(room.toLatin1().constData(), kCuba, "2", 100);
    sales::TF_Vendas& f = loaded("2");
    f.scratch.openItems(f.tMovitemp);
    trigger("IncluirMateriaisdoCliente1");
    Ui::ClientMaterialPanel& u = *clientMaterialPanelOf(f)->ui;
    u.BitBtn49->click();
    EXPECT_EQ(u.Edit50->text(), room);
    u.Memo6->setPlainText(QStringLiteral("CUBA INOX"));
    u.BitBtn52->click();
    EXPECT_EQ(scalar("select AMBIENTE from MAT_CLI").toString(), room);
    EXPECT_EQ(u.Edit50->text(), room);
}

// The menu item opens the panel afresh, idle, even over a material being
// typed: "&Gravar" then has nothing of it to write.
TEST_F(SalesFormPrintsTest, OpeningTheMaterialsAgainDropsTheMaterialBeingTyped)
{
    item("Cozinha", kGranito, "1", 500);
    sales::TF_Vendas& f = loaded("2");
    f.scratch.openItems(f.tMovitemp);
    trigger("IncluirMateriaisdoCliente1");
    ClientMaterialPanel* panel = clientMaterialPanelOf(f);
    Ui::ClientMaterialPanel& u = *panel->ui;
    u.BitBtn49->click();
    u.Memo6->setPlainText(QStringLiteral("CUBA DIGITADA"));
    trigger("IncluirMateriaisdoCliente1");
    EXPECT_FALSE(panel->hold().active());
    EXPECT_TRUE(panel->MatCliModo.isEmpty());
    EXPECT_FALSE(u.BitBtn52->isEnabled());
    EXPECT_FALSE(u.BitBtn55->isEnabled());
    EXPECT_TRUE(u.BitBtn49->isEnabled());
    EXPECT_TRUE(u.Memo6->isReadOnly());
    EXPECT_TRUE(u.Memo6->toPlainText().isEmpty());
    EXPECT_EQ(count("MAT_CLI"), 0);
}

// A material clicked while one is typed shows that material: "Al&terar"
// then writes the material clicked, what was typed over it kept through a
// print; "&Novo" writes what is shown as a new one.
TEST_F(SalesFormPrintsTest, AMaterialClickedDuringItsEditIsTheOneWritten)
{
    item("Cozinha", kGranito, "1", 500);
    const auto material = [&](int codigo, const char* room, const char* description) {
        insert("MAT_CLI", {{"CODIGO", codigo},
                           {"PEDIDO", 50},
                           {"CODCLI", 1},
                           {"NOMCLI", "ANA"},
                           {"AMBIENTE", room},
                           {"DESCRICAO", description}});
    };
    material(1, "Cozinha", "CUBA A");
    material(2, "Banheiro", "CUBA B");
    exec("set generator GEN_MAT_CLI_ID to 2");
    sales::TF_Vendas& f = loaded("2");
    f.show();
    trigger("IncluirMateriaisdoCliente1");
    ClientMaterialPanel* panel = clientMaterialPanelOf(f);
    Ui::ClientMaterialPanel& u = *panel->ui;
    const auto clickRow = [&](int row) {
        QAbstractItemView* grid = u.EdGrid1;
        const QModelIndex cell = grid->model()->index(row, 3);
        const QPointF at = grid->visualRect(cell).center();
        const QPointF global = grid->viewport()->mapToGlobal(at);
        QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &up);
    };
    ASSERT_EQ(u.Memo6->toPlainText(), QStringLiteral("CUBA B"));  // Banheiro first

    u.BitBtn50->click();
    clickRow(1);
    EXPECT_EQ(u.Edit50->text(), QStringLiteral("Cozinha"));
    EXPECT_EQ(u.Memo6->toPlainText(), QStringLiteral("CUBA A"));
    u.Memo6->setPlainText(QStringLiteral("CUBA A INOX"));
    u.RadioButton9->setChecked(true);
    u.BitBtn53->click();  // the print reads its own rows: the list stays
    u.BitBtn52->click();
    EXPECT_EQ(scalar("select DESCRICAO from MAT_CLI where CODIGO = 1").toString(), QStringLiteral("CUBA A INOX"));
    EXPECT_EQ(scalar("select DESCRICAO from MAT_CLI where CODIGO = 2").toString(), QStringLiteral("CUBA B"));

    u.BitBtn49->click();
    u.Memo6->setPlainText(QStringLiteral("TORNEIRA"));
    clickRow(0);
    EXPECT_EQ(u.Memo6->toPlainText(), QStringLiteral("CUBA B"));
    u.BitBtn52->click();
    EXPECT_EQ(count("MAT_CLI", "where DESCRICAO = 'CUBA B' and AMBIENTE = 'Banheiro'"), 2);
    EXPECT_EQ(count("MAT_CLI"), 3);
}

// The boxes stand for the material the list stands on, however it became
// current, and a print leaves the list where it was: the kitchen clicked,
// "&Imprimir", "Al&terar", "&Gravar" writes the kitchen as shown and leaves
// the bathroom as it was; the bathroom reached by a right-button press is
// the one "Excluir" deletes, and the boxes showed it.
TEST_F(SalesFormPrintsTest, TheMaterialShownIsTheOneAlteredOrDeleted)
{
    item("Cozinha", kGranito, "1", 500);
    for (const auto& [codigo, room, description] :
         {std::tuple{1, "Cozinha", "CUBA A"}, std::tuple{2, "Banheiro", "CUBA B"}})
        insert("MAT_CLI", {{"CODIGO", codigo},
                           {"PEDIDO", 50},
                           {"CODCLI", 1},
                           {"NOMCLI", "ANA"},
                           {"AMBIENTE", room},
                           {"DESCRICAO", description}});
    sales::TF_Vendas& f = loaded("2");
    f.show();
    trigger("IncluirMateriaisdoCliente1");
    Ui::ClientMaterialPanel& u = *clientMaterialPanelOf(f)->ui;
    const auto press = [&](int row, Qt::MouseButton button) {
        QAbstractItemView* grid = u.EdGrid1;
        const QPointF at = grid->visualRect(grid->model()->index(row, 3)).center();
        const QPointF global = grid->viewport()->mapToGlobal(at);
        QMouseEvent down(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &up);
    };
    ASSERT_EQ(u.Memo6->toPlainText(), QStringLiteral("CUBA B"));  // Banheiro first
    press(1, Qt::LeftButton);
    ASSERT_EQ(u.Memo6->toPlainText(), QStringLiteral("CUBA A"));

    u.RadioButton9->setChecked(true);
    u.BitBtn53->click();
    EXPECT_EQ(f.Qy_MatCli.value(QStringLiteral("CODIGO")).toInt(), 1) << "the print leaves the list on the kitchen";
    u.BitBtn50->click();
    u.BitBtn52->click();
    EXPECT_EQ(scalar("select DESCRICAO || '/' || AMBIENTE from MAT_CLI where CODIGO = 1").toString(),
              QStringLiteral("CUBA A/Cozinha"));
    EXPECT_EQ(scalar("select DESCRICAO || '/' || AMBIENTE from MAT_CLI where CODIGO = 2").toString(),
              QStringLiteral("CUBA B/Banheiro"));

    press(0, Qt::RightButton);
    EXPECT_EQ(u.Memo6->toPlainText(), QStringLiteral("CUBA B"));
    EXPECT_EQ(u.Edit50->text(), QStringLiteral("Banheiro"));
    prompts->expectConfirm(kConfirmaExclusaoMaterial, true);
    u.BitBtn51->click();
    EXPECT_EQ(scalar("select list(DESCRICAO) from MAT_CLI").toString(), QStringLiteral("CUBA A"));
}

// The form's prints put the items back on the first one; the material being
// typed, or shown and then altered, keeps its own room, which "&Gravar"
// stores: a print is no item the seller chose.
TEST_F(SalesFormPrintsTest, APrintKeepsTheRoomOfTheMaterialTypedOrShown)
{
    param("ROMANEIO", "1");
    item("Banheiro", kGranito, "1", 500, {{"DESCRICAO", "GRANITO"}});
    item("Lavanderia", kCuba, "2", 100, {{"DESCRICAO", "CUBA"}});
    const std::vector<std::pair<const char*, std::function<void(sales::TF_Vendas&)>>> prints = {
        {"Imprimir", [](sales::TF_Vendas& f) { f.ui->BitBtn6->click(); }},
        {"Visualizar", [](sales::TF_Vendas& f) { f.ui->bt_Orcamento->click(); }},
        {"Romaneio", [](sales::TF_Vendas& f) { ImpressodeRomaneiosemordemdeproduo1Click(f); }},
    };
    for (const auto& [name, print] : prints) {
        SCOPED_TRACE(name);
        exec("delete from MAT_CLI");
        exec("delete from MOVIMENTO");
        sales::TF_Vendas& f = loaded("2");
        f.scratch.openItems(f.tMovitemp);
        f.tMovitemp.last();
        trigger("IncluirMateriaisdoCliente1");
        Ui::ClientMaterialPanel& u = *clientMaterialPanelOf(f)->ui;
        const auto printed = [&] {
            QStringList texts;
            if (QLatin1String(name) == QLatin1String("Romaneio"))
                expectPreview(&texts);
            print(f);
            ASSERT_EQ(f.tMovitemp.field(QStringLiteral("AMBIENTE")).asString(), QStringLiteral("Banheiro"));
        };
        u.BitBtn49->click();
        ASSERT_EQ(u.Edit50->text(), QStringLiteral("Lavanderia"));
        u.Memo6->setPlainText(QStringLiteral("CUBA INOX"));
        printed();
        EXPECT_EQ(u.Edit50->text(), QStringLiteral("Lavanderia"));
        u.BitBtn52->click();
        EXPECT_EQ(scalar("select AMBIENTE from MAT_CLI").toString(), QStringLiteral("Lavanderia"));

        printed();
        EXPECT_EQ(u.Edit50->text(), QStringLiteral("Lavanderia")) << "the material shown";
        u.BitBtn50->click();
        u.Memo6->setPlainText(QStringLiteral("CUBA INOX PRATA"));
        u.BitBtn52->click();
        EXPECT_EQ(scalar("select DESCRICAO || '/' || AMBIENTE from MAT_CLI").toString(),
                  QStringLiteral("CUBA INOX PRATA/Lavanderia"));
        form.reset();
    }
}

class SalesFormPrintsTwoSeats : public SalesFormPrintsTest {};

// "Excluir" deletes the material the boxes showed when it asked, or none:
// another seat deleted it while the question waited and the list was read
// again, and the material that then stands current stays.
TEST_F(SalesFormPrintsTwoSeats, AMaterialDeletedElsewhereDuringTheQuestionTakesNoOtherWithIt)
{
    item("Cozinha", kGranito, "1", 500);
    for (const auto& [codigo, room, description] :
         {std::tuple{1, "Banheiro", "CUBA B"}, std::tuple{2, "Cozinha", "CUBA A"}})
        insert("MAT_CLI", {{"CODIGO", codigo},
                           {"PEDIDO", 50},
                           {"CODCLI", 1},
                           {"NOMCLI", "ANA"},
                           {"AMBIENTE", room},
                           {"DESCRICAO", description}});
    sales::TF_Vendas& f = loaded("2");
    trigger("IncluirMateriaisdoCliente1");
    Ui::ClientMaterialPanel& u = *clientMaterialPanelOf(f)->ui;
    ASSERT_EQ(u.Memo6->toPlainText(), QStringLiteral("CUBA B"));

    prompts->expectConfirm(kConfirmaExclusaoMaterial, true).meanwhile([&] {
        auto seat = openAnother();
        kit::db::Transaction tr(*seat);
        kit::db::execute(tr, QStringLiteral("delete from MAT_CLI where CODIGO = 1"));
        tr.commit();
        f.Qy_MatCli.refresh();
    });
    prompts->expectInformation(kit::db::kRowGoneText);
    u.BitBtn51->click();
    EXPECT_EQ(count("MAT_CLI", "where CODIGO = 2"), 1);
    EXPECT_EQ(u.Memo6->toPlainText(), QStringLiteral("CUBA A"));
}

// A new material whose write is refused (the connection lost, say): the
// boxes keep the new material typed, never a stored one the list fell back
// on, and "&Gravar" again adds it, not a copy of that one.
TEST_F(SalesFormPrintsTest, ANewMaterialRefusedKeepsWhatWasTyped)
{
    item("Cozinha", kGranito, "1", 500);
    insert("MAT_CLI", {{"CODIGO", -1},
                       {"PEDIDO", 50},
                       {"CODCLI", 1},
                       {"NOMCLI", "ANA"},
                       {"AMBIENTE", "Banheiro"},
                       {"DESCRICAO", "CUBA B"}});
    sales::TF_Vendas& f = loaded("2");
    f.scratch.openItems(f.tMovitemp);
    trigger("IncluirMateriaisdoCliente1");
    Ui::ClientMaterialPanel& u = *clientMaterialPanelOf(f)->ui;
    u.BitBtn49->click();
    u.Memo6->setPlainText(QStringLiteral("TORNEIRA NOVA"));
    const QString room = u.Edit50->text();
    const int refusal =
        f.Qy_MatCli.addPostCheck([](kit::db::DataSet&) { throw kit::db::DbError(QStringLiteral("Conexão perdida.")); });
    prompts->expectError(QStringLiteral("Conexão perdida."));
    u.BitBtn52->click();
    f.Qy_MatCli.removePostCheck(refusal);
    EXPECT_EQ(u.Memo6->toPlainText(), QStringLiteral("TORNEIRA NOVA"));
    EXPECT_EQ(u.Edit50->text(), room);
    EXPECT_EQ(count("MAT_CLI"), 1);

    u.BitBtn52->click();
    EXPECT_EQ(scalar("select list(DESCRICAO, '/') from (select DESCRICAO from MAT_CLI order by CODIGO)").toString(),
              QStringLiteral("CUBA B/TORNEIRA NOVA"));
}

// A material altered here and changed by another seat meanwhile: "&Gravar"
// says so and keeps what was typed, still under "Al&terar"; a second
// "&Gravar" writes it over what the other seat stored.
TEST_F(SalesFormPrintsTwoSeats, AMaterialChangedElsewhereKeepsWhatWasTypedHere)
{
    item("Cozinha", kGranito, "1", 500);
    for (const auto& [codigo, room, description] :
         {std::tuple{1, "Banheiro", "CUBA B"}, std::tuple{2, "Cozinha", "CUBA A"}})
        insert("MAT_CLI", {{"CODIGO", codigo},
                           {"PEDIDO", 50},
                           {"CODCLI", 1},
                           {"NOMCLI", "ANA"},
                           {"AMBIENTE", room},
                           {"DESCRICAO", description}});
    sales::TF_Vendas& f = loaded("2");
    trigger("IncluirMateriaisdoCliente1");
    Ui::ClientMaterialPanel& u = *clientMaterialPanelOf(f)->ui;
    ASSERT_EQ(u.Memo6->toPlainText(), QStringLiteral("CUBA B"));

    u.BitBtn50->click();
    u.Memo6->setPlainText(QStringLiteral("CUBA B INOX"));
    {
        auto seat = openAnother();
        kit::db::Transaction tr(*seat);
        kit::db::execute(tr, QStringLiteral("update MAT_CLI set DESCRICAO = 'CUBA B PRATA' where CODIGO = 1"));
        tr.commit();
    }
    prompts->expectError(kit::db::kRowChangedText);
    u.BitBtn52->click();
    EXPECT_EQ(u.Memo6->toPlainText(), QStringLiteral("CUBA B INOX"));
    EXPECT_EQ(u.Edit50->text(), QStringLiteral("Banheiro"));
    EXPECT_TRUE(u.BitBtn52->isEnabled()) << "the alteration stays open";

    u.BitBtn52->click();
    EXPECT_EQ(scalar("select DESCRICAO from MAT_CLI where CODIGO = 1").toString(), QStringLiteral("CUBA B INOX"));
    EXPECT_EQ(scalar("select DESCRICAO from MAT_CLI where CODIGO = 2").toString(), QStringLiteral("CUBA A"));
}

// ---- the architects' RT shares -----------------------------------------------

TEST_F(SalesFormPrintsTest, RtSharesComparedAtTwoDecimalsAndSummedFromTheRows)
{
    insert("RTPED", {{"CODIGO", 101}, {"C_VENDA", 50}, {"CODARQ", 1}, {"ARQUITETO", "CLARA"}, {"INDICE", 1.0}});
    insert("RTPED", {{"CODIGO", 102}, {"C_VENDA", 50}, {"CODARQ", 1}, {"ARQUITETO", "CLARA"}, {"INDICE", 2.0}});
    sales::TF_Vendas& f = loaded("1");
    f.openRtPed(50);  // as the load of a stored document leaves it
    sales::U_Vendas.VendaModo = QStringLiteral("2");
    f.BitBtn63Click();
    EXPECT_EQ(f.ui->RealEdit74->value(), 3.0);
    f.ui->RealEdit73->setValue(5);
    prompts->expectInformation(QStringLiteral("É Obrigatório Informar o Nome do Arquiteto"));
    f.ui->RealEdit75->setValue(1);
    f.SpeedButton19Click();
    f.ui->Edit59->setText(QStringLiteral("1"));
    f.ui->Edit60->setText(QStringLiteral("CLARA"));
    // Above what is left, or below zero: refused, nothing written.
    for (double refused : {2.01, -1.0}) {
        prompts->expectInformation(QStringLiteral("Indice Invalido"));
        f.ui->RealEdit75->setValue(refused);
        f.SpeedButton19Click();
        EXPECT_EQ(count("RTPED"), 2) << refused;
        EXPECT_EQ(f.ui->RealEdit74->value(), 3.0) << refused;
    }
    f.ui->RealEdit75->setValue(2);
    f.SpeedButton19Click();
    EXPECT_EQ(f.ui->RealEdit74->value(), 5.0);
    EXPECT_EQ(count("RTPED"), 3);
}

// ---- "&Imprimir" -------------------------------------------------------------

TEST_F(SalesFormPrintsTest, TheBudgetModelsPrintFromTheForm)
{
    param("PEDIDO", "1");
    item("Cozinha", kGranito, "1", 500, {{"DESCRICAO", "GRANITO PRETO"}, {"QTDE_M2", 1.0}});
    for (int model : {2, 3, 4, 5, 6}) {
        SCOPED_TRACE(model);
        param("N_DIAS_LIM", model);
        exec("delete from MOVIMENTO");
        sales::TF_Vendas& f = loaded("1");
        f.scratch.openItems(f.tMovitemp);
        QStringList texts;
        expectPreview(&texts);
        f.ui->BitBtn6->click();
        EXPECT_TRUE(texts.contains(QStringLiteral("Cozinha")));
        EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("GRANITO PRETO")));
        form.reset();
    }
}

// Saved and printed at once, a budget with the IPI prints the total stored,
// IPI included, as it prints once consulted again.
TEST_F(SalesFormPrintsTest, ABudgetSavedAndPrintedAtOncePrintsTheStoredTotal)
{
    param("IPI", 10);
    param("PEDIDO", "1");
    param("N_DIAS_LIM", 2);
    sales::TF_Vendas& f = open();
    startNew();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + sales::save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    const int code = f.ui->Edit1->text().toInt();
    ASSERT_GT(code, 0);
    ASSERT_DOUBLE_EQ(scalar("select VALOR from MOVIMENTO where CODIGO = :c", {{"c", code}}).toDouble(), 990.0);
    const layouts::SalesPrintContext c = layouts::SalesPrintContext::fromForm(f);
    EXPECT_DOUBLE_EQ(c.RealEdit10, 900.0);
    EXPECT_DOUBLE_EQ(c.RealEdit23, 90.0);
    EXPECT_DOUBLE_EQ(c.RealEdit11, 990.0);
    QStringList texts;
    expectPreview(&texts);
    f.ui->BitBtn6->click();
    EXPECT_TRUE(texts.contains(QStringLiteral("990,00"))) << texts.join(u'|').toStdString();
}

// Right 184: the form locks "Valores" and "Totais" ticked and "V.Unit." and
// "Tot.p/Item" by the parameter record; the layouts follow the boxes, and
// model 4 keeps every price off the paper.
TEST_F(SalesFormPrintsTest, TheConsultOnlyUserPrintsNoValues)
{
    param("PEDIDO", "1");
    item("Cozinha", kGranito, "1", 500, {{"DESCRICAO", "GRANITO PRETO"}, {"QTDE_M2", 1.0}});
    ctx.libera = allRights();
    ctx.libera[183] = u'S';
    for (int model : {2, 4}) {
        SCOPED_TRACE(model);
        param("N_DIAS_LIM", model);
        exec("delete from MOVIMENTO");
        sales::TF_Vendas& f = loaded("1");
        EXPECT_TRUE(f.ui->CheckBox30->isChecked() && !f.ui->CheckBox30->isEnabled());
        EXPECT_FALSE(f.ui->CheckBox10->isEnabled());
        EXPECT_FALSE(f.ui->CheckBox10->isChecked());
        kit::report::Document doc;
        forms->expect("PreviewDialog", [&doc](QDialog& d) {
            doc = static_cast<kit::report::PreviewDialog&>(d).document();
            d.accept();
        });
        f.ui->BitBtn6->click();
        const auto named = [&doc](const char* name) {
            return !doc.pages[0].itemsNamed(QString::fromLatin1(name)).isEmpty();
        };
        EXPECT_FALSE(named("lbSubTotal"));
        EXPECT_FALSE(named("vlTotal"));
        EXPECT_EQ(named("lbVlUnit"), model == 2);
        EXPECT_EQ(named("lbVlTotal"), model == 2);
        form.reset();
    }
}

TEST_F(SalesFormPrintsTest, Box6PrintsTheBudgetBySetsBeforeAnyFirm)
{
    param("PEDIDO", "1");
    param("N_DIAS_LIM", 4);
    ctx.companyCnpj = QStringLiteral("90.000.023/0001-23");
    exec("update EMPRESA set CNPJ = '90.000.023/0001-23'");
    item("Cozinha", kGranito, "1", 500,
         {{"DESCRICAO", "GRANITO"}, {"JUNTA", "01"}, {"QTDE_M2", 1.0}, {"COMPRIMENTO", 1.0}, {"LARGURA", 1.0}});
    sales::TF_Vendas& f = loaded("1");
    f.scratch.openItems(f.tMovitemp);
    f.ui->CheckBox28->setChecked(true);
    f.ui->CheckBox30->setChecked(true);  // "Valores": the set values stay
    QStringList texts;
    expectPreview(&texts);
    f.ui->BitBtn6->click();
    EXPECT_TRUE(texts.join(u'|').contains(QString(134, u'.') + QStringLiteral("  Vlr. do Conj.:     500,00")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Total do Ambiente.:")));
}

// Under the model box "3" the composed budgets print each line from the
// print copy: the item's description and its whole complement, as without
// the box (the description cell grows with its text).
TEST_F(SalesFormPrintsTest, Box3PrintsTheItemsWholeComplement)
{
    param("PEDIDO", "1");
    const QString complement = QStringLiteral("BANCADA 2CM COM SAIA DE 4CM E RODOPIA 10CM, FURO P/ CUBA");
    item("Cozinha", kGranito, "1", 500,
         {{"DESCRICAO", "GRANITO BRANCO ITAUNAS POLIDO"}, {"DESCRICAO1", complement}, {"QTDE_M2", 1.0}});
    for (const char* cnpj : {"90.000.024/0001-24", "90.000.023/0001-23"}) {
        SCOPED_TRACE(cnpj);
        ctx.companyCnpj = QString::fromLatin1(cnpj);
        exec("update EMPRESA set CNPJ = :c", {{"c", ctx.companyCnpj}});
        exec("delete from MOVIMENTO");
        sales::TF_Vendas& f = loaded("1");
        f.scratch.openItems(f.tMovitemp);
        f.ui->CheckBox14->setChecked(true);
        QStringList texts;
        expectPreview(&texts);
        f.ui->BitBtn6->click();
        EXPECT_TRUE(
            texts.join(u' ').simplified().contains(QStringLiteral("GRANITO BRANCO ITAUNAS POLIDO ") + complement))
            << texts.join(u'|').toStdString();
        form.reset();
    }
}

// The order's receivables may have been written instalments first: the down
// payment is found by its number (SEQU 0), not by the receivable's code.
TEST_F(SalesFormPrintsTest, TheDownPaymentsFormPrintsWhateverItsReceivablesCode)
{
    param("PEDIDO", "1");
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "BOLETO"}});
    insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "PIX"}});
    item("Cozinha", kGranito, "1", 500, {{"DESCRICAO", "GRANITO PRETO"}, {"QTDE_M2", 1.0}});
    const auto receivable = [this](int code, int sequ, const char* tipo, const char* payForm, double value) {
        insert("CONTASR", {{"CODIGO", code},
                           {"C_VENDA", 50},
                           {"SEQU", sequ},
                           {"TIPO", tipo},
                           {"FPGTO", payForm},
                           {"VALOR_PA", value},
                           {"DTVEN", QDate(2026, 3, 2).addMonths(sequ)}});
    };
    receivable(101, 1, "2", "1", 250);
    receivable(102, 2, "2", "1", 250);
    receivable(103, 0, "1", "2", 500);
    // The shop's own order layout and a firm's.
    for (const char* cnpj : {"11.222.333/0001-81", "90.000.024/0001-24"}) {
        SCOPED_TRACE(cnpj);
        ctx.companyCnpj = QString::fromLatin1(cnpj);
        exec("update EMPRESA set CNPJ = :c", {{"c", ctx.companyCnpj}});
        exec("delete from MOVIMENTO");
        sales::TF_Vendas& f = loaded("2");
        f.scratch.openItems(f.tMovitemp);
        ASSERT_FALSE(f.ui->RadioButton3->isChecked());
        QStringList texts;
        expectPreview(&texts);
        f.ui->BitBtn6->click();
        EXPECT_TRUE(texts.contains(QStringLiteral("PIX")));
        EXPECT_TRUE(texts.contains(QStringLiteral("500,00")));
        form.reset();
    }
}

// "Entrada:" stands for the order's down payment before, during and after
// its print, at the shop and at the firm with a print of its own: the window
// still shows what "C&onsultar" of the order shows.
TEST_F(SalesFormPrintsTest, AnOrdersDownPaymentStaysInEntradaAfterItsPrint)
{
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    param("PEDIDO", "1");
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "BOLETO"}});
    insert("MOVIMENTO", {{"CODIGO", 50},
                         {"TIPO", "2"},
                         {"TIPO_V", "2"},
                         {"DATA", QDate(2026, 3, 2)},
                         {"CODCLI", "1"},
                         {"NOMCLI", "ANA"},
                         {"TIPO_PGTO", "1"}});
    insert("MOVIMENTO1", {{"I_VENDAS", 1},
                          {"N_VENDAS", 50},
                          {"TIPO", "2"},
                          {"AMBIENTE", "Cozinha"},
                          {"DESCRICAO", "GRANITO PRETO"},
                          {"QTDE", 1},
                          {"TOTAL_VISTA", 800},
                          {"PRECO_UNIT", 800},
                          {"TIPO_ITEM", "1"},
                          {"COD_PRODUTO", QString::number(kGranito)}});
    for (int sequ = 0; sequ <= 2; ++sequ)
        insert("CONTASR", {{"CODIGO", 100 + sequ},
                           {"C_VENDA", 50},
                           {"SEQU", sequ},
                           {"TIPO", sequ == 0 ? "1" : "2"},
                           {"FPGTO", "1"},
                           {"VALOR_PA", sequ == 0 ? 500 : 150},
                           {"HIST_PGTO", "0"},
                           {"DTVEN", QDate(2026, 3, 2).addMonths(sequ)}});
    const struct {
        const char* cnpj;
        int model;
        bool box6;
    } firms[] = {{"11.222.333/0001-81", 1, false}, {"90.000.002/0001-02", 4, true}};
    for (const auto& firm : firms) {
        SCOPED_TRACE(firm.cnpj);
        ctx.companyCnpj = QString::fromLatin1(firm.cnpj);
        exec("update EMPRESA set CNPJ = :c", {{"c", ctx.companyCnpj}});
        param("N_DIAS_LIM", firm.model);
        open();
        sales::TF_Vendas& f = *form;
        prompts->expectInput(sales::kConsultaNumero, QStringLiteral("50"));
        f.ui->BitBtn5->click();
        ASSERT_EQ(f.ui->Edit1->text().trimmed(), QStringLiteral("50"));
        ASSERT_DOUBLE_EQ(f.ui->RealEdit15->value(), 500);
        f.ui->CheckBox28->setChecked(firm.box6);
        ASSERT_EQ(f.ui->CheckBox28->isChecked(), firm.box6);
        double printed = 0;
        if (!firm.box6) {
            forms->expect("PreviewDialog", [&](QDialog& d) {
                printed = f.ui->RealEdit15->value();
                d.accept();
            });
        }
        f.ui->BitBtn6->click();
        if (!firm.box6) {
            EXPECT_DOUBLE_EQ(printed, 500);
        }
        EXPECT_DOUBLE_EQ(f.ui->RealEdit15->value(), 500);
        EXPECT_TRUE(sales::U_Vendas.ValorEntrada.isZero());
        form.reset();
    }
}

// ---- the Corvale firm ---------------------------------------------------------

class CorvalePrintTest : public SalesFormPrintsTest {
protected:
    void SetUp() override
    {
        SalesFormPrintsTest::SetUp();
        ctx.companyCnpj = QStringLiteral("90.000.002/0001-02");
        exec("update EMPRESA set CNPJ = '90.000.002/0001-02'");
        param("PEDIDO", "1");
        param("N_DIAS_LIM", 4);
        item("Cozinha", kGranito, "1", 500,
             {{"JUNTA", "01"}, {"ITEM_SERV", 1}, {"UN", "M2"}, {"QTDE", 2}, {"COMPRIMENTO", 1.2}, {"LARGURA", 0.6}});
        item("Cozinha", kInstalar, "3", 30, {{"JUNTA", "01"}, {"DESCRICAO", "FURO"}});
        item("Cozinha", kGranito, "1", 200, {{"JUNTA", "02"}, {"UN", "ML"}, {"COMPRIMENTO", 2.5}});
    }
};

TEST_F(CorvalePrintTest, ABudgetPrintsTheFirmsSetLines)
{
    sales::TF_Vendas& f = loaded("1");
    f.scratch.openItems(f.tMovitemp);
    f.ui->CheckBox28->setChecked(true);  // ticks "5" and "4" too
    f.ui->BitBtn6->click();
    EXPECT_EQ(opened_, QStringList{"TF_Impedido_cvl"});
    EXPECT_EQ(count("X_MOVITEMP2", "where USUARIO = 7"), 2);
    EXPECT_DOUBLE_EQ(scalar("select QTDE_M2 from X_MOVITEMP2 where N_FABRICANTE = '01'").toDouble(), 1.44);
    EXPECT_DOUBLE_EQ(scalar("select QTDE_M2 from X_MOVITEMP2 where N_FABRICANTE = '02'").toDouble(), 2.5);
    EXPECT_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP2 where N_FABRICANTE = '01'").toDouble(), 530.0);
    EXPECT_EQ(f.ui->BitBtn6->text(), QStringLiteral("Imprimir"));
    EXPECT_TRUE(f.ui->BitBtn6->isEnabled());
    EXPECT_TRUE(f.ui->bt_Orcamento->isEnabled());
}

TEST_F(CorvalePrintTest, AnOrderCommitsItsRowsBeforeTheDotMatrixLayout)
{
    switches({16}, {});
    int committedLines = -1;
    shell::registerForm(QStringLiteral("TF_Impevenda_im"), shell::LaunchStyle::Modal, [&](QWidget*) {
        // a transaction of its own sees only what the form committed
        kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);
        committedLines =
            kit::db::scalar(tr, QStringLiteral("select count(*) from X_MOVITEMP2 where USUARIO = 7")).toInt();
        return int(QDialog::Accepted);
    });
    sales::TF_Vendas& f = loaded("2");
    f.scratch.openItems(f.tMovitemp);
    f.ui->CheckBox28->setChecked(true);
    f.ui->BitBtn6->click();
    shell::unregisterForm(QStringLiteral("TF_Impevenda_im"));
    EXPECT_EQ(committedLines, 2);
}

}  // namespace

// The materials listed are the document's: a load of another document shows
// that one's, and "Novo" or "Cancelar" close the list, so neither "Relação"
// nor "&Novo" works on the document before under the next one's number.
TEST_F(SalesFormPrintsTest, TheClientMaterialsFollowTheDocumentOnScreen)
{
    insert("MOVIMENTO",
           {{"CODIGO", 51}, {"TIPO", "2"}, {"DATA", QDate(2026, 3, 3)}, {"CODCLI", "1"}, {"NOMCLI", "ANA"}});
    insert("MAT_CLI", {{"CODIGO", 1}, {"PEDIDO", 50}, {"CODCLI", 1}, {"AMBIENTE", "Cozinha"}, {"DESCRICAO", "CUBA A"}});
    insert("MAT_CLI", {{"CODIGO", 2}, {"PEDIDO", 51}, {"CODCLI", 1}, {"AMBIENTE", "Sala"}, {"DESCRICAO", "CUBA B"}});
    const struct {
        const char* name;
        std::function<void(sales::TF_Vendas&)> leave;
        bool open;
        const char* listed;
    } roads[] = {
        {"a load of B",
         [](sales::TF_Vendas& f) {
             f.openHeader(51);
             f.documentLoaded();
         },
         true, "CUBA B"},
        {"Novo", [this](sales::TF_Vendas&) { startNew(); }, false, ""},
        {"Cancelar",
         [this](sales::TF_Vendas& f) {
             prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
             f.BitBtn7Click();
         },
         false, ""},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        exec("delete from MOVIMENTO where CODIGO = 50");
        exec("delete from X_MOVITEMP");
        item("Cozinha", kGranito, "1", 500);
        sales::TF_Vendas& f = loaded("2");
        trigger("IncluirMateriaisdoCliente1");
        ClientMaterialPanel* panel = clientMaterialPanelOf(f);
        ASSERT_TRUE(panel->isVisibleTo(&f));
        EXPECT_EQ(panel->ui->Memo6->toPlainText(), QStringLiteral("CUBA A"));
        road.leave(f);
        EXPECT_EQ(panel->isVisibleTo(&f), road.open);
        if (road.open) {
            EXPECT_EQ(panel->ui->Memo6->toPlainText(), QString::fromLatin1(road.listed));
        }
    }
}

// Budget 50 altered and cancelled: the form shows no stored document while
// its header query still stands on 50, and the menu item is on again. A
// material given then belongs to no document: "&Novo" fills no number,
// client or name, and "&Gravar" refuses and writes nothing.
TEST_F(SalesFormPrintsTest, AMaterialAfterCancelarBelongsToNoDocument)
{
    item("Cozinha", kGranito, "1", 500);
    sales::TF_Vendas& f = loaded("1");
    f.scratch.openItems(f.tMovitemp);
    f.BitBtn4Click();
    prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
    f.BitBtn7Click();
    ASSERT_TRUE(f.ui->Edit1->text().trimmed().isEmpty());
    trigger("IncluirMateriaisdoCliente1");
    ClientMaterialPanel* panel = clientMaterialPanelOf(f);
    ASSERT_TRUE(panel->isVisibleTo(&f));
    Ui::ClientMaterialPanel& u = *panel->ui;
    u.BitBtn49->click();
    EXPECT_EQ(u.Edit51->text(), QString());
    EXPECT_EQ(u.Edit48->text(), QString());
    EXPECT_EQ(u.Edit49->text(), QString());
    u.Memo6->setPlainText(QStringLiteral("CUBA INOX"));
    prompts->expectInformation(kMaterialNumerosInvalidos);
    u.BitBtn52->click();
    EXPECT_EQ(count("MAT_CLI"), 0);
}

// A production order written from the order shown leaves no document on the
// form, only the production order's number in "Documento:", which is no
// sales document's: the materials listed are none (never those of the sales
// document of that number, another client's), and "Excluir" deletes nothing.
TEST_F(SalesFormPrintsTest, AfterAProductionOrderTheMaterialsAreNoOtherDocuments)
{
    param("ENTREGA", "1");
    sales::TF_Vendas& f = loaded("2");
    insert("MOVIMENTO1", {{"I_VENDAS", 501},
                          {"N_VENDAS", 50},
                          {"TIPO", "2"},
                          {"TIPO_ITEM", "1"},
                          {"QTDE", 1},
                          {"DESCRICAO", "GRANITO"},
                          {"COD_PRODUTO", QString::number(kGranito)},
                          {"AMBIENTE", "Cozinha"},
                          {"TOTAL_VISTA", 500}});
    {
        // the items and version "C&onsultar" reads, which the production
        // order checks
        sales::DocumentLoader loader(f.Transtemp, f.user());
        ASSERT_TRUE(loader.load(50));
        sales::U_Vendas.VersaoCarregada = {50, loader.version(), loader.architect()};
    }
    f.scratch.openItems(f.tMovitemp);
    sales::GerarRomaneiodeEntrega1Click(f);
    ASSERT_TRUE(sales::generateProductionOrder(f));
    const int shown = f.ui->Edit1->text().trimmed().toInt();
    ASSERT_NE(shown, 0);
    ASSERT_NE(shown, 50);
    insert("MAT_CLI", {{"CODIGO", 1},
                       {"PEDIDO", shown},
                       {"CODCLI", 2},
                       {"NOMCLI", "OUTRO"},
                       {"AMBIENTE", "Sala"},
                       {"DESCRICAO", "CUBA DO OUTRO"}});
    trigger("IncluirMateriaisdoCliente1");
    ClientMaterialPanel* panel = clientMaterialPanelOf(f);
    ASSERT_TRUE(panel->isVisibleTo(&f));
    Ui::ClientMaterialPanel& u = *panel->ui;
    EXPECT_EQ(u.Edit51->text(), QString());
    EXPECT_EQ(u.Edit49->text(), QString());
    EXPECT_EQ(u.Memo6->toPlainText(), QString());
    prompts->expectConfirm(kConfirmaExclusaoMaterial, true);
    u.BitBtn51->click();
    EXPECT_EQ(count("MAT_CLI", "where PEDIDO = :p and NOMCLI = 'OUTRO'", {{"p", shown}}), 1);
}

// A print reads the stored header of the document on screen only: after
// "Cancelar" (the header still on the document left) or "Novo" the sheets,
// the budget layouts and the receivables print none of it.
TEST_F(SalesFormPrintsTest, APrintTakesTheStoredHeaderOfTheDocumentOnScreenOnly)
{
    const struct {
        const char* name;
        std::function<void(sales::TF_Vendas&)> leave;
    } roads[] = {
        {"Cancelar",
         [this](sales::TF_Vendas& f) {
             prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
             f.BitBtn7Click();
         }},
        {"Novo", [this](sales::TF_Vendas&) { startNew(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        exec("delete from MOVIMENTO");
        exec("delete from X_MOVITEMP");
        item("Cozinha", kGranito, "1", 500);
        sales::TF_Vendas& f = loaded("2");
        EXPECT_EQ(printing::layouts::SalesPrintContext::fromForm(f).header.value("CODIGO").toInt(), 50);
        EXPECT_EQ(SheetContext::fromSalesForm(f).faces.header.value("CODIGO").toInt(), 50);
        EXPECT_EQ(printedDocumentCode(f), 50);
        road.leave(f);
        EXPECT_TRUE(printing::layouts::SalesPrintContext::fromForm(f).header.isEmpty());
        EXPECT_TRUE(SheetContext::fromSalesForm(f).faces.header.isEmpty());
        EXPECT_EQ(printedDocumentCode(f), 0);
    }
}
