#include "purchasing/prices/U_Correcao.h"
#include "purchasing/purchases/GoodsReceipt.h"
#include "purchasing/purchases/PurchaseDocument.h"
#include "purchasing/purchases/PurchasePrint.h"
#include "purchasing/purchases/U_Entra.h"
#include "purchasing/purchases/U_Entrada.h"
#include "purchasing/purchases/U_Pesqentra.h"
#include "purchasing/purchases/U_Pesqforc.h"
#include "purchasing/quotes/U_Dolar.h"
#include "purchasing/stock/U_Estoque.h"
#include "purchasing/workbooks/U_Excel.h"
#include "purchasing/workbooks/U_ExcelShape.h"

#include "ui_U_Correcao.h"
#include "ui_U_Dolar.h"
#include "ui_U_Entra.h"
#include "ui_U_Entrada.h"
#include "ui_U_Estoque.h"
#include "ui_U_Excel.h"
#include "ui_U_ExcelShape.h"
#include "ui_U_Pesqentra.h"
#include "ui_U_Pesqforc.h"
#include "ui_U_Pesqmatf.h"

#include "PurchasingFixture.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/ScriptedModals.h"
#include "support/ScriptedPromptsGuard.h"

#include <xlsxwriter.h>
#include <QApplication>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using namespace purchasing::purchases;
using purchasing::prices::TF_Correcao;
using purchasing::quotes::TF_Dolar;
using purchasing::stock::TF_Estoque;
using purchasing::workbooks::TF_Excel;
using purchasing::workbooks::TF_ExcelKv;

namespace {

class PurchasesTest : public purchasingtest::PurchasingTest {
protected:
    // A budget of supplier 1 with item(s) through the rules, as the form
    // leaves them; returns CODIGO.
    int budget(const QVector<std::pair<int, double>>& items, bool asOrder = false)
    {
        const purchasing::Context ctx = context();
        emptyScratch(db(), ctx.user());
        for (const auto& [product, qtde] : items) {
            ScratchItem i;
            i.codFor = 1;
            i.fornecedor = QStringLiteral("PEDREIRA SUL");
            i.codPro = product;
            i.qtde = qtde;
            i.valor = 100;
            i.dataLancamento = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
            addScratchItem(db(), ctx.user(), i);
        }
        Header h;
        h.codFor = 1;
        h.fornecedor = QStringLiteral("PEDREIRA SUL");
        h.dataEntrada = QDate(2024, 3, 5);
        return savePurchase(db(), ctx, h, asOrder);
    }
    void SetUp() override
    {
        PurchasingTest::SetUp();
        product(1, "1", "GRANITO PRETO", 10);
        product(2, "2", "CUBA INOX", 10);
        supplier(1, "PEDREIRA SUL");
    }
};

TEST_F(PurchasesTest, StatesGiveCaptionButtonsAndEntryRefusal)
{
    struct Case {
        const char* aprovado;
        const char* tipo;
        const char* confirmacao;
        const char* caption;
        bool aprovar, converter, alterar, excluir, entrada;
        const char* refusal;
    };
    const Case cases[] = {
        {"", "1", "", "ORÇAMENTO", true, false, true, true, false, "Orçamento Não Aprovado"},
        {"OK", "1", "", "ORÇAMENTO APROVADO", false, true, true, true, false,
         "O Orçamento não foi convertido em pedido"},
        {"OK", "2", "", "PEDIDO", false, false, false, true, true, ""},
        {"OK", "2", "1", "PEDIDO LIQUIDADO", false, false, false, false, false, "Pedido Liquidado"},
    };
    for (const Case& c : cases) {
        const DocState s =
            stateOf(QString::fromLatin1(c.aprovado), QString::fromLatin1(c.tipo), QString::fromLatin1(c.confirmacao));
        const std::optional<StateView> v = viewOf(s);
        ASSERT_TRUE(v) << c.caption;
        EXPECT_EQ(v->caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(v->aprovar, c.aprovar) << c.caption;
        EXPECT_EQ(v->converter, c.converter) << c.caption;
        EXPECT_EQ(v->alterar, c.alterar) << c.caption;
        EXPECT_EQ(v->excluir, c.excluir) << c.caption;
        EXPECT_EQ(v->entrada, c.entrada) << c.caption;
        EXPECT_EQ(entryRefusal(s).value_or(QString()), QString::fromUtf8(c.refusal));
    }
    EXPECT_FALSE(viewOf(stateOf(QString(), QStringLiteral("2"), QString())));
}

TEST_F(PurchasesTest, ProposalTakesLastPriceHereCatalogueElsewhereAndQuotesAbroad)
{
    product(3, "1", "MARMORE CARRARA", 10, "2");
    dollar(1, QDate(2024, 3, 1), 5.20);
    supplier(2, "OUTRA");
    exec(QStringLiteral("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, COD_PRO, VALOR) values (1, 1, 1, 1, 12.5)"));
    kit::db::Transaction tr(db());
    EXPECT_DOUBLE_EQ(*proposeItem(tr, 1, 1).custo, 12.5);
    EXPECT_DOUBLE_EQ(*proposeItem(tr, 2, 1).custo, 10.0);
    EXPECT_NEAR(*proposeItem(tr, 1, 3).custo, 52.0, 1e-9);
}

TEST_F(PurchasesTest, SaveWritesHeaderItemsAndAuditAtOnceAndAlterSaveNumbersIt)
{
    const int codigo = budget({{1, 10}, {2, 3}});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ENTRADA1 where N_ENTRADA = :c"), {{"c", codigo}}).toInt(), 2);
    EXPECT_TRUE(scalar(QStringLiteral("select N_ENTRADA from ENTRADA where CODIGO = :c"), {{"c", codigo}}).isNull());
    const QString log = scalar(QStringLiteral("select TEXTO from ARQLOG")).toString();
    EXPECT_TRUE(log.contains(
        QStringLiteral(" - INCLUSÃO NA ORDEM DE COMPRA N°    -  FORNECEDOR:  1-PEDREIRA SUL   EM 05/03/2024")))
        << log.toStdString();

    const purchasing::Context ctx = context();
    const Loaded l = loadPurchase(db(), ctx.user(), codigo);
    EXPECT_EQ(l.itemTotal, kit::text::Money(1300));
    Header h;
    h.codigo = codigo;
    h.codFor = 1;
    h.fornecedor = QStringLiteral("PEDREIRA SUL");
    h.dataEntrada = QDate(2024, 3, 5);
    savePurchase(db(), ctx, h, false);
    EXPECT_EQ(scalar(QStringLiteral("select N_ENTRADA from ENTRADA where CODIGO = :c"), {{"c", codigo}}).toInt(),
              codigo);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ENTRADA1 where N_ENTRADA = :c"), {{"c", codigo}}).toInt(), 2);

    // No items: no launch date at all, never 30/12/1899; no supplier: refused.
    const int empty = budget({});
    EXPECT_TRUE(
        scalar(QStringLiteral("select DATA_MOVIMENTO from ENTRADA where CODIGO = :c"), {{"c", empty}}).isNull());
    EXPECT_THROW(savePurchase(db(), ctx, Header{}, false), std::runtime_error);
}

// The payment term and condition take the 100 characters the document keeps,
// never more that the save would cut.
TEST_F(PurchasesTest, TermsTakeTheirHundredCharacters)
{
    TF_Entrada form(context());
    for (QLineEdit* e : {form.ui->Edit4, form.ui->Edit5}) {
        e->setText(QString(120, u'X'));
        EXPECT_EQ(e->text().size(), 100) << e->objectName().toStdString();
    }
}

TEST_F(PurchasesTest, AccountDescriptionKeepsItsSixtyCharacters)
{
    const QString longText(60, u'X');
    exec(QStringLiteral("update PRODUTOS set DESCRI_PC = :d where CODIGO = 1"), {{"d", longText}});
    const int codigo = budget({{1, 1}});
    loadPurchase(db(), 7, codigo);
    Header h;
    h.codigo = codigo;
    h.codFor = 1;
    h.fornecedor = QStringLiteral("PEDREIRA SUL");
    savePurchase(db(), context(), h, false);
    EXPECT_EQ(scalar(QStringLiteral("select PLCON_D from ENTRADA1")).toString(), longText);
}

// The "Dados da Nota" page shows every invoice field of the document, each
// under its caption.
TEST_F(PurchasesTest, TheInvoicePageShowsEveryInvoiceField)
{
    const int codigo = budget({{1, 10}});
    exec(QStringLiteral("update ENTRADA set IEST = '123', BASEICMSSUB = 50, VLSUBS = 9, VLSEGURO = 7, ACESS = 3, "
                        "PORCONTA = 'EMITENTE', PLACA = 'ABC1234', UF = 'SC', CODTRIBU = '040', "
                        "CLASSFISCAL = '6802' where CODIGO = :c"),
         {{QStringLiteral("c"), codigo}});
    TF_Pesqentra f(context());
    ASSERT_TRUE(f.list().set().locate(QStringLiteral("CODIGO"), codigo));
    const QString page = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    for (const char* line :
         {"INSC.EST. SUB. TRIBUTÁRIO: 123", "BASE CALC. ICMS SUBST.: 50,00", "VL. ICMS SUBSTITUIÇÃO: 9,00",
          "VALOR DO SEGURO: 7,00", "OUTRAS DESP. ACESS.: 3,00", "FRETE POR CONTA DE?: EMITENTE", "PLACA: ABC1234",
          "UF: SC", "CODIGO TRIBUTÁRIO: 040", "CLASSIFICAÇÃO FISCAL: 6802"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(line))) << line << "\n" << page.toStdString();
}

// The invoice number and the invoice's text boxes take what their columns
// keep: a longer text is never refused by the database at "&Confirma".
TEST_F(PurchasesTest, TheReceiptsTextBoxesTakeTheirColumnsWidth)
{
    const int codigo = budget({{1, 10}}, true);
    TF_Entra form(context(), codigo);
    const std::pair<QLineEdit*, int> boxes[] = {
        {form.ui->Edit1, 15},       {form.ui->edNAT_OPER, 30},   {form.ui->edCFOP, 10},  {form.ui->edIEST, 30},
        {form.ui->edNOMETRANS, 60}, {form.ui->edPORCONTA, 15},   {form.ui->edPLACA, 10}, {form.ui->edUF, 2},
        {form.ui->edCODTRIBU, 30},  {form.ui->edCLASSFISCAL, 30}};
    for (const auto& [box, width] : boxes) {
        box->setText(QString(80, u'9'));
        EXPECT_EQ(box->text().size(), width) << box->objectName().toStdString();
    }
}

TEST_F(PurchasesTest, FormActionsFollowRightsAndStates)
{
    purchasing::Context ctx = context();
    ctx.libera[53] = u'N';   // 54
    ctx.libera[54] = u'N';   // 55
    ctx.libera[124] = u'N';  // 125
    const int codigo = budget({{1, 10}});
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(ctx);
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        auto& s = static_cast<TF_Pesqentra&>(f);
        ASSERT_TRUE(s.list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.BitBtn8Click();
    EXPECT_EQ(form.ui->Label3->text(), QStringLiteral("ORÇAMENTO"));
    prompts->expectInformation(purchasing::kNaoAutorizado);
    form.BitBtn9Click();
    prompts->expectInformation(purchasing::kNaoAutorizado);
    form.BitBtn5Click();
    prompts->expectInformation(QStringLiteral("Orçamento Não Aprovado"));
    form.BitBtn11Click();

    ctx.libera[53] = u'S';
    TF_Entrada granted(ctx);
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo);
        f.accept();
    });
    granted.BitBtn8Click();
    prompts->expectConfirm(kConfirmaAprovacao, true);
    granted.BitBtn9Click();
    EXPECT_EQ(granted.ui->Label3->text(), QStringLiteral("ORÇAMENTO APROVADO"));
    prompts->expectInformation(kUsuarioNaoAutorizadoConverter);
    granted.BitBtn12Click();
    prompts->expectInformation(QStringLiteral("O Orçamento não foi convertido em pedido"));
    granted.BitBtn11Click();

