// "&Imprimir" on the sales form: the layout tables row by row, then the
// command as the user meets it, every sheet recorded through the scripted
// forms: a budget without a model shows only its summary, PARAM.PEDIDO off
// leaves the lines and shows no main layout, the Corvale firm without box
// "6" only hears why, firm 13 prints the simple summary, an order with every
// switch on shows its seven sheets in order, a layout of a later version
// says so and the print goes on, and a failure gives the buttons back.
#include "ui_U_Vendas.h"

#include "sales/form/SalesFormFixture.h"

#include "printing/dispatch/CompleteSummary.h"
#include "printing/dispatch/LayoutChoice.h"
#include "printing/dispatch/VendasPrint.h"

#include "kit/db/DataSetModel.h"

#include <stdexcept>

using namespace printing;
using namespace salesformtest;

namespace {

// ---- the tables ---------------------------------------------------------

struct DispatchLayoutCase {
    const char* what;
    DispatchFacts facts;
    const char* layout;  // nullptr: none
};

TEST(PrintLayoutChoice, TheFirstMatchingRowWins)
{
    auto budget = [](int model) {
        DispatchFacts f;
        f.pedido = true;
        f.model = model;
        return f;
    };
    auto order = [&](int model) {
        DispatchFacts f = budget(model);
        f.order = true;
        return f;
    };
    auto with = [](DispatchFacts f, auto change) {
        change(f);
        return f;
    };
    const DispatchLayoutCase cases[] = {
        {"budget model 0", budget(0), nullptr},
        {"budget model 1", budget(1), "TF_Impedido"},
        {"budget model 4", budget(4), "TF_impedido_c"},
        {"budget model 7", budget(7), "TF_Impedido_ma"},
        {"budget model 8", budget(8), nullptr},
        {"box 6 over a firm",
         with(budget(1),
              [](DispatchFacts& f) {
                  f.box6 = true;
                  f.cnpj = printfirms::kQrt;
              }),
         "TF_Impedido_f"},
        {"firm over the matrix",
         with(budget(1),
              [](DispatchFacts& f) {
                  f.matrix = true;
                  f.cnpj = printfirms::kVsn;
              }),
         "TF_Impedido_vsn"},
        {"matrix over the model", with(budget(0), [](DispatchFacts& f) { f.matrix = true; }), "TF_Impedido_im"},
        {"Lum's budget is the standard one", with(budget(2), [](DispatchFacts& f) { f.cnpj = printfirms::kLum; }),
         "TF_Impedido_a"},
        {"order model 0", order(0), nullptr},
        {"order model 3", order(3), "TF_Impevenda"},
        {"order with box 6", with(order(4), [](DispatchFacts& f) { f.box6 = true; }), "TF_Impevenda"},
        {"order matrix over a firm",
         with(order(1),
              [](DispatchFacts& f) {
                  f.matrix = true;
                  f.cnpj = printfirms::kBrenol;
              }),
         "TF_Impevenda_im"},
        {"Lum's order", with(order(1), [](DispatchFacts& f) { f.cnpj = printfirms::kLum; }), "TF_Impevenda_lum"},
    };
    for (const DispatchLayoutCase& c : cases) {
        const DispatchPlan plan = planDispatch(c.facts);
        EXPECT_EQ(plan.mainLayout.value_or(QString()), QString::fromLatin1(c.layout ? c.layout : "")) << c.what;
    }
}

TEST(PrintLayoutChoice, TheSheetsAfterTheMainLayout)
{
    DispatchFacts f;
    f.order = true;
    f.pedido = false;
    f.model = 1;
    f.conferencia = f.resumo = f.checkL = f.contrato = f.forma = f.odProducao = true;
    f.summaryRight = true;
    DispatchPlan plan = planDispatch(f);
    EXPECT_FALSE(plan.buildTables);
    EXPECT_FALSE(plan.mainLayout);
    EXPECT_FALSE(plan.checkReport);
    EXPECT_EQ(plan.summaryMode, QString());
    // no labour: no check list
    EXPECT_EQ(plan.companions, (QStringList{"TF_Normas", "TF_Conven", "TF_Contpro"}));
    f.summaryRight = false;
    EXPECT_FALSE(planDispatch(f).summaryMode);
    f.order = false;
    EXPECT_TRUE(planDispatch(f).companions.isEmpty());
}

// ---- the command on the form ---------------------------------------------

const char* const kDispatchSheets[] = {"TF_Impedido", "TF_Impevenda", "TF_Conferencia", "TF_Resumo", "TF_Check_L",
                                       "TF_Normas",   "TF_Conven",    "TF_Contpro",     "btCorvale"};

class PrintDispatchTest : public SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        registerPrintDispatch();
        for (const char* name : kDispatchSheets) {
            const QString n = QString::fromLatin1(name);
            shell::registerForm(n, shell::LaunchStyle::Modal, [n](QWidget* owner) {
                auto d = std::make_unique<QDialog>(owner);
                d->setObjectName(n);
                return kit::ui::execAndRelease(std::move(d));
            });
        }
        for (const char* column : {"PEDIDO", "CONFERENCIA", "RESUMO", "CHECK_L", "CONTRATO", "FORMA", "OD_PRODUCAO"})
            param(QString::fromLatin1(column), "0");
        param("N_DIAS_LIM", 1);
        insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "BOLETO"}});
    }
    void TearDown() override
    {
        for (const char* name : kDispatchSheets)
            shell::unregisterForm(QString::fromLatin1(name));
        SalesFormTest::TearDown();
    }

    void on(std::initializer_list<const char*> columns)
    {
        for (const char* c : columns)
            param(QString::fromLatin1(c), "1");
    }
    void item(int user, const QString& room, int product, const char* kind, double total)
    {
        insert("X_MOVITEMP", {{"COD1", nextKey_++},
                              {"USUARIO", user},
                              {"AMBIENTE", room},
                              {"COD2", nextKey_},
                              {"COD_PRODUTO", QString::number(product)},
                              {"LINHA", kind},
                              {"DESCRICAO", "ITEM"},
                              {"TOTAL_VISTA", total},
                              {"QTDE", 1}});
    }
    // A stored document, loaded into the form as the consultation leaves it:
    // a kitchen and a bathroom, and for an order its down payment and twelve
    // instalments.
    void loaded(const char* tipo)
    {
        insert("MOVIMENTO",
               {{"CODIGO", 50}, {"TIPO", tipo}, {"DATA", QDate(2026, 3, 2)}, {"CODCLI", "1"}, {"NOMCLI", "ANA"}});
        item(7, "Cozinha", kGranito, "1", 500);
        item(7, "Cozinha", kCuba, "2", 100);
        item(7, "Banho", kInstalar, "4", 80);
        receivable(0, 500);
        for (int s = 1; s <= 12; ++s)
            receivable(s, 90);
        open();
        form->openHeader(50);
        form->documentLoaded();
    }
    void receivable(int sequ, double value)
    {
        insert("CONTASR", {{"CODIGO", 100 + sequ},
                           {"C_VENDA", 50},
                           {"SEQU", sequ},
                           {"VALOR_PA", value},
                           {"DTVEN", QDate(2026, 3, 2).addMonths(sequ)},
                           {"FPGTO", "1"}});
    }
    void print() { form->ui->BitBtn6->click(); }
    // The buttons as the print leaves them.
    void expectButtonsBack()
    {
        EXPECT_EQ(form->ui->BitBtn6->text(), QStringLiteral("Imprimir"));
        for (QWidget* w : {static_cast<QWidget*>(form->ui->BitBtn5), static_cast<QWidget*>(form->ui->BitBtn6),
                           static_cast<QWidget*>(form->ui->bt_Orcamento), static_cast<QWidget*>(form->ui->BitBtn11)})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_NE(form->ui->DBGrid1->dataSetModel(), nullptr);
    }
    int nextKey_ = 5000;
};

