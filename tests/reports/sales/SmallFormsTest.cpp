#include "reports/ReportsForms.h"
#include "reports/sales/SalesUtilities.h"
#include "reports/sales/U_RelMatv.h"
#include "reports/sales/U_Relmov.h"
#include "reports/sales/U_Vendia.h"
#include "reports/sales/untRelChapasVendidas.h"

#include "ui_U_RelMatv.h"
#include "ui_U_Relmov.h"
#include "ui_U_Vendia.h"
#include "ui_untRelChapasVendidas.h"

#include "SalesItemsFixture.h"

#include "kit/report/PageModel.h"
#include "shell/FormRegistry.h"
#include "support/ScriptedPromptsGuard.h"

using namespace reports::sales;
using reportstest::SoldItem;

namespace {

class SmallFormsTest : public reportstest::SalesItemsTest {
protected:
    reports::ReportContext context() { return {&db(), 6, QStringLiteral("MARMORARIA"), QDate(2024, 3, 5)}; }
};

TEST_F(SmallFormsTest, EveryReportOfTheMenuIsRegistered)
{
    reports::registerForms();
    for (const char* name :
         {"TF_Ctarec", "TF_Relven", "TF_Vencli", "TF_Relvenda", "TF_Proven", "TF_Relcomi", "TF_Relarqui", "TF_Vendia",
          "TF_RelMatv", "TF_Relmov", "TF_Totalpc", "frmRelChapasVendidas", "TF_Relvenp", "TF_Relvendam", "TF_Relobra"})
        EXPECT_TRUE(shell::isFormRegistered(QLatin1String(name))) << name;
}

TEST_F(SmallFormsTest, PeriodsAndBatchAreCheckedBeforeAnySearch)
{
    testsupport::ScriptedPromptsGuard prompts;
    TfrmRelChapasVendidas slabs(context());
    slabs.ui->edtNumeroLote->setText(QStringLiteral("   "));
    prompts->expectWarning(kLoteObrigatorio);
    slabs.btnPesquisarClick();
    prompts->expectWarning(kRelatorioSemDados);
    slabs.btnRelatorioClick();

    TF_Vendia vendia(context());
    vendia.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    prompts->expectWarning(reports::kInformePeriodo);
    vendia.SpeedButton5Click();
    vendia.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    prompts->expectInformation(kSemDadosImpressao);
    vendia.SpeedButton5Click();
}

TEST_F(SmallFormsTest, MaterialsPrintBoldProductsAndTheValueOnlyWhenAsked)
{
    product(1, "GRANITO");
    orderRow(10, QDate(2024, 3, 5), "5", "ANA", 1000, 100);
    item({.id = 1, .order = 10, .data = QDate(2024, 3, 5), .produto = "1", .m2 = 3, .total = 300, .ambiente = "SALA"});
    TF_RelMatv form(context());
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    form.BitBtn1Click();
    EXPECT_EQ(form.ui->EvDBGrid3D1->model()->rowCount(), 6);
    reports::GroupedListing plain(form.printSpec());
    auto doc = plain.generate();
    EXPECT_TRUE(doc.fonts[doc.pages[0].itemsNamed(QStringLiteral("DESCRI"))[0]->font].bold());
    EXPECT_TRUE(doc.pages[0].itemsNamed(QStringLiteral("VL_VENDA")).isEmpty());
    form.ui->CheckBox5->setChecked(true);
    reports::GroupedListing valued(form.printSpec());
    doc = valued.generate();
    EXPECT_EQ(doc.pages[0].itemsNamed(QStringLiteral("VL_VENDA"))[0]->text, "270,00");
    EXPECT_EQ(doc.pages[0].itemsNamed(QStringLiteral("QRTotal"))[0]->text, "270,00");
}

TEST_F(SmallFormsTest, DateCorrectionListsWhatItChanged)
{
    orderRow(10, QDate(2024, 3, 5), "5", "ANA", 100);
    item({.id = 1, .order = 10, .data = QDate(2024, 3, 9)});
    TF_Relmov form(context());
    form.BitBtn1Click();
    EXPECT_TRUE(form.ui->Memo1->toPlainText().startsWith(QStringLiteral("Pedido n.: 10")));
}

}  // namespace
