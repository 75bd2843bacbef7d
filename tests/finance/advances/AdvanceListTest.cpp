#include "../FinanceFixture.h"

#include "finance/advances/AdvanceList.h"

#include "finance/advances/U_Reland.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/CommitOrTell.h"
#include "ui_U_Reland.h"

#include <QPushButton>

namespace financetest {

using namespace finance::advances;

class AdvanceListTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        advance(1, "JOAO", 1000, 750);
        advance(2, "ANA", 400, 400);
    }
    void advance(int code, const char* client, double pa, double pg)
    {
        insert("CONTASA", {{"CODIGO", code},
                           {"C_VENDA", 500 + code},
                           {"C_CLIENTE", 30 + code},
                           {"CLIENTE", client},
                           {"DTLAN", QDate(2024, 3, 1)},
                           {"VALOR_PA", pa},
                           {"VALOR_PG", pg}});
    }
    QStringList listed(TF_Reland& f)
    {
        QStringList names;
        for (int r = 0; f.advances().hasRow(r); ++r)
            names << f.advances().fieldAt(r, "CLIENTE").asString();
        return names;
    }
    registers::Context ctx;
};

// The list of advances shows every column of the advance, the history typed
// at its entry (CONTABIL) included.
TEST_F(AdvanceListTest, TheListShowsEveryColumnOfTheAdvance)
{
    TF_Reland f(nullptr, ctx);
    QStringList shown;
    for (const auto& c : f.ui->EvDBGrid3D1->dataSetModel()->columns())
        shown << c.field;
    QStringList table;
    kit::db::Transaction tr(db());
    kit::db::Query q(tr, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                                        "where RDB$RELATION_NAME = 'CONTASA' order by RDB$FIELD_POSITION"));
    for (q.open(); !q.eof(); q.next())
        table << q.field(0).asString();
    EXPECT_EQ(shown, table);
}

TEST_F(AdvanceListTest, WritingOffTheBalanceMovesTheAdvanceToSemSaldo)
{
    TF_Reland f(nullptr, ctx);
    EXPECT_FALSE(f.advances().isActive());  // nothing listed at opening
    f.ui->BitBtn1->click();
    EXPECT_EQ(listed(f), QStringList{"JOAO"});
    f.ui->BitBtn2->click();
    EXPECT_FALSE(f.ui->Panel1->isHidden());
    EXPECT_EQ(f.ui->RealEdit1->text(), "250,00");
    EXPECT_EQ(f.ui->MaskEdit1->date(), QDate::currentDate());
    f.ui->MaskEdit1->setDate(QDate(2024, 4, 2));
    ASSERT_TRUE(f.confirma());
    EXPECT_TRUE(f.ui->Panel1->isHidden());
    EXPECT_EQ(money("select VALOR_PG from CONTASA where CODIGO = 1"), Money::fromCents(100000));
    EXPECT_EQ(count("CONTASA1",
                    "C_VENDA = 1 and N_PEDIDO = 501 and CODCLI = 31 and NOMCLI = 'JOAO' and "
                    "HISTORICO = 'ACERTO DE SALDO' and DATA = '2024-04-02' and DEBIT = 250"),
              1);
    EXPECT_EQ(f.moves().recordCount(), 1);
    f.ui->RadioButton2->setChecked(true);
    EXPECT_EQ(listed(f), (QStringList{"ANA", "JOAO"}));
}

