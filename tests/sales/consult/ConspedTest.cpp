// The consultation window as the user meets it: opened by "C&onsultar",
// listing, loading the chosen document into the sales form all or nothing,
// and the commands that act on the selected row.
#include "ConsultFixture.h"

#include "ui_U_Consped.h"
#include "ui_U_Pesqprod1.h"
#include "ui_U_SitFinc.h"

#include "sales/consult/ConsultForms.h"
#include "sales/consult/U_Acompanhamento.h"
#include "sales/consult/U_Pesqprod1.h"
#include "sales/consult/U_SitFinc.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/text/Format.h"
#include "kit/ui/BoxColumns.h"
#include "kit/ui/Keys.h"
#include "kit/ui/Modal.h"

#include <QAction>
#include <QBrush>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <algorithm>
#include <functional>

using namespace sales;
using namespace sales::consult;
using namespace salesconsulttest;

namespace {

// Adds the consultation's windows to the base fixture and offers two shortcuts, one for choosing a
// document through the sales form and one for storing a budget whose total is easy to check by
// hand.
class ConspedTest : public ConsultTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the windows are registered only
        // while its database and guards exist.
        ConsultTest::SetUp();
        registerConsultForms();
    }
    void TearDown() override
    {
        // The registry is reached through free functions and outlives the fixture object. Names
        // left in it would still be there for the next test in the same program.
        for (const char* n : {"TF_Consped", "TF_Pesqprod1", "TF_Consvenda", "TF_Acompanhamento", "TF_Acompanhamento1",
                              "TF_SitFinc", "TF_Sitfin"})
            shell::unregisterForm(QString::fromLatin1(n));
        ConsultTest::TearDown();
    }
    // "C&onsultar" with the window choosing document `codigo`.
    void consultChoosing(int codigo)
    {
        // The window runs modally inside the click below, so what is to happen in it must be
        // handed over beforehand. The code is captured by value. A failed ASSERT in here leaves
        // the lambda, not the calling test.
        forms->expect("TF_Consped", [codigo](QDialog& d) {
            auto& w = static_cast<TF_Consped&>(d);
            ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), codigo));
            w.ui->BitBtn1->click();
        });
        form->ui->BitBtn5->click();
    }
    void storeBudgetForLoad(int codigo, double ipi)
    {
        // The figures fit together: items of 300 and 200 make 500, plus 100 of MAODEOBRA less 50
        // of DESCONTO gives the 550 stored in VALOR. The IPI is left to the caller and is not part
        // of those 550.
        storeHeader(codigo, "1", {{"MAODEOBRA", 100}, {"DESCONTO", 50}, {"IPI", ipi}, {"VALOR", 550}});
        // TIPO_ITEM and OS differ on purpose, as do QTDE_E and DESCONTO, so a test can tell which
        // stored column reached which column of the scratch table.
        storeItem(codigo, 1, "SALA", "GRANITO", 300, {{"TIPO_ITEM", "5"}, {"OS", "G"}, {"QTDE_E", 3}, {"DESCONTO", 2}});
        storeItem(codigo, 2, "SALA", "CUBA", 200);
    }
};

TEST_F(ConspedTest, RetornarLoadsTheChosenDocumentIntoTheSalesForm)
{
    storeBudgetForLoad(40, 0);
    storeHeader(41, "1", {{"VALOR", 10}});
    open();
    // "Transferindo os Registros" shows while the document is copied.
    struct ShownWatch : QObject {
        bool shown = false, hidden = false;
        // Returning false lets the panel handle its events as usual. Both flags stay set once
        // raised, and a Hide counts only after a Show, so a panel that was merely hidden from the
        // start does not satisfy the test.
        bool eventFilter(QObject*, QEvent* e) override
        {
            shown = shown || e->type() == QEvent::Show;
            hidden = hidden || (shown && e->type() == QEvent::Hide);
            return false;
        }
    } watch;
    forms->expect("TF_Consped", [&watch](QDialog& d) {
        auto& w = static_cast<TF_Consped&>(d);
        QFrame* panel = w.findChild<QFrame*>(QStringLiteral("Panel10"));
        ASSERT_TRUE(panel);
        EXPECT_NE(panel->findChild<QLabel*>(), nullptr);
        EXPECT_EQ(panel->findChild<QLabel*>()->text(), QStringLiteral("Transferindo os Registros"));
        // The panel is shown and hidden again within the one click that follows, so the filter has
        // to be in place before it. Looking at the panel afterwards would find it hidden either
        // way.
        panel->installEventFilter(&watch);
        ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 40));
        w.ui->BitBtn1->click();
    });
    form->ui->BitBtn5->click();
    EXPECT_TRUE(watch.shown);
    EXPECT_TRUE(watch.hidden);

    EXPECT_EQ(form->ui->Edit1->text(), QStringLiteral("40"));
    EXPECT_EQ(scalar("select LINHA from X_MOVITEMP where USUARIO = 7 and I_VENDAS = 1").toString(),
              QStringLiteral("1"));
    // The scratch row's TIPO_ITEM is the stored item's OS, "G", and not its TIPO_ITEM, "5". In the
    // same way the 3 below comes from QTDE_E and the 2 from DESCONTO.
    EXPECT_EQ(scalar("select TIPO_ITEM from X_MOVITEMP where USUARIO = 7 and I_VENDAS = 1").toString(),
              QStringLiteral("G"));
    EXPECT_DOUBLE_EQ(scalar("select VALOR_I from X_MOVITEMP where USUARIO = 7 and I_VENDAS = 1").toDouble(), 3);
    EXPECT_DOUBLE_EQ(scalar("select FATOR from X_MOVITEMP where USUARIO = 7 and I_VENDAS = 1").toDouble(), 2);
    EXPECT_EQ(scratchColumn("X_MOVITEMP", "COD2", "I_VENDAS"), (QStringList{"1", "2"}));
    EXPECT_EQ(form->ui->RealEdit11->money(), kit::text::Money(550));
    EXPECT_TRUE(form->ui->RadioButton1->isChecked());
}

// The order returned to budget is the document the sales form loads before
// it closes, not the row the list falls on once the order has left it.
TEST_F(ConspedTest, TheReturnedOrderIsTheOneLoaded)
{
    ctx.master = true;
    // The rights are a text read by position. Counted from zero, 183 is the 184th character, the
    // same right that rightsWithout({184}) takes away in another test.
    ctx.libera = QString(198, u'S');
    ctx.libera[183] = u'N';
    switchOn(false, 14);
    // Two orders are needed: when 81 leaves the list, 80 is left for the current row to fall on,
    // and loading the current row would then bring the wrong document.
    for (int codigo : {80, 81}) {
        storeHeader(codigo, "2", {{"VALOR", 100}, {"NOMCLI", codigo == 80 ? "ANA" : "BETO"}});
        storeOrderItem(codigo, codigo, salesformtest::kGranito, 2.5, 1, "1");
    }
    open();
    forms->expect("TF_Consped", [&](QDialog& d) {
        auto& w = static_cast<TF_Consped&>(d);
        w.ui->RadioButton5->setChecked(true);
        ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 81));
        // Moving the dataset in code clicks nothing, so the cell handler is called by hand, as a
        // user's click on the row would have done.
        w.EvDBGrid3D1CellClick();
        prompts->expectConfirm(kConfirmaRetorno, true);
        // Once confirmed, the order becomes TIPO 1 and drops out of the "Pedido" list. The window
        // then closes by itself, with no click on BitBtn1, and the sales form must hold 81.
        w.RetornarPedidoparaOramento1Click();
    });
    form->ui->BitBtn5->click();
    EXPECT_EQ(header(81, "TIPO"), QStringLiteral("1"));
    EXPECT_EQ(form->ui->Edit1->text(), QStringLiteral("81"));
}

TEST_F(ConspedTest, TotalsOfTheLoadWithIpiAndTheFreightDiscountFirm)
{
    // A negative IPI must load as zero: the box shows 0 and the total stays at 550 instead of
    // falling to 530.
    storeBudgetForLoad(42, -20);
    open();
    consultChoosing(42);
    EXPECT_EQ(form->ui->RealEdit23->money(), kit::text::Money(0));
    EXPECT_EQ(form->ui->RealEdit11->money(), kit::text::Money(550));
    // The sales form is destroyed before the row is changed, so the next case loads into a fresh
    // one and no figure of the previous load can remain.
    form.reset();

    exec("update MOVIMENTO set IPI = 30 where CODIGO = 42");
    open();
    consultChoosing(42);
    // A positive IPI is added on top of the document's value: 550 plus 30.
    EXPECT_EQ(form->ui->RealEdit11->money(), kit::text::Money(580));
    form.reset();

    exec("update MOVIMENTO set IPI = 0 where CODIGO = 42");
    // The company's registration number is set in the context before the form is opened. The same
    // budget then totals 350, which is the 500 of the items less both the 100 and the 50, where
    // the other companies add the 100.
    ctx.companyCnpj = QStringLiteral("90.000.009/0001-09");
    open();
    consultChoosing(42);
    EXPECT_EQ(form->ui->RealEdit11->money(), kit::text::Money(350));
}

