// The finance windows: cheques, payables (older and newer), extras, the
// plan codes, the collection.
#include "Walker.h"

#include "finance/cheques/OrderCheques.h"
#include "finance/cheques/U_Lanchec.h"
#include "finance/extras/U_Extra.h"
#include "finance/maintenance/U_Mdcontas.h"
#include "finance/payables/U_Bpagar.h"
#include "finance/payables/U_Bpagar01.h"
#include "finance/payablesc/untPagarBaixa.h"
#include "finance/payablesc/untPagarDados.h"
#include "finance/payablesc/untPagarDadosAdd.h"
#include "finance/receivables/U_Recebimento.h"
#include "kit/db/DataSet.h"
#include "kit/ui/Modal.h"
#include "registers/pattern/RegisterContext.h"
#include "shell/CallerCodes.h"
#include "shell/routines/SearchChoices.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace boxsavewalk {

namespace {

// Accounts 100 and 200; a third party's cheque (7100) in hand, due today.
void chequeInHand(Walker& w)
{
    account(w);
    w.exec(
        QStringLiteral("update or insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values ('200', '001', 'BANCO', "
                       "0) matching (CONTA)"));
    w.exec(
        QStringLiteral("update or insert into CHEQUES (CODIGO, CLIENTE, BANCO, DOCUMENTO, VALOR, DTVEN) values "
                       "(7100, 1, '341', '7100', 10, current_date)"));
}

// "Transferência de Cheques": the cheque in hand moved from account 100 to
// 200 under the history typed.
void chequeTransfer(Walker& w, QDialog& f)
{
    // the period as it opens (today), left: leaving it lists again
    w.leave(f, "MaskEdit2");
    for (const auto& [list, conta] : {std::pair{"DBLookupComboBox1", "100"}, std::pair{"DBLookupComboBox2", "200"}}) {
        auto* box = f.findChild<QComboBox*>(QLatin1String(list));
        box->setCurrentIndex(box->findData(QLatin1String(conta)));
    }
    ASSERT_TRUE(w.click(f, "Button1"));
    w.type(f, "Edit1");
    ASSERT_TRUE(w.click(f, "BitBtn1"));
    ASSERT_TRUE(w.prompts.shown.join(u'|').contains(QStringLiteral("Transfer")))
        << w.prompts.shown.join(u'|').toStdString();
}

// A supplier and an expense account whose codes are as long as the
// payables keep them (`CONTASP.CODFOR` 5, `PLCON` 5).
const QString kSupplier = QStringLiteral("10009"), kPlan = QStringLiteral("60109");
void supplierAndPlan(Walker& w)
{
    w.exec(QStringLiteral("update or insert into FORNECEDORES (CODIGO, RAZAO, FANTAZIA) values (:c, 'ACME', "
                          "'ACME')"),
           {{"c", kSupplier.toInt()}});
    w.exec(QStringLiteral("update or insert into TABDES (CODIGO, DESCRI, PLCON) values (9, 'ALUGUEL', :p)"),
           {{"p", kPlan}});
}

// "&Incluir" of the older payables: the plan and the supplier typed, a
// title of one instalment, "&Grava".
void olderPayable(Walker& w, QDialog& f)
{
    ASSERT_TRUE(w.click(f, "bt_inclui"));
    w.typeText(f, "Edit4", kPlan);
    w.leave(f, "Edit4");
    w.typeText(f, "Edit5", kSupplier);
    w.leave(f, "Edit5");
    w.setDate(f, "MaskEdit1", QDate::currentDate());
    w.setDate(f, "MaskEdit2", QDate::currentDate().addDays(30));
    w.typeAll(f, {"Edit2", "Edit3"});
    w.setValue(f, "RealEdit1", 50);
    w.leave(f, "RealEdit1");
    ASSERT_TRUE(w.click(f, "bt_grava")) << w.prompts.shown.join(u'|').toStdString();
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from CONTASP where NUMD = :n"),
                       {{"n", w.typed.value(QStringLiteral("Edit2"))}})
                  .toInt(),
              1)
        << w.prompts.shown.join(u'|').toStdString();
}