TEST_F(PrintDispatchTest, ABudgetWithoutAModelShowsOnlyItsSummary)
{
    param("N_DIAS_LIM", 0);
    on({"PEDIDO", "RESUMO", "CONFERENCIA", "CONTRATO"});
    loaded("1");
    forms->expect("TF_Resumo", QDialog::Accepted);
    print();
    EXPECT_EQ(forms->opened(), QStringList{"TF_Resumo"});
    // the rooms and lines were built all the same; the kinds replaced the rooms
    EXPECT_EQ(count("X_MOVITEMP2", "where USUARIO = 7"), 3);
    EXPECT_EQ(count("X_AMBIENTE", "where USUARIO = 7"), 3);
    EXPECT_EQ(count("X_MOVITEMP1", "where USUARIO = 7"), 3);
    expectButtonsBack();
}

TEST_F(PrintDispatchTest, WithThePrintSwitchOffTheLinesStayAndNoMainLayoutShows)
{
    on({"RESUMO", "CONFERENCIA", "CONTRATO"});
    insert("X_MOVITEMP2", {{"COD1", 9001}, {"USUARIO", 7}, {"DESCRICAO", "DA IMPRESSAO ANTERIOR"}});
    loaded("2");
    forms->expect("TF_Resumo", QDialog::Accepted).expect("TF_Normas", QDialog::Accepted);
    print();
    EXPECT_EQ(forms->opened(), (QStringList{"TF_Resumo", "TF_Normas"}));
    EXPECT_EQ(scalar("select DESCRICAO from X_MOVITEMP2 where USUARIO = 7").toString(),
              QStringLiteral("DA IMPRESSAO ANTERIOR"));
    EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 0);
    // phase 2 ran: the kinds of the items
    EXPECT_EQ(count("X_AMBIENTE", "where USUARIO = 7"), 3);
    expectButtonsBack();
}