TEST_F(ConspedTest, ALoadThatFailsLeavesTheFormEmptyAndNoScratchRow)
{
    storeBudgetForLoad(43, 0);
    // A row left from earlier work of the same user. The final count leaves it out by its
    // description, so it measures just what the failed load wrote.
    insert("X_MOVITEMP", {{"COD1", 900}, {"USUARIO", 7}, {"DESCRICAO", "VELHO"}});
    open();
    // The failure is arranged after open(), so that it strikes the load and not the opening of the
    // form.
    failWritesTo(QStringLiteral("X_MOVITEMP"), QStringLiteral("insert"));
    prompts->expectError(QStringLiteral("Houve um erro no banco de dados e a operação não foi concluída."));
    forms->expect("TF_Consped", [](QDialog& d) {
        auto& w = static_cast<TF_Consped&>(d);
        ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 43));
        w.ui->BitBtn1->click();
    });
    form->ui->BitBtn5->click();
    // The last prompt is looked up only once it is known that one was shown, since back() on an
    // empty list is not allowed.
    ASSERT_FALSE(prompts->shown().isEmpty());
    EXPECT_EQ(prompts->shown().back().kind, kit::ui::PromptKind::Error);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7 and DESCRICAO <> 'VELHO'"), 0);
    EXPECT_TRUE(form->ui->Edit1->text().isEmpty());
}

TEST_F(ConspedTest, TheListStandsOnTheNewestOwnBudgetAndColoursReturnedOrders)
{
    // Without right 76 the user sees the documents of one seller. Of the four stored, 12 belongs
    // to PEDRO and 13 is 200 days old; neither is listed, which leaves 10 and 11.
    ctx.libera = salesformtest::rightsWithout({76});
    storeHeader(10, "1", {{"VENDEDOR", "MARIA"}, {"DATA", QDate::currentDate().addDays(-10)}});
    storeHeader(11, "1", {{"VENDEDOR", "MARIA"}, {"DATA", QDate::currentDate().addDays(-2)}, {"HIST_PGTO", "1"}});
    storeHeader(12, "1", {{"VENDEDOR", "PEDRO"}});
    storeHeader(13, "1", {{"VENDEDOR", "MARIA"}, {"DATA", QDate::currentDate().addDays(-200)}});
    TF_Consped w(nullptr, ctx);
    w.show();
    EXPECT_EQ(w.Qy_Movimento.recordCount(), 2);
    EXPECT_EQ(w.Qy_Movimento.field(QStringLiteral("CODIGO")).asInt(), 11);
    EXPECT_FALSE(w.ui->DBLookupComboBox1->isEnabled());
    EXPECT_EQ(w.ui->DBLookupComboBox1->currentText(), QStringLiteral("MARIA"));
    // Oldest to newest, standing on the newest, the last row.
    const QAbstractItemModel* m = w.ui->EvDBGrid3D1->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("10"));
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), QStringLiteral("11"));
    // The grid's current row and the dataset's current record have to agree from the moment the
    // window opens, because the commands act on the record while the user sees the row.
    EXPECT_EQ(w.ui->EvDBGrid3D1->currentIndex().row(), 1);
    EXPECT_EQ(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(m->data(m->index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // Moving up in the list moves the consultation's row.
    w.ui->EvDBGrid3D1->setCurrentIndex(m->index(0, 0));
    EXPECT_EQ(w.Qy_Movimento.field(QStringLiteral("CODIGO")).asInt(), 10);

    // A seller chosen without "Data": refused, the list as it was.
    prompts->expectInformation(kDataObrigatoria);
    // The selection is called directly with the seller's handler, as if a seller had been picked.
    // The refusal must come before the query is replaced, hence the count of 2 afterwards.
    w.select(Handler::SellerPick);
    EXPECT_EQ(w.Qy_Movimento.recordCount(), 2);

    // "Digitador" ticked and cleared leaves the seller box on the user's own
    // name, and a typist's list holds only the user's own documents.
    w.ui->CheckBox7->setChecked(true);
    w.ui->CheckBox7->setChecked(false);
    EXPECT_FALSE(w.ui->DBLookupComboBox1->isEnabled());
    EXPECT_EQ(w.ui->DBLookupComboBox1->currentText(), QStringLiteral("MARIA"));
    // Every document gets the typist JOSE, so the typist search alone would return them all. That
    // 12 is still missing shows that the seller restriction holds in this search too.
    exec("update MOVIMENTO set USUARIO = 'JOSE', VALOR = 100");
    w.ui->RadioButton3->setChecked(true);
    w.ui->CheckBox7->setChecked(true);
    const int at = w.ui->DBLookupComboBox3->findText(QStringLiteral("JOSE"));
    ASSERT_GE(at, 0);
    w.ui->DBLookupComboBox3->setCurrentIndex(at);
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the signal
    // that starts the search is sent by hand.
    Q_EMIT w.ui->DBLookupComboBox3->activated(at);
    EXPECT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 11));
    EXPECT_FALSE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 12));
}

// "Prejuízo" cleared lists the budgets of positive value again, whichever
// status was chosen while it was ticked ("Orçamento" too): the list never
// keeps the loss-only rows under a box left unticked.
TEST_F(ConspedTest, ClearingPrejuizoListsTheBudgetsOfValueAgain)
{
    // One document of each sort: a budget with value, a budget of zero and an order. Each list the
    // test looks at must hold exactly one of the first two.
    storeHeader(20, "1", {{"VALOR", 100}});
    storeHeader(21, "1", {{"VALOR", 0}});
    storeHeader(22, "2", {{"VALOR", 300}});
    TF_Consped w(nullptr, ctx);
    w.show();
    const auto listed = [&] {
        QList<int> codes;
        // Rows are read by number, which leaves the current record where it is. The codes are
        // sorted, so the comparison does not depend on the list's own order.
        for (int row = 0; row < w.Qy_Movimento.recordCount(); ++row)
            codes << w.Qy_Movimento.fieldAt(row, QStringLiteral("CODIGO")).asInt();
        std::sort(codes.begin(), codes.end());
        return codes;
    };
    for (QRadioButton* chosen : {w.ui->RadioButton4, w.ui->RadioButton5}) {
        SCOPED_TRACE(chosen->text().toStdString());
        // Ticking the box moves the status to RadioButton6 and lists the zero-value budget, 21.
        // Whichever status is then chosen, unticking has to end on RadioButton4 with 20; choosing
        // RadioButton5 must not leave order 22 listed.
        w.ui->CheckBox1->setChecked(true);
        ASSERT_TRUE(w.ui->RadioButton6->isChecked());
        EXPECT_EQ(listed(), QList<int>({21}));
        chosen->setChecked(true);
        w.ui->CheckBox1->setChecked(false);
        EXPECT_TRUE(w.ui->RadioButton4->isChecked());
        EXPECT_EQ(listed(), QList<int>({20}));
    }
}

// A returned order is white on red from "PER" to "CONTRATO" only; "CONTRATO"
// is red text on every other row; with or without the value columns.
TEST_F(ConspedTest, AReturnedOrderIsPaintedUpToItsContractColumn)
{
    storeHeader(10, "1", {{"DATA", QDate::currentDate().addDays(-3)}, {"CONTRATO", "77"}});
    // HIST_PGTO "1" is what marks an order as returned here; COD_COLO is filled so that the row
    // has something to show in the column after the contract.
    storeHeader(11, "1", {{"DATA", QDate::currentDate().addDays(-2)}, {"HIST_PGTO", "1"}, {"COD_COLO", 5}});
    for (const bool consultOnly : {false, true}) {
        SCOPED_TRACE(consultOnly);
        // Right 184 decides whether the value columns are present. With the full set of rights
        // they are left out, and the other columns change position.
        ctx.libera = consultOnly ? QString(198, u'S') : salesformtest::rightsWithout({184});
        TF_Consped w(nullptr, ctx);
        w.show();
        const auto* m = static_cast<const kit::db::DataSetModel*>(w.ui->EvDBGrid3D1->model());
        // Columns are found by field name, because their numbers differ between the two passes of
        // the loop.
        const auto column = [m](const char* field) {
            for (int c = 0; c < m->columns().size(); ++c)
                if (m->columns().at(c).field == QLatin1String(field))
                    return c;
            return -1;
        };
        const auto rowOf = [&](int codigo) {
            // A row of the view is not taken to be a row of the dataset: dataRow translates one
            // into the other before the code is read.
            for (int r = 0; r < m->rowCount(); ++r)
                if (w.Qy_Movimento.fieldAt(m->dataRow(r), QStringLiteral("CODIGO")).asInt() == codigo)
                    return r;
            return -1;
        };
        const auto colour = [m](int row, int col, int role) {
            return m->data(m->index(row, col), role).value<QBrush>().color();
        };
        const int returned = rowOf(11), ordinary = rowOf(10);
        ASSERT_GE(returned, 0);
        ASSERT_GE(ordinary, 0);
        for (const char* field : {"OP", "NOMCLI", "CONTRATO"}) {
            EXPECT_EQ(colour(returned, column(field), Qt::BackgroundRole), QColor(Qt::red)) << field;
            EXPECT_EQ(colour(returned, column(field), Qt::ForegroundRole), QColor(Qt::white)) << field;
        }
        // An invalid value means that the model gives no colour at all and the view paints its
        // default. A test for white or black would not show that difference.
        EXPECT_FALSE(m->data(m->index(returned, column("COD_COLO")), Qt::BackgroundRole).isValid());
        EXPECT_FALSE(m->data(m->index(returned, column("COD_COLO")), Qt::ForegroundRole).isValid());
        EXPECT_EQ(colour(ordinary, column("CONTRATO"), Qt::ForegroundRole), QColor(Qt::red));
        EXPECT_FALSE(m->data(m->index(ordinary, column("OP")), Qt::BackgroundRole).isValid());
    }
}