// An advance written off that leaves the list leaves the movements grid to
// the advance now selected: its own movements, which "Ajustar Saldo" then
// acts on.
TEST_F(AdvanceListTest, AfterAWriteOffTheMovementsAreThoseOfTheAdvanceNowSelected)
{
    advance(3, "PEDRO", 500, 100);
    insert("CONTASA1", {{"CODIGO", 70},
                        {"C_VENDA", 3},
                        {"N_PEDIDO", 503},
                        {"CODCLI", 33},
                        {"NOMCLI", "PEDRO"},
                        {"HISTORICO", "USO"},
                        {"DATA", QDate(2024, 3, 5)},
                        {"DEBIT", 100}});
    TF_Reland f(nullptr, ctx);
    f.ui->BitBtn1->click();
    ASSERT_EQ(listed(f), (QStringList{"JOAO", "PEDRO"}));
    ASSERT_EQ(f.advances().field("CODIGO").asInt(), 1);
    f.ui->BitBtn2->click();
    ASSERT_TRUE(f.confirma());
    ASSERT_EQ(listed(f), QStringList{"PEDRO"});
    ASSERT_EQ(f.advances().field("CODIGO").asInt(), 3);
    ASSERT_EQ(f.moves().recordCount(), 1);
    EXPECT_EQ(f.moves().field("C_VENDA").asInt(), 3);
    EXPECT_EQ(f.moves().field("HISTORICO").asString(), "USO");
}

// While the panel is open the advance cannot change under it: the list, the
// states and the searches are off, and "Confirma" writes off the advance the
// panel was opened for.
TEST_F(AdvanceListTest, TheWriteOffPanelHoldsItsAdvance)
{
    advance(3, "ZECA", 500, 100);
    TF_Reland f(nullptr, ctx);
    f.ui->BitBtn1->click();
    ASSERT_EQ(listed(f), (QStringList{"JOAO", "ZECA"}));
    f.ui->BitBtn2->click();
    ASSERT_EQ(f.ui->RealEdit1->text(), "250,00");
    for (QWidget* mover : std::initializer_list<QWidget*>{f.ui->EvDBGrid3D1, f.ui->RadioButton1, f.ui->RadioButton3,
                                                          f.ui->BitBtn1, f.ui->Edit1, f.ui->Edit2, f.ui->BitBtn2})
        EXPECT_FALSE(mover->isEnabled()) << qPrintable(mover->objectName());
    f.advances().next();  // ZECA under the cursor all the same
    ASSERT_TRUE(f.confirma());
    EXPECT_EQ(money("select VALOR_PG from CONTASA where CODIGO = 1"), Money(1000));
    EXPECT_EQ(money("select VALOR_PG from CONTASA where CODIGO = 3"), Money(100));
    EXPECT_EQ(count("CONTASA1", "C_VENDA = 1 and DEBIT = 250"), 1);
    EXPECT_EQ(count("CONTASA1", "C_VENDA = 3"), 0);
    EXPECT_TRUE(f.ui->EvDBGrid3D1->isEnabled());
    EXPECT_TRUE(f.ui->RadioButton3->isEnabled());

    f.ui->BitBtn2->click();  // "Cancela" gives the list back too
    f.cancela();
    EXPECT_TRUE(f.ui->EvDBGrid3D1->isEnabled());
}

TEST_F(AdvanceListTest, AZeroBalanceOpensNoPanelAndAFailureLeavesTheAdvanceAsItWas)
{
    TF_Reland f(nullptr, ctx);
    f.ui->RadioButton2->setChecked(true);
    ASSERT_EQ(listed(f), QStringList{"ANA"});
    f.ui->BitBtn2->click();
    EXPECT_TRUE(f.ui->Panel1->isHidden());

    f.ui->RadioButton1->setChecked(true);
    f.ui->BitBtn2->click();
    // The movement cannot be written: the advance keeps its used amount.
    exec("create exception E_TESTE 'x'");
    exec("create trigger T_TESTE for CONTASA1 before insert as begin exception E_TESTE; end");
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    EXPECT_FALSE(f.confirma());
    EXPECT_EQ(money("select VALOR_PG from CONTASA where CODIGO = 1"), Money::fromCents(75000));
    EXPECT_EQ(count("CONTASA1"), 0);
}