TEST_F(PrintDispatchTest, TheCorvaleFirmWithoutBoxSixOnlyHearsWhy)
{
    ctx.companyCnpj = QStringLiteral("90.000.002/0001-02");
    on({"PEDIDO", "RESUMO"});
    loaded("1");
    const QString caption = form->ui->BitBtn6->text();
    const bool consultar = form->ui->BitBtn5->isEnabled();
    prompts->expectInformation(QStringLiteral("É obrigatorio estar marcado a opção 6."));
    print();
    EXPECT_TRUE(forms->opened().isEmpty());
    EXPECT_EQ(form->ui->BitBtn6->text(), caption);
    EXPECT_EQ(form->ui->BitBtn5->isEnabled(), consultar);
    EXPECT_TRUE(form->ui->BitBtn6->isEnabled());
    EXPECT_EQ(count("X_AMBIENTE", "where USUARIO = 7"), 0);
}

TEST_F(PrintDispatchTest, TheCorvaleFirmWithBoxSixHandsTheWholePrintOver)
{
    ctx.companyCnpj = QStringLiteral("90.000.002/0001-02");
    param("N_DIAS_LIM", 4);
    on({"PEDIDO", "RESUMO"});
    loaded("1");
    form->ui->CheckBox28->setChecked(true);
    QString caption;
    forms->expect("btCorvale", [&](QDialog& f) {
        caption = form->ui->BitBtn6->text();
        f.accept();
    });
    print();
    EXPECT_EQ(forms->opened(), QStringList{"btCorvale"});
    EXPECT_EQ(caption, QStringLiteral("Aguarde..."));
    EXPECT_EQ(form->ui->BitBtn6->text(), QStringLiteral("Imprimir"));
    EXPECT_TRUE(form->ui->BitBtn5->isEnabled());
    EXPECT_EQ(count("X_AMBIENTE", "where USUARIO = 7"), 0);
}

TEST_F(PrintDispatchTest, FirmThirteenPrintsTheSimpleSummary)
{
    ctx.companyCnpj = QStringLiteral("90.000.013/0001-13");
    on({"RESUMO"});
    sales::U_Vendas.ResumoModo = QStringLiteral("4");
    loaded("1");
    QString mode;
    forms->expect("TF_Resumo", [&](QDialog& f) {
        mode = sales::U_Vendas.ResumoModo;
        f.accept();
    });
    print();
    EXPECT_EQ(mode, QStringLiteral("2"));
}