// An open title (8000) of the supplier, due today, and account 100.
void openTitle(Walker& w)
{
    account(w);
    supplierAndPlan(w);
    w.exec(QStringLiteral("update or insert into CONTASP (CODIGO, CONTA, CODFOR, NOMFOR, TITUL, DEBIT, CREDI, PC, "
                          "PRED, DTLAN, NUMD, PARC, PLCON, HIST1) values (8000, ' ', :c, 'ACME', 'ACME', 100, 0, "
                          "'0', current_date, current_date, 'NF1', '1/1', :p, 'ALUGUEL')"),
           {{"c", kSupplier}, {"p", kPlan}});
}

// A settlement window listing today's titles, standing on title 8000 with
// account 100 and today's date chosen.
void standOnTitle(Walker& w, QDialog& f)
{
    auto& s = static_cast<finance::payables::PayablesSettlementWindow&>(f);
    s.Timer1().stop();
    w.setDate(f, "MaskEdit1", QDate::currentDate().addDays(-1));
    w.setDate(f, "MaskEdit2", QDate::currentDate().addDays(1));
    s.MaskEdit2Exit();
    s.Timer1().stop();
    ASSERT_TRUE(s.Qy_Contasp().locate(QStringLiteral("CODIGO"), 8000));
    s.EvDBGrid3D1CellClick();
    s.chooseAccount(QStringLiteral("100"));
    s.DBLookupComboBox1Click();
    w.setDate(f, "MaskEdit3", QDate::currentDate());
    s.Timer1().stop();
}

// The older settlement ("Baixa" of the payables entry): the title marked and
// paid with the others ("Baixar Vários Títulos"), the cheque number typed,
// which becomes the titles' document.
void batchSettlement(Walker& w, QDialog& f)
{
    auto& s = static_cast<finance::payables::PayablesSettlementWindow&>(f);
    standOnTitle(w, f);
    f.findChild<QAbstractButton*>(QStringLiteral("CheckBox3"))->setChecked(true);
    ASSERT_TRUE(s.Qy_Contasp().locate(QStringLiteral("CODIGO"), 8000));
    s.EvDBGrid3D1DblClick();
    s.Timer1().stop();
    w.type(f, "Edit4");
    s.BitBtn5Click();
    ASSERT_EQ(w.scalar(QStringLiteral("select PC from CONTASP where CODIGO = 8000")).toString(), QStringLiteral("1"))
        << w.prompts.shown.join(u'|').toStdString();
}

// "Baixa de Contas a Pagar": the title chosen, an own post-dated cheque
// given for part of it ("Cheque Pré:", its number typed), then the rest paid
// with the cheque number typed.
void settlement(Walker& w, QDialog& f)
{
    auto& s = static_cast<finance::payables::TF_Bpagar01&>(f);
    standOnTitle(w, f);
    auto* pre = f.findChild<QAbstractButton*>(QStringLiteral("CheckBox1"));
    pre->setChecked(true);
    s.CheckBox1Click();
    w.setDate(f, "MaskEdit4", QDate::currentDate().addDays(30));
    w.setValue(f, "RealEdit2", 40);
    w.type(f, "Edit3");
    s.BitBtn4Click();
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from PRED")).toInt(), 1)
        << w.prompts.shown.join(u'|').toStdString();
    s.Timer1().stop();
    w.type(f, "Edit4");
    w.setValue(f, "RealEdit1", 60);
    s.BitBtn1Click();
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from LANDEB where N_CHEQUE = :n"),
                       {{"n", w.typed.value(QStringLiteral("Edit4"))}})
                  .toInt(),
              1)
        << w.prompts.shown.join(u'|').toStdString();
}