    // deleted, the document takes no more notes
    ctx.libera[124] = u'S';
    const int other = budget({{1, 10}});
    TF_Entrada deleting(ctx);
    forms->expect("TF_Pesqentra", [other](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), other));
        f.accept();
    });
    deleting.BitBtn8Click();
    EXPECT_TRUE(deleting.ui->BitBtn18->isEnabled());
    EXPECT_TRUE(deleting.ui->BitBtn9->isEnabled());     // a budget: "&Aprovar"
    EXPECT_TRUE(deleting.ui->Bt_Alterar->isEnabled());  // and "&Alterar"
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    deleting.BitBtn5Click();
    EXPECT_FALSE(deleting.ui->BitBtn18->isEnabled());
    // the document's buttons go with its caption: none has a document to act on
    EXPECT_TRUE(deleting.ui->Label3->text().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{deleting.ui->BitBtn5, deleting.ui->BitBtn9, deleting.ui->BitBtn12,
                                                      deleting.ui->Bt_Alterar, deleting.ui->BitBtn11})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(PurchasesTest, NewDocumentUnderControle4AsksOnceAndBecomesAnOrder)
{
    purchasing::Context ctx = context();
    ctx.controle[3] = u'V';
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(ctx);
    forms->expect("TF_Pesqforc", [](QDialog& f) { f.accept(); });
    form.BitBtn4Click();
    EXPECT_EQ(form.ui->Edit2->text(), QStringLiteral("1"));
    forms->expect("TF_Pesqmatf", [](QDialog& f) {
        static_cast<TF_Pesqmatf&>(f).list().set().locate(QStringLiteral("CODIGO"), 2);
        f.accept();
    });
    form.BitBtn1Click();
    form.ui->RealEdit2->setValue(4);
    form.BitBtn3Click();
    prompts->expectConfirm(kGravarComoPedido, true);
    form.BitBtn6Click();
    EXPECT_EQ(form.ui->Label3->text(), QStringLiteral("PEDIDO"));
    EXPECT_EQ(scalar(QStringLiteral("select TIPO from ENTRADA1")).toString(), QStringLiteral("2"));
    // Alter-save of a budget: never asked again, and it stays a budget.
    const int other = budget({{1, 10}});
    forms->expect("TF_Pesqentra", [other](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), other));
        f.accept();
    });
    form.BitBtn8Click();
    form.Bt_AlterarClick();
    form.BitBtn6Click();
    EXPECT_EQ(scalar(QStringLiteral("select TIPO from ENTRADA where CODIGO = :c"), {{"c", other}}).toString(),
              QStringLiteral("1"));
}

// The document on screen is the one the buttons act on: a search closed
// without a choice keeps it with its items, "&Incluir" and "&Excluir" leave
// nothing of it, "&Cancelar" of an alteration shows it as it is stored.
TEST_F(PurchasesTest, TheFormHoldsOnlyTheDocumentOnScreen)
{
    const int codigo = budget({{1, 10}, {2, 3}});
    exec(QStringLiteral("insert into OCORRENCIAS (CODIGO, N_ENTRADA, TEXTO) values (1, :n, 'ENTREGAR CEDO')"),
         {{"n", codigo}});
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.BitBtn8Click();
    // the search closed on an empty list ("Pedido": there is none)
    forms->expect("TF_Pesqentra", [](QDialog& f) {
        auto& s = static_cast<TF_Pesqentra&>(f);
        s.ui->RadioButton3->setChecked(true);
        ASSERT_TRUE(s.list().set().isEmpty());
        f.reject();
    });
    form.BitBtn8Click();
    EXPECT_EQ(form.document(), codigo);
    form.Bt_AlterarClick();
    form.ui->Edit4->setText(QStringLiteral("30 DIAS"));
    form.BitBtn6Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || '/' || max(E.PRAZO_PGTO) from ENTRADA1 I join ENTRADA E on "
                                    "E.CODIGO = I.N_ENTRADA where E.CODIGO = :c"),
                     {{"c", codigo}})
                  .toString(),
              QStringLiteral("2/30 DIAS"));

    // "&Cancelar" of an alteration: the stored terms again, still a budget to alter.
    form.Bt_AlterarClick();
    form.ui->Edit4->setText(QStringLiteral("90 DIAS"));
    form.BitBtn7Click();
    EXPECT_EQ(form.ui->Edit4->text(), QStringLiteral("30 DIAS"));
    EXPECT_EQ(form.ui->Label3->text(), QStringLiteral("ORÇAMENTO"));
    EXPECT_EQ(form.ui->RealEdit8->value(), 1300);

    // "&Incluir": the notes and the print of the document before go with it.
    form.BitBtn18Click();
    ASSERT_EQ(form.ui->DBMemo1->toPlainText(), QStringLiteral("ENTREGAR CEDO"));
    forms->expect("TF_Pesqforc", [](QDialog& f) { f.accept(); });
    form.BitBtn4Click();
    EXPECT_TRUE(form.ui->DBMemo1->toPlainText().isEmpty());
    EXPECT_TRUE(form.ui->Edit4->text().isEmpty());
    for (QWidget* w :
         std::initializer_list<QWidget*>{form.ui->BitBtn4, form.ui->BitBtn5, form.ui->BitBtn18, form.ui->BitBtn19})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // "&Cancelar" of a new document leaves the form empty.
    form.BitBtn7Click();
    EXPECT_TRUE(form.ui->Edit2->text().isEmpty());
    EXPECT_FALSE(form.document());
}

// After "&Gravar" the items show as stored: a new entry date reaches every
// item by the save, and the list shows it, as a load of the document does.
TEST_F(PurchasesTest, AfterASaveTheItemsShowAsStored)
{
    const int codigo = budget({{1, 10}, {2, 3}});
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.BitBtn8Click();
    form.Bt_AlterarClick();
    form.ui->MaskEdit1->setDate(QDate(2026, 2, 14));
    form.BitBtn6Click();
    ASSERT_EQ(scalar(QStringLiteral("select count(*) from ENTRADA1 where N_ENTRADA = :c and DATA_ENTRADA = "
                                    "'2026-02-14'"),
                     {{"c", codigo}})
                  .toInt(),
              2);
    QAbstractItemModel* items = form.ui->DBGrid1->model();
    int dateColumn = -1;
    for (int c = 0; c < items->columnCount(); ++c)
        if (items->headerData(c, Qt::Horizontal).toString().contains(QStringLiteral("ORÇAMENTO")))
            dateColumn = c;
    ASSERT_GE(dateColumn, 0);
    for (int r = 0; r < items->rowCount(); ++r)
        EXPECT_EQ(items->index(r, dateColumn).data().toString(), QStringLiteral("14/02/2026")) << r;
}

