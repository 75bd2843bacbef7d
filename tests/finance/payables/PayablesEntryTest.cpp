#include "../PayablesFixture.h"

#include "finance/payables/PayablesEntry.h"
#include "finance/payables/Settlement.h"
#include "finance/payables/U_ContasP.h"
#include "finance/payablesc/PagarEntrada.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Keys.h"
#include "ui_U_ContasP.h"

#include <QApplication>

namespace financetest::payablesentry {

// Names other finance tests of this batch may bring in too.
using namespace finance::payables;
using finance::payables::kConfirmaEstorno;
using finance::payables::kEstornoMaior;
using finance::payables::kEstornoZero;
using finance::payables::kInformarConta;
using finance::payables::Outcome;

class PayablesEntryTest : public PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        supplier(10, "ACME MARMORES");
        expense(1, "5010", "ALUGUEL");
    }
    // The form as the user fills it after "&Incluir".
    std::unique_ptr<TF_ContasP> including(const QString& vencimento, const QString& valor, const QString& parcelas)
    {
        auto f = std::make_unique<TF_ContasP>(nullptr, ctx);
        f->show();
        f->bt_incluiClick();
        f->ui->Edit4->setText("5010");
        f->Edit4Exit();
        f->ui->Edit5->setText("10");
        f->Edit5Exit();
        f->ui->MaskEdit1->setDate(QDate(2024, 1, 15));
        f->ui->MaskEdit2->setText(vencimento);
        f->ui->Edit2->setText("NF 77");
        f->ui->Edit3->setText("ALUGUEL DA LOJA");
        f->ui->RealEdit1->setText(valor);
        f->ui->Edit7->setText(parcelas);
        f->recomputeTotal();
        return f;
    }
    QList<QDate> dues()
    {
        QList<QDate> d;
        kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);
        kit::db::Query q(tr, "select PRED from CONTASP order by NSEQ");
        for (q.open(); !q.eof(); q.next())
            d << q.field(0).asDate();
        return d;
    }
};