// The newer payables' entry ("Adicionar"): the supplier and the plan chosen
// by their searches, every text typed, the competence as it is written
// (month/year), "Salvar".
void newerPayable(Walker& w, QDialog& f)
{
    const auto suppliers = shell::registerSupplierSearch([] {
        return shell::SupplierChoice{kSupplier.toInt(), "ACME"};
    });
    const auto plans = shell::registerAccountSearch([] { return shell::AccountChoice{kPlan, "ALUGUEL"}; });
    auto& d = static_cast<finance::payablesc::TfrmPagarDadosAdd&>(f);
    d.btnFornecedorPesqClick();
    d.btnPlanoContasPesqClick();
    shell::registerSupplierSearch(suppliers);
    shell::registerAccountSearch(plans);
    w.picked("edtPlanoContas", kPlan);
    w.typeText(f, "edtCompetencia", QStringLiteral("12/2026"));
    w.typeAll(f, {"edtDocumento", "edtHistorico", "edtComentario"});
    w.setValue(f, "edtValor", 80);
    w.setDate(f, "edtVencimento", QDate::currentDate().addDays(10));
    d.btnSalvarClick();
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from CONTASP where NUMD = :n"),
                       {{"n", w.typed.value(QStringLiteral("edtDocumento"))}})
                  .toInt(),
              1)
        << w.prompts.shown.join(u'|').toStdString();
}

// The newer payables' alteration of title 8000: every text typed over,
// "Salvar".
void newerPayableChanged(Walker& w, QDialog& f)
{
    w.typeText(f, "edtCompetencia", QStringLiteral("11/2026"));
    w.typeAll(f, {"edtDocumento", "edtHistorico", "edtComentario"});
    static_cast<finance::payablesc::TfrmPagarDados&>(f).btnSalvarClick();
    ASSERT_FALSE(f.isVisible() && w.prompts.shown.size() > 1) << w.prompts.shown.join(u'|').toStdString();
}

// The newer payables' settlement of title 8000 paid whole with an own cheque
// of the number typed; the cash book switch (`PARAM.LANCCHEQUECAIXA`) says
// whether the cheque waits as post-dated or goes to the cash book and the
// journal.
Driver newerSettlement(const char* lancchequecaixa, QStringList notHere)
{
    const QString lcc = QLatin1String(lancchequecaixa);
    return {"frmPagarBaixa",
            [lcc](Walker& w) {
                openTitle(w);
                w.exec(QStringLiteral("update CONTAS set SALDO = 5000"));
                w.exec(QStringLiteral("update PARAM set LANCCHEQUECAIXA = :l"),
                       {{"l", lcc.isEmpty() ? QVariant() : QVariant(lcc)}});
            },
            [](Walker& w, QDialog& f) {
                auto& d = static_cast<finance::payablesc::TfrmPagarBaixa&>(f);
                auto* conta = f.findChild<QComboBox*>(QStringLiteral("edtConta"));
                conta->setCurrentIndex(conta->findData(QStringLiteral("100")));
                w.type(f, "edtCheque");
                w.setDate(f, "edtChequeData", QDate::currentDate().addDays(30));
                d.btnSalvarClick();
                EXPECT_TRUE(d.saved()) << w.prompts.shown.join(u'|').toStdString();
                w.exec(QStringLiteral("update PARAM set LANCCHEQUECAIXA = null"));
            },
            nullptr,
            [](Walker&, QWidget* owner) {
                finance::payablesc::TfrmPagarBaixa d(registers::currentContext(), 8000, QDate::currentDate(), owner);
                kit::ui::execModal(d);
            },
            std::move(notHere)};
}

// Title 8000 and a second expense account, of a code as long as the first.
const QString kOtherPlan = QStringLiteral("60119");
void twoPlans(Walker& w)
{
    openTitle(w);
    w.exec(QStringLiteral("update or insert into TABDES (CODIGO, DESCRI, PLCON) values (19, 'CONDOMINIO', :p)"),
           {{"p", kOtherPlan}});
}

