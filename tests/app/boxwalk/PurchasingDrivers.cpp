// The purchasing windows: the purchase budget, the stock correction.
#include "Walker.h"

#include "kit/db/DataSet.h"
#include "kit/ui/Modal.h"
#include "kit/ui/RealEdit.h"
#include "purchasing/common/PurchasingContext.h"
#include "purchasing/nfe/untCompraDados.h"
#include "purchasing/purchases/U_Entra.h"
#include "purchasing/purchases/U_Entrada.h"
#include "purchasing/purchases/U_Pesqentra.h"
#include "purchasing/stock/U_Movestoque.h"
#include "purchasing/workbooks/U_ExcelShape.h"
#include "support/BuildPaths.h"

#include <QAbstractButton>

namespace boxsavewalk {

namespace {

// "Ajuste do Estoque Disponível": the opening card of the granite, its
// physical stock corrected by five under the history typed, "Confirma".
void stockCorrection(Walker& w, QDialog& f)
{
    auto& m = static_cast<purchasing::stock::TF_Movestoque&>(f);
    m.BitBtn4Click();
    f.findChild<QAbstractButton*>(QStringLiteral("RadioButton1"))->setChecked(true);
    const double physical = f.findChild<kit::ui::RealEdit*>(QStringLiteral("RealEdit1"))->value();
    w.setValue(f, "RealEdit2", physical + 5);
    w.setDate(f, "MaskEdit3", QDate::currentDate());
    w.type(f, "Edit4");
    m.Button1Click();
    ASSERT_GT(w.scalar(QStringLiteral("select count(*) from MOVESTOQUE")).toInt(), 0)
        << w.prompts.shown.join(u'|').toStdString();
}

// A purchase budget (7000) of the granite from supplier 1, with its item.
void purchaseBudget(Walker& w)
{
    salesRows(w);
    w.exec(
        QStringLiteral("update or insert into FORNECEDORES (CODIGO, RAZAO, FANTAZIA) values (1, 'PEDREIRA SUL', "
                       "'PEDREIRA SUL')"));
    w.exec(
        QStringLiteral("update or insert into ENTRADA (CODIGO, COD_FOR, FORNECEDOR, DATA_ENTRADA, DATA_MOVIMENTO, "
                       "VALOR, TIPO) values (7000, 1, 'PEDREIRA SUL', current_date, current_date, 1000, '1')"));
    w.exec(
        QStringLiteral("update or insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, COD_PRO, PRODUTO, "
                       "DATA_ENTRADA, DATA_MOVIMENTO, QTDE, VALOR, TIPO) values (70001, 7000, 1, 'PEDREIRA SUL', "
                       "10, 'GRANITO PRETO', current_date, current_date, 10, 100, '1')"));
}

// "Orçamento de Compra": the budget found ("&Pesquisa"), "&Alterar", its
// terms typed, "&Gravar"; then a note of it ("&Observações", "&Incluir",
// "&Gravar").
void purchase(Walker& w, QDialog& f)
{
    auto& e = static_cast<purchasing::purchases::TF_Entrada&>(f);
    w.forms.scripts.insert(QStringLiteral("TF_Pesqentra"), [](QDialog& d) {
        static_cast<purchasing::purchases::TF_Pesqentra&>(d).list().set().locate(QStringLiteral("CODIGO"), 7000);
        d.accept();
        return int(QDialog::Accepted);
    });
    e.BitBtn8Click();
    ASSERT_EQ(e.document(), 7000) << w.prompts.shown.join(u'|').toStdString();
    e.Bt_AlterarClick();
    w.typeAll(f, {"Edit4", "Edit5"});
    e.BitBtn6Click();
    e.BitBtn18Click();
    e.BitBtn16Click();
    w.type(f, "DBMemo1");
    e.BitBtn13Click();
}

// The same budget approved: a purchase order (7000) to receive.
void purchaseOrder(Walker& w)
{
    purchaseBudget(w);
    w.exec(QStringLiteral("update ENTRADA set APROVADO = 'OK', TIPO = '2' where CODIGO = 7000"));
    w.exec(QStringLiteral("update ENTRADA1 set TIPO = '2' where N_ENTRADA = 7000"));
}

// "Entrada" of the order: part of the item received ("&Confirma") and
// posted under the invoice number typed ("Lançar as Entradas"), then the
// invoice's texts ("Lançar", typed, "&Confirma").
void receipt(Walker& w, QDialog& f)
{
    auto& e = static_cast<purchasing::purchases::TF_Entra&>(f);
    w.setDate(f, "MaskEdit1", QDate::currentDate());
    w.setValue(f, "RealEdit1", 4);
    e.BitBtn6Click();
    w.type(f, "Edit1");
    e.BitBtn4Click();
    e.BitBtn3Click();
    w.typeAll(f, {"edNAT_OPER", "edCFOP", "edIEST", "edNOMETRANS", "edPORCONTA", "edPLACA", "edUF", "edCODTRIBU",
                  "edCLASSFISCAL"});
    e.BitBtn2Click();
}

// "Compras" of the NF-e: a purchase typed whole, "Salvar".
void nfePurchase(Walker& w, QDialog& f)
{
    w.typeAll(f, {"edtCOMCHAVENFE", "edtCOMDOCUMENTO", "edtCOMEMITENTEBAIRRO", "edtCOMEMITENTECEP",
                  "edtCOMEMITENTECODMUNICIPIO", "edtCOMEMITENTECOMPL", "edtCOMEMITENTEENDERECO",
                  "edtCOMEMITENTEFANTASIA", "edtCOMEMITENTEMUNICIPIO", "edtCOMEMITENTENOME", "edtCOMEMITENTENUMERO",
                  "edtCOMEMITENTEUF", "edtCOMNATOPERNFE", "edtCOMPROTOCOLOAUTORIZANFE"});
    static_cast<purchasing::nfe::TfrmCompraDados&>(f).btnSalvarClick();
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from COMPRA")).toInt(), 1)
        << w.prompts.shown.join(u'|').toStdString();
}

// "Exportador de Excel para Firebird" of a supplier's sheet (`workbook`,
// one of the import tests' fixtures; the two firms' variants take no line): its path typed, "Preparar - XLS", the
// products' line typed ("LINHA:"), "Criar Arquivo", "Exportar".
auto priceSheet(const char* workbook)
{
    return [workbook](Walker& w, QDialog& f) {
        auto& x = static_cast<purchasing::workbooks::TF_ExcelShape&>(f);
        w.setText(f, "Edit1",
                  QString::fromUtf8(testsupport::testSourceDir()) + QStringLiteral("/purchasing/xls/") +
                      QLatin1String(workbook));
        x.BitBtn1Click();
        ASSERT_EQ(x.sheet().size(), 3) << w.prompts.shown.join(u'|').toStdString();
        w.type(f, "Edit4");
        x.Button2Click();
        x.BitBtn2Click();
        ASSERT_GE(w.scalar(QStringLiteral("select count(*) from PRODUTOS where GRUPO in ('CUBAS', 'PISOS')")).toInt(),
                  2)
            << w.prompts.shown.join(u'|').toStdString();
    };
}

}  // namespace

std::vector<Driver> purchasingDrivers()
{
    return {
        {"TF_Movestoque", salesRows, stockCorrection},
        {"TF_Excels", nullptr, priceSheet("excels.xls")},
        {"TF_Entrada", purchaseBudget, purchase},
        {"TfrmCompraDados", nullptr, nfePurchase, nullptr,
         [](Walker&, QWidget* owner) {
             purchasing::nfe::TfrmCompraDados d(purchasing::currentContext(), std::nullopt, true, owner);
             kit::ui::execModal(d);
         }},
        {"TF_Entra", purchaseOrder, receipt, nullptr,
         [](Walker&, QWidget* owner) {
             purchasing::purchases::TF_Entra d(purchasing::currentContext(), 7000, owner);
             kit::ui::execModal(d);
         }},
    };
}

}  // namespace boxsavewalk