TEST_F(PayablesEntryTest, InstalmentsFallOnTheTypedDayOfEachMonth)
{
    struct Case {
        QDate first;
        int count;
        QList<QDate> expected;
    };
    const QList<Case> cases{
        {QDate(2024, 1, 31), 3, {QDate(2024, 1, 31), QDate(2024, 2, 28), QDate(2024, 3, 31)}},
        {QDate(2024, 11, 30), 3, {QDate(2024, 11, 30), QDate(2024, 12, 30), QDate(2025, 1, 30)}},
        {QDate(2024, 2, 29), 2, {QDate(2024, 2, 28), QDate(2024, 3, 29)}},
        {QDate(2023, 8, 31), 2, {QDate(2023, 8, 31), QDate(2023, 9, 30)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(instalmentDueDates(c.first, c.count, FirstDue::ByMonthRule), c.expected)
            << c.first.toString().toStdString();
    // The newer entry keeps its first due date as typed.
    EXPECT_EQ(instalmentDueDates(QDate(2024, 2, 29), 2), (QList<QDate>{QDate(2024, 2, 29), QDate(2024, 3, 29)}));
}

TEST_F(PayablesEntryTest, AFirstDueDateOnThe29thOfFebruaryIsStoredOnThe28th)
{
    auto f = including("29/02/2024", "100,00", "2");
    prompts->expectConfirm("Confirma a gravação?", true);
    f->bt_gravaClick();
    EXPECT_EQ(dues(), (QList<QDate>{QDate(2024, 2, 28), QDate(2024, 3, 29)}));
}

TEST_F(PayablesEntryTest, ThreeInstalmentsOfTheFullValueEach)
{
    auto f = including("31/01/2024", "300,00", "3");
    EXPECT_EQ(f->ui->RealEdit2->money(), Money(900));
    prompts->expectConfirm("Confirma a gravação?", true);
    f->bt_gravaClick();
    EXPECT_EQ(f->mode(), TF_ContasP::Mode::Browsing);
    EXPECT_EQ(count("CONTASP",
                    "DEBIT = 300 and CREDI = 0 and PC = '0' and NPAR = 3 and CODFOR = '10' and "
                    "NOMFOR = 'ACME MARMORES' and TITUL = 'ACME MARMORES' and HIST = 'ALUGUEL' and "
                    "PLCON = '5010' and NUMD = 'NF 77' and CONTA = ' ' and RECUR = 'GERAL'"),
              3);
    EXPECT_EQ(scalar("select list(PARC, ',') from (select PARC from CONTASP order by NSEQ)").toString(), "1/3,2/3,3/3");
    EXPECT_EQ(dues(), (QList<QDate>{QDate(2024, 1, 31), QDate(2024, 2, 28), QDate(2024, 3, 31)}));
    EXPECT_EQ(count("ARQLOG", "TEXTO containing ' - PARC. 3/3 - VALOR R$ 300,00.'"), 1);
}

TEST_F(PayablesEntryTest, RefusalsAndNothingForNoInstalment)
{
    auto f = including("10/02/2024", "0,00", "2");
    prompts->expectInformation(kValorIgualZero);
    f->bt_gravaClick();
    EXPECT_EQ(f->mode(), TF_ContasP::Mode::Including);

    f->ui->RealEdit1->setText("50,00");
    f->ui->Edit7->setText("0");
    prompts->expectConfirm("Confirma a gravação?", true);
    f->bt_gravaClick();
    EXPECT_EQ(f->mode(), TF_ContasP::Mode::Browsing);
    EXPECT_EQ(count("CONTASP"), 0);

    f->bt_incluiClick();
    f->ui->Edit5->setText("11");
    prompts->expectInformation(kFornecedorNaoLocalizado);
    f->Edit5Exit();
    prompts->expectInformation(kSemPlano);
    f->bt_gravaClick();
}

TEST_F(PayablesEntryTest, PaidTitleIsNeitherChangedNorDeleted)
{
    const int open = title("100");
    const int paid = title("100");
    exec("update CONTASP set CREDI = 1 where CODIGO = :c", {{"c", paid}});
    TF_ContasP f(nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.Query1().locate("CODIGO", paid));
    prompts->expectInformation(kBaixaNaoAltera);
    f.bt_alterarClick();
    EXPECT_EQ(f.mode(), TF_ContasP::Mode::Browsing);
    prompts->expectInformation(kBaixaNaoExclui);
    f.bt_excluirClick();
    EXPECT_EQ(count("CONTASP"), 2);

    // The open one changes, and goes.
    ASSERT_TRUE(f.Query1().locate("CODIGO", open));
    f.bt_alterarClick();
    ASSERT_EQ(f.mode(), TF_ContasP::Mode::Changing);
    f.ui->RealEdit1->setText("120,00");
    f.ui->MaskEdit2->setText("20/03/2024");
    prompts->expectConfirm("Confirma a gravação?", true);
    f.bt_gravaClick();
    EXPECT_EQ(money("select DEBIT from CONTASP where CODIGO = :c", {{"c", open}}), Money(120));
    EXPECT_EQ(col("CONTASP", "PRED", open).toDate(), QDate(2024, 3, 20));
    EXPECT_EQ(col("CONTASP", "PARC", open).toString(), "1/1");
    ASSERT_TRUE(f.Query1().locate("CODIGO", open));
    prompts->expectConfirm("Confirma a exclusão?", true);
    f.bt_excluirClick();
    EXPECT_EQ(count("CONTASP"), 1);
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'EXCLUSÃO DE CONTAS A PAGAR'"), 1);
}

// "&Alterar" after a "Histórico" search: the search and everything else that
// moves the list wait for "&Grava", which writes the title the change began
// on; an inclusion's codes survive too.
TEST_F(PayablesEntryTest, AChangeWritesTheTitleItBeganOnAndTheSearchWaits)
{
    const int a = title("100", QDate(2024, 3, 10));
    const int b = title("200", QDate(2024, 3, 20));
    TF_ContasP f(nullptr, ctx);
    f.show();
    f.ui->BitBtn1->click();  // "Histórico"
    ASSERT_TRUE(f.ui->Edit1->isEnabled());
    f.ui->Edit1->setText("ALU");
    f.Edit1Change();
    ASSERT_TRUE(f.Query1().locate("CODIGO", a));
    f.bt_alterarClick();
    ASSERT_EQ(f.mode(), TF_ContasP::Mode::Changing);
    for (QWidget* w : std::initializer_list<QWidget*>{f.ui->Edit1, f.ui->BitBtn1, f.ui->BitBtn2, f.ui->BitBtn3,
                                                      f.ui->DBGrid1, f.ui->DBNavigator1, f.ui->BitBtn5})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    f.ui->RealEdit1->setText("120,00");
    f.ui->MaskEdit2->setText("25/03/2024");
    // Whatever row the list stands on by now, the title written is A.
    f.Query1().locate("CODIGO", b);
    prompts->expectConfirm("Confirma a gravação?", true);
    f.bt_gravaClick();
    EXPECT_EQ(money("select DEBIT from CONTASP where CODIGO = :c", {{"c", a}}), Money(120));
    EXPECT_EQ(money("select DEBIT from CONTASP where CODIGO = :c", {{"c", b}}), Money(200));
    EXPECT_EQ(col("CONTASP", "PRED", b).toDate(), QDate(2024, 3, 20));
    // Back to browsing: the search is as it was.
    EXPECT_TRUE(f.ui->Edit1->isEnabled());
    EXPECT_TRUE(f.ui->DBGrid1->isEnabled());

    // An inclusion: the search waits too, and a refused "&Grava" keeps it so.
    f.bt_incluiClick();
    f.ui->Edit4->setText("5010");
    f.Edit4Exit();
    f.ui->Edit5->setText("10");
    f.Edit5Exit();
    EXPECT_FALSE(f.ui->Edit1->isEnabled());
    prompts->expectInformation(kValorIgualZero);
    f.bt_gravaClick();
    EXPECT_FALSE(f.ui->Edit1->isEnabled());
    EXPECT_FALSE(f.ui->DBGrid1->isEnabled());
    EXPECT_EQ(f.ui->Edit4->text(), "5010");
    EXPECT_EQ(f.ui->Edit5->text(), "10");
    prompts->expectConfirm("Cancelar a edição?", true);
    f.bt_cancelaClick();
    EXPECT_TRUE(f.ui->Edit1->isEnabled());
}

// A title shows its payment form by the code it stores: a name longer than
// the 20 characters the title keeps of it, and two such names alike, each
// show their own form; a title stored without a code, by the name it keeps
// when one form alone bears it; none when two do or the code's form is gone.
TEST_F(PayablesEntryTest, ATitleShowsItsPaymentFormByItsCode)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "PIX"}});
    insert("TABDESH", {{"CODIGO", 3}, {"DESCRI", "BOLETO BANCARIO ITAU 30 DIAS"}});
    insert("TABDESH", {{"CODIGO", 4}, {"DESCRI", "BOLETO BANCARIO ITAU 60 DIAS"}});
    struct Case {
        QVariant code;
        const char* kept;
        QVariant shown;  // the form's code the list shows; null: none
    };
    const Case cases[] = {
        {3, "BOLETO BANCARIO ITAU", 3},
        {4, "BOLETO BANCARIO ITAU", 4},
        {{}, "PIX", 1},
        {{}, "BOLETO BANCARIO ITAU", {}},
        {{}, "CHEQUE", {}},
        {9, "PIX", {}},
    };
    QList<int> titles;
    for (const Case& c : cases) {
        titles << title("100");
        exec("update CONTASP set FORPGTO = :f, COD_FPGTO = :c where CODIGO = :k",
             {{"f", c.kept}, {"c", c.code}, {"k", titles.last()}});
    }
    TF_ContasP f(nullptr, ctx);
    f.show();
    for (int i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(f.Query1().locate("CODIGO", titles[i]));
        EXPECT_EQ(f.ui->ComboBox1->currentData(), cases[i].shown);
    }
}