// "Manutenção do Plano de Contas": the title's code moved to the other one,
// typed, "Substituir".
void planRecode(Walker& w, QDialog& f)
{
    auto& m = static_cast<finance::maintenance::TF_Mdcontas&>(f);
    m.Edit9Enter();
    w.setText(f, "Edit9", kPlan);
    m.Edit9Exit();
    w.typeText(f, "Edit10", kOtherPlan);
    ASSERT_TRUE(m.substituir()) << w.prompts.shown.join(u'|').toStdString();
}

// Order 710 of client 55 with an extra of 300 executed beyond it, today;
// the payment form BOLETO.
void orderExtra(Walker& w)
{
    w.exec(QStringLiteral("update or insert into TABDESH (CODIGO, DESCRI) values (4, 'BOLETO')"));
    w.exec(
        QStringLiteral("update or insert into MOVIMENTO (CODIGO, TIPO, CODCLI, NOMCLI) values (710, '2', '55', "
                       "'JOAO')"));
    w.exec(
        QStringLiteral("update or insert into EXTRA (CODIGO, PEDIDO, DESCRI, DATA, VLR_PEDIDO, VLR_EXECUC, "
                       "VLR_DIFERE, VLR_FINANC, VLR_EXTRA, VLR_ABONO, STATUS) values (1, 710, 'JOAO', "
                       "current_date, 1000, 1300, -300, 1000, 0, 0, 'Provisório')"));
}

// "Extras": the period listed, the extra posted ("Lançar") under the
// client's name typed over, "Confirma".
void extraPosting(Walker& w, QDialog& f)
{
    auto& e = static_cast<finance::extras::TF_Extras&>(f);
    w.setDate(f, "MaskEdit1", QDate::currentDate().addDays(-1));
    w.setDate(f, "MaskEdit2", QDate::currentDate().addDays(1));
    ASSERT_TRUE(e.calcular()) << w.prompts.shown.join(u'|').toStdString();
    ASSERT_TRUE(e.extras().locate(QStringLiteral("CODIGO"), 1));
    ASSERT_TRUE(w.click(f, "BitBtn1"));
    auto* forma = f.findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1"));
    forma->setCurrentIndex(forma->findText(QStringLiteral("BOLETO")));
    w.setDate(f, "MaskEdit3", QDate::currentDate().addDays(30));
    w.setDate(f, "MaskEdit4", QDate::currentDate());
    w.type(f, "Edit2");
    ASSERT_TRUE(e.confirmaLancamento()) << w.prompts.shown.join(u'|').toStdString();
}

// The payment forms CHEQUE (its payments are cheques) and BOLETO; account
// 100.
void chequeForms(Walker& w)
{
    account(w);
    w.exec(QStringLiteral("update or insert into TABDESH (CODIGO, DESCRI, PLCONC) values (1, 'CHEQUE', 'X')"));
    w.exec(QStringLiteral("update or insert into TABDESH (CODIGO, DESCRI) values (2, 'BOLETO')"));
}

// "Cadastramento de Cheques Recebidos" of order 40 just saved (a down
// payment and two instalments by cheque): the bank chosen, issuer, agency,
// account and first number typed, "&Gerar Lançamentos", "&Gravar".
void orderCheques(Walker& w, QDialog& f)
{
    auto& c = static_cast<finance::cheques::TF_Lanchec&>(f);
    auto* bank = f.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    bank->setCurrentText(QStringLiteral("004 - Banco do Nordeste do Brasil S.A."));
    // the bank's code and name, as the list gives them
    w.picked("Edit4", f.findChild<QLineEdit*>(QStringLiteral("Edit4"))->text());
    w.picked("Edit2", f.findChild<QLineEdit*>(QStringLiteral("Edit2"))->text());
    w.typeAll(f, {"Edit3", "Edit5", "Edit6"});
    w.type(f, "Edit7", true);
    c.IncluirClick();
    c.ConfirmarClick();
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from CHEQUES where PEDIDO = 40")).toInt(), 3)
        << w.prompts.shown.join(u'|').toStdString();
}