// Enter in the period's dates moves on; leaving "Até" lists the period.
TEST_F(ConspedTest, EnterInThePeriodMovesOnAndLeavingAteListsThePeriod)
{
    storeHeader(10, "1", {{"DATA", QDate(2026, 3, 5)}, {"VALOR", 100}});
    storeHeader(11, "1", {{"DATA", QDate(2026, 4, 5)}, {"VALOR", 100}});
    TF_Consped w(nullptr, ctx);
    // Keyboard focus moves as it does for a user only in an active window, and the rest of the
    // test depends on where the focus goes.
    uitest::showActive(&w);
    w.ui->RadioButton3->click();  // "Data"
    ASSERT_TRUE(w.ui->MaskEdit1->isEnabled());
    w.ui->MaskEdit1->setFocus();
    w.ui->MaskEdit1->setText(QStringLiteral("01/03/2026"));
    uitest::pressEnter(w.ui->MaskEdit1);
    EXPECT_EQ(w.focusWidget(), w.ui->MaskEdit2);
    w.ui->MaskEdit2->setText(QStringLiteral("31/03/2026"));
    // No search button is pressed. Enter takes the focus out of the second date, and leaving it
    // must already have listed March, so 10 is found and 11, dated 5 April, is not.
    uitest::pressEnter(w.ui->MaskEdit2);
    EXPECT_NE(w.focusWidget(), w.ui->MaskEdit2);
    ASSERT_EQ(w.Qy_Movimento.recordCount(), 1);
    EXPECT_EQ(w.Qy_Movimento.field(QStringLiteral("CODIGO")).asInt(), 10);
}

TEST_F(ConspedTest, AlterarPedidoExchangesTheItemSelectedInTheItemGrid)
{
    ctx.master = true;
    storeHeader(60, "2", {{"VALOR", 300}});
    storeOrderItem(60, 1, salesformtest::kGranito, 2.5, 1, "1");
    // The item has a quantity of 3, the number that has to come back to the stock when its product
    // is exchanged.
    storeOrderItem(60, 2, salesformtest::kCuba, 0, 3, "2");
    TF_Consped w(nullptr, ctx);
    w.show();
    w.ui->RadioButton5->setChecked(true);
    ASSERT_TRUE(w.item(QStringLiteral("AlterarPedido1"))->isVisible());
    ASSERT_EQ(w.Qy_Movimento.field(QStringLiteral("CODIGO")).asInt(), 60);
    // The items' dataset is filled here, before a row of it is chosen. moveTo counts from zero, so
    // 1 is the second item.
    w.ensureDetails();
    w.tMovimento1.moveTo(1);
    w.AlterarPedido1Click();
    EXPECT_EQ(w.ui->Edit4->text(), QStringLiteral("20"));
    // No product chosen, or a code not in the catalogue: refused, nothing
    // written and no stock moved.
    for (const char* code : {"", "777", "12A"}) {
        // The three ways a code can fail: nothing typed, a number the catalogue lacks, and a text
        // that is no number. The description is filled in each time, to show that it does not make
        // up for a bad code.
        SCOPED_TRACE(code);
        w.ui->Edit6->setText(QString::fromLatin1(code));
        w.ui->Edit7->setText(QStringLiteral("OUTRO"));
        prompts->expectInformation(kProdutoNaoEncontrado);
        w.BitBtn6Click();
        // Code and description are read as one text, 20 followed by PECA, so a change to either
        // one would be seen.
        EXPECT_EQ(scalar("select COD_PRODUTO || DESCRICAO from MOVIMENTO1 where I_VENDAS = 2").toString(),
                  QStringLiteral("20PECA"));
        EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), 100);
    }
    w.ui->Edit6->setText(QString::number(salesformtest::kInstalar));
    w.ui->Edit7->setText(QStringLiteral("INSTALACAO"));
    prompts->expectConfirm(kConfirmaEstaAlteracao, true);
    w.BitBtn6Click();
    EXPECT_EQ(scalar("select COD_PRODUTO from MOVIMENTO1 where I_VENDAS = 2").toString(), QStringLiteral("40"));
    EXPECT_EQ(scalar("select COD_PRODUTO from MOVIMENTO1 where I_VENDAS = 1").toString(), QStringLiteral("10"));
    // The exchange puts the old product's 3 pieces back: 100 becomes 103.
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), 103);
    // The panel and the item grid show the item as now stored.
    EXPECT_EQ(w.ui->Edit4->text(), QStringLiteral("40"));
    EXPECT_EQ(w.ui->Edit5->text(), QStringLiteral("INSTALACAO"));
    EXPECT_EQ(w.tMovimento1.field(QStringLiteral("I_VENDAS")).asInt(), 2);
    // The panel stays open after an exchange. It is this button that closes it and gives the item
    // grid back to the user.
    w.BitBtn7Click();
    EXPECT_TRUE(w.ui->DBGrid2->isEnabled());
}

// The description stored with the new product: the catalogue's, unless the
// master typed one of his own; a code changed after a pick never keeps the
// product picked's description.
struct ExchangeDescription {
    const char* name;
    std::function<void(TF_Consped&, testsupport::ScriptedModalsGuard&)> type;
    const char* stored;
};

const auto pickProduct = [](TF_Consped& w, testsupport::ScriptedModalsGuard& forms, int code) {
    // The product window is modal too, so its script is laid down before the click that opens it.
    // Closing it on a row is enough to choose that product; no accept is needed.
    forms->expect("TF_Pesqprod1", [code](QDialog& d) {
        auto& pick = static_cast<TF_Pesqprod1&>(d);
        ASSERT_TRUE(pick.Query1.locate(QStringLiteral("CODIGO"), code));
        pick.close();
    });
    w.ui->BitBtn8->click();
};

const auto leave = [](QLineEdit* box) {
    // The box must have the focus before Enter can make it lose it, and it is on leaving the code
    // that the description is looked up.
    box->setFocus();
    uitest::pressEnter(box);
};

const ExchangeDescription kExchangeDescriptions[] = {
    {"CodeTypedWithNoDescription",
     [](TF_Consped& w, testsupport::ScriptedModalsGuard&) { w.ui->Edit6->setText(QStringLiteral("10")); },
     "GRANITO PRETO"},
    {"CodeCorrectedAfterAPick",
     [](TF_Consped& w, testsupport::ScriptedModalsGuard& forms) {
         pickProduct(w, forms, salesformtest::kInstalar);
         EXPECT_EQ(w.ui->Edit7->text(), QStringLiteral("INSTALACAO"));
         // Setting the text changes the code after the pick, while the description still names the
         // picked product. Leaving the box must replace it, or the item would carry code 10 under
         // the name INSTALACAO.
         w.ui->Edit6->setText(QStringLiteral("10"));
         leave(w.ui->Edit6);
         EXPECT_EQ(w.ui->Edit7->text(), QStringLiteral("GRANITO PRETO"));
     },
     "GRANITO PRETO"},
    {"DescriptionTypedIsKept",
     [](TF_Consped& w, testsupport::ScriptedModalsGuard& forms) {
         pickProduct(w, forms, salesformtest::kGranito);
         w.ui->Edit7->setFocus();
         // Typed key by key, as a user adds to the picked description. From then on the text is
         // the user's own, and the change of code to 40 that follows must not overwrite it.
         uitest::type(w.ui->Edit7, QStringLiteral(" POLIDO"));
         w.ui->Edit6->setText(QStringLiteral("40"));
         leave(w.ui->Edit6);
     },
     "GRANITO PRETO POLIDO"},
    {"DescriptionTypedWithTheCodeByHand",
     [](TF_Consped& w, testsupport::ScriptedModalsGuard&) {
         // Here nothing is picked: code and description are both entered before the code box is
         // left. The catalogue's name for 10 must not replace the description given.
         w.ui->Edit6->setText(QStringLiteral("10"));
         w.ui->Edit7->setText(QStringLiteral("BANCADA EM GRANITO"));
         leave(w.ui->Edit6);
     },
     "BANCADA EM GRANITO"},
};

// GoogleTest finds this by argument lookup when it has to show a parameter. Without it the struct,
// which holds a std::function, would be printed as raw bytes.
void PrintTo(const ExchangeDescription& row, std::ostream* os)
{
    *os << row.name;
}

// Runs the body below once for each row of the table. Deriving from ConspedTest gives every row a
// fixture of its own, so no row sees what another one stored.
class ConspedExchangeDescription : public ConspedTest, public ::testing::WithParamInterface<ExchangeDescription> {};

TEST_P(ConspedExchangeDescription, StoredWithTheItem)
{
    ctx.master = true;
    storeHeader(60, "2", {{"VALOR", 300}});
    storeOrderItem(60, 1, salesformtest::kCuba, 0, 3, "2");
    TF_Consped w(nullptr, ctx);
    uitest::showActive(&w);
    w.ui->RadioButton5->setChecked(true);
    w.ensureDetails();
    w.AlterarPedido1Click();
    // The expected confirmation is announced after the row's own steps, since those may open the
    // product window but are not to raise this question.
    GetParam().type(w, forms);
    prompts->expectConfirm(kConfirmaEstaAlteracao, true);
    w.ui->BitBtn6->click();
    EXPECT_EQ(scalar("select DESCRICAO from MOVIMENTO1 where I_VENDAS = 1").toString(),
              QString::fromUtf8(GetParam().stored));
    EXPECT_EQ(w.ui->Edit7->text(), QString::fromUtf8(GetParam().stored));
}