// A change that leaves the payment form's list as the title showed it keeps
// the form stored, where the name kept matches two forms and no code says
// which.
TEST_F(PayablesEntryTest, AChangeKeepsAFormTheTitleCouldNotShow)
{
    insert("TABDESH", {{"CODIGO", 3}, {"DESCRI", "BOLETO BANCARIO ITAU 30 DIAS"}});
    insert("TABDESH", {{"CODIGO", 4}, {"DESCRI", "BOLETO BANCARIO ITAU 60 DIAS"}});
    const int t = title("100");
    exec("update CONTASP set FORPGTO = 'BOLETO BANCARIO ITAU', COD_FPGTO = null where CODIGO = :k", {{"k", t}});
    TF_ContasP f(nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.Query1().locate("CODIGO", t));
    f.bt_alterarClick();
    f.ui->Edit3->setText("OUTRO HISTORICO");
    prompts->expectConfirm(QString::fromUtf8("Confirma a gravação?"), true);
    f.bt_gravaClick();
    EXPECT_EQ(scalar("select HIST1 from CONTASP where CODIGO = :k", {{"k", t}}).toString(), "OUTRO HISTORICO");
    EXPECT_TRUE(scalar("select COD_FPGTO from CONTASP where CODIGO = :k", {{"k", t}}).isNull());
    EXPECT_EQ(scalar("select FORPGTO from CONTASP where CODIGO = :k", {{"k", t}}).toString(), "BOLETO BANCARIO ITAU");
}