// "Valor:" may write off part of the balance, never 0, nor more than the
// balance, nor the other way: a balance given back to a used advance would
// pay instalments at the cash desk with money that never came in. Each row:
// the advance's amount and used value, the amount typed, whether it is
// written off.
TEST_F(AdvanceListTest, TheWriteOffStaysWithinTheBalance)
{
    struct Case {
        double pa, pg;
        const char* typed;
        bool written;
    };
    for (const Case& c : {Case{1000, 750, "0", false}, Case{1000, 750, "-100", false}, Case{1000, 750, "400", false},
                          Case{1000, 750, "100", true}, Case{400, 500, "50", false}, Case{400, 500, "-150", false},
                          Case{400, 500, "-100", true}}) {
        SCOPED_TRACE(std::to_string(c.pg) + " " + c.typed);
        exec("delete from CONTASA1");
        exec("update CONTASA set VALOR_PA = :pa, VALOR_PG = :pg where CODIGO = 1", {{"pa", c.pa}, {"pg", c.pg}});
        TF_Reland f(nullptr, ctx);
        f.ui->RadioButton3->setChecked(true);
        ASSERT_TRUE(f.advances().locate(QStringLiteral("CODIGO"), 1));
        f.ui->BitBtn2->click();
        ASSERT_FALSE(f.ui->Panel1->isHidden());
        const Money typed = Money::parse(c.typed).value();
        f.ui->RealEdit1->setValue(typed.toDouble());
        if (!c.written)
            prompts->expectInformation(kAjusteInvalido);
        EXPECT_EQ(f.confirma(), c.written);
        EXPECT_EQ(money("select VALOR_PG from CONTASA where CODIGO = 1"),
                  Money::fromDouble(c.pg) + (c.written ? typed : Money()));
        EXPECT_EQ(count("CONTASA1"), c.written ? 1 : 0);
        EXPECT_EQ(f.ui->Panel1->isHidden(), c.written);  // a refusal keeps the panel as typed
    }
}

TEST_F(AdvanceListTest, SearchesByCodeAndNameWithinTheState)
{
    TF_Reland f(nullptr, ctx);
    f.ui->RadioButton3->setChecked(true);
    EXPECT_EQ(listed(f), (QStringList{"ANA", "JOAO"}));
    f.ui->Edit1->setText("2");
    f.Edit1Exit();
    EXPECT_EQ(listed(f), QStringList{"ANA"});
    f.ui->Edit1->setText("2'x");
    f.Edit1Exit();
    EXPECT_TRUE(listed(f).isEmpty());
    f.ui->RadioButton1->setChecked(true);
    f.ui->Edit2->setText("an");
    f.Edit2Change();
    EXPECT_TRUE(listed(f).isEmpty());
    f.ui->RadioButton2->setChecked(true);
    f.Edit2Change();
    EXPECT_EQ(listed(f), QStringList{"ANA"});
}

TEST_F(AdvanceListTest, ThePrintShowsMovementsOnlyUnderTheirAdvance)
{
    insert(
        "CONTASA1",
        {{"CODIGO", 9}, {"C_VENDA", 1}, {"HISTORICO", "USO NO PEDIDO"}, {"DATA", QDate(2024, 3, 9)}, {"DEBIT", 750}});
    TF_Reland f(nullptr, ctx);
    f.ui->RadioButton3->setChecked(true);
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
        EXPECT_EQ(texts.count("USO NO PEDIDO"), 1);
        EXPECT_GT(texts.indexOf("USO NO PEDIDO"), texts.indexOf("JOAO"));
        EXPECT_GE(texts.indexOf("250,00"), 0);
        EXPECT_GE(texts.indexOf(QString::fromUtf8("RELAÇÃO DE ADIANTAMENTOS")), 0);
        d.accept();
    });
    f.ui->BitBtn6->click();
}