// The summary "&Imprimir" prints beside the document carries that
// document's own costs: after the complete summary of a document whose
// granite took 150 person-minutes and 25,00 of freight, another document
// (no service group, freight 5,00) prints "-Desp. Admin." on 0 minutes and
// its own freight, whether the print builds the rooms (PEDIDO) or not.
TEST_F(PrintDispatchTest, TheSummaryOfThePrintCarriesThePrintedDocumentsCosts)
{
    exec("update SERVICO set TEMPO_PROD = 30, QTDE_FUN = 2 where CODIGO = 1");
    for (const char* pedido : {"0", "1"}) {
        SCOPED_TRACE(pedido);
        exec("delete from MOVIMENTO");
        exec("delete from CONTASR");
        exec("delete from X_MOVITEMP");
        on({"RESUMO"});
        param("PEDIDO", pedido);
        loaded("1");
        exec("update X_MOVITEMP set ITEM_SERV = 1, QTDE_M2 = 2.5, ID_FRETE = 25 where LINHA = '1'");
        forms->expect("TF_Resumo", QDialog::Accepted);
        btResumoClick(*form);
        ASSERT_DOUBLE_EQ(form->ui->CustoAdm->value(), 150.0);
        ASSERT_EQ(form->ui->RealEdit46->money(), kit::text::Money::fromCents(2500));

        exec("update X_MOVITEMP set ITEM_SERV = null, ID_FRETE = case when LINHA = '1' then 5 else 0 end");
        form->scratch.openItems(form->tMovitemp);
        double minutes = -1;
        kit::text::Money freight;
        if (QLatin1String(pedido) == QLatin1String("1"))
            forms->expect("TF_Impedido", QDialog::Accepted);
        forms->expect("TF_Resumo", [&](QDialog& d) {
            minutes = form->ui->CustoAdm->value();
            freight = form->ui->RealEdit46->money();
            d.accept();
        });
        print();
        EXPECT_EQ(minutes, 0.0);
        EXPECT_EQ(freight, kit::text::Money::fromCents(500));
        form.reset();
    }
}