// "&Alterar" with the payment form the title showed emptied by Esc leaves
// the title with no form: neither its code nor its name stays, so the
// list's filter no longer finds it under the form. A form the list could
// not show (two alike, or one deleted) was not emptied, and stays stored.
TEST_F(PayablesEntryTest, AChangeWithThePaymentFormEmptiedLeavesTheTitleWithNone)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "PIX"}});
    insert("TABDESH", {{"CODIGO", 3}, {"DESCRI", "BOLETO BANCARIO ITAU 30 DIAS"}});
    insert("TABDESH", {{"CODIGO", 4}, {"DESCRI", "BOLETO BANCARIO ITAU 60 DIAS"}});
    struct Case {
        QVariant code;
        const char* kept;
        QVariant codeAfter;
        QVariant keptAfter;
    };
    auto stored = [](const QVariant& v) { return v.isNull() ? QStringLiteral("(null)") : v.toString(); };
    const Case cases[] = {
        {1, "PIX", {}, {}},
        {{}, "PIX", {}, {}},
        {{}, "BOLETO BANCARIO ITAU", {}, "BOLETO BANCARIO ITAU"},
        {9, "PIX", 9, "PIX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.kept, c.code.toString()).toStdString());
        const int t = title("100");
        exec("update CONTASP set FORPGTO = :f, COD_FPGTO = :c where CODIGO = :k",
             {{"f", c.kept}, {"c", c.code}, {"k", t}});
        TF_ContasP f(nullptr, ctx);
        f.show();
        ASSERT_TRUE(f.Query1().locate("CODIGO", t));
        f.bt_alterarClick();
        f.ui->Edit3->setText("OUTRO HISTORICO");
        uitest::press(f.ui->ComboBox1, Qt::Key_Escape);
        ASSERT_EQ(f.ui->ComboBox1->currentIndex(), 0);
        prompts->expectConfirm("Confirma a gravação?", true);
        f.bt_gravaClick();
        EXPECT_EQ(col("CONTASP", "HIST1", t).toString(), "OUTRO HISTORICO");
        EXPECT_EQ(stored(col("CONTASP", "COD_FPGTO", t)), stored(c.codeAfter));
        EXPECT_EQ(stored(col("CONTASP", "FORPGTO", t)), stored(c.keptAfter));
    }
}