// Order 1200 of client 77 (BEATRIZ), whom no other driver's advance or
// title belongs to, with an instalment (9000) due today, its seller's row;
// her advance (9100); account 100; the payment forms CHEQUE and CHEQUE PRE.
void receivable(Walker& w)
{
    salesRows(w);
    account(w);
    w.exec(
        QStringLiteral("update or insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) "
                       "values (77, 1, '2026-01-10', 'BEATRIZ', '529.982.247-25')"));
    w.exec(
        QStringLiteral("update or insert into MOVIMENTO (CODIGO, TIPO, CODCLI, NOMCLI, VENDEDOR, VALOR) values "
                       "(1200, '2', '77', 'BEATRIZ', 'PEDRO', 1000)"));
    w.exec(
        QStringLiteral("update or insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, "
                       "VALOR_PA, VALOR_PG, HIST_PGTO, SEQU, TIPO) values (9000, 1200, 77, 'BEATRIZ', current_date, "
                       "current_date, 1000, 0, '0', 1, '0')"));
    w.exec(
        QStringLiteral("update or insert into COMISSOES (CODIGO, C_PARCELA, C_VENDA, TIPO, CODCLI, NOMCLI, CODVEN, "
                       "VENDEDOR, COMISSAO_ARQ, HIST_PGTO, DATA_VENCIMENTO, SEQ) values (9000, 0, 1200, '2', '77', "
                       "'BEATRIZ', '5', 'PEDRO', 10, '0', current_date, 1)"));
    w.exec(
        QStringLiteral("update or insert into CONTASA (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, VALOR_PA, "
                       "VALOR_PG, HIST_PGTO, TIPO, SEQU) values (9100, 0, 77, 'BEATRIZ', current_date, 300, 0, '0', "
                       "'0', 0)"));
    w.exec(QStringLiteral("update or insert into TABDESH (CODIGO, DESCRI, PLCONC) values (1, 'CHEQUE', 'X')"));
    w.exec(QStringLiteral("update or insert into TABDESH (CODIGO, DESCRI) values (3, 'CHEQUE PRE')"));
}

// "Recebimento": the order's instalment chosen, the account chosen.
finance::receivables::TF_Recebimento& onInstalment(Walker& w, QDialog& f)
{
    auto& r = static_cast<finance::receivables::TF_Recebimento&>(f);
    w.setText(f, "Edit2", QStringLiteral("1200"));
    r.Edit2Exit();
    auto* grid = f.findChild<QAbstractItemView*>(QStringLiteral("EvDBGrid3D2"));
    Q_EMIT grid->clicked(grid->currentIndex());
    auto* conta = f.findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1"));
    conta->setCurrentIndex(conta->findData(QStringLiteral("100")));
    return r;
}

// The instalment's comment typed and saved ("Gravar Comentário"), then part
// of it paid from the client's advance under the history typed.
void collection(Walker& w, QDialog& f)
{
    auto& r = onInstalment(w, f);
    ASSERT_TRUE(r.current()) << w.prompts.shown.join(u'|').toStdString();
    w.type(f, "Memo2");
    r.BitBtn7Click();
    w.setValue(f, "RealEdit11", 100);
    w.setDate(f, "MaskEdit4", QDate::currentDate());
    w.type(f, "Edit3");
    r.BitBtn8Click();
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from CONTASA1 where HISTORICO = :h"),
                       {{"h", w.typed.value(QStringLiteral("Edit3"))}})
                  .toInt(),
              1)
        << w.prompts.shown.join(u'|').toStdString();
}

// The firm whose collection takes the client's cheques in its own panel.
QString firmBefore;
void receivableOfTheChequeFirm(Walker& w)
{
    receivable(w);
    firmBefore = w.scalar(QStringLiteral("select first 1 CNPJ from EMPRESA")).toString();
    w.exec(QStringLiteral("update EMPRESA set CNPJ = '90.000.030/0001-30'"));
}