// The hidden freight kind shows the loaded document's, or none when it has
// none or its kind is no longer listed: "&Aprovar" writes it, and the form
// then holds the version the approval left, so "&Alterar" saves.
TEST_F(PurchasesTest, TheFreightKindFollowsTheLoadAndTheApprovalKeepsTheFormCurrent)
{
    exec(QStringLiteral("insert into FRETE (CODIGO, DESCRICAO) values (1, 'CIF')"));
    exec(QStringLiteral("insert into FRETE (CODIGO, DESCRICAO) values (2, 'FOB')"));
    struct Case {
        const char* what;
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"none stored", "", ""},
        {"a kind no longer listed", "GRANEL", ""},
        {"a listed kind", "CIF", "CIF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int shownBefore = budget({{1, 10}});
        exec(QStringLiteral("update ENTRADA set TIPO_FRETE = 'FOB' where CODIGO = :c"), {{"c", shownBefore}});
        const int codigo = budget({{1, 10}});
        exec(QStringLiteral("update ENTRADA set TIPO_FRETE = :t where CODIGO = :c"),
             {{"t", QString::fromLatin1(c.stored)}, {"c", codigo}});
        testsupport::ScriptedPromptsGuard prompts;
        testsupport::ScriptedModalsGuard forms;
        TF_Entrada form(context());
        for (const int d : {shownBefore, codigo}) {
            forms->expect("TF_Pesqentra", [d](QDialog& f) {
                ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), d));
                f.accept();
            });
            form.BitBtn8Click();
        }
        EXPECT_EQ(form.ui->DBLookupComboBox1->currentText(), QString::fromLatin1(c.shown));
        prompts->expectConfirm(kConfirmaAprovacao, true);
        form.BitBtn9Click();
        EXPECT_EQ(
            scalar(QStringLiteral("select coalesce(TIPO_FRETE, '') from ENTRADA where CODIGO = :c"), {{"c", codigo}})
                .toString(),
            QString::fromLatin1(c.shown));
        form.Bt_AlterarClick();
        form.ui->Edit4->setText(QStringLiteral("30 DIAS"));
        form.BitBtn6Click();  // no refusal: the approval was this seat's own
        EXPECT_EQ(scalar(QStringLiteral("select PRAZO_PGTO || '/' || coalesce(TIPO_FRETE, '') from ENTRADA where "
                                        "CODIGO = :c"),
                         {{"c", codigo}})
                      .toString(),
                  QStringLiteral("30 DIAS/") + QString::fromLatin1(c.shown));
    }
}

// After "&Gravar" the form shows the document as a fresh window loads it:
// no item line left from the last item, "C/Frete" unticked; the next
// "&Incluir" opens with the freight boxes following the tick, and a document
// saved with no item typed takes no other document's unit cost.
TEST_F(PurchasesTest, TheItemLineAndTheFreightTickBelongToTheDocumentTyped)
{
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    const auto include = [&](std::optional<double> cost) {
        forms->expect("TF_Pesqforc", [](QDialog& f) { f.accept(); });
        form.BitBtn4Click();
        // the tick and the boxes it enables go together, as in a fresh window
        EXPECT_EQ(form.ui->CheckBox1->isChecked(), form.ui->RealEdit3->isEnabled());
        EXPECT_TRUE(form.ui->Edit6->text().isEmpty());
        EXPECT_EQ(form.ui->RealEdit1->value(), 0);
        EXPECT_EQ(form.ui->RealEdit2->value(), 0);
        if (cost) {
            forms->expect("TF_Pesqmatf", [](QDialog& f) {
                static_cast<TF_Pesqmatf&>(f).list().set().locate(QStringLiteral("CODIGO"), 2);
                f.accept();
            });
            form.BitBtn1Click();
            form.ui->RealEdit1->setValue(*cost);
            form.ui->RealEdit2->setValue(4);
            form.BitBtn3Click();
            form.ui->CheckBox1->setChecked(true);
            form.ui->RealEdit3->setValue(100);
        }
        form.BitBtn6Click();
        return *form.document();
    };
    const int first = include(77.0);
    TF_Entrada fresh(context());
    forms->expect("TF_Pesqentra", [first](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), first));
        f.accept();
    });
    fresh.BitBtn8Click();
    EXPECT_EQ(form.ui->CheckBox1->isChecked(), fresh.ui->CheckBox1->isChecked());
    EXPECT_EQ(form.ui->RealEdit3->value(), 100);
    EXPECT_EQ(form.ui->Edit6->text(), fresh.ui->Edit6->text());
    EXPECT_EQ(form.ui->Edit7->text(), fresh.ui->Edit7->text());
    EXPECT_EQ(form.ui->RealEdit1->value(), fresh.ui->RealEdit1->value());
    EXPECT_EQ(form.ui->RealEdit2->value(), fresh.ui->RealEdit2->value());

    const int second = include(std::nullopt);
    const auto valor = [this](int codigo) {
        return scalar(QStringLiteral("select VALOR from ENTRADA where CODIGO = :c"), {{"c", codigo}}).toDouble();
    };
    EXPECT_EQ(valor(first), 77);
    EXPECT_EQ(valor(second), 0);

    // An alteration with no item typed keeps the unit cost stored.
    include(55.0);
    forms->expect("TF_Pesqentra", [first](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), first));
        f.accept();
    });
    form.BitBtn8Click();
    form.Bt_AlterarClick();
    form.ui->Edit4->setText(QStringLiteral("30 DIAS"));
    form.BitBtn6Click();
    EXPECT_EQ(valor(first), 77);
}

// "Fornecedor:" finds a document by the supplier's name as the picker shows
// it, though the document keeps it cut to 40.
TEST_F(PurchasesTest, TheSearchFindsASupplierByTheNameThePickerShows)
{
    const char* name = "MARMORES E GRANITOS DO ESPIRITO SANTO IMPORTADORA";
    supplier(7, name);
    Header h;
    h.codFor = 7;
    h.fornecedor = QString::fromLatin1(name);
    h.dataEntrada = QDate(2024, 3, 5);
    emptyScratch(db(), context().user());
    const int codigo = savePurchase(db(), context(), h, false);
    ASSERT_EQ(scalar(QStringLiteral("select char_length(FORNECEDOR) from ENTRADA where CODIGO = :c"), {{"c", codigo}})
                  .toInt(),
              40);
    testsupport::ScriptedPromptsGuard prompts;
    for (const char* typed : {name, "importadora", "MARMORES E GRANITOS"}) {
        SCOPED_TRACE(typed);
        TF_Pesqentra search(context());
        search.ui->Edit2->setText(QString::fromLatin1(typed));
        search.textSearch(2);
        EXPECT_EQ(search.chosen(), codigo);
    }
}

TEST_F(PurchasesTest, PickerClosedOnAnEmptyListHandsOverNothing)
{
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    forms->expect("TF_Pesqforc", [&prompts](QDialog& f) {
        auto& p = static_cast<TF_Pesqforc&>(f);
        p.ui->Edit1->setText(QStringLiteral("ZZZ"));
        prompts->expectInformation(purchasing::kNenhumRegistro);
        p.Edit1Change();
        f.reject();
    });
    form.BitBtn4Click();
    EXPECT_TRUE(form.ui->Edit2->text().isEmpty());
    prompts->expectInformation(kInformeFornecedor);
    form.BitBtn6Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ENTRADA")).toInt(), 0);
}

TEST_F(PurchasesTest, ItemTotalIsExactInCents)
{
    const purchasing::Context ctx = context();
    emptyScratch(db(), ctx.user());
    // ten items of 0,10 and one of 0,20: 1,20 to the cent, not a float's 1,1999...
    for (int i = 0; i < 11; ++i) {
        ScratchItem item;
        item.codFor = 1;
        item.codPro = 1;
        item.qtde = 1;
        item.valor = i < 10 ? 0.1 : 0.2;
        addScratchItem(db(), ctx.user(), item);
    }
    kit::db::Transaction tr(db());
    EXPECT_EQ(scratchTotal(tr, ctx.user()), *kit::text::Money::parse(QStringLiteral("1,2")));
}

TEST_F(PurchasesTest, PrintCodeCaptionByPosition1)
{
    for (const auto& [kind, caption] : {std::pair{u'C', "COD.PROD"}, {u'F', "COD.FABR"}, {u'N', "COD. PROD."}}) {
        purchasing::Context ctx = context();
        ctx.controle[0] = kind;
        TF_Relpedfab layout(ctx, PrintInput{}, std::nullopt);
        EXPECT_TRUE(layout.generate().allTexts().contains(QString::fromLatin1(caption))) << caption;
    }
}

// A document being typed, or one of its notes, holds whatever would change
// the row it is written to: the notes' navigator, "&Pesquisa", and (for a
// note) the document's own buttons.
TEST_F(PurchasesTest, WhatIsTypedIsWrittenToTheRowItBeganOn)
{
    const int codigo = budget({{1, 10}});
    for (const auto& [k, texto] : {std::pair{1, "NOTA 1"}, {2, "NOTA 2"}})
        exec(QStringLiteral("insert into OCORRENCIAS (CODIGO, N_ENTRADA, TEXTO) values (:k, :n, :t)"),
             {{"k", k}, {"n", codigo}, {"t", QString::fromLatin1(texto)}});
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;  // "&Pesquisa" opening now fails the test
    TF_Entrada form(context());
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.ui->BitBtn8->click();
    ASSERT_EQ(form.document(), codigo);

    // "&Alterar" note 1, ">" to note 2, edit, "&Gravar": note 1 takes what was typed.
    form.ui->BitBtn18->click();
    form.ui->BitBtn15->click();
    const std::initializer_list<QWidget*> noteMovers{form.ui->Nav1,    form.ui->Nav2,       form.ui->Nav3,
                                                     form.ui->Nav4,    form.ui->BitBtn8,    form.ui->BitBtn18,
                                                     form.ui->BitBtn5, form.ui->Bt_Alterar, form.ui->BitBtn9};
    for (QWidget* w : noteMovers)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    form.ui->Nav3->click();
    form.BitBtn8Click();  // a load (by its key, say) waits as well
    form.ui->DBMemo1->setPlainText(form.ui->DBMemo1->toPlainText() + QStringLiteral(" CORRIGIDA"));
    form.ui->BitBtn13->click();
    EXPECT_EQ(scalar(QStringLiteral("select list(TEXTO, '|') from (select TEXTO from OCORRENCIAS order by CODIGO)"))
                  .toString(),
              QStringLiteral("NOTA 1 CORRIGIDA|NOTA 2"));
    for (QWidget* w : noteMovers)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    // During "&Alterar" and "&Incluir", "&Pesquisa" waits: the typed terms
    // are saved on the document altered, never dropped by a load.
    form.ui->Bt_Alterar->click();
    EXPECT_FALSE(form.ui->BitBtn8->isEnabled());
    form.ui->Edit4->setText(QStringLiteral("30 DIAS"));
    form.ui->BitBtn8->click();
    form.BitBtn8Click();
    EXPECT_TRUE(form.ui->BitBtn6->isEnabled());
    form.ui->BitBtn6->click();
    EXPECT_EQ(scalar(QStringLiteral("select PRAZO_PGTO from ENTRADA where CODIGO = :c"), {{"c", codigo}}).toString(),
              QStringLiteral("30 DIAS"));
    EXPECT_TRUE(form.ui->BitBtn8->isEnabled());

    forms->expect("TF_Pesqforc", [](QDialog& f) { f.accept(); });
    form.ui->BitBtn4->click();
    EXPECT_FALSE(form.ui->BitBtn8->isEnabled());
    form.ui->BitBtn7->click();  // "&Cancelar"
    EXPECT_TRUE(form.ui->BitBtn8->isEnabled());
}