// A title another seat deleted while the list showed it: "&Excluir" and
// "&Alterar" say so and the list no longer shows it.
TEST_F(PayablesEntryTest, ATitleDeletedAtAnotherSeatIsToldAndLeavesTheList)
{
    for (const bool removing : {true, false}) {
        SCOPED_TRACE(removing);
        const int kept = title("100");
        const int gone = title("200");
        TF_ContasP f(nullptr, ctx);
        f.show();
        ASSERT_TRUE(f.Query1().locate("CODIGO", gone));
        exec("delete from CONTASP where CODIGO = :k", {{"k", gone}});
        prompts->expectInformation(kit::db::kRowGoneText);
        removing ? f.bt_excluirClick() : f.bt_alterarClick();
        EXPECT_FALSE(f.Query1().locate("CODIGO", gone));
        EXPECT_TRUE(f.Query1().locate("CODIGO", kept));
        EXPECT_TRUE(f.ui->bt_inclui->isEnabled());
        exec("delete from CONTASP");
    }
}

// "TOTAL" is "VALOR" x "N.PARC." each time either box is left, changed or
// not, and for the title shown.
TEST_F(PayablesEntryTest, TheTotalFollowsTheBoxesLeftAndTheTitleShown)
{
    title("500");
    auto f = including("31/01/2024", "300,00", "3");
    uitest::showActive(f.get());
    EXPECT_EQ(f->ui->RealEdit2->money(), Money(900));

    // Set without typing, then left: the boxes are read as they stand.
    f->ui->Edit7->setText("2");
    f->ui->Edit7->setFocus();
    f->ui->Edit3->setFocus();
    EXPECT_EQ(f->ui->RealEdit2->money(), Money(600));
    f->ui->RealEdit1->setText("50,00");
    f->ui->RealEdit1->setFocus();
    f->ui->Edit3->setFocus();
    EXPECT_EQ(f->ui->RealEdit2->money(), Money(100));

    prompts->expectConfirm("Cancelar a edição?", true);
    f->bt_cancelaClick();
    ASSERT_TRUE(f->Query1().locate("CODIGO", 1));
    f->bt_alterarClick();
    EXPECT_EQ(f->ui->RealEdit2->money(), Money(500));
}

TEST_F(PayablesEntryTest, UnpaidItemsChangeInPlace)
{
    const int open = title("100");
    const int paid = title("100");
    exec("update CONTASP set CREDI = 100, PC = '1' where CODIGO = :c", {{"c", paid}});
    TF_ContasP f(nullptr, ctx);
    f.show();
    f.ui->Edit5->clear();
    prompts->expectInformation(kSemFornecedorItens);
    f.BitBtn5Click();
    f.ui->Edit5->setText("10");
    f.BitBtn5Click();
    ASSERT_EQ(f.items().recordCount(), 1);
    auto* model = f.ui->DBGrid2->dataSetModel();
    EXPECT_TRUE(model->setData(model->index(0, 5), "150,00"));
    EXPECT_TRUE(model->setData(model->index(0, 6), "05/04/2024"));
    EXPECT_TRUE(model->setData(model->index(0, 8), "NF 9"));
    EXPECT_EQ(money("select DEBIT from CONTASP where CODIGO = :c", {{"c", open}}), Money(150));
    EXPECT_EQ(col("CONTASP", "PRED", open).toDate(), QDate(2024, 4, 5));
    EXPECT_EQ(col("CONTASP", "NUMD", open).toString(), "NF 9");
    EXPECT_FALSE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);

    // Paid meanwhile by another seat: refused, unchanged.
    exec("update CONTASP set CREDI = 10 where CODIGO = :c", {{"c", open}});
    prompts->expectInformation(kBaixaNaoAltera);
    EXPECT_FALSE(model->setData(model->index(0, 5), "1,00"));
    EXPECT_EQ(money("select DEBIT from CONTASP where CODIGO = :c", {{"c", open}}), Money(150));
}

