/*
 * Drives two correction windows against the test database: each test seeds rows, clicks the
 * window's own buttons and reads the tables back. TF_Concomi lists commission rows by due date,
 * then releases or deletes the picked row or the whole list. TF_Corcomi copies the payment of a
 * settled instalment onto the matching RT rows of COMIARQ. Prompts are scripted, so an expected
 * question or warning is queued before the click that raises it. Most checks count the rows
 * meeting a full condition, which also shows that neighbouring rows stayed as they were.
 */
#include "CommissionFixture.h"

#include "finance/commissions/corrections/RtCorrection.h"
#include "finance/commissions/corrections/U_Concomi.h"
#include "finance/commissions/corrections/U_Corcomi.h"
#include "kit/db/DataSet.h"
#include "kit/ui/DateEdit.h"
#include "ui_U_Concomi.h"
#include "ui_U_Corcomi.h"

namespace financetest {

using namespace finance::commissions;

// The two insert helpers write the two sides of one pairing: a row from earned() belongs to the
// instalment with the same C_VENDA whose SEQU equals its SEQ. Callers choose CODIGO themselves,
// because the checks find the rows again by it.
class CommissionCorrectionTest : public CommissionTest {
protected:
    // An earned row of an order's instalment.
    int earned(const char* table, int codigo, int venda, int seq, const QDate& due, double amount,
               const char* hist = "0", const char* codven = "8")
    {
        // VALOR_PGTO and DATA_PGTO are left out on purpose: later checks for null use them to tell
        // an untouched row from a corrected one. HIST_PGTO is "0" while the row is open and "1"
        // once it is released.
        insert(table, {{"CODIGO", codigo},
                       {"C_VENDA", venda},
                       {"SEQ", seq},
                       {"TIPO", "2"},
                       {"CODVEN", codven},
                       {"NOMCLI", "ANA"},
                       {"DATA", QDateTime(QDate(2026, 4, 1), QTime(0, 0))},
                       {"DATA_VENCIMENTO", QDateTime(due, QTime(0, 0))},
                       {"COMISSAO_ARQ", amount},
                       {"HIST_PGTO", hist}});
        return codigo;
    }
    void instalment(int codigo, int venda, int sequ, const QDate& dtven, double pa, double pg, const QDate& dtpgto,
                    const char* hist)
    {
        // An invalid dtpgto is stored as null, so an open instalment is written with QDate(), a
        // paid value of 0 and hist "0".
        insert("CONTASR", {{"CODIGO", codigo},
                           {"C_VENDA", venda},
                           {"C_CLIENTE", 1},
                           {"CLIENTE", "ANA"},
                           {"DTLAN", QDate(2026, 4, 1)},
                           {"DTVEN", dtven},
                           {"VALOR_PA", pa},
                           {"VALOR_PG", pg},
                           {"DTPGTO", dtpgto.isValid() ? QVariant(dtpgto) : QVariant()},
                           {"HIST_PGTO", hist},
                           {"SEQU", sequ},
                           {"TIPO", "0"}});
    }
    void period(TF_Concomi& f, const QDate& from, const QDate& to)
    {
        // The dates alone list nothing; the click on SpeedButton1 reads them. Options meant for
        // the list must therefore be set before this helper runs.
        f.ui->MaskEdit1->setDate(from);
        f.ui->MaskEdit2->setDate(to);
        f.ui->SpeedButton1->click();
    }
};

TEST_F(CommissionCorrectionTest, ReleasingByHandTakesTheRowsOwnAmountAndDueDate)
{
    const int a = earned("COMISSOES", 1, 700, 1, QDate(2026, 5, 10), 45.5);
    const int b = earned("COMISSOES", 2, 700, 2, QDate(2026, 5, 20), 45.5);
    earned("COMISSOES", 3, 700, 3, QDate(2026, 6, 20), 45.5);                    // outside the period
    earned("COMISSOES", 4, 701, 1, QDate(2026, 5, 12), 30, "1");                 // released already
    earned("COMIARQ", 5, 700, 1, QDate(2026, 5, 10), 12);                        // the other table
    insert("COMISSOES", {{"CODIGO", 6}, {"TIPO", "0"}, {"COMISSAO_ARQ", 100}});  // a payment: no due date
    TF_Concomi f(nullptr, ctx);
    period(f, QDate(2026, 5, 1), QDate(2026, 5, 31));
    ASSERT_EQ(f.rows().recordCount(), 2);
    // BitBtn1 acts on the row under the cursor, so the cursor has to stand on row 1 before the
    // click.
    ASSERT_TRUE(f.rows().locate("CODIGO", a));
    prompts->expectConfirm(kConfirmaBaixaLancamento, true);
    f.ui->BitBtn1->click();
    // The payment date is the row's due date, 10 May, and not the day of the release.
    EXPECT_EQ(count("COMISSOES",
                    "CODIGO = 1 and HIST_PGTO = '1' and VALOR_PGTO = 45.5 and "
                    "DATA_PGTO = '2026-05-10'"),
              1);
    EXPECT_EQ(f.rows().recordCount(), 1);  // listed again: only the open one is left

    // "Baixadas" and "Todas" put the release buttons to sleep.
    f.ui->RadioButton4->click();
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn2->isEnabled());
    f.ui->RadioButton3->click();
    EXPECT_TRUE(f.ui->BitBtn2->isEnabled());
    // Answering No must leave row 2 open; the same click is then repeated with Yes.
    prompts->expectConfirm(kConfirmaBaixaRelacao, false);
    f.ui->BitBtn2->click();
    EXPECT_EQ(col("COMISSOES", "HIST_PGTO", b).toString(), "0");
    prompts->expectConfirm(kConfirmaBaixaRelacao, true);
    f.ui->BitBtn2->click();
    // The two matches are row 1, released singly, and row 2, released with the list. Row 4 has
    // HIST_PGTO "1" too, but its VALOR_PGTO is null, so the comparison leaves it out.
    EXPECT_EQ(count("COMISSOES", "HIST_PGTO = '1' and DATA_PGTO = DATA_VENCIMENTO and VALOR_PGTO = COMISSAO_ARQ"), 2);
    EXPECT_EQ(col("COMIARQ", "HIST_PGTO", 5).toString(), "0");
    EXPECT_EQ(count("COMISSOES", "CODIGO = 4 and VALOR_PGTO is null"), 1);
}