// "&Confirma" of an item uses the figures of the item picked since, even
// when "Cotação", "Vlr.c/Desc." or "Frete Total" is left unchanged.
TEST_F(PurchasesTest, TheReceiptsCalculatorsRunWhenTheirBoxIsLeftUnchanged)
{
    const int codigo = budget({{1, 10}, {2, 4}}, true);
    exec(QStringLiteral("update ENTRADA1 set VALOR = 40 where COD_PRO = 2"));
    struct Case {
        const char* box;
        double typed;
        const char* result;
        double forA, forB;  // 10 x 100 ordered of A, 4 x 40 of B
    };
    const Case cases[] = {
        {"RealEdit3", 5, "RealEdit4", 500, 200},   // "Cotação": "Vlr.(Reais)" = unit x quote
        {"RealEdit5", 90, "RealEdit8", 900, 360},  // "Vlr.c/Desc.": "Vlr.Total Merc." = quantity x value
        {"RealEdit6", 80, "RealEdit7", 8, 20},     // "Frete Total": "Frete Unit." = freight / quantity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        TF_Entra form(context(), codigo);
        auto* box = form.findChild<kit::ui::RealEdit*>(QString::fromLatin1(c.box));
        auto* result = form.findChild<kit::ui::RealEdit*>(QString::fromLatin1(c.result));
        ASSERT_TRUE(box && result);
        const auto leave = [&] {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(box, &out);
        };
        box->setValue(c.typed);
        leave();
        EXPECT_DOUBLE_EQ(result->value(), c.forA);
        ASSERT_TRUE(form.items().set().locate(QStringLiteral("COD_PRO"), 2));  // item B
        leave();
        EXPECT_DOUBLE_EQ(result->value(), c.forB);
    }
}

// Confirmed ("X") and settled without "Lançar as Entradas": the settlement
// posts them, since the order never opens again.
TEST_F(PurchasesTest, TheSettlementPostsWhatWasConfirmedAndNotYetPosted)
{
    const int codigo = budget({{1, 10}, {2, 4}}, true);
    exec(QStringLiteral("update ENTRADA set N_NOTA = 'NF 1' where CODIGO = :c"), {{"c", codigo}});
    testsupport::ScriptedPromptsGuard prompts;
    TF_Entra form(context(), codigo);
    EXPECT_EQ(form.ui->Edit1->text(), QStringLiteral("NF 1"));
    form.ui->MaskEdit1->setDate(QDate(2024, 3, 6));
    form.BitBtn6Click();  // A: all 10 proposed
    ASSERT_TRUE(form.items().set().locate(QStringLiteral("COD_PRO"), 2));
    form.ui->RealEdit1->setValue(3);  // B: 3 of 4
    form.BitBtn6Click();
    form.ui->Edit1->setText(QStringLiteral("NF 777"));
    prompts->expectConfirm(kConfirmaLiquidacao, true);
    prompts->expectConfirm(kAjusteDiferenca, false);
    form.BitBtn1Click();
    EXPECT_DOUBLE_EQ(saldo(1), 10);
    EXPECT_DOUBLE_EQ(saldo(2), 3);
    EXPECT_EQ(scalar(QStringLiteral("select list(distinct ENTRADA) from ENTRADA1")).toString(), QStringLiteral("OK"));
    EXPECT_EQ(scalar(QStringLiteral("select N_NOTA || '/' || CONFIRMACAO from ENTRADA")).toString(),
              QStringLiteral("NF 777/1"));
    // and once posted, nothing is posted twice
    EXPECT_EQ(postEntries(db(), codigo, QStringLiteral("NF 777")), 0);
    EXPECT_DOUBLE_EQ(saldo(1), 10);
}

// "N. da Nota:" emptied before "Lançar as Entradas" or the settlement keeps
// the invoice number stored; a number typed replaces it.
TEST_F(PurchasesTest, AnEmptiedInvoiceNumberKeepsTheOneStored)
{
    struct Case {
        const char* what;
        bool settling;
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"Lançar as Entradas, box emptied", false, "", "NF 1"},
        {"Liquidação, box blank", true, "   ", "NF 1"},
        {"Lançar as Entradas, another number", false, "NF 2", "NF 2"},
        {"Liquidação, another number", true, "NF 3", "NF 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int codigo = budget({{1, 10}}, true);
        exec(QStringLiteral("update ENTRADA set N_NOTA = 'NF 1' where CODIGO = :c"), {{"c", codigo}});
        testsupport::ScriptedPromptsGuard prompts;
        TF_Entra form(context(), codigo);
        form.ui->MaskEdit1->setDate(QDate(2024, 3, 6));
        form.BitBtn6Click();
        form.ui->Edit1->setText(QString::fromLatin1(c.typed));
        if (c.settling) {
            prompts->expectConfirm(kConfirmaLiquidacao, true);
            form.BitBtn1Click();
        } else {
            form.BitBtn4Click();
        }
        EXPECT_EQ(scalar(QStringLiteral("select N_NOTA from ENTRADA where CODIGO = :c"), {{"c", codigo}}).toString(),
                  QString::fromLatin1(c.stored));
        // the box shows the number stored, as a fresh opening does
        EXPECT_EQ(form.ui->Edit1->text(), QString::fromLatin1(c.stored));
    }
}

// An order received in part and then deleted: the stock its receipt posted
// goes back with it; what was confirmed and never posted, and an item never
// received, move nothing.
TEST_F(PurchasesTest, DeletingAReceivedOrderGivesBackWhatItsReceiptPosted)
{
    exec(QStringLiteral("update PRODUTOS set SALDO_M2 = 5"));
    const int codigo = budget({{1, 10}, {2, 4}}, true);
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        static_cast<TF_Pesqentra&>(f).ui->RadioButton3->click();  // "Pedido"
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.BitBtn8Click();
    forms->expect("TF_Entra", [](QDialog& d) {
        auto& f = static_cast<TF_Entra&>(d);
        f.ui->MaskEdit1->setDate(QDate(2024, 3, 6));
        f.ui->RealEdit1->setValue(6);  // 6 of the 10 of product 1, posted
        f.BitBtn6Click();
        f.BitBtn4Click();
        f.ui->RealEdit1->setValue(2.5);  // 2,5 more, confirmed only
        f.BitBtn6Click();
        d.accept();
    });
    form.BitBtn11Click();
    ASSERT_DOUBLE_EQ(saldo(1), 11);
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    form.BitBtn5Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ENTRADA1")).toInt(), 0);
    EXPECT_DOUBLE_EQ(saldo(1), 5);
    EXPECT_DOUBLE_EQ(saldo(2), 5);
}

// The purchase document as the supplier receives it: its state and number,
// the supplier, the terms and totals the form shows, who made and approved
// it, the note shown, and the shop's address at the foot.
TEST_F(PurchasesTest, ThePurchaseDocumentPrintsTitleSupplierSummaryAndFooter)
{
    exec(
        QStringLiteral("update or insert into EMPRESA (CODIGO, NOME, ENDERECO, TELEFONE, CEP, BAIRRO, CIDADE, ESTADO, "
                       "EMAIL) values (1, 'MARMORARIA MODELO', 'RUA DAS PEDRAS, 10', '(48) 3333-4444', '88000-000', "
                       "'CENTRO', 'FLORIANOPOLIS', 'SC', 'loja@pedras.com.br') matching (CODIGO)"));
    const int codigo = budget({{1, 10}, {2, 3}});
    exec(QStringLiteral("update ENTRADA set PRAZO_PGTO = '30/60 DIAS', CONDI_PGTO = 'BOLETO', VLR_FRETE = 50, "
                        "USUARIO = 'COMPRADOR', APROVADOR = 'GERENTE' where CODIGO = :c"),
         {{"c", codigo}});
    exec(QStringLiteral("insert into OCORRENCIAS (CODIGO, N_ENTRADA, TEXTO) values (1, :n, 'ENTREGAR PELA MANHA')"),
         {{"n", codigo}});
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.ui->BitBtn8->click();
    form.ui->BitBtn18->click();  // the note on screen prints
    QStringList texts;
    forms->expect("PreviewDialog", [&texts](QDialog& d) {
        texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
        d.accept();
    });
    form.ui->BitBtn19->click();
    const QString n = QString::number(codigo);
    for (const QString& expected :
         {QString(QStringLiteral("ORÇAMENTO - N. ") + n), QStringLiteral("Fornecedor: 1 - PEDREIRA SUL"),
          QStringLiteral("05/03/2024"), QStringLiteral("Prazo Pgto: 30/60 DIAS"), QStringLiteral("Cond. Pgto: BOLETO"),
          QStringLiteral("Total Produtos:"), QStringLiteral("1.300,00"), QStringLiteral("Frete-Outros:"),
          QStringLiteral("50,00"), QStringLiteral("Total Geral:"), QStringLiteral("1.350,00"),
          QStringLiteral("Elaborador por: COMPRADOR"), QStringLiteral("Autorizado por: GERENTE"),
          QStringLiteral("ENTREGAR PELA MANHA"),
          QStringLiteral("RUA DAS PEDRAS, 10 - Fone: (48) 3333-4444 CEP: 88000-000 - CENTRO - FLORIANOPOLIS-SC - "
                         "loja@pedras.com.br")})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << "\n" << texts.join(u'\n').toStdString();
    // the company's name stays off the page
    EXPECT_FALSE(texts.contains(QStringLiteral("MARMORARIA MODELO")));
}