// The "VALOR" cell is written at Enter: a dot that groups no thousands
// ("160.75", the keypad's dot of some layouts) is no amount here, and is
// refused before anything is written; the cell's own starting text, with
// its thousands dots, still reads as shown.
TEST_F(PayablesEntryTest, AnItemsValueWithADotThatIsNoThousandsDotIsRefused)
{
    const int open = title("150");
    TF_ContasP f(nullptr, ctx);
    f.show();
    f.ui->Edit5->setText("10");
    f.BitBtn5Click();
    ASSERT_EQ(f.items().recordCount(), 1);
    auto* model = f.ui->DBGrid2->dataSetModel();
    const struct {
        const char* typed;
        const char* stored;  // nothing: refused, DEBIT as it was
    } cases[] = {
        {"160.75", nullptr},     {"0.5", nullptr},  {"99.9", nullptr},        {"1.60,75", nullptr},
        {"1.600,75", "1600,75"}, {"1.600", "1600"}, {"2.000.000", "2000000"}, {"160,75", "160,75"},
    };
    Money stored(150);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (!c.stored)
            prompts->expectInformation(QStringLiteral("'%1' não é um valor numérico válido").arg(c.typed));
        EXPECT_EQ(model->setData(model->index(0, 5), c.typed), c.stored != nullptr);
        if (c.stored)
            stored = *Money::parse(c.stored);
        EXPECT_EQ(money("select DEBIT from CONTASP where CODIGO = :c", {{"c", open}}), stored);
    }
}

class PayablesEntryTwoSeats : public PayablesEntryTest {};

// "&Alterar" reads the payment forms again, as "&Incluir" does: a form
// another seat registered or deleted since the window opened decides what
// the title shows, so a title stored without a code whose kept name now
// fits two forms, or only a form gone, shows none and keeps its form as
// stored, where the list read at opening filed it under that one form.
TEST_F(PayablesEntryTwoSeats, AChangeShowsTheTitlesFormByThePaymentFormsAsTheyStandNow)
{
    struct Case {
        const char* name;
        const char* elsewhere;
    };
    const Case cases[] = {
        {"a form alike registered", "insert into TABDESH (CODIGO, DESCRI) values (4, 'BOLETO BANCARIO ITAU 60 DIAS')"},
        {"the form deleted", "delete from TABDESH where CODIGO = 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from CONTASP");
        exec("delete from TABDESH");
        insert("TABDESH", {{"CODIGO", 3}, {"DESCRI", "BOLETO BANCARIO ITAU 30 DIAS"}});
        const int t = title("100");
        exec("update CONTASP set FORPGTO = 'BOLETO BANCARIO ITAU', COD_FPGTO = null where CODIGO = :k", {{"k", t}});
        TF_ContasP f(nullptr, ctx);
        f.show();
        {
            auto other = openAnother();
            kit::db::Transaction seat(*other);
            kit::db::execute(seat, QString::fromLatin1(c.elsewhere));
            seat.commit();
        }
        ASSERT_TRUE(f.Query1().locate("CODIGO", t));
        f.bt_alterarClick();
        ASSERT_EQ(f.mode(), TF_ContasP::Mode::Changing);
        EXPECT_EQ(f.ui->ComboBox1->currentIndex(), 0);
        f.ui->Edit3->setText("OUTRO HISTORICO");
        prompts->expectConfirm("Confirma a gravação?", true);
        f.bt_gravaClick();
        EXPECT_EQ(col("CONTASP", "HIST1", t).toString(), "OUTRO HISTORICO");
        EXPECT_TRUE(col("CONTASP", "COD_FPGTO", t).isNull());
        EXPECT_EQ(col("CONTASP", "FORPGTO", t).toString(), "BOLETO BANCARIO ITAU");
    }
}