// The summary "&Imprimir" prints beside the document is of the kind the
// last summary command left, over that kind's lines: the materials with
// their loss ("3"), the installation less the document's discount ("5"),
// every kind as it is sold otherwise.
TEST_F(PrintDispatchTest, TheSummaryOfThePrintIsBuiltForItsKind)
{
    exec("update PRODUTOS set PERDA = 10 where CODIGO = 10");
    const struct {
        const char* kind;
        const char* kinds;   // X_AMBIENTE when TF_Resumo opens
        const char* totals;  // X_MOVITEMP1 by kind: code total
    } cases[] = {
        {"2", "1 2 4", "10 500, 20 100, 40 80"},
        {"3", "1", "10 550, 20 100, 40 80"},  // only the materials' kind prints
        {"5", "4", "40 72"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        exec("delete from MOVIMENTO");
        exec("delete from CONTASR");
        exec("delete from X_MOVITEMP");
        on({"RESUMO"});
        loaded("1");
        form->ui->RealEdit9->setValue(10);
        sales::U_Vendas.ResumoModo = QString::fromLatin1(c.kind);
        QString kinds, totals;
        forms->expect("TF_Resumo", [&](QDialog& d) {
            kinds = scalar("select list(NOME, ' ') from (select NOME from X_AMBIENTE where USUARIO = 7 order by NOME)")
                        .toString();
            totals = scalar(
                         "select list(COD_PRODUTO || ' ' || cast(TOTAL_VISTA as integer), ', ') from (select "
                         "COD_PRODUTO, TOTAL_VISTA from X_MOVITEMP1 where USUARIO = 7 order by LINHA, COD_PRODUTO)")
                         .toString();
            d.accept();
        });
        print();
        EXPECT_EQ(kinds, QString::fromLatin1(c.kinds));
        EXPECT_EQ(totals, QString::fromLatin1(c.totals));
        form.reset();
    }
}

// The work rows read as the layouts read them, through a transaction of
// their own on the seat (the rows are the seat's own: no other seat sees them).
using PrintDispatchTwoSeats = PrintDispatchTest;

TEST_F(PrintDispatchTwoSeats, AnOrderShowsItsSheetsInOrderWithTheWorkRowsCommitted)
{
    on({"PEDIDO", "CONFERENCIA", "RESUMO", "CHECK_L", "CONTRATO", "FORMA", "OD_PRODUCAO"});
    item(8, "SALA", kCuba, "2", 100);  // another user's
    loaded("2");
    form->ui->RealEdit12->setValue(150);
    QString caption;
    int rooms = 0, lines = 0, instalments = 0, formRooms = 0, formLines = 0;
    double entry = 0;
    forms->expect("TF_Impevenda", [&](QDialog& f) {
        caption = form->ui->BitBtn6->text();
        // what the layout reads through a transaction of its own
        kit::db::Transaction tr(db());
        rooms = kit::db::scalar(tr, "select count(*) from X_AMBIENTE where USUARIO = 7").toInt();
        lines = kit::db::scalar(tr, "select count(*) from X_MOVITEMP2 where USUARIO = 7").toInt();
        instalments = kit::db::scalar(tr, "select count(*) from X_PARCETEMP where USUARIO = 7").toInt();
        entry = form->ui->RealEdit15->value();
        formRooms = form->tAmbiente.recordCount();
        formLines = form->tMovitemp2.recordCount();
        f.accept();
    });
    for (const char* sheet : {"TF_Conferencia", "TF_Resumo", "TF_Check_L", "TF_Normas", "TF_Conven", "TF_Contpro"})
        forms->expect(QString::fromLatin1(sheet), QDialog::Accepted);
    print();
    EXPECT_EQ(forms->opened(), (QStringList{"TF_Impevenda", "TF_Conferencia", "TF_Resumo", "TF_Check_L", "TF_Normas",
                                            "TF_Conven", "TF_Contpro"}));
    EXPECT_EQ(caption, QStringLiteral("Aguarde..."));
    EXPECT_EQ(rooms, 2);
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(instalments, 12);
    EXPECT_DOUBLE_EQ(entry, 500);
    EXPECT_EQ(formRooms, 2);
    EXPECT_EQ(formLines, 3);
    // after the main layout the summary's kinds: "1", "2", "4"
    EXPECT_EQ(form->tAmbiente.recordCount(), 3);
    EXPECT_EQ(form->tMovitemp1.recordCount(), 3);
    EXPECT_DOUBLE_EQ(form->ui->RealEdit15->value(), 0);
    EXPECT_EQ(form->tMovitemp.recordCount(), 3);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 8"), 1);
    expectButtonsBack();
}

TEST_F(PrintDispatchTest, WithoutAnEntryReceivableTheOrderPrintsTheDownPaymentTheRedoKept)
{
    on({"PEDIDO"});
    loaded("2");
    exec("delete from CONTASR where SEQU = 0");
    // as "Refazer forma de pagamento" leaves it: "Entrada:" at 0, the open
    // down payment kept for the print
    form->ui->RealEdit15->setValue(0);
    sales::U_Vendas.ValorEntrada = kit::text::Money(120);
    double entry = 0;
    forms->expect("TF_Impevenda", [&](QDialog& f) {
        entry = form->ui->RealEdit15->value();
        f.accept();
    });
    print();
    EXPECT_DOUBLE_EQ(entry, 120);
    EXPECT_TRUE(sales::U_Vendas.ValorEntrada.isZero());
    EXPECT_DOUBLE_EQ(form->ui->RealEdit15->value(), 0);
}

TEST_F(PrintDispatchTest, ALayoutOfALaterVersionSaysSoAndThePrintGoesOn)
{
    ctx.companyCnpj = QStringLiteral("90.000.023/0001-23");
    // The firm's budget as a name the registry does not hold (another test
    // of this run may have registered the real one).
    shell::unregisterForm(QStringLiteral("TF_Impedido_c_brenol"));
    on({"PEDIDO", "RESUMO"});
    loaded("1");
    prompts->expectInformation(QStringLiteral("Função ainda não disponível nesta versão."));
    forms->expect("TF_Resumo", QDialog::Accepted);
    print();
    EXPECT_EQ(forms->opened(), QStringList{"TF_Resumo"});
    expectButtonsBack();
}

TEST_F(PrintDispatchTest, AFailureGivesTheButtonsBackAndIsShownOnce)
{
    on({"PEDIDO", "RESUMO", "CONTRATO"});
    shell::registerForm(QStringLiteral("TF_Impevenda"), shell::LaunchStyle::Modal,
                        [](QWidget*) -> int { throw std::runtime_error("Falha na visualização."); });
    loaded("2");
    prompts->expectError(QStringLiteral("Falha na visualização."));
    print();
    EXPECT_TRUE(forms->opened().isEmpty());
    expectButtonsBack();
}

}  // namespace