// Tests are named after the row, so names in the table must be unique and made of letters and
// digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Rows, ConspedExchangeDescription, ::testing::ValuesIn(kExchangeDescriptions),
                         [](const auto& named) { return std::string(named.param.name); });

// While an item is exchanged the list and the items stay on its document;
// the exchange writes the item it was opened on even after the list was read
// again (a mark pressed meanwhile re-reads it, and the items with it).
TEST_F(ConspedTest, TheExchangeKeepsTheItemItWasOpenedOn)
{
    ctx.master = true;
    storeHeader(60, "2", {{"VALOR", 300}});
    storeOrderItem(60, 1, salesformtest::kGranito, 2.5, 1, "1");
    storeOrderItem(60, 2, salesformtest::kCuba, 0, 3, "2");
    // A second order gives the list somewhere else to go when it is read again during the
    // exchange.
    storeHeader(61, "2", {{"VALOR", 100}});
    TF_Consped w(nullptr, ctx);
    w.show();
    w.ui->RadioButton5->setChecked(true);
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 60));
    w.ensureDetails();
    w.tMovimento1.moveTo(1);
    w.item(QStringLiteral("AlterarPedido1"))->trigger();
    ASSERT_TRUE(w.ui->Panel3->isVisible());
    // The element type is written out because the pointers are of different widget classes, from
    // which no common type could be deduced. These are the controls that could move the list or
    // its items to something else while the panel is open.
    for (QWidget* mover : std::initializer_list<QWidget*>{w.ui->EvDBGrid3D1, w.ui->DBGrid2, w.ui->RadioButton4,
                                                          w.ui->Edit1, w.ui->DBLookupComboBox1, w.PopupMenu1})
        EXPECT_FALSE(mover->isEnabled()) << mover->objectName().toStdString();

    prompts->expectInformation(kNaoOrcamento);
    w.ui->BitBtn2->click();  // the lost mark: refused on an order, the list read again
    // The frozen item grid stays on the item the panel exchanges.
    ASSERT_EQ(w.tMovimento1.field(QStringLiteral("I_VENDAS")).asInt(), 2);
    w.ui->Edit6->setText(QString::number(salesformtest::kInstalar));
    prompts->expectConfirm(kConfirmaEstaAlteracao, true);
    w.ui->BitBtn6->click();
    EXPECT_EQ(scalar("select COD_PRODUTO from MOVIMENTO1 where I_VENDAS = 2").toString(), QStringLiteral("40"));
    EXPECT_EQ(scalar("select COD_PRODUTO from MOVIMENTO1 where I_VENDAS = 1").toString(), QStringLiteral("10"));
    // Only the exchanged item moves stock: its 3 pieces return, and the other item's product stays
    // at 100.
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kCuba), 103);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100);

    w.ui->BitBtn7->click();
    EXPECT_TRUE(w.ui->EvDBGrid3D1->isEnabled());
    EXPECT_TRUE(w.ui->DBGrid2->isEnabled());
    EXPECT_TRUE(w.PopupMenu1->isEnabled());
    // Enabled widgets alone would not prove that the hold has been released, so its own state is
    // checked as well.
    EXPECT_FALSE(w.hold().active());
}

// The remarks and the job-site address go to the document they were opened
// on: the list stays on it until the panel is confirmed or closed.
TEST_F(ConspedTest, RemarksAndAddressKeepTheDocumentTheyWereOpenedOn)
{
    storeHeader(70, "1", {{"OBS", "OBS A"}, {"ENDERECO", "RUA A"}});
    storeHeader(71, "1", {{"OBS", "OBS B"}, {"ENDERECO", "RUA B"}});
    TF_Consped w(nullptr, ctx);
    w.show();
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 70));
    w.item(QStringLiteral("AlterarObsFormadePagamento1"))->trigger();
    // A disabled grid keeps the user from moving, but code can still move the dataset. The next
    // step does just that, so the panel has to remember its document instead of asking for the
    // current one.
    EXPECT_FALSE(w.ui->EvDBGrid3D1->isEnabled());
    w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 71);  // as a re-read list may land
    w.ui->Memo1->setPlainText(QStringLiteral("ENTREGAR DE MANHA"));
    w.ui->BitBtn13->click();
    EXPECT_EQ(header(70, "OBS"), QStringLiteral("ENTREGAR DE MANHA"));
    EXPECT_EQ(header(71, "OBS"), QStringLiteral("OBS B"));
    EXPECT_TRUE(w.ui->EvDBGrid3D1->isEnabled());

    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 70));
    w.item(QStringLiteral("AlterarResponsvelpelaObra1"))->trigger();
    // The menu entry opens the address with its editing still to come; the button starts it, and
    // the list is checked to be held after that.
    w.ui->Button1->click();
    EXPECT_FALSE(w.ui->EvDBGrid3D1->isEnabled());
    w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 71);
    w.ui->DBEdit1->setText(QStringLiteral("RUA NOVA"));
    prompts->expectInformation(kAlteracaoRealizada);
    w.ui->BitBtn17->click();
    EXPECT_EQ(header(70, "ENDERECO"), QStringLiteral("RUA NOVA"));
    EXPECT_EQ(header(71, "ENDERECO"), QStringLiteral("RUA B"));
    EXPECT_TRUE(w.ui->EvDBGrid3D1->isEnabled());
}

TEST_F(ConspedTest, TheCancelPanelRefusesAPaidOrderWithTheFinanceOption)
{
    storeHeader(80, "2", {{"VALOR", 100}});
    storeOrderItem(80, 1, salesformtest::kGranito, 2.5, 1, "1");
    storeReceivable(80, 1, 100, QDate(2026, 1, 5));
    // One cent is enough to make the order count as paid.
    exec("update CONTASR set VALOR_PG = 0.01 where C_VENDA = 80");
    TF_Consped w(nullptr, ctx);
    w.show();
    // The window opens on budgets, so the first call finds no order to cancel and is refused. Once
    // "Pedido" is chosen, the same call opens the panel.
    prompts->expectInformation(kNaoPedidoCancelar);
    w.Cancelamento1Click();
    w.ui->RadioButton5->setChecked(true);
    w.Cancelamento1Click();
    ASSERT_TRUE(w.ui->Panel5->isVisible());
    w.ui->CheckBox3->setChecked(true);
    prompts->expectInformation(kPossuiRecebimento);
    w.BitBtn11Click();
    EXPECT_EQ(header(80, "TIPO"), QStringLiteral("2"));
    // A refusal also closes this panel, unlike the date panels, which stay open so the text can be
    // corrected.
    EXPECT_FALSE(w.ui->Panel5->isVisible());
}

// A panel opened on a document acts on that document: the list waits under
// it, and a row reached meanwhile is not the one written.
struct PanelOnDocument {
    const char* name;
    const char* tipo;  // of both documents
    std::function<void(TF_Consped&)> open;
    std::function<void(TF_Consped&, testsupport::ScriptedPromptsGuard&)> confirm;
    const char* column;  // what the confirm writes on the document
};

class ConspedPanels : public ConspedTest, public ::testing::WithParamInterface<PanelOnDocument> {};

TEST_P(ConspedPanels, TheConfirmWritesTheDocumentThePanelWasOpenedOn)
{
    const PanelOnDocument& c = GetParam();
    ctx.master = true;
    // Three days back, so that the date a panel proposes by itself differs from the stored one and
    // the write can be seen.
    const QDate before = QDate::currentDate().addDays(-3);
    storeHeader(80, c.tipo, {{"VALOR", 100}, {"NOMCLI", "ANA"}, {"DATA", before}});
    storeHeader(81, c.tipo, {{"VALOR", 100}, {"NOMCLI", "BETO"}, {"DATA", before}});
    storeOrderItem(80, 1, salesformtest::kGranito, 2.5, 1, "1");
    storeOrderItem(81, 2, salesformtest::kGranito, 4, 1, "1");
    // Both documents were stored with the same values, so this reading of 81 also tells what 80
    // held. One text then serves both checks: 80 must differ from it and 81 must equal it.
    const QString untouched = header(81, c.column);
    TF_Consped w(nullptr, ctx);
    w.show();
    (QLatin1String(c.tipo) == QLatin1String("1") ? w.ui->RadioButton4 : w.ui->RadioButton5)->setChecked(true);
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 80));
    c.open(w);
    EXPECT_FALSE(w.ui->EvDBGrid3D1->isEnabled());
    // The current row is moved to the neighbour between opening and confirming. A confirmation
    // that used the current row would write 81.
    w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 81);
    c.confirm(w, prompts);
    EXPECT_NE(header(80, c.column), untouched);
    EXPECT_EQ(header(81, c.column), untouched);
    EXPECT_TRUE(w.ui->EvDBGrid3D1->isEnabled());
}

