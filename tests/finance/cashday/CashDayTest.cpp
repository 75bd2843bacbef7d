#include "../FinanceFixture.h"

#include "finance/cashday/CashDay.h"
#include "finance/cashday/U_CaCaixa.h"
#include "finance/cashday/U_CfCaixa.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/ScriptedPrompts.h"
#include "ui_U_CaCaixa.h"
#include "ui_U_CfCaixa.h"

#include <chrono>
#include <thread>

namespace financetest {

using namespace finance::cashday;

class CashDayTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        insert("CAIXA", {{"CODIGO", 1}, {"CONTA", "CX"}, {"CREDI", 100}, {"DTLAN", QDate(2026, 12, 10)}});
        insert("CAIXA", {{"CODIGO", 2}, {"CONTA", "CX"}, {"DEBIT", 30}, {"DTLAN", QDate(2026, 12, 12)}});
        insert("CAIXA", {{"CODIGO", 3}, {"CONTA", "CX"}, {"CREDI", 5}, {"DTLAN", QDate(2026, 12, 20)}});
    }
    registers::Context ctx;
    const QDate yesterday = QDate(2026, 12, 13);
    const QDate today = QDate(2026, 12, 14);
};

TEST_F(CashDayTest, OpeningAndClosingFollowTheDays)
{
    CashDay c(ctx);
    Money shown;
    const auto show = [&](const Money& m) { shown = m; };
    prompts->expectConfirm(kConfirmaAbertura, true);
    EXPECT_TRUE(c.open(yesterday, show));
    EXPECT_EQ(shown, Money(70));
    EXPECT_EQ(count("CA_CAIXA", "DTABE = '2026-12-13' and SALDOA = 70 and DTFEC is null and CODUSU = 7"), 1);

    prompts->expectInformation("Possui caixa aberto do dia  13/12/2026  É necessário fechar este caixa");
    EXPECT_FALSE(c.open(today));
    prompts->expectInformation(kPossuiCaixa);
    EXPECT_FALSE(c.open(yesterday));

    prompts->expectConfirm(kConfirmaFechamento, true);
    EXPECT_TRUE(c.close(yesterday));
    EXPECT_EQ(count("CA_CAIXA", "DTFEC = '2026-12-13' and SALDOB = 70"), 1);
    prompts->expectInformation(kSemFechamento);
    EXPECT_FALSE(c.close(yesterday));
    prompts->expectInformation(kPossuiCaixa);
    EXPECT_FALSE(c.open(yesterday));  // a closed day is never opened again

    prompts->expectConfirm(kConfirmaAbertura, false);
    EXPECT_FALSE(c.open(today));
    EXPECT_EQ(count("CA_CAIXA"), 1);
    prompts->expectConfirm(kConfirmaAbertura, true);
    EXPECT_TRUE(c.open(QDate(2026, 12, 25), show));
    EXPECT_EQ(shown, Money(75));
}

TEST_F(CashDayTest, FormsShowTodaysBalance)
{
    TF_CaCaixa a(nullptr, ctx);
    EXPECT_EQ(a.ui->MaskEdit1->date(), QDate::currentDate());
    a.ui->MaskEdit1->setDate(today);
    prompts->expectConfirm(kConfirmaAbertura, true);
    a.BitBtn1Click();
    EXPECT_EQ(a.ui->RealEdit1->text(), "70,00");
    TF_CfCaixa f(nullptr, ctx);
    f.ui->MaskEdit1->setDate(today);
    prompts->expectConfirm(kConfirmaFechamento, true);
    f.BitBtn1Click();
    EXPECT_EQ(count("CA_CAIXA", "DTFEC is not null"), 1);
}

