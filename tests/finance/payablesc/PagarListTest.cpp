#include "finance/payablesc/PagarActions.h"
#include "finance/payablesc/PagarSearch.h"
#include "finance/payablesc/RelPagar.h"
#include "finance/payablesc/untPagar.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"

#include "ui_untPagar.h"

#include "../PayablesFixture.h"

#include <algorithm>

namespace finance::payablesc {
namespace {

const QDate kHoje(2024, 3, 10);

class PagarListTest : public financetest::PayablesTest {
protected:
    static QList<int> codes(kit::db::DataSet& ds)
    {
        QList<int> out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.field(QStringLiteral("CODIGO")).asInt();
        return out;
    }
    PagarContext pc(bool support = false) { return PagarContext{kHoje, support}; }
    testsupport::ScriptedModalsGuard forms;
};

TEST_F(PagarListTest, OpensOnTodaysDueDatesAndFiltersWithBoundValues)
{
    const int a = title("100,00", kHoje, "NF1");
    const int b = title("200,00", kHoje, "D'OESTE", "1/1", "11", "D'AVILA");
    title("300,00", kHoje.addDays(1));
    exec("update CONTASP set PC = '1', CREDI = DEBIT, FORPGTO = 'PIX' where CODIGO = :b", {{"b", b}});
    TfrmPagar form(ctx, pc());
    form.FormShow();
    EXPECT_FALSE(form.ui->btnQuitar->isVisibleTo(&form));
    EXPECT_EQ(codes(form.qrPagar).size(), 2);

    form.ui->edtNomeFornecedor->setText("D'AV");
    form.btnPesquisarClick();
    EXPECT_EQ(codes(form.qrPagar), QList<int>{b});
    form.ui->edtNomeFornecedor->clear();
    form.ui->rbAbertas->click();
    EXPECT_EQ(codes(form.qrPagar), QList<int>{a});
    form.ui->rbPagas->click();
    EXPECT_EQ(codes(form.qrPagar), QList<int>{b});

    PagarSearch s;
    s.dataIni = kHoje;
    s.dataFim = kHoje;
    s.formaPgto = "PIX' or '1'='1";
    const PagarStatement st = pagarStatement(s);
    EXPECT_FALSE(st.sql.contains("PIX"));
}

// "Filtrar Forma de Pagamento" finds the titles of a form whose name is
// longer than the 20 characters a title keeps of it, and only its own: a
// title without a code by its kept name only when no other form bears it.
TEST_F(PagarListTest, APaymentFormIsFoundByTheNameItsTitlesKeep)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "PIX"}});
    insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "TRANSFERENCIA BANCARIA ITAU"}});
    const int pix = title("100,00", kHoje, "NF1");
    const int itau = title("200,00", kHoje, "NF2");
    title("300,00", kHoje, "NF3");
    exec("update CONTASP set FORPGTO = 'PIX' where CODIGO = :k", {{"k", pix}});
    exec("update CONTASP set FORPGTO = 'TRANSFERENCIA BANCAR' where CODIGO = :k", {{"k", itau}});
    // Two forms whose names share the 20 characters a title keeps, stored
    // as the entry stores them: each finds its own titles by its code.
    insert("TABDESH", {{"CODIGO", 3}, {"DESCRI", "BOLETO BANCARIO ITAU 30 DIAS"}});
    insert("TABDESH", {{"CODIGO", 4}, {"DESCRI", "BOLETO BANCARIO ITAU 60 DIAS"}});
    const int boleto30 = title("100,00", kHoje, "NF4");
    const int boleto60 = title("200,00", kHoje, "NF5");
    exec("update CONTASP set FORPGTO = 'BOLETO BANCARIO ITAU', COD_FPGTO = 3 where CODIGO = :k", {{"k", boleto30}});
    exec("update CONTASP set FORPGTO = 'BOLETO BANCARIO ITAU', COD_FPGTO = 4 where CODIGO = :k", {{"k", boleto60}});
    // A title stored without a code whose kept name both forms bear is
    // neither's: the filter lists and totals it under none, as the entry
    // shows it under none.
    const int boletoSemCodigo = title("400,00", kHoje, "NF6");
    exec("update CONTASP set FORPGTO = 'BOLETO BANCARIO ITAU' where CODIGO = :k", {{"k", boletoSemCodigo}});
    TfrmPagar form(ctx, pc());
    form.FormShow();
    const std::pair<const char*, QList<int>> cases[] = {
        {"PIX", {pix}},
        {"TRANSFERENCIA BANCARIA ITAU", {itau}},
        {"BOLETO BANCARIO ITAU 30 DIAS", {boleto30}},
        {"BOLETO BANCARIO ITAU 60 DIAS", {boleto60}},
    };
    for (const auto& [name, found] : cases) {
        SCOPED_TRACE(name);
        form.ui->cmbFormaPgto->setCurrentIndex(form.ui->cmbFormaPgto->findText(name));
        form.btnPesquisarClick();
        EXPECT_EQ(codes(form.qrPagar), found);
    }
}