const PanelOnDocument kPanelsOnDocument[] = {
    {"Cancelamento", "2",
     [](TF_Consped& w) {
         w.Cancelamento1Click();
         EXPECT_EQ(w.ui->Label32->text(), QStringLiteral("80 - ANA"));
     },
     [](TF_Consped& w, testsupport::ScriptedPromptsGuard& p) {
         w.ui->CheckBox4->setChecked(true);
         // Announced before the click, as the handler asks the question and waits for its answer
         // before it goes on.
         p->expectConfirm(sales::consult::kConfirmaCancelamento, true);
         w.BitBtn11Click();
         EXPECT_FALSE(w.ui->Panel5->isVisible());
     },
     "TIPO"},
    {"DataDoOrcamento", "1", [](TF_Consped& w) { w.AlterarDatadoOramento1Click(); },
     [](TF_Consped& w, testsupport::ScriptedPromptsGuard& p) {
         // No date is typed: the one the panel proposes is confirmed, and it is enough to change
         // DATA.
         p->expectInformation(kDataAlterada);
         w.BitBtn19Click();
         EXPECT_FALSE(w.ui->Panel11->isVisible());
     },
     "DATA"},
    {"Conclusao", "2", [](TF_Consped& w) { w.InformarConclusodoPedido1Click(); },
     [](TF_Consped& w, testsupport::ScriptedPromptsGuard&) {
         // This panel raises no prompt. CONCLUSAO starts empty in both orders, so any date written
         // to 80 sets it apart from 81.
         w.BitBtn24Click();
         EXPECT_FALSE(w.ui->Panel13->isVisible());
     },
     "CONCLUSAO"},
};

INSTANTIATE_TEST_SUITE_P(Panels, ConspedPanels, ::testing::ValuesIn(kPanelsOnDocument),
                         [](const auto& row) { return std::string(row.param.name); });

// The reason of a lost budget is typed, then the budget marked lost before
// "Gravar": the mark reads the list again, and the reason typed stays to be
// written.
TEST_F(ConspedTest, TheReasonTypedSurvivesTheLostMark)
{
    storeHeader(80, "1", {{"VALOR", 100}});
    storeHeader(81, "1", {{"VALOR", 100}, {"COMENTARIO", "LIGAR"}});
    TF_Consped w(nullptr, ctx);
    w.show();
    w.ui->RadioButton4->setChecked(true);
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 80));
    w.EvDBGrid3D1CellClick();
    w.ui->BitBtn5->click();
    // as typing leaves it
    w.ui->Edit3->setText(QStringLiteral("COMPROU NO CONCORRENTE"));
    // QLineEdit clears its modified flag in setText, while real typing sets it. The flag tells a
    // text of the user's from one the window filled in, so it is raised by hand here.
    w.ui->Edit3->setModified(true);
    // Marking the budget lost writes "X" and reads the list again. Refreshing the panel from the
    // stored row at that point would wipe the reason, which has not been saved yet.
    w.ui->BitBtn2->click();
    EXPECT_EQ(header(80, "OP"), QStringLiteral("X"));
    EXPECT_EQ(w.ui->Edit3->text(), QStringLiteral("COMPROU NO CONCORRENTE"));
    w.ui->BitBtn3->click();
    EXPECT_EQ(header(80, "COMENTARIO"), QStringLiteral("COMPROU NO CONCORRENTE"));
    // another document current: its own comment shows
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 81));
    // The typed reason belongs to document 80 alone. Once another row is current, the box must go
    // back to showing what is stored.
    w.EvDBGrid3D1CellClick();
    EXPECT_EQ(w.ui->Edit3->text(), QStringLiteral("LIGAR"));
}

// "CONFIRMA" leaves the architect panel open: "SUBSTITUIR O ARQUITETO:"
// then names the architect the order has now, not the one it replaced, and
// the change went to the order the panel was opened on.
TEST_F(ConspedTest, TheArchitectPanelNamesTheArchitectTheOrderHasNow)
{
    ctx.master = true;
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "DANI"}});
    storeHeader(80, "2", {{"VALOR", 100}, {"ARQUITETO", "CLARA"}});
    storeHeader(81, "2", {{"VALOR", 100}, {"ARQUITETO", "CLARA"}});
    TF_Consped w(nullptr, ctx);
    w.show();
    w.ui->RadioButton5->setChecked(true);
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 80));
    w.AlteraodeArquitetonoPedido1Click();
    ASSERT_TRUE(w.ui->Panel12->isVisible());
    EXPECT_EQ(w.ui->Edit10->text(), QStringLiteral("CLARA"));
    // The list moves to 81 while the architect panel is open; both orders have CLARA, so a write
    // to the wrong one would show at once.
    w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 81);
    ASSERT_TRUE(w.Qy_Arquiteto.locate(QStringLiteral("CODIGO"), 2));
    prompts->expectConfirm(kConfirmaAlteracao, true);
    w.ui->BitBtn22->click();

    EXPECT_EQ(header(80, "ARQUITETO"), QStringLiteral("DANI"));
    EXPECT_EQ(header(81, "ARQUITETO"), QStringLiteral("CLARA"));
    EXPECT_TRUE(w.ui->Panel12->isVisible());
    // The box is filled again after the write. Left alone it would still name CLARA, whom the
    // order no longer has.
    EXPECT_EQ(w.ui->Edit10->text(), QStringLiteral("DANI"));
}

// "Alterar Para:" and the conclusion's date: a text that is no date is told
// as the date boxes tell it, and nothing is written.
TEST_F(ConspedTest, ADateThatIsNoDateIsToldAsTheDateBoxesTellIt)
{
    ctx.master = true;
    const QDate stored = QDate::currentDate().addDays(-3);
    storeHeader(70, "1", {{"VALOR", 10}, {"DATA", stored}});
    storeHeader(71, "2", {{"VALOR", 10}});
    TF_Consped w(nullptr, ctx);
    w.show();
    // A day that does not exist and an empty box. The second pass chooses the status and the
    // document again, as the panels were left open by the refusals of the first.
    for (const char* typed : {"31/02/2026", ""}) {
        w.ui->RadioButton4->setChecked(true);
        ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 70));
        w.AlterarDatadoOramento1Click();
        ASSERT_TRUE(w.ui->Panel11->isVisible());
        w.ui->MaskEdit4->setText(QString::fromLatin1(typed));
        // The expected message is built from the box after the text was set, not from the literal,
        // because a masked box may show the text in its own form.
        prompts->expectInformation(kit::text::notADate(w.ui->MaskEdit4->text()));
        w.BitBtn19Click();
        EXPECT_EQ(scalar("select DATA from MOVIMENTO where CODIGO = 70").toDate(), stored) << typed;
        EXPECT_TRUE(w.ui->Panel11->isVisible()) << typed;

        w.ui->RadioButton5->setChecked(true);
        ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 71));
        w.InformarConclusodoPedido1Click();
        w.ui->MaskEdit5->setText(QString::fromLatin1(typed));
        prompts->expectInformation(kit::text::notADate(w.ui->MaskEdit5->text()));
        w.BitBtn24Click();
        // CONCLUSAO was never filled, so null proves that nothing was written, not even a blank or
        // a default date.
        EXPECT_TRUE(scalar("select CONCLUSAO from MOVIMENTO where CODIGO = 71").isNull()) << typed;
    }
}

// The printed list names the typist its list was selected by: a status
// click after a typist's list, or a typist search refused, leaves a list
// that is no typist's, whatever the "Digitador" box still shows.
TEST_F(ConspedTest, TheListNamesTheTypistItWasSelectedBy)
{
    ctx.master = true;
    storeHeader(80, "2", {{"VALOR", 10}, {"USUARIO", "JOSE"}});
    storeHeader(81, "2", {{"VALOR", 20}, {"USUARIO", "MARIA"}});
    TF_Consped w(nullptr, ctx);
    w.show();
    w.ui->RadioButton5->setChecked(true);  // "Pedido"
    w.ui->RadioButton3->setChecked(true);  // "Data"
    // Ticks the typist box, chooses JOSE and sends activated by hand, since choosing an index in
    // code does not emit it.
    const auto typist = [&w] {
        w.ui->CheckBox7->setChecked(true);
        const int at = w.ui->DBLookupComboBox3->findText(QStringLiteral("JOSE"));
        w.ui->DBLookupComboBox3->setCurrentIndex(at);
        Q_EMIT w.ui->DBLookupComboBox3->activated(at);
    };
    typist();
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 80));
    ASSERT_FALSE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 81));
    EXPECT_EQ(currentConsultation()->digitador, QStringLiteral("JOSE"));

    // A status click lists every typist's orders.
    w.ui->RadioButton4->setChecked(true);
    w.ui->RadioButton5->setChecked(true);
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 81));
    // The box still shows JOSE although the list now holds everyone's orders. A print that took
    // the name from the box would therefore be wrong, which is why the consultation keeps its own.
    EXPECT_EQ(w.ui->DBLookupComboBox3->currentText(), QStringLiteral("JOSE"));
    EXPECT_EQ(currentConsultation()->digitador, QString());

    // A typist search refused for a date that is no date: no list, no typist.
    w.ui->MaskEdit1->setText(QStringLiteral("31/04/2024"));
    prompts->expectInformation(kit::text::notADate(w.ui->MaskEdit1->text()));
    const int at = w.ui->DBLookupComboBox3->findText(QStringLiteral("JOSE"));
    Q_EMIT w.ui->DBLookupComboBox3->activated(at);
    EXPECT_EQ(currentConsultation()->digitador, QString());
}