// The question is asked with the day's balance already on screen; a refusal
// leaves the box as it stood.
TEST_F(CashDayTest, TheBalanceIsShownBeforeTheQuestion)
{
    struct Watching : kit::ui::ScriptedPrompts {
        std::function<void()> atQuestion;
        bool confirm(const QString& text, const QString& caption) override
        {
            atQuestion();
            return ScriptedPrompts::confirm(text, caption);
        }
    } watching;
    struct Installed {
        kit::ui::Prompts* previous;
        ~Installed() { kit::ui::installPrompts(previous); }
    } installed{kit::ui::installPrompts(&watching)};
    TF_CaCaixa a(nullptr, ctx);
    QString seen;
    watching.atQuestion = [&] { seen = a.ui->RealEdit1->text(); };
    a.ui->RealEdit1->setMoney(Money(1));
    a.ui->MaskEdit1->setDate(yesterday);
    watching.expectConfirm(kConfirmaAbertura, true);
    a.BitBtn1Click();
    EXPECT_EQ(seen, "70,00");
    a.ui->RealEdit1->setMoney(Money(5));
    watching.expectInformation(kPossuiCaixa);
    a.BitBtn1Click();
    EXPECT_EQ(a.ui->RealEdit1->text(), "5,00");
    TF_CfCaixa f(nullptr, ctx);
    f.ui->MaskEdit1->setDate(yesterday);
    watching.atQuestion = [&] { seen = f.ui->RealEdit1->text(); };
    watching.expectConfirm(kConfirmaFechamento, false);
    f.BitBtn1Click();
    EXPECT_EQ(seen, "70,00");
    f.ui->MaskEdit1->setDate(today);
    f.ui->RealEdit1->setMoney(Money(5));
    watching.expectInformation(kSemFechamento);
    f.BitBtn1Click();
    EXPECT_EQ(f.ui->RealEdit1->text(), "5,00");
    EXPECT_TRUE(watching.pending().isEmpty());
}

using CashDayTwoSeats = CashDayTest;

TEST_F(CashDayTwoSeats, TwoSeatsOpeningOneDayMakeOneRow)
{
    auto other = openAnother();
    registers::Context second = ctx;
    second.db = other.get();
    // The other seat has written its row but not yet committed: this seat's
    // checks pass, its insert waits for the other and then meets the key.
    kit::db::Transaction tr(*other);
    kit::db::execute(tr, "insert into CA_CAIXA (CODIGO, DTABE) values (gen_id(GEN_CA_CAIXA_ID, 1), :d)",
                     {{"d", today}});
    std::thread commitLater([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        tr.commit();
    });
    prompts->expectConfirm(kConfirmaAbertura, true).expectInformation(kPossuiCaixa);
    EXPECT_FALSE(CashDay(ctx).open(today));
    commitLater.join();
    EXPECT_EQ(count("CA_CAIXA"), 1);
}

// Two seats opening different days at once: the second waits for the first
// and is told of the day it opened; one day stands open.
TEST_F(CashDayTwoSeats, TwoSeatsOpeningTwoDaysLeaveOneOpen)
{
    auto other = openAnother();
    // The other seat's opening: its turn taken and its day written, not yet
    // committed when this seat answers the question.
    kit::db::Transaction tr(*other);
    finance::ledger::holdCashDayOpenings(tr);
    kit::db::execute(tr, "insert into CA_CAIXA (CODIGO, DTABE) values (gen_id(GEN_CA_CAIXA_ID, 1), :d)",
                     {{"d", yesterday}});
    std::thread commitLater([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        tr.commit();
    });
    prompts->expectConfirm(kConfirmaAbertura, true).expectInformation(openDayMessage(yesterday));
    EXPECT_FALSE(CashDay(ctx).open(today));
    commitLater.join();
    EXPECT_EQ(count("CA_CAIXA", "DTFEC is null"), 1);
}

// A posting of the day holds the open day until it commits: a close on
// another seat waits for it and keeps the balance with it; a posting after
// the close finds the day closed.
TEST_F(CashDayTwoSeats, ACloseWaitsForThePostingOfTheDay)
{
    controle1On({44});
    prompts->expectConfirm(kConfirmaAbertura, true);
    ASSERT_TRUE(CashDay(ctx).open(today));
    exec("set generator GEN_CAIXA_ID to 10");
    auto other = openAnother();
    kit::db::Transaction tr(*other);
    finance::ledger::Posting p;
    p.conta = "CX";
    p.date = today;
    p.amount = Money(40);
    p.plcon = "1010";
    finance::ledger::post(tr, p);
    std::thread commitLater([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        tr.commit();
    });
    prompts->expectConfirm(kConfirmaFechamento, true);
    Money shown;
    EXPECT_TRUE(CashDay(ctx).close(today, [&](const Money& m) { shown = m; }));
    commitLater.join();
    EXPECT_EQ(count("CA_CAIXA", "DTFEC = '2026-12-14' and SALDOB = 110"), 1);
    EXPECT_EQ(shown, Money(110));  // the box ends on the balance kept

    kit::db::Transaction late(*other);
    EXPECT_THROW(finance::ledger::post(late, p), finance::ledger::Refused);
    late.rollback();
    EXPECT_EQ(count("CAIXA"), 4);
}

}  // namespace financetest