// "&Alterar" on a title another seat changes meanwhile: "&Grava" writes only
// the boxes changed here, over the title as read. Another seat's change to
// another column stays; one to the document changed here refuses the save,
// keeping that seat's document and the boxes as typed.
TEST_F(PayablesEntryTwoSeats, AChangeKeepsWhatAnotherSeatChangedMeanwhile)
{
    struct Case {
        const char* name;
        const char* elsewhere;
        bool refused;
        const char* stored;  // NUMD/DEBIT after "&Grava"
    };
    const Case cases[] = {
        {"another column", "update CONTASP set DEBIT = 250", false, "NF 99/250"},
        {"the same column", "update CONTASP set NUMD = 'NF B'", true, "NF B/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from CONTASP");
        const int key = title("100");
        TF_ContasP f(nullptr, ctx);
        f.show();
        ASSERT_TRUE(f.Query1().locate("CODIGO", key));
        f.bt_alterarClick();
        ASSERT_EQ(f.mode(), TF_ContasP::Mode::Changing);
        f.ui->Edit2->setText("NF 99");
        {
            auto other = openAnother();
            kit::db::Transaction seat(*other);
            kit::db::execute(seat, QString::fromLatin1(c.elsewhere));
            seat.commit();
        }
        prompts->expectConfirm("Confirma a gravação?", true);
        if (c.refused)
            prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
        f.bt_gravaClick();
        EXPECT_EQ(scalar("select NUMD || '/' || cast(DEBIT as integer) from CONTASP").toString(),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(f.mode(), c.refused ? TF_ContasP::Mode::Changing : TF_ContasP::Mode::Browsing);
        if (c.refused) {
            EXPECT_EQ(f.ui->Edit2->text(), "NF 99");
            EXPECT_EQ(count("ARQLOG", "TEXTO containing 'ALTERAÇÃO DE CONTAS A PAGAR'"), 0);
        }
        exec("delete from ARQLOG");
    }
}

// Supplier 10 (no payable names it) is being deleted on another seat, not
// yet committed: a payable of supplier 10 written meanwhile, by the older or
// the newer entry, waits for that delete and is refused, so no payable is
// left naming a supplier that is gone.
TEST_F(PayablesEntryTwoSeats, APayableOfASupplierBeingDeletedElsewhereIsRefused)
{
    std::unique_ptr<kit::db::Database> registerSeat = openAnother();
    kit::db::Transaction deleting(*registerSeat, kit::db::EndAction::Rollback);
    kit::db::execute(deleting, QStringLiteral("delete from FORNECEDORES where CODIGO = 10"));
    db().setLockTimeout(0);

    TitleEntry older;
    older.plcon = QStringLiteral("5010");
    older.codfor = QStringLiteral("10");
    older.dtlan = QDate(2024, 1, 15);
    older.vencimento = QDate(2024, 2, 15);
    older.valor = Money(100);
    prompts->expectConfirm("Confirma a gravação?", true)
        .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere);
    EXPECT_EQ(PayablesEntry(ctx).include(older), Outcome::Failed);

    finance::payablesc::NovaConta newer;
    newer.codFornecedor = 10;
    newer.nomeFornecedor = QStringLiteral("ACME MARMORES");
    newer.plcon = QStringLiteral("5010");
    newer.planoDescricao = QStringLiteral("ALUGUEL");
    newer.vencimento = QDate(2024, 2, 15);
    newer.valor = Money(100);
    newer.hoje = QDate(2024, 1, 15);
    bool heldElsewhere = false;
    try {
        kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);
        finance::payablesc::gravarEntrada(tr, newer, {});
        tr.commit();
    } catch (const kit::db::DbError& e) {
        heldElsewhere = e.isLockConflict();
    }
    EXPECT_TRUE(heldElsewhere);

    deleting.commit();
    EXPECT_EQ(count("CONTASP"), 0);
}

}  // namespace financetest::payablesentry