// "Informar Conclusão do Pedido": the panel proposes today; "Confirmar"
// closes it, the concluded order leaves the "Pedido" list and is listed
// under "Finalizados", and "PCP" stays at hand.
TEST_F(ConspedTest, AConcludedOrderLeavesThePedidoListForFinalizados)
{
    storeHeader(71, "2", {{"VALOR", 10}});
    storeHeader(72, "2", {{"VALOR", 20}});
    TF_Consped w(nullptr, ctx);
    w.show();
    w.ui->RadioButton5->setChecked(true);
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 71));
    w.InformarConclusodoPedido1Click();
    ASSERT_TRUE(w.ui->Panel13->isVisible());
    EXPECT_EQ(w.ui->MaskEdit5->date(), QDate::currentDate());
    w.BitBtn24Click();
    EXPECT_FALSE(w.ui->Panel13->isVisible());
    EXPECT_EQ(scalar("select CONCLUSAO from MOVIMENTO where CODIGO = 71").toDate(), QDate::currentDate());
    // The window reads its list again after the confirmation: no status is clicked, yet 71 is gone
    // while 72 remains.
    EXPECT_FALSE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 71));
    EXPECT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 72));
    EXPECT_TRUE(w.item(QStringLiteral("PCP1"))->isEnabled());
    // The status of the concluded orders shows the reverse: 71 is listed and 72 is not.
    w.ui->RadioButton13->setChecked(true);
    EXPECT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 71));
    EXPECT_FALSE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 72));
}

TEST_F(ConspedTest, TheArchitectPanelNamesTheArchitectTheOrderHasAfterEachChange)
{
    ctx.master = true;
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "BRUNO"}});
    insert("ARQUITETO", {{"CODIGO", 3}, {"DESCRICAO", "DORA"}});
    storeHeader(73, "2", {{"VALOR", 10}, {"ARQUITETO", "CLARA"}});
    TF_Consped w(nullptr, ctx);
    w.show();
    w.ui->RadioButton5->setChecked(true);
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 73));
    w.AlteraodeArquitetonoPedido1Click();
    ASSERT_TRUE(w.ui->Panel12->isVisible());
    EXPECT_EQ(w.ui->Edit10->text(), QStringLiteral("CLARA"));
    // Two changes in a row with the panel left open. The second starts from BRUNO, so it fails if
    // the panel still works with the architect it was opened on.
    for (const char* name : {"BRUNO", "DORA"}) {
        ASSERT_TRUE(w.Qy_Arquiteto.locate(QStringLiteral("DESCRICAO"), QString::fromLatin1(name)));
        prompts->expectConfirm(kConfirmaAlteracao, true);
        w.BitBtn22Click();
        EXPECT_TRUE(w.ui->Panel12->isVisible());
        EXPECT_EQ(header(73, "ARQUITETO"), QString::fromLatin1(name));
        EXPECT_EQ(w.ui->Edit10->text(), QString::fromLatin1(name));
    }
}

TEST_F(ConspedTest, TheSalesFormMenuOpensNotesAndSituationOnItsOwnDocument)
{
    storeBudgetForLoad(40, 0);
    storeHeader(41, "2", {{"VALOR", 10}});
    storeReceivable(40, 1, 100, QDate(2026, 1, 5));
    storeReceivable(41, 1, 70, QDate(2026, 1, 5));
    // Both instalments are given to the same client. Otherwise a list by client would also hold
    // one row, and the filter by document would prove nothing.
    exec("update CONTASR set C_CLIENTE = 1");
    open();
    consultChoosing(40);

    // The notes window is registered under this second name for the sales form, while its class is
    // still TF_Acompanhamento, hence the cast. The situation window below is TF_SitFinc under the
    // name TF_Sitfin.
    forms->expect("TF_Acompanhamento1", [](QDialog& d) {
        const NoteDocument& doc = static_cast<TF_Acompanhamento&>(d).document();
        EXPECT_EQ(doc.pedido, 40);
        EXPECT_EQ(doc.client, QStringLiteral("ANA"));
        d.reject();
    });
    form->item(QStringLiteral("Acompanhamento1"))->trigger();
    // Tells the notes window that it was called from the sales form.
    EXPECT_EQ(U_Vendas.AcompanhamentoOrigem, QStringLiteral("1"));

    // "Somente este documento": the instalments of the loaded document only.
    forms->expect("TF_Sitfin", [](QDialog& d) {
        auto& w = static_cast<TF_SitFinc&>(d);
        w.ui->RadioButton2->setChecked(true);
        w.BitBtn1Click();
        EXPECT_EQ(w.totals().rows, 1);
        EXPECT_EQ(w.Qy_Receber.field(QStringLiteral("PEDIDO")).asInt(), 40);
        d.reject();
    });
    form->item(QStringLiteral("SituaoFinanceira1"))->trigger();
    // Each script runs only if its window opens. An empty list proves that both menu entries did
    // open theirs and that the checks inside really ran.
    EXPECT_TRUE(forms->pending().isEmpty());
}

TEST_F(ConspedTest, TitlesOfTheSpreadsheetSortItsRowsWithoutOrdenarRelacao)
{
    storeHeader(90, "1", {{"NOMCLI", "CARLA"}, {"VALOR", 30}});
    storeHeader(91, "1", {{"NOMCLI", "ANA"}, {"VALOR", 10}});
    // The odd amounts serve two checks: 100.1 plus 20 must read exactly 120,10, and the discount
    // of 0.05 is turned into a percentage further down.
    storeHeader(92, "1", {{"NOMCLI", "BRUNO"}, {"VALOR", 20}, {"DESCONTO", 0.05}, {"MAODEOBRA", 100.1}});
    TF_Consped w(nullptr, ctx);
    w.show();
    // The selected document's installation and total, added exactly.
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 92));
    w.EvDBGrid3D1CellClick();
    EXPECT_EQ(w.ui->Label33->text(), QStringLiteral("VALOR DA COLOCAÇÃO:   100,10    VALOR TOTAL:   120,10"));
    ASSERT_FALSE(w.ui->CheckBox10->isChecked());
    // The command collects the listed documents into the spreadsheet's own dataset, Qy_Movarq,
    // which is what gets sorted from here on; the window's main list is not touched.
    w.item(QStringLiteral("Excel1"))->trigger();
    ASSERT_TRUE(w.ui->Panel7->isVisible());
    ASSERT_EQ(w.Qy_Movarq.recordCount(), 3);

    const auto column = [&w](const char* field) {
        QStringList values;
        // Walks the dataset from its first row to the end, so the values come in the order of the
        // query and the sorting can be read from them. It leaves the dataset at its end.
        for (w.Qy_Movarq.first(); !w.Qy_Movarq.eof(); w.Qy_Movarq.next())
            values << w.Qy_Movarq.field(QLatin1String(field)).asString();
        return values;
    };
    const auto clickTitle = [&w](const char* field) {
        auto* m = static_cast<kit::db::DataSetModel*>(w.ui->DBGrid1->model());
        for (int i = 0; i < m->columns().size(); ++i)
            if (m->columns().at(i).field == QLatin1String(field))
                Q_EMIT w.ui->DBGrid1->horizontalHeader()->sectionClicked(i);
    };
    // Clicked twice, one order clause, on the client's name.
    clickTitle("CLIENTE");
    clickTitle("CLIENTE");
    EXPECT_EQ(column("CLIENTE"), (QStringList{"ANA", "BRUNO", "CARLA"}));
    // Each click has to replace the order clause. Appending a second one would make the statement
    // invalid.
    EXPECT_EQ(w.Qy_Movarq.sql().count(QStringLiteral("order by"), Qt::CaseInsensitive), 1);
    clickTitle("VALOR");
    // Sorted by value as a number: 10, 20 and 30 belong to 91, 92 and 90.
    EXPECT_EQ(column("PEDIDO"), (QStringList{"91", "92", "90"}));
    // The discount as a share of the value before it.
    ASSERT_TRUE(w.Qy_Movarq.locate(QStringLiteral("PEDIDO"), 92));
    // The value of 20 is already net, so the base is 20.05 and the share comes to about 0.249
    // percent, not the 0.25 that dividing by 20 would give.
    EXPECT_NEAR(w.Qy_Movarq.field(QStringLiteral("DESC")).asDouble(), 0.05 / 20.05 * 100, 1e-9);
    // The user's rows only, whatever the order.
    EXPECT_EQ(w.Qy_Movarq.param(QStringLiteral("u")).toInt(), 7);
}

}  // namespace

namespace {

// "Data" stays ticked however often it is clicked; only "X" clears it, with
// both dates.
TEST_F(ConspedTest, ThePeriodStaysChosenUntilX)
{
    TF_Consped w(nullptr, ctx);
    w.show();
    // Clicked twice, as a handler that toggled the choice would pass the first time and clear it
    // the second.
    for (int click = 0; click < 2; ++click) {
        w.ui->RadioButton3->click();
        EXPECT_TRUE(w.ui->RadioButton3->isChecked()) << click;
        EXPECT_TRUE(w.ui->MaskEdit1->isEnabled());
    }
    w.ui->MaskEdit1->setDate(QDate(2026, 3, 1));
    // The button marked "X" has to undo three things together: the choice, the text of the dates
    // and their being enabled.
    w.ui->SpeedButton3->click();
    EXPECT_FALSE(w.ui->RadioButton3->isChecked());
    EXPECT_TRUE(w.ui->MaskEdit1->isEmpty());
    EXPECT_FALSE(w.ui->MaskEdit1->isEnabled());
}

TEST_F(ConspedTest, ShotOfTheWindow)
{
    storeBudgetForLoad(44, 0);
    TF_Consped w(nullptr, ctx);
    w.resize(1100, 720);
    w.show();
    w.ensureDetails();
    // A picture of the window is saved only when the environment variable names a file. An
    // ordinary run just checks that the two items of the stored budget are loaded.
    if (!qEnvironmentVariableIsEmpty("CONSPED_SHOT"))
        w.grab().save(qEnvironmentVariable("CONSPED_SHOT"));
    EXPECT_EQ(w.tMovimento1.recordCount(), 2);
}

}  // namespace