// Paper adds up: the buyer types two items whose values fall between two
// cents (1,25 x 10,10 = 12,625); each line's "VLR. TOTAL", "Total Produtos:"
// and "Total Geral:" on the page must agree, as the form's boxes do.
TEST_F(PurchasesTest, ThePurchasePrintsLinesAddUpToItsTotals)
{
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    forms->expect("TF_Pesqforc", [](QDialog& f) { f.accept(); });
    form.ui->BitBtn4->click();
    for (const int product : {1, 2}) {
        forms->expect("TF_Pesqmatf", [product](QDialog& f) {
            ASSERT_TRUE(static_cast<TF_Pesqmatf&>(f).list().set().locate(QStringLiteral("CODIGO"), product));
            f.accept();
        });
        form.ui->BitBtn1->click();
        form.ui->RealEdit1->setValue(10.10);
        form.ui->RealEdit2->setValue(1.25);
        form.ui->BitBtn3->click();
    }
    form.ui->CheckBox1->setChecked(true);
    form.ui->RealEdit3->setValue(0.50);
    form.freightExit();
    form.ui->BitBtn6->click();
    kit::report::Document page;
    forms->expect("PreviewDialog", [&page](QDialog& d) {
        page = static_cast<kit::report::PreviewDialog&>(d).document();
        d.accept();
    });
    form.ui->BitBtn19->click();
    ASSERT_EQ(page.pageCount(), 1);
    const auto amount = [](const kit::report::Item* it) {
        return kit::text::Money::parse(it->text.trimmed()).value_or(kit::text::Money(-1));
    };
    kit::text::Money lines;
    const QVector<const kit::report::Item*> totals = page.pages[0].itemsNamed(QStringLiteral("TOTAL"));
    ASSERT_EQ(totals.size(), 2);
    for (const kit::report::Item* t : totals)
        lines += amount(t);
    const QVector<const kit::report::Item*> produtos = page.pages[0].itemsNamed(QStringLiteral("QRTotal0"));
    const QVector<const kit::report::Item*> geral = page.pages[0].itemsNamed(QStringLiteral("QRTotal2"));
    ASSERT_EQ(produtos.size(), 1);
    ASSERT_EQ(geral.size(), 1);
    EXPECT_EQ(amount(produtos[0]), lines) << page.dump().toStdString();
    EXPECT_EQ(amount(geral[0]), lines + kit::text::Money::parse(QStringLiteral("0,50")).value())
        << page.dump().toStdString();
}

// A settlement that adjusts the order to what was received changes its
// items: back in the form, the items, totals and caption are those stored
// now, and the print shows the settled order with its own figures.
TEST_F(PurchasesTest, ThePrintAfterASettlementWithAdjustmentShowsTheAdjustedItems)
{
    const int codigo = budget({{1, 10}}, true);
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        static_cast<TF_Pesqentra&>(f).ui->RadioButton3->click();  // "Pedido"
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.BitBtn8Click();
    ASSERT_EQ(form.ui->RealEdit8->money(), kit::text::Money(1000));
    forms->expect("TF_Entra", [&prompts](QDialog& d) {
        auto& f = static_cast<TF_Entra&>(d);
        f.ui->MaskEdit1->setDate(QDate(2024, 3, 6));
        f.ui->RealEdit1->setValue(8);  // 8 of the 10
        f.BitBtn6Click();
        f.ui->MaskEdit3->setDate(QDate(2024, 3, 6));
        prompts->expectConfirm(purchasing::purchases::kConfirmaLiquidacao, true)
            .expectConfirm(purchasing::purchases::kAjusteDiferenca, true);
        f.BitBtn1Click();
        d.accept();
    });
    form.BitBtn11Click();
    EXPECT_EQ(form.ui->RealEdit8->money(), kit::text::Money(800));
    QStringList texts;
    forms->expect("PreviewDialog", [&texts](QDialog& d) {
        texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
        d.accept();
    });
    form.ui->BitBtn19->click();
    EXPECT_TRUE(texts.contains(QStringLiteral("PEDIDO LIQUIDADO - N. ") + QString::number(codigo)))
        << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("800,00"))) << texts.join(u'\n').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("1.000,00"))) << texts.join(u'\n').toStdString();
}

class ReceiptTwoSeats : public PurchasesTest {};