TEST_F(CommissionCorrectionTest, DeletionsTakeExactlyTheListedRows)
{
    earned("COMIARQ", 1, 700, 1, QDate(2026, 5, 10), 10);
    earned("COMIARQ", 2, 700, 2, QDate(2026, 5, 20), 10, "1");
    earned("COMIARQ", 3, 700, 3, QDate(2026, 5, 25), 10);
    insert("COMIARQ", {{"CODIGO", 4}, {"TIPO", "0"}, {"COMISSAO_ARQ", 5}});
    TF_Concomi f(nullptr, ctx);
    // Switches the list to COMIARQ, and comes before period() because that call does the listing.
    f.ui->RadioButton2->click();
    period(f, QDate(2026, 5, 1), QDate(2026, 5, 31));
    // Rows 1 and 3 are left: row 2 is released already and row 4 has no due date.
    ASSERT_EQ(f.rows().recordCount(), 2);  // the open ones
    ASSERT_TRUE(f.rows().locate("CODIGO", 3));
    prompts->expectConfirm(kConfirmaExclusaoLancamento, true);
    f.ui->BitBtn3->click();
    EXPECT_EQ(count("COMIARQ", "CODIGO = 3"), 0);
    // Options changed without "OK": the list as shown goes, nothing else.
    f.ui->RadioButton5->click();
    prompts->expectConfirm(kConfirmaExclusaoRelacao, true);
    f.ui->BitBtn4->click();
    // Row 1 was the last one on the list after row 3 went. Rows 2 and 4 were not shown, so they
    // survive whatever RadioButton5 now selects.
    EXPECT_EQ(count("COMIARQ", "CODIGO = 1"), 0);
    EXPECT_EQ(count("COMIARQ", "CODIGO in (2, 4)"), 2);
    // Without both dates there is no list.
    f.ui->MaskEdit1->setText("");
    prompts->expectWarning(kit::ui::kInformePeriodo);
    f.ui->SpeedButton1->click();
}