namespace {

// A command of the window refused because another seat holds the document:
// the window's text, then why; the document stays as it was.
struct HeldCommand {
    const char* name;
    std::function<void(TF_Consped&)> press;
    const char* column;  // what the command would change
};

class ConspedTwoSeats : public ConspedTest, public ::testing::WithParamInterface<HeldCommand> {};

const HeldCommand kHeldCommands[] = {
    {"Perdido", [](TF_Consped& w) { w.ui->BitBtn2->click(); }, "OP"},
    {"Comentario",
     [](TF_Consped& w) {
         w.ui->Edit3->setText(QStringLiteral("LIGAR NA SEGUNDA"));
         w.ui->BitBtn3->click();
     },
     "COMENTARIO"},
};

TEST_P(ConspedTwoSeats, TheWindowsTextThenWhyAndTheDocumentAsItWas)
{
    storeBudgetForLoad(44, 0);
    // Keeps the wait for the locked row short, as the command must run into the timeout before it
    // can be refused.
    db().setLockTimeout(1);
    TF_Consped w(nullptr, ctx);
    w.show();
    ASSERT_EQ(w.Qy_Movimento.field(QStringLiteral("CODIGO")).asInt(), 44);
    const QString before = header(44, GetParam().column);

    auto other = openAnother();
    // The update below is left uncommitted, and so this second connection keeps the row locked
    // while the command is pressed. The transaction is set to roll back, so the client's name it
    // wrote does not last.
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QStringLiteral("update MOVIMENTO set NOMCLI = 'OUTRO TERMINAL' where CODIGO = 44"));
    // The message has two lines: the window's own text, then the reason found by the database
    // layer.
    prompts->expectInformation(kErroGravacao + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
    GetParam().press(w);
    // The lock is given up before the document is read again, so the reading does not wait and
    // shows what the command left.
    seat.rollback();

    EXPECT_EQ(header(44, GetParam().column), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, ConspedTwoSeats, ::testing::ValuesIn(kHeldCommands),
                         [](const auto& named) { return std::string(named.param.name); });

// A command on a document another seat deleted (or saved again) since this
// window read it: the command is refused with the reason and nothing is
// said done. Where a question waits, a list read again under it (another
// window, a timer) leaves the document out: the command tells it is gone
// and acts on no neighbour.
struct GoneMeanwhile {
    const char* name;
    const char* tipo;
    std::function<void(TF_Consped&)> open;
    // The question the command asks, while which the other seat works (none:
    // the other seat works before the command).
    QString question;
    // Whether the window's list is read again after the other seat's work.
    bool listReadAgain;
    std::function<void(TF_Consped&)> press;
    QString told;
};

class ConspedGoneTwoSeats : public ConspedTest, public ::testing::WithParamInterface<GoneMeanwhile> {};

// Stands above the table because the rows copy it: objects of one source file are initialised from
// top to bottom.
const QString kRefusedDeleted = kErroGravacao + QLatin1Char('\n') + kit::db::kRowDeletedText;

const GoneMeanwhile kGoneMeanwhile[] = {
    {"Observacao",
     "1",
     [](TF_Consped& w) { w.item(QStringLiteral("AlterarObsFormadePagamento1"))->trigger(); },
     {},
     false,
     [](TF_Consped& w) {
         w.ui->Memo1->setPlainText(QStringLiteral("ENTREGAR DE MANHA"));
         w.ui->BitBtn13->click();
         // After the refusal the panel stays open, so the remark just typed is not lost to the
         // user.
         EXPECT_TRUE(w.ui->Panel6->isVisible());
     },
     kRefusedDeleted},
    {"DataDoOrcamento",
     "1",
     [](TF_Consped& w) { w.AlterarDatadoOramento1Click(); },
     {},
     false,
     [](TF_Consped& w) {
         w.BitBtn19Click();
         EXPECT_TRUE(w.ui->Panel11->isVisible());
     },
     kRefusedDeleted},
    {"Conclusao",
     "2",
     [](TF_Consped& w) { w.InformarConclusodoPedido1Click(); },
     {},
     false,
     [](TF_Consped& w) {
         w.BitBtn24Click();
         EXPECT_TRUE(w.ui->Panel13->isVisible());
     },
     kRefusedDeleted},
    {"Comentario",
     "1",
     [](TF_Consped&) {},
     {},
     false,
     [](TF_Consped& w) {
         w.ui->Edit3->setText(QStringLiteral("LIGAR NA SEGUNDA"));
         w.ui->BitBtn3->click();
     },
     kRefusedDeleted},
    {"Arquiteto", "2",
     [](TF_Consped& w) {
         w.AlteraodeArquitetonoPedido1Click();
         ASSERT_TRUE(w.Qy_Arquiteto.locate(QStringLiteral("CODIGO"), 2));
     },
     kConfirmaAlteracao, false,
     [](TF_Consped& w) {
         w.ui->BitBtn22->click();
         // The box must go on naming CLARA, for the change to DANI was not written.
         EXPECT_EQ(w.ui->Edit10->text(), QStringLiteral("CLARA"));
     },
     kRefusedDeleted},
    {"TrocaDeItem", "2",
     [](TF_Consped& w) {
         w.ensureDetails();
         w.AlterarPedido1Click();
         ASSERT_TRUE(w.ui->Panel3->isVisible());
         // Code and description are both filled, so the exchange gets past the product check and
         // reaches its question.
         w.ui->Edit6->setText(QString::number(salesformtest::kCuba));
         w.ui->Edit7->setText(QStringLiteral("CUBA INOX"));
     },
     kConfirmaEstaAlteracao, false, [](TF_Consped& w) { w.BitBtn6Click(); }, kRefusedDeleted},
    {"Obra", "2", [](TF_Consped& w) { w.FazerRelacionamentodaObracomoPedido1Click(); },
     QStringLiteral("Confirma o Relacionamento desta Obra com o Pedido N. 80?"), true,
     [](TF_Consped& w) { w.BitBtn18Click(); }, kit::db::kRowGoneText},
    {"Cancelamento", "2",
     [](TF_Consped& w) {
         w.Cancelamento1Click();
         w.ui->CheckBox4->setChecked(true);
     },
     sales::consult::kConfirmaCancelamento, true, [](TF_Consped& w) { w.BitBtn11Click(); }, kit::db::kRowGoneText},
    {"Retorno", "2", [](TF_Consped&) {}, kConfirmaRetorno, true,
     [](TF_Consped& w) {
         w.RetornarPedidoparaOramento1Click();
         // A successful return to budget closes the window; a refused one has to leave it open.
         EXPECT_TRUE(w.isVisible());
     },
     kit::db::kRowGoneText},
};

TEST_P(ConspedGoneTwoSeats, TheCommandIsRefusedAndTheNeighbourUntouched)
{
    const GoneMeanwhile& c = GetParam();
    ctx.master = true;
    ctx.libera = QString(198, u'S');
    ctx.libera[183] = u'N';  // values shown: the context menu is live
    switchOn(false, 14);
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "DANI"}});
    insert("END_OBRA", {{"CODIGO", 3}, {"CODCLI", 1}, {"OBRA", "CASA NOVA"}});
    const QDate before = QDate::currentDate().addDays(-3);
    // 80 and 81 are stored alike, down to items, instalment and commission row. Should a command
    // slip from the deleted 80 to the row that takes its place, it would find all it needs to act,
    // and the checks on 81 would show it.
    for (int codigo : {80, 81}) {
        storeHeader(codigo, c.tipo, {{"VALOR", 100}, {"ARQUITETO", "CLARA"}, {"DATA", before}});
        storeOrderItem(codigo, codigo, salesformtest::kGranito, 2.5, 1, "1");
        storeReceivable(codigo, 1, 100, QDate(2026, 1, 5));
        insert("COMIARQ", {{"CODIGO", codigo}, {"C_VENDA", codigo}, {"COMISSAO_ARQ", 3}, {"VENDEDOR", "CLARA"}});
    }
    TF_Consped w(nullptr, ctx);
    w.show();
    (QLatin1String(c.tipo) == QLatin1String("1") ? w.ui->RadioButton4 : w.ui->RadioButton5)->setChecked(true);
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 80));
    c.open(w);
    auto other = openAnother();
    // Plays the other seat on its own connection: the dependent rows go first and the document
    // last, and the commit makes it visible to the window. Reading the list again is done on the
    // window's side, as a timer or another window might.
    const auto meanwhile = [&] {
        kit::db::Transaction seat(*other);
        for (const char* sql :
             {"delete from COMIARQ where C_VENDA = 80", "delete from CONTASR where C_VENDA = 80",
              "delete from MOVIMENTO1 where N_VENDAS = 80", "delete from MOVIMENTO where CODIGO = 80"})
            kit::db::execute(seat, QString::fromLatin1(sql));
        seat.commit();
        if (c.listReadAgain)
            w.Qy_Movimento.refresh();
    };
    // Joins everything the commands could change into one text to compare before and after. In SQL
    // a null would turn the whole concatenation into null, so the columns that may be empty go
    // through coalesce.
    const QString neighbourSql = QStringLiteral(
        "select TIPO || '|' || DATA || '|' || ARQUITETO || '|' || coalesce(COD_COLO, 0) || '|' || "
        "coalesce(OBS, '') || '|' || coalesce(COMENTARIO, '') || '|' || "
        "coalesce(cast(CONCLUSAO as varchar(30)), '') from MOVIMENTO where CODIGO = 81");
    const QString neighbour = scalar(neighbourSql).toString();
    // With a question, the deletion is hooked to the prompt, so it takes place after the command
    // has checked the document and before it writes.
    if (c.question.isEmpty())
        meanwhile();
    else
        prompts->expectConfirm(c.question, true).meanwhile(meanwhile);
    prompts->expectInformation(c.told);
    c.press(w);

    // The deleted document must not come back, and neither the instalment, the commission, the
    // stock nor the log of 81 may have moved. The stock of 100 also shows that no material was
    // given back for an order that is gone.
    EXPECT_EQ(count("MOVIMENTO", "where CODIGO = 80"), 0);
    EXPECT_EQ(scalar(neighbourSql).toString(), neighbour);
    EXPECT_EQ(count("CONTASR", "where C_VENDA = 81 and coalesce(C_OBRA, 0) = 0"), 1);
    EXPECT_EQ(count("COMIARQ", "where VENDEDOR = 'DANI'"), 0);
    EXPECT_DOUBLE_EQ(saldo(salesformtest::kGranito), 100);
    EXPECT_EQ(count("ARQLOG"), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, ConspedGoneTwoSeats, ::testing::ValuesIn(kGoneMeanwhile),
                         [](const auto& named) { return std::string(named.param.name); });