TEST_F(ReceiptTwoSeats, ReceiptProposesPostsOnceAndSettles)
{
    const int codigo = budget({{1, 10}}, true);
    const int item = scalar(QStringLiteral("select CODIGO from ENTRADA1")).toInt();
    {
        kit::db::Transaction tr(db());
        EXPECT_DOUBLE_EQ(proposeEntry(tr, item).qtde, 10);
    }
    confirmItem(db(), {item, 4, 100, QDate(2024, 3, 6), {}});
    {
        kit::db::Transaction tr(db());
        EXPECT_DOUBLE_EQ(proposeEntry(tr, item).qtde, 6);
    }
    confirmItem(db(), {item, 6, 0, QDate(2024, 3, 6), QStringLiteral("15")});
    EXPECT_THROW(confirmItem(db(), {item, 0, 0, QDate(2024, 3, 6), QStringLiteral("x1")}), std::runtime_error);
    EXPECT_EQ(scalar(QStringLiteral("select N_PEDIDO from ENTRADA1")).toInt(), 15);

    auto other = openAnother();
    EXPECT_EQ(postEntries(db(), codigo, QStringLiteral("123")), 1);
    EXPECT_EQ(postEntries(*other, codigo, QStringLiteral("123")), 0);
    EXPECT_EQ(postEntries(db(), codigo, QStringLiteral("123")), 0);
    EXPECT_DOUBLE_EQ(saldo(1), 10);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE_ENTRADA from PRODUTOS where CODIGO = 1")).toDouble(), 10);

    // A later receipt of 8 in all: settled with the adjustment keeps 8.
    exec(QStringLiteral("update ENTRADA1 set QTDE_ENTRADA = 8"));
    kit::db::Transaction tr(db());
    const Sums s = orderedAndReceived(tr, codigo);
    EXPECT_DOUBLE_EQ(s.ordered, 10);
    EXPECT_DOUBLE_EQ(s.received, 8);
    settle(db(), codigo, QDate(2024, 3, 7), true, QStringLiteral("123"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE from ENTRADA1")).toDouble(), 8);
    EXPECT_EQ(scalar(QStringLiteral("select CONFIRMACAO from ENTRADA")).toString(), QStringLiteral("1"));
}

// The invoice of a receipt open on two seats: "Lançar" shows what is stored
// now, and "&Confirma" writes only the boxes changed here, so what another
// seat stored in the other boxes stays; a box both seats changed refuses the
// save, keeping the other seat's figures.
TEST_F(ReceiptTwoSeats, InvoiceDataOfAnotherSeatSurvivesAnInvoiceEditOpenedBeforeIt)
{
    const int codigo = budget({{1, 10}}, true);
    const auto stored = [&](const char* column) {
        return scalar(QStringLiteral("select %1 from ENTRADA where CODIGO = :c").arg(QLatin1String(column)),
                      {{"c", codigo}});
    };
    testsupport::ScriptedPromptsGuard prompts;
    TF_Entra seatA(context(), codigo);
    auto other = openAnother();
    saveInvoice(
        *other, codigo,
        {{"NAT_OPER", QStringLiteral("COMPRA P/ REVENDA")}, {"CFOP", QStringLiteral("1102")}, {"VLNOTA", 8000}});
    seatA.BitBtn3Click();
    EXPECT_EQ(seatA.ui->edCFOP->text(), QStringLiteral("1102"));
    seatA.ui->edPLACA->setText(QStringLiteral("ABC1234"));
    seatA.BitBtn2Click();
    EXPECT_EQ(stored("NAT_OPER").toString(), QStringLiteral("COMPRA P/ REVENDA"));
    EXPECT_EQ(stored("CFOP").toString(), QStringLiteral("1102"));
    EXPECT_DOUBLE_EQ(stored("VLNOTA").toDouble(), 8000);
    EXPECT_EQ(stored("PLACA").toString(), QStringLiteral("ABC1234"));

    // Both change the invoice total: the second save is refused.
    seatA.BitBtn3Click();
    saveInvoice(*other, codigo, {{"VLNOTA", 9000}});
    seatA.ui->edVLNOTA->setValue(7000);
    prompts->expectInformation(purchasing::kErroGravacao + QLatin1Char('\n') + kit::db::kRowChangedText);
    seatA.BitBtn2Click();
    EXPECT_DOUBLE_EQ(stored("VLNOTA").toDouble(), 9000);
    EXPECT_DOUBLE_EQ(seatA.ui->edVLNOTA->value(), 7000);
    EXPECT_TRUE(seatA.ui->BitBtn2->isEnabled());
    // "Lançar" again shows the other seat's figure, and a change over it saves.
    ASSERT_TRUE(seatA.ui->BitBtn3->isEnabled());
    seatA.BitBtn3Click();
    EXPECT_DOUBLE_EQ(seatA.ui->edVLNOTA->value(), 9000);
    seatA.ui->edVLNOTA->setValue(7000);
    seatA.BitBtn2Click();
    EXPECT_DOUBLE_EQ(stored("VLNOTA").toDouble(), 7000);
    EXPECT_EQ(stored("PLACA").toString(), QStringLiteral("ABC1234"));
}

// After "&Confirma" the invoice page shows the invoice as stored: a carrier
// another seat stored after "Lançar" shows beside the plate typed here, as a
// "Lançar" would show them.
TEST_F(ReceiptTwoSeats, AfterItsSaveTheInvoicePageShowsTheInvoiceAsStored)
{
    const int codigo = budget({{1, 10}}, true);
    testsupport::ScriptedPromptsGuard prompts;
    TF_Entra seatA(context(), codigo);
    auto other = openAnother();
    seatA.BitBtn3Click();
    saveInvoice(*other, codigo, {{"NOMETRANS", QStringLiteral("RODOVIARIO SUL")}});
    seatA.ui->edPLACA->setText(QStringLiteral("ABC1234"));
    seatA.BitBtn2Click();
    EXPECT_EQ(seatA.ui->edPLACA->text(), QStringLiteral("ABC1234"));
    EXPECT_EQ(seatA.ui->edNOMETRANS->text(), QStringLiteral("RODOVIARIO SUL"));
}

// A budget altered on one seat while another converts and receives it: the
// alteration is refused, so the items keep what was received and are never
// received twice.
TEST_F(ReceiptTwoSeats, AnAlterationOfABudgetConvertedElsewhereIsRefused)
{
    const int codigo = budget({{1, 10}});
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.BitBtn8Click();
    form.Bt_AlterarClick();
    form.ui->Edit4->setText(QStringLiteral("30 DIAS"));

    auto other = openAnother();
    convertToOrder(*other, codigo);
    const int item = scalar(QStringLiteral("select CODIGO from ENTRADA1")).toInt();
    confirmItem(*other, {item, 10, 100, QDate(2024, 3, 6), {}});
    EXPECT_EQ(postEntries(*other, codigo, QStringLiteral("123")), 1);

    prompts->expectInformation(purchasing::kErroGravacao + QLatin1Char('\n') + kJaConvertido);
    form.BitBtn6Click();
    EXPECT_EQ(scalar(QStringLiteral(
                         "select CODIGO || '/' || TIPO || '/' || ENTRADA || '/' || cast(QTDE_ENTRADA as integer) from "
                         "ENTRADA1"))
                  .toString(),
              QStringLiteral("%1/2/OK/10").arg(item));
    EXPECT_TRUE(scalar(QStringLiteral("select coalesce(PRAZO_PGTO, '') from ENTRADA")).toString().isEmpty());
    EXPECT_EQ(form.ui->Edit4->text(), QStringLiteral("30 DIAS"));  // what was typed stays
    EXPECT_DOUBLE_EQ(saldo(1), 10);
}

// A budget shown on two seats and approved on the other first: "&Aprovar"
// here is refused, the approver and the freight approved stay, and the
// caption shows the document as it now is.
TEST_F(ReceiptTwoSeats, ABudgetApprovedElsewhereIsNotApprovedAgain)
{
    const int codigo = budget({{1, 10}});
    purchasing::Context ctx = context();
    ctx.libera[53] = u'S';
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(ctx);
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.BitBtn8Click();
    ASSERT_TRUE(form.ui->BitBtn9->isEnabled());

    auto other = openAnother();
    purchasing::Context otherCtx = ctx;
    otherCtx.userName = QStringLiteral("GERENTE");
    approve(*other, otherCtx, codigo, 50, 0, 0, QString());

    prompts->expectConfirm(kConfirmaAprovacao, true);
    prompts->expectInformation(purchasing::kErroGravacao + QLatin1Char('\n') + kit::db::kRowChangedText);
    form.BitBtn9Click();
    EXPECT_EQ(scalar(QStringLiteral("select APROVADOR || '/' || cast(VLR_FRETE as integer) from ENTRADA")).toString(),
              QStringLiteral("GERENTE/50"));
    EXPECT_EQ(form.ui->Label3->text(), QStringLiteral("ORÇAMENTO APROVADO"));
}

// A budget shown on two seats whose freight the other seat saved anew:
// "&Aprovar" here is refused rather than approving the freight shown over
// the one stored, and the form then shows the freight as it now is.
TEST_F(ReceiptTwoSeats, ABudgetWhoseFreightWasSavedElsewhereIsNotApprovedOverIt)
{
    const int codigo = budget({{1, 10}});
    purchasing::Context ctx = context();
    ctx.libera[53] = u'S';
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(ctx);
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.BitBtn8Click();
    ASSERT_TRUE(form.ui->BitBtn9->isEnabled());

    auto other = openAnother();
    {
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("update ENTRADA set VLR_FRETE = 150, TIPO_FRETE = 'FOB' where CODIGO = :c"),
                         {{"c", codigo}});
        tr.commit();
    }

    prompts->expectConfirm(kConfirmaAprovacao, true);
    prompts->expectInformation(purchasing::kErroGravacao + QLatin1Char('\n') + kit::db::kRowChangedText);
    form.BitBtn9Click();
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(APROVADO, '') || '/' || TIPO_FRETE || '/' || "
                                    "cast(VLR_FRETE as integer) from ENTRADA"))
                  .toString(),
              QStringLiteral("/FOB/150"));
    EXPECT_DOUBLE_EQ(form.ui->RealEdit3->value(), 150);
    EXPECT_TRUE(form.ui->BitBtn9->isEnabled());  // approved once seen as it is
}

// An alteration cancelled after another seat deleted the document: it is
// said, and nothing of it stays on the form to alter, approve or print.
TEST_F(ReceiptTwoSeats, ADocumentDeletedElsewhereLeavesTheFormWhenCancelled)
{
    const int codigo = budget({{1, 10}});
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.BitBtn8Click();
    form.Bt_AlterarClick();
    deletePurchase(*openAnother(), codigo);
    prompts->expectInformation(kDocumentoNaoExiste);
    form.BitBtn7Click();
    EXPECT_FALSE(form.document());
    EXPECT_TRUE(form.ui->Edit2->text().isEmpty());
    EXPECT_EQ(form.ui->RealEdit8->value(), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{form.ui->Bt_Alterar, form.ui->BitBtn9, form.ui->BitBtn5})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(form.ui->BitBtn4->isEnabled());
}

// A budget altered on two seats: the later save finds the document saved
// since its load (the terms or the items) and is refused, keeping what the
// other seat stored and what was typed here; a seat's own saves follow one
// another.
TEST_F(ReceiptTwoSeats, AnAlterationOfABudgetSavedElsewhereSinceItsLoadIsRefused)
{
    struct Case {
        const char* name;
        const char* elsewhere;
        const char* stored;  // what stays stored
    };
    const Case cases[] = {
        {"terms", "update ENTRADA set PRAZO_PGTO = '60 DIAS'", "60 DIAS/1"},
        {"item added",
         "insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, QTDE) "
         "select gen_id(GEN_ENTRADA1_ID, 1), CODIGO, 1, 5 from ENTRADA",
         "/2"},
    };
    const QString stored = QStringLiteral(
        "select coalesce(E.PRAZO_PGTO, '-') || '/' || (select count(*) from ENTRADA1 I where I.N_ENTRADA = E.CODIGO) "
        "from ENTRADA E");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("delete from ENTRADA1"));
        exec(QStringLiteral("delete from ENTRADA"));
        const int codigo = budget({{1, 10}});
        testsupport::ScriptedPromptsGuard prompts;
        testsupport::ScriptedModalsGuard forms;
        TF_Entrada form(context());
        forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
            ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
            f.accept();
        });
        form.BitBtn8Click();
        form.Bt_AlterarClick();
        form.ui->Edit4->setText(QStringLiteral("30 DIAS"));
        {
            auto other = openAnother();
            kit::db::Transaction seat(*other);
            kit::db::execute(seat, QString::fromLatin1(c.elsewhere));
            seat.commit();
        }
        prompts->expectInformation(purchasing::kErroGravacao + QLatin1Char('\n') + kit::db::kRowChangedText);
        form.BitBtn6Click();
        EXPECT_EQ(scalar(stored).toString(), QString::fromLatin1(c.stored));
        EXPECT_EQ(form.ui->Edit4->text(), QStringLiteral("30 DIAS"));  // as typed
        EXPECT_TRUE(form.ui->BitBtn7->isEnabled());                    // "Cancelar" reads it again
    }

    // Saved here, altered and saved again: this seat's own save is no change
    // made elsewhere.
    exec(QStringLiteral("delete from ENTRADA1"));
    exec(QStringLiteral("delete from ENTRADA"));
    const int codigo = budget({{1, 10}});
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.BitBtn8Click();
    for (const char* prazo : {"30 DIAS", "45 DIAS"}) {
        form.Bt_AlterarClick();
        form.ui->Edit4->setText(QString::fromLatin1(prazo));
        form.BitBtn6Click();
        EXPECT_EQ(scalar(stored).toString(), QString::fromLatin1(prazo) + QStringLiteral("/1"));
    }
}