TEST_F(PagarListTest, DeleteRefusesPaidRowsAndTakesTheLinksWithThePayable)
{
    const int a = title("100,00", kHoje);
    const int b = title("100,00", kHoje, "NF2");
    exec("update CONTASP set CREDI = 10 where CODIGO = :b", {{"b", b}});
    insert("PAGARCENTROCUSTO", {{"PCCCODIGO", 1}, {"PAGCODIGO", a}, {"CCUCODIGO", 1}});
    TfrmPagar form(ctx, pc());
    form.FormShow();
    ASSERT_TRUE(form.qrPagar.locate("CODIGO", b));
    prompts->expectWarning(kExcluirComBaixa);
    form.btnExcluirClick();
    prompts->expectWarning(kAlterarComBaixa);
    form.btnEditarClick();

    ASSERT_TRUE(form.qrPagar.locate("CODIGO", a));
    prompts->expectConfirm(kExcluirPergunta, true);
    form.btnExcluirClick();
    EXPECT_EQ(count("CONTASP"), 1);
    EXPECT_EQ(count("PAGARCENTROCUSTO"), 0);
    EXPECT_EQ(scalar("select HISTEXTO from HISTORICO").toString(),
              "Exclusão de Conta a Pagar - Plano de Contas: 5010 - Data: 01/03/2024 - Fornecedor: ACME - "
              "Vencimento: 10/03/2024 - Parcela: 1/1 - Documento: NF1 - Valor R$ 100.");
}

// A deleted title leaves the list where it stood, on the row that followed
// it, not back on its first row.
TEST_F(PagarListTest, AfterADeleteTheListStandsOnTheRowThatFollowed)
{
    for (const char* doc : {"NF1", "NF2", "NF3"})
        title("100,00", kHoje, doc);
    TfrmPagar form(ctx, pc());
    form.FormShow();
    const QList<int> listed = codes(form.qrPagar);
    ASSERT_EQ(listed.size(), 3);
    ASSERT_TRUE(form.qrPagar.locate("CODIGO", listed.at(1)));
    prompts->expectConfirm(kExcluirPergunta, true);
    form.btnExcluirClick();
    EXPECT_EQ(count("CONTASP"), 2);
    EXPECT_EQ(form.qrPagar.field(QStringLiteral("CODIGO")).asInt(), listed.at(2));
}

// A deleted title leaves the list, its listing and its totals whatever the
// period boxes hold since the last search: "até" emptied or typed over with
// no date between the search and "Excluir".
TEST_F(PagarListTest, ADeletedPayableLeavesTheListAndItsPrintEvenWithThePeriodTypedOver)
{
    for (const char* typed : {"", "31/02/2024"}) {
        SCOPED_TRACE(typed);
        exec("delete from CONTASP");
        const int a = title("100,00", kHoje, "NF1");
        const int b = title("50,00", kHoje, "NF2");
        TfrmPagar form(ctx, pc());
        form.FormShow();
        // both fall due the same day: listed in either order
        QList<int> listed = codes(form.qrPagar);
        std::sort(listed.begin(), listed.end());
        ASSERT_EQ(listed, (QList<int>{std::min(a, b), std::max(a, b)}));
        form.ui->edtDataFim->setText(QString::fromLatin1(typed));
        ASSERT_TRUE(form.qrPagar.locate("CODIGO", a));
        prompts->expectConfirm(kExcluirPergunta, true);
        form.btnExcluirClick();
        EXPECT_EQ(count("CONTASP"), 1);
        EXPECT_EQ(codes(form.qrPagar), QList<int>{b});
        QString total;
        forms->expect("PreviewDialog", [&](QDialog& f) {
            const auto& page = static_cast<kit::report::PreviewDialog&>(f).document().pages.at(0);
            if (!page.itemsNamed("Total").isEmpty())
                total = page.itemsNamed("Total").front()->text;
            f.accept();
        });
        form.btnRelatorioClick();
        EXPECT_EQ(total, "50,00");
    }
}