// "Alteração de Arquiteto no Pedido": the architect chosen in the list is
// deleted at another seat while "Confirma a alteração?" waits. Nothing is
// written: neither the order nor its RT rows lose their architect's name.
TEST_F(ConspedTest, TheArchitectChangeRefusesAnArchitectDeletedMeanwhile)
{
    ctx.master = true;
    ctx.libera = QString(198, u'S');
    ctx.libera[183] = u'N';
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "DANI"}});
    storeHeader(80, "2", {{"VALOR", 100}, {"ARQUITETO", "CLARA"}});
    // The commission row holds the architect by code and by name. Both are checked at the end, as
    // a write based on the vanished record could blank them.
    insert("COMIARQ", {{"CODIGO", 1}, {"C_VENDA", 80}, {"COMISSAO_ARQ", 3}, {"CODVEN", "1"}, {"VENDEDOR", "CLARA"}});
    TF_Consped w(nullptr, ctx);
    w.show();
    w.ui->RadioButton5->setChecked(true);
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 80));
    w.AlteraodeArquitetonoPedido1Click();
    ASSERT_TRUE(w.Qy_Arquiteto.locate(QStringLiteral("CODIGO"), 2));
    auto other = openAnother();
    // The deletion is committed while the confirmation is open, after DANI was chosen in the list.
    // The record in the window is thus out of date when the answer "yes" arrives.
    prompts->expectConfirm(kConfirmaAlteracao, true).meanwhile([&] {
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, QStringLiteral("delete from ARQUITETO where CODIGO = 2"));
        seat.commit();
    });
    // The architect's row is looked for again at the time of writing, and its absence refuses the
    // whole change.
    prompts->expectInformation(kErroGravacao + QLatin1Char('\n') + kit::db::kRowGoneText);
    w.ui->BitBtn22->click();
    EXPECT_EQ(header(80, "ARQUITETO"), QStringLiteral("CLARA"));
    EXPECT_EQ(scalar("select CODVEN || ':' || VENDEDOR from COMIARQ where C_VENDA = 80").toString(),
              QStringLiteral("1:CLARA"));
    EXPECT_EQ(w.ui->Edit10->text(), QStringLiteral("CLARA"));
}

class ConspedAddressTwoSeats : public ConspedTest {};

// "Alterar Endereço e Responsável pela Obra" writes the fields the user
// changed over what the panel showed: another seat's new telephone stays
// when this seat changes the street; a telephone changed over the one shown
// is refused, again at a second "Confirma", until the panel is opened anew.
TEST_F(ConspedAddressTwoSeats, TheAddressIsWrittenByTheFieldsChangedOverWhatThePanelShowed)
{
    storeHeader(70, "1", {{"ENDERECO", "RUA A"}, {"TELEFONE", "1111"}});
    auto other = openAnother();
    // Each change is committed in a transaction of its own, so it is finished and visible before
    // this window goes on.
    const auto elsewhere = [&](const char* sql) {
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, QString::fromLatin1(sql));
        seat.commit();
    };
    TF_Consped w(nullptr, ctx);
    w.show();
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 70));
    const auto openPanel = [&] {
        w.item(QStringLiteral("AlterarResponsvelpelaObra1"))->trigger();
        w.ui->Button1->click();
    };
    openPanel();
    // Made after the panel was opened, so the panel still shows 1111. As the telephone box is not
    // edited here, the save must write the street alone and leave 2222.
    elsewhere("update MOVIMENTO set TELEFONE = '2222' where CODIGO = 70");
    w.ui->DBEdit1->setText(QStringLiteral("RUA B"));
    prompts->expectInformation(kAlteracaoRealizada);
    w.ui->BitBtn17->click();
    EXPECT_EQ(header(70, "ENDERECO") + u'|' + header(70, "TELEFONE"), QStringLiteral("RUA B|2222"));

    openPanel();
    EXPECT_EQ(w.ui->DBEdit5->text(), QStringLiteral("2222"));
    // Now both seats change the same field: the panel showed 2222, the row holds 3333 and the user
    // wants 4444. Writing would silently undo the other seat's number.
    elsewhere("update MOVIMENTO set TELEFONE = '3333' where CODIGO = 70");
    w.ui->DBEdit5->setText(QStringLiteral("4444"));
    for (int press = 0; press < 2; ++press) {
        prompts->expectInformation(kErroGravacao + QLatin1Char('\n') + kit::db::kRowChangedText);
        // A click on a disabled button does nothing, so the button is enabled to make sure that
        // the second press reaches the handler. The refusal must not replace the value the panel
        // compares with, or the second press would go through.
        w.ui->BitBtn17->setEnabled(true);
        w.ui->BitBtn17->click();
        EXPECT_EQ(header(70, "TELEFONE"), QStringLiteral("3333"));
        EXPECT_TRUE(w.ui->Panel8->isVisible());
        EXPECT_EQ(w.ui->DBEdit5->text(), QStringLiteral("4444"));
    }
    // Closing and opening the panel reads the document afresh. It then shows 3333, and a change
    // made over that value is accepted.
    w.ui->SpeedButton1->click();
    openPanel();
    EXPECT_EQ(w.ui->DBEdit5->text(), QStringLiteral("3333"));
    w.ui->DBEdit5->setText(QStringLiteral("4444"));
    prompts->expectInformation(kAlteracaoRealizada);
    w.ui->BitBtn17->click();
    EXPECT_EQ(header(70, "ENDERECO") + u'|' + header(70, "TELEFONE"), QStringLiteral("RUA B|4444"));
}

// The street a document keeps whole (60 characters) shows whole in the
// panel, its boxes limited as the window's show limits them, and a change
// of the telephone alone leaves it as stored.
TEST_F(ConspedTest, TheAddressPanelKeepsTheWholeStreetOfTheDocument)
{
    // 59 letters and a different last character: a text cut at any point loses the final mark and
    // no longer compares equal.
    const QString street = QString(59, u'R') + u'|';
    storeHeader(71, "1", {{"ENDERECO", street}, {"TELEFONE", "1111"}});
    TF_Consped w(nullptr, ctx);
    w.show();
    kit::ui::setBoxColumnsDatabase(&db());
    // The database pointer is kept outside the test, so it must be cleared on every way out,
    // including the early return of a failed ASSERT. Left set, it would point to this fixture's
    // database after its end.
    const auto unset = qScopeGuard([] { kit::ui::setBoxColumnsDatabase(nullptr); });
    // Called by hand so that the limits taken from the columns are surely in force before the
    // street is loaded into its box.
    kit::ui::limitBoxesToColumns(w, kit::ui::formName(w));
    ASSERT_TRUE(w.Qy_Movimento.locate(QStringLiteral("CODIGO"), 71));
    w.item(QStringLiteral("AlterarResponsvelpelaObra1"))->trigger();
    w.ui->Button1->click();
    EXPECT_EQ(w.ui->DBEdit1->text(), street);
    w.ui->DBEdit5->setText(QStringLiteral("2222"));
    prompts->expectInformation(kAlteracaoRealizada);
    w.ui->BitBtn17->click();
    // The telephone alone was edited. A box that had shortened the street would show up here as a
    // changed address.
    EXPECT_EQ(header(71, "ENDERECO") + u'|' + header(71, "TELEFONE"), street + QStringLiteral("|2222"));
}

}  // namespace