// "CHEQUE PRE" chosen: a cheque typed whole in the panel, "+", "Gravar".
void collectionCheques(Walker& w, QDialog& f)
{
    auto& r = onInstalment(w, f);
    auto* forma = f.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    forma->setCurrentIndex(forma->findText(QStringLiteral("CHEQUE PRE")));
    r.ComboBox1Click();
    w.typeAll(f, {"Edit6", "Edit7", "Edit8", "Edit9"});
    w.type(f, "Edit10", true);
    w.type(f, "Edit11");
    w.setValue(f, "RealEdit18", 200);
    w.setDate(f, "DateTimePicker1", QDate::currentDate().addDays(30));
    r.SpeedButton13Click();
    ASSERT_EQ(r.Qy_x_Cheque().recordCount(), 1) << w.prompts.shown.join(u'|').toStdString();
    r.BitBtn12Click();
    w.exec(QStringLiteral("update EMPRESA set CNPJ = :c"), {{"c", firmBefore}});
    ASSERT_EQ(w.scalar(QStringLiteral("select count(*) from CHEQUES where VALOR = 200")).toInt(), 1)
        << w.prompts.shown.join(u'|').toStdString();
}

}  // namespace

std::vector<Driver> financeDrivers()
{
    return {
        {"TF_Transch", chequeInHand, chequeTransfer},
        {"TF_ContasP", supplierAndPlan, olderPayable},
        {"TF_Mdcontas", twoPlans, planRecode},
        {"TF_Extras", orderExtra, extraPosting},
        {"TF_Recebimento", receivable, collection},
        {"TF_Recebimento", receivableOfTheChequeFirm, collectionCheques},
        {"TF_Lanchec", chequeForms, orderCheques, nullptr,
         [](Walker&, QWidget* owner) {
             finance::cheques::OrderFacts order;
             order.order = 40;
             order.client = 1;
             order.clientName = QStringLiteral("ANA");
             order.term = true;
             order.downPayment = kit::text::Money(250);
             order.downPaymentForm = QStringLiteral("CHEQUE");
             order.total = kit::text::Money(750);
             order.date = QDate::currentDate();
             order.plan = {{QStringLiteral("CHEQUE"), QDate::currentDate().addDays(30), kit::text::Money(250)},
                           {QStringLiteral("CHEQUE"), QDate::currentDate().addDays(60), kit::text::Money(250)}};
             finance::cheques::TF_Lanchec d(order, owner, registers::currentContext());
             kit::ui::execModal(d);
         }},
        // one title paid: the cheque number goes to the cash book and the
        // debit journal, the title keeps its document
        {"TF_Bpagar01",
         openTitle,
         settlement,
         nullptr,
         nullptr,
         {QStringLiteral("CAIXA.NUMD"), QStringLiteral("CONTASP.NUMD")}},
        {"TF_Bpagar01", openTitle, batchSettlement, nullptr,
         [](Walker&, QWidget* owner) {
             finance::payables::TF_Bpagar older(owner);
             kit::ui::execModal(older);
         }},
        {"frmPagarDadosAdd", supplierAndPlan, newerPayable, nullptr,
         [](Walker&, QWidget* owner) {
             finance::payablesc::TfrmPagarDadosAdd d(registers::currentContext(), QDate::currentDate(), owner);
             kit::ui::execModal(d);
         }},
        {"frmPagarDados", openTitle, newerPayableChanged, nullptr,
         [](Walker&, QWidget* owner) {
             finance::payablesc::TfrmPagarDados d(registers::currentContext(), 8000, true, owner);
             kit::ui::execModal(d);
         }},
        newerSettlement("", {QStringLiteral("LANDEB.N_CHEQUE")}),
        newerSettlement("X", {QStringLiteral("PRED.DOCUMENTO")}),
    };
}

}  // namespace boxsavewalk