// An order shown here as an order while another seat settles it: "&Excluir"
// is refused, the order and the stock it received stay, and the caption
// shows it settled.
TEST_F(ReceiptTwoSeats, AnOrderSettledElsewhereIsNotDeleted)
{
    const int codigo = budget({{1, 10}}, true);
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    TF_Entrada form(context());
    forms->expect("TF_Pesqentra", [codigo](QDialog& f) {
        static_cast<TF_Pesqentra&>(f).ui->RadioButton3->click();  // "Pedido"
        ASSERT_TRUE(static_cast<TF_Pesqentra&>(f).list().set().locate(QStringLiteral("CODIGO"), codigo));
        f.accept();
    });
    form.BitBtn8Click();
    ASSERT_TRUE(form.ui->BitBtn5->isEnabled());
    {
        auto other = openAnother();
        confirmItem(*other,
                    {scalar(QStringLiteral("select CODIGO from ENTRADA1")).toInt(), 10, 100, QDate(2024, 3, 6), {}});
        settle(*other, codigo, QDate(2024, 3, 7), false, QStringLiteral("NF 9"));
    }
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    prompts->expectInformation(purchasing::kErroExclusao + QLatin1Char('\n') + QStringLiteral("Pedido Liquidado"));
    form.BitBtn5Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ENTRADA1")).toInt(), 1);
    EXPECT_DOUBLE_EQ(saldo(1), 10);
    EXPECT_EQ(form.ui->Label3->text(), QStringLiteral("PEDIDO LIQUIDADO"));
    EXPECT_FALSE(form.ui->BitBtn5->isEnabled());
}

// The receipt open on an order another seat deleted: "&Confirma", "Lançar
// as Entradas", the settlement and the invoice's "&Confirma" say so rather
// than taking nothing as received, posted, settled or kept.
TEST_F(ReceiptTwoSeats, AnOrderDeletedElsewhereIsNeitherReceivedNorSettled)
{
    enum Action { Confirma, Lancar, Liquidacao, DadosDaNota };
    for (const Action action : {Confirma, Lancar, Liquidacao, DadosDaNota}) {
        SCOPED_TRACE(action == Confirma     ? "Confirma"
                     : action == Lancar     ? "Lançar as Entradas"
                     : action == Liquidacao ? "Liquidação"
                                            : "Dados da Nota");
        const int codigo = budget({{1, 10}}, true);
        testsupport::ScriptedPromptsGuard prompts;
        TF_Entra form(context(), codigo);
        form.ui->RealEdit1->setValue(4);
        form.ui->MaskEdit1->setDate(QDate(2024, 3, 6));
        if (action == DadosDaNota) {
            form.BitBtn3Click();  // "Lançar"
            form.ui->edCFOP->setText(QStringLiteral("1102"));
        }
        deletePurchase(*openAnother(), codigo);
        if (action == Liquidacao)
            prompts->expectConfirm(kConfirmaLiquidacao, true);
        prompts->expectInformation(purchasing::kErroGravacao + QLatin1Char('\n') + kit::db::kRowDeletedText);
        switch (action) {
        case Confirma: form.BitBtn6Click(); break;
        case Lancar: form.BitBtn4Click(); break;
        case Liquidacao: form.BitBtn1Click(); break;
        case DadosDaNota: form.BitBtn2Click(); break;
        }
        // what was typed stays
        EXPECT_DOUBLE_EQ(form.ui->RealEdit1->value(), 4);
        EXPECT_EQ(form.ui->edCFOP->text(), action == DadosDaNota ? QStringLiteral("1102") : QString());
    }
}

// A write of a purchase window refused because another seat holds its
// rows: the window's text, then why; the rows stay as they were.
class PurchaseWritesTwoSeats;

struct HeldPurchaseWrite {
    const char* name;
    QString text;
    QString question;  // asked before the write, answered "Sim"; may be empty
    // Opens the window up to the write; returns the press that writes.
    std::function<std::function<void()>(PurchaseWritesTwoSeats&, kit::ui::ScriptedModals&)> ready;
    const char* held;  // what the other seat changes and keeps uncommitted
    const char* rows;
};

// The purchase windows' two-seat tables: each case opens its window up to the write.
template <class Case>
class PurchaseWindowsTwoSeats : public PurchasesTest, public ::testing::WithParamInterface<Case> {
public:
    using PurchasesTest::budget;
    using PurchasesTest::context;
    using PurchasesTest::dollar;
    using PurchasesTest::exec;

    // The purchase window on a budget of 10 of product 1, loaded by "Consultar".
    std::shared_ptr<TF_Entrada> loaded(kit::ui::ScriptedModals& forms, bool asOrder = false)
    {
        const int codigo = budget({{1, 10}}, asOrder);
        auto f = std::make_shared<TF_Entrada>(context());
        forms.expect("TF_Pesqentra", [codigo](QDialog& d) {
            ASSERT_TRUE(static_cast<TF_Pesqentra&>(d).list().set().locate(QStringLiteral("CODIGO"), codigo));
            d.accept();
        });
        f->BitBtn8Click();
        return f;
    }

    // A workbook of a heading row and `rows`, each cell a number or a text.
    QString workbook(const QVector<QVariantList>& rows)
    {
        const QString path = dir_.filePath(QStringLiteral("planilha%1.xlsx").arg(++workbooks_));
        lxw_workbook* wb = workbook_new(path.toUtf8().constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        worksheet_write_string(ws, 0, 0, "CABECALHO", nullptr);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                const QVariant& v = rows[r][c];
                if (v.typeId() == QMetaType::Double)
                    worksheet_write_number(ws, lxw_row_t(r + 1), lxw_col_t(c), v.toDouble(), nullptr);
                else if (!v.toString().isEmpty())
                    worksheet_write_string(ws, lxw_row_t(r + 1), lxw_col_t(c), v.toString().toUtf8().constData(),
                                           nullptr);
            }
        EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
        return path;
    }

private:
    QTemporaryDir dir_;
    int workbooks_ = 0;
};

class PurchaseWritesTwoSeats : public PurchaseWindowsTwoSeats<HeldPurchaseWrite> {};