using PagarListTwoSeats = PagarListTest;

// "Excluir" and "Quitar" act on the title asked about: another seat deleted
// it while the question waited and the list was read again, so the list
// stands on the next title; that one is neither deleted nor settled.
TEST_F(PagarListTwoSeats, AnActionAskedAboutATitleDeletedElsewhereTouchesNoOther)
{
    struct Case {
        const char* name;
        QString question;
        void (TfrmPagar::*press)();
        bool support;
    };
    const Case cases[] = {{"Excluir", kExcluirPergunta, &TfrmPagar::btnExcluirClick, false},
                          {"Quitar", kQuitarPergunta, &TfrmPagar::btnQuitarClick, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from CONTASP");
        const int a = title("100,00", kHoje, "NF1");
        const int b = title("200,00", kHoje, "NF2");
        TfrmPagar form(ctx, pc(c.support));
        form.FormShow();
        ASSERT_TRUE(form.qrPagar.locate("CODIGO", a));
        auto other = openAnother();
        prompts->expectConfirm(c.question, true).meanwhile([&] {
            kit::db::Transaction seat(*other);
            kit::db::execute(seat, QStringLiteral("delete from CONTASP where CODIGO = :a"), {{"a", a}});
            seat.commit();
            form.btnPesquisarClick();
        });
        prompts->expectInformation(kit::db::kRowGoneText);
        (form.*c.press)();
        EXPECT_EQ(col("CONTASP", "PC", b), "0");
        EXPECT_EQ(count("CONTASP"), 1);
    }
}

TEST_F(PagarListTest, SettlingAndReversingNeedTodaysCashDayWhenTheShopWorksWithIt)
{
    const int a = title("100,00", kHoje);
    struct Case {
        bool cashSwitch, open;
        const char* pc;
        const char* credi;
        QString baixar, estornar;
    };
    const Case cases[] = {
        {true, false, "0", "0", kSemCaixaAberto, kSemCaixaAberto},
        {true, true, "0", "50", {}, kNaoBaixada},
        {false, false, "0", "50", {}, {}},
        {false, false, "1", "100", kJaBaixada, {}},
        {false, false, "0", "0", {}, kNaoBaixada},
    };
    for (const Case& c : cases) {
        exec("update CONTASP set PC = :pc, CREDI = :c where CODIGO = :k",
             {{"pc", QString::fromLatin1(c.pc)}, {"c", QString::fromLatin1(c.credi).toDouble()}, {"k", a}});
        kit::db::Transaction tr(db());
        const auto t = finance::payables::readTitle(tr, a, false);
        EXPECT_EQ(baixarRefusal(t, {c.cashSwitch, c.open}), c.baixar);
        EXPECT_EQ(estornarRefusal(t, {c.cashSwitch, c.open}), c.estornar);
    }
    EXPECT_EQ(baixarRefusal(std::nullopt, {}), kBaixarSemRegistro);

    // through the screen: no cash day opened today
    controle1On({44});
    ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    TfrmPagar form(ctx, pc());
    form.FormShow();
    prompts->expectWarning(kSemCaixaAberto);
    form.btnBaixarClick();
}

TEST_F(PagarListTest, QuitarMarksSettledWithoutMovingMoneyInSupportMode)
{
    const int a = title("100,00", kHoje);
    TfrmPagar form(ctx, pc(true));
    form.FormShow();
    EXPECT_TRUE(form.ui->btnQuitar->isVisibleTo(&form));
    prompts->expectConfirm(kQuitarPergunta, true);
    form.btnQuitarClick();
    EXPECT_EQ(col("CONTASP", "PC", a), "1");
    EXPECT_EQ(count("CAIXA"), 0);
    EXPECT_EQ(count("HISTORICO", "HISLOCAL = 'Financeiro - Quitar'"), 1);
}

// The list is not searched again after an action: the title acted on stays
// current, with what the action changed, though it no longer fits "Contas em
// Aberto"; what is pressed next acts on it.
TEST_F(PagarListTest, TheTitleActedOnStaysCurrent)
{
    const int a = title("100,00", kHoje, "NFA");
    const int b = title("200,00", kHoje, "NFB");
    TfrmPagar form(ctx, pc(true));
    form.FormShow();
    form.ui->rbAbertas->click();
    ASSERT_EQ(codes(form.qrPagar), (QList<int>{a, b}));
    form.qrPagar.first();
    prompts->expectConfirm(kQuitarPergunta, true);
    form.btnQuitarClick();
    EXPECT_EQ(form.qrPagar.recordCount(), 2);
    EXPECT_EQ(form.qrPagar.field("CODIGO").asInt(), a);
    EXPECT_EQ(form.qrPagar.field("PC").asString(), "1");
}

TEST_F(PagarListTest, ListingGroupsTheLastSearchAndTotalsIt)
{
    title("100,00", kHoje);
    const int b = title("250,00", kHoje);
    exec("update CONTASP set CREDI = 40 where CODIGO = :b", {{"b", b}});
    TfrmPagar form(ctx, pc());
    form.FormShow();
    forms->expect("PreviewDialog", [](QDialog& f) {
        const auto& page = static_cast<kit::report::PreviewDialog&>(f).document().pages.at(0);
        ASSERT_FALSE(page.itemsNamed("Total").isEmpty());
        EXPECT_EQ(page.itemsNamed("Total").front()->text, "350,00");
        EXPECT_EQ(page.itemsNamed("TotalPago").front()->text, "40,00");
        EXPECT_EQ(page.itemsNamed("GrupoDEBIT").size(), 1);
        f.accept();
    });
    form.btnRelatorioClick();

    form.ui->edtDocumento->setText("NADA");
    form.btnPesquisarClick();
    prompts->expectWarning(kRelatorioSemDados);
    form.btnRelatorioClick();
    prompts->expectInformation("Selecione uma Conta para emitir o Recibo.");
    form.btnReciboClick();
}

// The listing names and groups the rows as they were searched: dates,
// which date and order changed afterwards, without "Pesquisar", change
// nothing on the page.
TEST_F(PagarListTest, TheListingNamesAndGroupsTheLastSearch)
{
    title("100,00", kHoje, "NF1", "1/1", "10", "ACME");
    title("250,00", kHoje, "NF2", "1/1", "11", "BETA");
    TfrmPagar form(ctx, pc());
    form.FormShow();  // due today, grouped by due date
    form.ui->edtDataIni->setDate(QDate(2024, 4, 1));
    form.ui->edtDataFim->setDate(QDate(2024, 4, 30));
    form.ui->cmbTipoData->setCurrentIndex(0);
    form.ui->rbOrdemFornecedor->setChecked(true);
    QString period;
    qsizetype groups = 0;
    const auto print = [&] {
        forms->expect("PreviewDialog", [&](QDialog& f) {
            const auto& page = static_cast<kit::report::PreviewDialog&>(f).document().pages.at(0);
            const auto label = page.itemsNamed("RelPeriodo");
            period = label.isEmpty() ? QString() : label.front()->text;
            groups = page.itemsNamed("GrupoDEBIT").size();
            f.accept();
        });
        form.btnRelatorioClick();
    };
    print();
    EXPECT_EQ(period, QString::fromUtf8("Período: 10/03/2024 até 10/03/2024 - Filtrado por: Vencimento"));
    EXPECT_EQ(groups, 1);  // one due date

    // Searched again as the boxes now stand: by entry date, by supplier.
    exec("update CONTASP set DTLAN = '2024-04-02'");
    form.btnPesquisarClick();
    print();
    EXPECT_EQ(period, QString::fromUtf8("Período: 01/04/2024 até 30/04/2024 - Filtrado por: Lançamento"));
    EXPECT_EQ(groups, 2);  // one per supplier
}

}  // namespace
}  // namespace finance::payablesc