// More advances listed than the database takes in one list of values:
// each still prints its own movement under it.
TEST_F(AdvanceListTest, ThePrintOfMoreAdvancesThanOneListOfValuesShowsEveryMovement)
{
    {
        kit::db::Transaction tr(db());
        for (int i = 3; i <= 1602; ++i) {
            const QVariantMap key{
                {QStringLiteral("i"), i}, {QStringLiteral("v"), 500 + i}, {QStringLiteral("c"), 30 + i}};
            kit::db::execute(
                tr,
                QStringLiteral("insert into CONTASA (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, VALOR_PA, "
                               "VALOR_PG) values (:i, :v, :c, 'CLIENTE', '2024-03-01', 100, 0)"),
                key);
            kit::db::execute(
                tr,
                QStringLiteral("insert into CONTASA1 (CODIGO, C_VENDA, HISTORICO, DATA, DEBIT) values (:i, "
                               ":i, 'USO NO PEDIDO', '2024-03-09', 40)"),
                key);
        }
        tr.commit();
    }
    TF_Reland f(nullptr, ctx);
    f.ui->RadioButton3->setChecked(true);
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
        EXPECT_EQ(texts.count("USO NO PEDIDO"), 1600);
        EXPECT_EQ(texts.count("40,00"), 1600);
        EXPECT_GT(texts.lastIndexOf("USO NO PEDIDO"), texts.lastIndexOf("CLIENTE"));
        d.accept();
    });
    f.ui->BitBtn6->click();
}

class AdvanceListTwoSeats : public AdvanceListTest {};

// The panel proposes the balance it read; when the advance's used amount
// changed before "Confirma" (another seat wrote the balance off, or the cash
// desk used part of it) the write-off is refused and nothing is written off
// twice. The advance is then read again: the panel proposes the balance now
// stored, or is closed when none is left. Each row: what the other seat does
// in between, and the balance proposed after the refusal (none: closed).
TEST_F(AdvanceListTwoSeats, ABalanceChangedMeanwhileIsNotWrittenOffAgain)
{
    struct Case {
        const char* road;
        bool otherWritesOff;  // else the cash desk uses 100,00 of it
        const char* proposed;
    };
    for (const Case& c :
         {Case{"written off on another seat", true, nullptr}, Case{"used at the cash desk", false, "150,00"}}) {
        SCOPED_TRACE(c.road);
        exec("delete from CONTASA1");
        exec("update CONTASA set VALOR_PG = 750 where CODIGO = 1");
        auto other = openAnother();
        registers::Context there = ctx;
        there.db = other.get();
        TF_Reland here(nullptr, ctx);
        TF_Reland elsewhere(nullptr, there);
        here.ui->BitBtn1->click();
        here.ui->BitBtn2->click();
        ASSERT_EQ(here.ui->RealEdit1->text(), "250,00");
        // A write-off dated at the month's close.
        here.ui->MaskEdit1->setDate(QDate(2024, 2, 28));
        if (c.otherWritesOff) {
            elsewhere.ui->BitBtn1->click();
            elsewhere.ui->BitBtn2->click();
            ASSERT_TRUE(elsewhere.confirma());
        } else {
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, QStringLiteral("update CONTASA set VALOR_PG = 850 where CODIGO = 1"));
            tr.commit();
        }
        const Money used = money("select VALOR_PG from CONTASA where CODIGO = 1");
        const int moves = count("CONTASA1");
        prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
        EXPECT_FALSE(here.confirma());
        EXPECT_EQ(money("select VALOR_PG from CONTASA where CODIGO = 1"), used);
        EXPECT_EQ(count("CONTASA1"), moves);
        EXPECT_EQ(here.ui->Panel1->isHidden(), c.proposed == nullptr);
        if (c.proposed) {
            EXPECT_EQ(here.advances().field("VALOR_PG").money(), used);
            EXPECT_EQ(here.ui->RealEdit1->text(), c.proposed);
            // The date typed stays: it does not hang on the other seat.
            EXPECT_EQ(here.ui->MaskEdit1->date(), QDate(2024, 2, 28));
            // The next "Confirma" writes off what is left, on that date.
            ASSERT_TRUE(here.confirma());
            EXPECT_EQ(money("select VALOR_PG from CONTASA where CODIGO = 1"), Money(1000));
            EXPECT_EQ(count("CONTASA1", "DATA = '2024-02-28'"), 1);
        }
    }
}

}  // namespace financetest