TEST_F(CommissionCorrectionTest, EachRtRowGetsItsOwnInstalmentsPayment)
{
    insert("MOVIMENTO", {{"CODIGO", 700}, {"TIPO", "2"}, {"NOMCLI", "ANA"}});
    insert("MOVIMENTO", {{"CODIGO", 701}, {"TIPO", "2"}, {"NOMCLI", "BETO"}});
    insert("MOVIMENTO", {{"CODIGO", 702}, {"TIPO", "2"}, {"NOMCLI", "CAIO"}});
    // Three settled instalments; two architects, one RT row each per instalment.
    for (int s = 1; s <= 3; ++s)
        instalment(10 + s, 700, s, QDate(2026, 4 + s, 10), 100, 100 + s, QDate(2026, 4 + s, 8), "1");
    instalment(14, 700, 4, QDate(2026, 8, 10), 100, 0, QDate(), "0");
    // Codes run from 100 to 107, two for each instalment: 100 and 101 carry SEQ 1, 106 and 107
    // carry SEQ 4. All fall due on 1 January, so a corrected due date can be told from the seeded
    // one.
    int k = 100;
    for (int s = 1; s <= 4; ++s)
        for (const char* arq : {"8", "9"})
            earned("COMIARQ", k++, 700, s, QDate(2026, 1, 1), 5, "0", arq);
    earned("COMISSOES", 1, 700, 1, QDate(2026, 1, 1), 7);  // a seller's row stays
    instalment(20, 702, 1, QDate(2026, 5, 10), 50, 50, QDate(2026, 5, 9), "1");
    earned("COMIARQ", 200, 702, 1, QDate(2026, 1, 1), 3);

    TF_Corcomi f(nullptr, ctx);
    // Only the orders with settled instalments are asked, by code; 701 is not.
    prompts->expectConfirm(kConfirmaCorrecao, true).expectConfirm(kConfirmaCorrecao, false);
    // The answers are used in order of code: Yes for 700, No for 702.
    f.ui->BitBtn1->click();
    // For s = 2 both architects' rows must show 102 paid on 8 June and due on 10 June. A mix-up
    // between instalments would change the value or a date.
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(count("COMIARQ",
                        "C_VENDA = 700 and SEQ = :s and HIST_PGTO = '1' and VALOR_PGTO = :v and "
                        "DATA_PGTO = :p and DATA_VENCIMENTO = :d",
                        {{"s", s},
                         {"v", 100 + s},
                         {"p", QDateTime(QDate(2026, 4 + s, 8), QTime(0, 0))},
                         {"d", QDateTime(QDate(2026, 4 + s, 10), QTime(0, 0))}}),
                  2)
            << s;
    EXPECT_EQ(count("COMIARQ", "C_VENDA = 700 and SEQ = 4 and HIST_PGTO = '0' and VALOR_PGTO is null"), 2);
    EXPECT_EQ(count("COMISSOES", "VALOR_PGTO is null"), 1);
    EXPECT_EQ(count("COMIARQ", "CODIGO = 200 and VALOR_PGTO is null"), 1);  // answered No

    // "Corrigir" puts the picked RT row right from the picked instalment and
    // moves to the next order.
    ASSERT_TRUE(f.order().locate("CODIGO", 702));
    f.ui->BitBtn2->click();
    EXPECT_EQ(count("COMIARQ", "CODIGO = 200 and VALOR_PGTO = 50 and HIST_PGTO = '1'"), 1);
}

// A slice made by hand: the RT row's number matches no instalment, so only
// the two rows the user picks pair it, and only that row is written.
TEST_F(CommissionCorrectionTest, CorrigirPairsTheTwoPickedRows)
{
    insert("MOVIMENTO", {{"CODIGO", 700}, {"TIPO", "2"}, {"NOMCLI", "ANA"}});
    instalment(11, 700, 1, QDate(2026, 5, 10), 100, 100, QDate(2026, 5, 8), "1");
    instalment(12, 700, 2, QDate(2026, 6, 10), 100, 90, QDate(2026, 6, 7), "1");
    earned("COMIARQ", 100, 700, 1, QDate(2026, 1, 1), 5);
    earned("COMIARQ", 101, 700, 9, QDate(2026, 1, 1), 5);  // by hand
    TF_Corcomi f(nullptr, ctx);
    // Each grid keeps its own cursor, and the two together make the pair: instalment 12 has SEQU 2
    // while row 101 has SEQ 9.
    ASSERT_TRUE(f.instalments().locate("CODIGO", 12));
    ASSERT_TRUE(f.rtRows().locate("CODIGO", 101));
    f.ui->BitBtn2->click();
    // The value written is 90, the amount paid, and not the instalment's face value of 100.
    EXPECT_EQ(
        count("COMIARQ",
              "CODIGO = 101 and VALOR_PGTO = 90 and HIST_PGTO = '1' and DATA_PGTO = :p and DATA_VENCIMENTO = :d",
              {{"p", QDateTime(QDate(2026, 6, 7), QTime(0, 0))}, {"d", QDateTime(QDate(2026, 6, 10), QTime(0, 0))}}),
        1);
    // Row 100 would match settled instalment 11 by number, yet stays open because it was not
    // picked.
    EXPECT_EQ(count("COMIARQ", "CODIGO = 100 and VALOR_PGTO is null"), 1);
}

}  // namespace financetest