const HeldPurchaseWrite kHeldPurchaseWrites[] = {
    {"TF_Entrada_Gravar",
     purchasing::kErroGravacao,
     {},
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals& forms) -> std::function<void()> {
         auto f = t.loaded(forms);
         f->Bt_AlterarClick();
         f->ui->Edit4->setText(QStringLiteral("30 DIAS"));
         return [f] { f->BitBtn6Click(); };
     },
     "update ENTRADA set N_NOTA = 'OUTRO'",
     "select coalesce(PRAZO_PGTO, '-') || '/' || (select count(*) from ENTRADA1) from ENTRADA"},
    {"TF_Entrada_Aprovar", purchasing::kErroGravacao, kConfirmaAprovacao,
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals& forms) -> std::function<void()> {
         auto f = t.loaded(forms);
         return [f] { f->BitBtn9Click(); };
     },
     "update ENTRADA set N_NOTA = 'OUTRO'", "select coalesce(APROVADO, '-') from ENTRADA"},
    {"TF_Entrada_Excluir", purchasing::kErroExclusao, QStringLiteral("Confirma a exclusão?"),
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals& forms) -> std::function<void()> {
         auto f = t.loaded(forms);
         return [f] { f->BitBtn5Click(); };
     },
     "update ENTRADA set N_NOTA = 'OUTRO'", "select count(*) || '/' || (select count(*) from ENTRADA1) from ENTRADA"},
    {"TF_Entra_Confirma",
     purchasing::kErroGravacao,
     {},
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals&) -> std::function<void()> {
         const int codigo = t.budget({{1, 10}}, true);
         auto f = std::make_shared<TF_Entra>(t.context(), codigo);
         f->ui->RealEdit1->setValue(4);
         f->ui->MaskEdit1->setDate(QDate(2024, 3, 6));
         return [f] { f->BitBtn6Click(); };
     },
     "update ENTRADA1 set PRODUTO = 'OUTRO TERMINAL'",
     "select coalesce(QTDE_ENTRADA, 0) from ENTRADA1"},
    {"TF_Dolar_Grava",
     purchasing::kErroGravacao,
     {},
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals&) -> std::function<void()> {
         t.dollar(1, QDate(2024, 3, 1), 5.0);
         auto f = std::make_shared<TF_Dolar>(t.context());
         f->BitBtn2Click();
         f->ui->RealEdit1->setValue(5.5);
         return [f] { f->BitBtn4Click(); };
     },
     "update DOLAR set DATA = DATA",
     "select VALOR from DOLAR"},
    {"TF_Dolar_Excluir", purchasing::kErroExclusao, QStringLiteral("Confirma a exclusão?"),
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals&) -> std::function<void()> {
         t.dollar(1, QDate(2024, 3, 1), 5.0);
         auto f = std::make_shared<TF_Dolar>(t.context());
         return [f] { f->BitBtn3Click(); };
     },
     "update DOLAR set DATA = DATA", "select count(*) from DOLAR"},
    {"TF_Dolar_CalcVlr", purchasing::kErroGravacao, purchasing::quotes::kConfirmaImportados,
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals&) -> std::function<void()> {
         t.dollar(1, QDate(2024, 3, 1), 5.0);
         t.exec(QStringLiteral("update PRODUTOS set ORIGEM = '2', GANHO = 30 where CODIGO = 1"));
         auto f = std::make_shared<TF_Dolar>(t.context());
         return [f] { f->BitBtn7Click(); };
     },
     "update PRODUTOS set DESCRICAO = DESCRICAO where CODIGO = 1",
     "select coalesce(VL_VENDA, 0) || '/' || coalesce(PR_VENDA_E, 0) from PRODUTOS where CODIGO = 1"},
    {"TF_Dolar_CalcVlrEspecial", purchasing::kErroGravacao, purchasing::quotes::kConfirmaEspecial,
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals&) -> std::function<void()> {
         t.exec(QStringLiteral("update PRODUTOS set PR_VENDA_E = 200 where CODIGO = 1"));
         auto f = std::make_shared<TF_Dolar>(t.context());
         f->ui->CheckBox1->setChecked(true);
         f->ui->CheckBox2->setChecked(true);
         f->ui->RealEdit2->setValue(10);
         return [f] { f->BitBtn8Click(); };
     },
     "update PRODUTOS set DESCRICAO = DESCRICAO where CODIGO = 1",
     "select coalesce(PR_VENDA_E, 0) from PRODUTOS where CODIGO = 1"},
    // "Acerto do Estoque": the held product keeps its stock (the run goes on
    // with the others: StockTwoSeats)
    {"TF_Estoque_AcertoDoEstoque", purchasing::kErroGravacao, purchasing::stock::kConfirmaAtualizacao,
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals&) -> std::function<void()> {
         t.exec(QStringLiteral("update PRODUTOS set SALDO_M2 = 99"));
         auto f = std::make_shared<TF_Estoque>(t.context());
         return [f] { f->BitBtn6Click(); };
     },
     "update PRODUTOS set DESCRICAO = DESCRICAO where CODIGO = 1", "select SALDO_M2 from PRODUTOS where CODIGO = 1"},
    {"TF_Correcao_Processar",
     purchasing::kErroGravacao,
     {},
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals&) -> std::function<void()> {
         auto f = std::make_shared<TF_Correcao>(t.context());
         f->ui->Chk15->setChecked(true);
         f->ui->RealEdit15->setValue(30);
         return [f] { f->BitBtn1Click(); };
     },
     "update PRODUTOS set DESCRICAO = DESCRICAO",
     "select sum(GANHO) || '/' || sum(VL_VENDA) from PRODUTOS"},
    {"TF_Correcao_CorrecaoDoValorDeVenda",
     purchasing::kErroGravacao,
     {},
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals&) -> std::function<void()> {
         t.exec(QStringLiteral("update PRODUTOS set VL_VENDA = 100"));
         auto f = std::make_shared<TF_Correcao>(t.context());
         f->ui->RealEdit1->setValue(10);
         return [f] { f->BitBtn3Click(); };
     },
     "update PRODUTOS set DESCRICAO = DESCRICAO",
     "select sum(GANHO) || '/' || sum(VL_VENDA) from PRODUTOS"},
    {"TF_Excel_Calcular",
     purchasing::kErroGravacao,
     {},
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals&) -> std::function<void()> {
         t.exec(QStringLiteral("update PRODUTOS set C_FABRICANTE = 'M1', GANHO = 30 where CODIGO = 2"));
         auto f = std::make_shared<TF_Excel>(t.context());
         f->ui->Edit1->setText(t.workbook({{QString(), QStringLiteral("M1"), 90.0}}));
         f->BitBtn1Click();
         f->Button2Click();
         return [f] { f->BitBtn2Click(); };
     },
     "update PRODUTOS set DESCRICAO = DESCRICAO where CODIGO = 2",
     "select CUSTO || '/' || VL_VENDA from PRODUTOS where CODIGO = 2"},
    {"TF_ExcelKv_Exportar",
     purchasing::kErroGravacao,
     {},
     [](PurchaseWritesTwoSeats& t, kit::ui::ScriptedModals&) -> std::function<void()> {
         t.exec(QStringLiteral("update PRODUTOS set C_FABRICANTE = 'R1' where CODIGO = 2"));
         auto f = std::make_shared<TF_ExcelKv>(t.context());
         // A..P: group, code, description, brand, unit, supplier, -, pieces per box, weight, ..., NCM, ..., cost
         f->ui->Edit1->setText(
             t.workbook({{QStringLiteral("PISOS"), QStringLiteral("R1"), QStringLiteral("PORCELANATO"),
                          QStringLiteral("MARCA X"), QStringLiteral("PC"), QStringLiteral("FORN"), QString(), 4.0, 30.0,
                          QString(), QString(), QString(), QStringLiteral("6907"), QString(), 100.0}}));
         f->BitBtn1Click();
         f->Button2Click();
         return [f] { f->BitBtn2Click(); };
     },
     "update PRODUTOS set DESCRICAO = DESCRICAO where CODIGO = 2",
     "select CUSTO || '/' || (select count(*) from PRODUTOS) || '/' || (select count(*) from GRUPOS) from PRODUTOS "
     "where CODIGO = 2"},
};

TEST_P(PurchaseWritesTwoSeats, TheWindowsTextThenWhyAndTheRowsAsTheyWere)
{
    const HeldPurchaseWrite& c = GetParam();
    db().setLockTimeout(1);
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    const std::function<void()> press = c.ready(*this, *forms.operator->());
    ASSERT_FALSE(HasFatalFailure());
    const QVariant before = scalar(QString::fromLatin1(c.rows));

    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QString::fromLatin1(c.held));
    if (!c.question.isEmpty())
        prompts->expectConfirm(c.question, true);
    prompts->expectInformation(c.text + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
    kit::ui::guarded(press);
    seat.rollback();
    EXPECT_EQ(scalar(QString::fromLatin1(c.rows)), before);
}

INSTANTIATE_TEST_SUITE_P(Window, PurchaseWritesTwoSeats, ::testing::ValuesIn(kHeldPurchaseWrites),
                         [](const auto& named) { return std::string(named.param.name); });

// A write of a purchase window on a row another seat deleted: while the
// question waited, or since the row was shown. The window's text, then why;
// nothing is reported done and what was typed stays.
class PurchaseRowGoneTwoSeats;

struct GonePurchaseWrite {
    const char* name;
    QString text;
    QString question;  // asked before the write, answered "Sim"; the other seat deletes meanwhile
    std::function<std::function<void()>(PurchaseRowGoneTwoSeats&, kit::ui::ScriptedModals&)> ready;
    const char* deleted;  // what the other seat deletes and commits
    QString why;
    QString then = {};  // what the window tells next, reading the row again
};

class PurchaseRowGoneTwoSeats : public PurchaseWindowsTwoSeats<GonePurchaseWrite> {};

const GonePurchaseWrite kGonePurchaseWrites[] = {
    {"TF_Dolar_Excluir", purchasing::kErroExclusao, QStringLiteral("Confirma a exclusão?"),
     [](PurchaseRowGoneTwoSeats& t, kit::ui::ScriptedModals&) -> std::function<void()> {
         t.dollar(1, QDate(2024, 3, 1), 5.0);
         auto f = std::make_shared<TF_Dolar>(t.context());
         return [f] { f->BitBtn3Click(); };
     },
     "delete from DOLAR", kit::db::kRowGoneText},
    {"TF_Entrada_Excluir", purchasing::kErroExclusao, QStringLiteral("Confirma a exclusão?"),
     [](PurchaseRowGoneTwoSeats& t, kit::ui::ScriptedModals& forms) -> std::function<void()> {
         auto f = t.loaded(forms);
         return [f] { f->BitBtn5Click(); };
     },
     "delete from ENTRADA", kit::db::kRowGoneText, kDocumentoNaoExiste},
    {"TF_Entrada_Aprovar", purchasing::kErroGravacao, kConfirmaAprovacao,
     [](PurchaseRowGoneTwoSeats& t, kit::ui::ScriptedModals& forms) -> std::function<void()> {
         auto f = t.loaded(forms);
         return [f] { f->BitBtn9Click(); };
     },
     "delete from ENTRADA", kit::db::kRowDeletedText, kDocumentoNaoExiste},
    {"TF_Entrada_Converter", purchasing::kErroGravacao, kConfirmaConversao,
     [](PurchaseRowGoneTwoSeats& t, kit::ui::ScriptedModals& forms) -> std::function<void()> {
         auto f = t.loaded(forms);
         return [f] { f->BitBtn12Click(); };
     },
     "delete from ENTRADA", kit::db::kRowDeletedText, kDocumentoNaoExiste},
    {"TF_Entrada_ObservacaoGravar",
     purchasing::kErroGravacao,
     {},
     [](PurchaseRowGoneTwoSeats& t, kit::ui::ScriptedModals& forms) -> std::function<void()> {
         auto f = t.loaded(forms);
         t.exec(QStringLiteral(
             "insert into OCORRENCIAS (CODIGO, N_ENTRADA, TEXTO) select 1, CODIGO, 'CEDO' from ENTRADA"));
         f->BitBtn18Click();
         f->BitBtn15Click();
         f->ui->DBMemo1->setPlainText(QStringLiteral("ENTREGAR A TARDE"));
         return [f] {
             f->BitBtn13Click();
             EXPECT_EQ(f->ui->DBMemo1->toPlainText(), QStringLiteral("ENTREGAR A TARDE"));
         };
     },
     "delete from OCORRENCIAS",
     kit::db::kRowDeletedText},
};

TEST_P(PurchaseRowGoneTwoSeats, TheWindowsTextThenWhyAndNothingReportedDone)
{
    const GonePurchaseWrite& c = GetParam();
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    const std::function<void()> press = c.ready(*this, *forms.operator->());
    ASSERT_FALSE(HasFatalFailure());
    auto other = openAnother();
    const auto deleteElsewhere = [&] {
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, QString::fromLatin1(c.deleted));
        seat.commit();
    };
    if (c.question.isEmpty())
        deleteElsewhere();
    else
        prompts->expectConfirm(c.question, true).meanwhile(deleteElsewhere);
    prompts->expectInformation(c.text + QLatin1Char('\n') + c.why);
    if (!c.then.isEmpty())
        prompts->expectInformation(c.then);
    kit::ui::guarded(press);
}

INSTANTIATE_TEST_SUITE_P(Window, PurchaseRowGoneTwoSeats, ::testing::ValuesIn(kGonePurchaseWrites),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
