/*
 * Works the extras window through its widgets and methods, on rows stored by extra(), and checks
 * the boxes, the prompts and the database afterwards. listed() opens a window on March 2024; from
 * there a case picks a row, opens the posting panel with BitBtn1 or the waiver panel with BitBtn6,
 * and confirms with confirmaLancamento or confirmaAbono. alternarAtivo switches a row off or on,
 * and cmdImprimir opens a preview whose texts are read. Prompts and previews are queued before the
 * call that raises them. The two-seat cases open two windows on separate connections and act on
 * the same row.
 */
#include "../FinanceFixture.h"

#include "finance/extras/ExtrasList.h"
#include "finance/extras/U_Extra.h"
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/CommitOrTell.h"
#include "ui_U_Extra.h"

#include <QComboBox>
#include <QPushButton>

namespace financetest {

using namespace finance::extras;

class ExtrasTest : public FinanceTest {
protected:
    // The base set-up runs first, since the inserts need its database. Order 700 of client 55 is
    // the only MOVIMENTO row given here, so an extra on another order, such as 701, finds no
    // client to propose.
    void SetUp() override
    {
        FinanceTest::SetUp();
        ctx = mariasContext();
        ctx.companyName = QStringLiteral("MARMORARIA TESTE");
        insert("TABDESH", {{"CODIGO", 4}, {"DESCRI", "BOLETO"}});
        insert("MOVIMENTO", {{"CODIGO", 700}, {"TIPO", "2"}, {"CODCLI", "55"}, {"NOMCLI", "JOAO"}});
    }
    // difere is the ordered value less the executed one, so a negative figure means extra work:
    // -500 stores 1000 ordered and 1500 executed. vextra is what was already posted and abono what
    // was already waived. ativo is left null for an active row and is D for a deactivated one.
    void extra(int code, int order, double difere, double vextra, double abono, const QVariant& ativo = {},
               const QDate& date = QDate(2024, 3, 5), const char* status = "Provisório")
    {
        insert("EXTRA", {{"CODIGO", code},
                         {"PEDIDO", order},
                         {"DESCRI", "JOAO"},
                         {"DATA", date},
                         {"VLR_PEDIDO", 1000},
                         {"VLR_EXECUC", 1000 - difere},
                         {"VLR_DIFERE", difere},
                         {"VLR_FINANC", 1000},
                         {"VLR_EXTRA", vextra},
                         {"VLR_ABONO", abono},
                         {"ATIVO", ativo},
                         {"STATUS", QString::fromUtf8(status)}});
    }
    // The window on the period of the rows, listed.
    std::unique_ptr<TF_Extras> listed(kit::db::Database& on)
    {
        // The window gets a copy of the context that points at the given connection, so two
        // windows can sit on two seats. Only a pointer is passed, so that connection has to
        // outlive the window; the two-seat cases declare it before the windows, which are then
        // destroyed first.
        registers::Context c = ctx;
        c.db = &on;
        auto f = std::make_unique<TF_Extras>(nullptr, c);
        f->ui->MaskEdit1->setDate(QDate(2024, 3, 1));
        f->ui->MaskEdit2->setDate(QDate(2024, 3, 31));
        EXPECT_TRUE(f->calcular());
        return f;
    }
    // Reads by row index up to the first missing row, so the current row that the window acts on
    // is left where it was.
    QList<int> codes(TF_Extras& f)
    {
        QList<int> out;
        for (int r = 0; f.extras().hasRow(r); ++r)
            out << f.extras().fieldAt(r, "CODIGO").asInt();
        return out;
    }
    registers::Context ctx;
};

TEST_F(ExtrasTest, PostingPrefillsTheExtraLessWhatWasPostedAndWritesTheReceivable)
{
    extra(1, 700, -500, 200, 100);
    extra(2, 701, 50, 0, 0, {}, QDate(2024, 3, 6));
    auto f = listed(db());
    ASSERT_EQ(codes(*f), (QList<int>{1, 2}));

    f->ui->BitBtn1->click();
    EXPECT_FALSE(f->ui->Panel1->isHidden());
    EXPECT_FALSE(f->ui->DBGrid1->isEnabled());
    // Of the 500 executed beyond the order 200 is already posted, which leaves 300.
    EXPECT_EQ(f->ui->RealEdit1->text(), "300,00");  // the waiver is not subtracted
    EXPECT_EQ(f->ui->Edit1->text(), "700");
    EXPECT_EQ(f->ui->Edit3->text(), "55");
    EXPECT_EQ(f->ui->Edit2->text(), "JOAO-EX");
    EXPECT_EQ(f->ui->MaskEdit4->date(), QDate::currentDate());
    f->ui->BitBtn3->click();

    // A row with nothing executed beyond the order proposes nothing, never
    // the last row's value; its order is gone, so no client code either.
    f->extras().moveTo(1);
    f->ui->BitBtn1->click();
    EXPECT_EQ(f->ui->RealEdit1->text(), "0,00");
    EXPECT_EQ(f->ui->Edit3->text(), "");
    f->ui->BitBtn3->click();

    f->extras().moveTo(0);
    f->ui->BitBtn1->click();
    f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findText("BOLETO"));
    f->ui->MaskEdit3->setDate(QDate(2024, 5, 10));
    f->ui->MaskEdit4->setDate(QDate(2024, 4, 2));
    ASSERT_TRUE(f->confirmaLancamento());
    EXPECT_TRUE(f->ui->Panel1->isHidden());
    EXPECT_TRUE(f->ui->DBGrid1->isEnabled());
    // MaskEdit4 gives both DTLAN and DATAD, MaskEdit3 gives DTVEN, and FPGTO holds the code of
    // BOLETO rather than its text.
    EXPECT_EQ(count("CONTASR",
                    "C_VENDA = 700 and C_CLIENTE = 55 and CLIENTE = 'JOAO-EX' and SEQU = 38 and "
                    "TIPO = '2' and HIST_PGTO = '0' and FPGTO = '4' and C_OBRA = 0 and "
                    "DTLAN = '2024-04-02' and DATAD = '2024-04-02' and DTVEN = '2024-05-10' and "
                    "VALOR_PA = 300 and VALOR_PG is null"),
              1);
    // The posting adds to what was there, 200 + 300 = 500, and also sets ATIVO to D; the waiver
    // column is left alone.
    EXPECT_EQ(money("select VLR_EXTRA from EXTRA where CODIGO = 1"), Money::fromCents(50000));
    EXPECT_EQ(scalar("select ATIVO from EXTRA where CODIGO = 1").toString(), "D");
    EXPECT_EQ(money("select VLR_ABONO from EXTRA where CODIGO = 1"), Money::fromCents(10000));
}

TEST_F(ExtrasTest, ConfirmaRefusesInTheShopsOrderAndWritesNothing)
{
    extra(1, 700, -500, 0, 0);
    auto f = listed(db());
    f->ui->BitBtn1->click();
    struct Case {
        std::function<void(Ui::TF_Extras&)> change;
        QString message;
    };
    // The first case leaves the panel as it opens, which shows that the payment form is the one
    // box not filled in advance. A single space counts as an empty order code.
    const Case cases[] = {
        {[](Ui::TF_Extras&) {}, kFormaObrigatoria},
        {[](Ui::TF_Extras& u) { u.RealEdit1->setValue(0); }, kValorZero},
        {[](Ui::TF_Extras& u) { u.MaskEdit4->setText(""); }, kDataLancamento},
        {[](Ui::TF_Extras& u) { u.MaskEdit3->setText(""); }, kDataVencimento},
        {[](Ui::TF_Extras& u) { u.Edit1->setText(" "); }, kPedidoObrigatorio},
        {[](Ui::TF_Extras& u) { u.Edit3->setText(""); }, kClienteObrigatorio},
        {[](Ui::TF_Extras& u) { u.Edit2->setText(""); }, kNomeObrigatorio},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A fresh panel, every box right but the one this case spoils.
        f->ui->BitBtn3->click();
        f->ui->BitBtn1->click();
        if (i > 0)
            f->ui->DBLookupComboBox1->setCurrentIndex(1);
        cases[i].change(*f->ui);
        prompts->expectInformation(cases[i].message);
        EXPECT_FALSE(f->confirmaLancamento()) << cases[i].message.toStdString();
        EXPECT_FALSE(f->ui->Panel1->isHidden());
    }
    // A client code that is no number stops before anything is written.
    f->ui->BitBtn3->click();
    f->ui->BitBtn1->click();
    f->ui->DBLookupComboBox1->setCurrentIndex(1);
    f->ui->Edit3->setText("5X");
    // The text passes the check for an empty box and fails on conversion to a number, so the
    // conversion has to come before the first write.
    prompts->expectInformation("'5X' não é um valor inteiro válido");
    EXPECT_FALSE(f->confirmaLancamento());
    EXPECT_EQ(count("CONTASR"), 0);
    EXPECT_EQ(money("select VLR_EXTRA from EXTRA"), Money(0));
}

TEST_F(ExtrasTest, WaiverDeactivationAndReactivation)
{
    extra(1, 700, -500, 200, 100);
    extra(2, 701, -80, 0, 0, {}, QDate(2024, 3, 6));
    auto f = listed(db());

    f->ui->BitBtn6->click();
    // 500 extra less 200 posted less 100 waived leaves 200. Unlike the posting panel, this one
    // subtracts earlier waivers.
    EXPECT_EQ(f->ui->RealEdit2->text(), "200,00");
    EXPECT_EQ(f->ui->Edit4->text(), "700");
    f->ui->RealEdit2->setValue(150);
    ASSERT_TRUE(f->confirmaAbono());
    // The 150 is added to the 100 already waived, giving 250. The status turns to kDefinitivo
    // although 50 of the extra is still open.
    EXPECT_EQ(money("select VLR_ABONO from EXTRA where CODIGO = 1"), Money::fromCents(25000));
    EXPECT_EQ(scalar("select STATUS from EXTRA where CODIGO = 1").toString(), kDefinitivo);

    // A posted row cannot be deactivated.
    f->extras().locate("CODIGO", 1);
    prompts->expectInformation(kNaoDesativa);
    EXPECT_FALSE(f->alternarAtivo());

    f->extras().locate("CODIGO", 2);
    prompts->expectConfirm(kConfirmaDesativacao, true);
    ASSERT_TRUE(f->alternarAtivo());
    EXPECT_EQ(scalar("select ATIVO from EXTRA where CODIGO = 2").toString(), "D");
    // A successful action reads the list again, so the row is looked up afresh before the next
    // one.
    f->extras().locate("CODIGO", 2);
    prompts->expectConfirm(kConfirmaReativacao, true);
    ASSERT_TRUE(f->alternarAtivo());
    // Reactivating clears the column to null instead of writing an active mark, which matches how
    // extra() stores an active row.
    EXPECT_TRUE(scalar("select ATIVO from EXTRA where CODIGO = 2").isNull());

    // Everything waived already: said so, and the box holds 0, not the last
    // row's waiver.
    exec("update EXTRA set VLR_ABONO = 80 where CODIGO = 2");
    // The update went past the window, so the list must be read again before the panel can see
    // that 80 less 80 leaves 0.
    f->calcular();
    f->extras().locate("CODIGO", 2);
    prompts->expectInformation(kSemAbono);
    f->ui->BitBtn6->click();
    EXPECT_EQ(f->ui->RealEdit2->text(), "0,00");
    prompts->expectInformation(kValorZero);
    EXPECT_FALSE(f->confirmaAbono());
}

// An open panel holds the list: nothing re-lists or moves it until the
// panel is confirmed or left, a refusal included, and the row written is
// the one the panel opened on.
TEST_F(ExtrasTest, AnOpenPanelHoldsTheListUntilItCloses)
{
    extra(1, 700, -500, 0, 0);
    extra(2, 701, -80, 0, 0, {}, QDate(2024, 3, 6));
    auto f = listed(db());
    const auto movers = [&] {
        return std::vector<QWidget*>{f->ui->DBGrid1, f->ui->BitBtn4, f->ui->MaskEdit2, f->ui->BitBtn1, f->ui->BitBtn6};
    };
    for (QPushButton* opens : {f->ui->BitBtn1, f->ui->BitBtn6}) {
        SCOPED_TRACE(opens->text().toStdString());
        f->extras().locate("CODIGO", 1);
        opens->click();
        for (QWidget* w : movers())
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // "Confirma" refused: still held.
        if (opens == f->ui->BitBtn1) {
            prompts->expectInformation(kFormaObrigatoria);
            EXPECT_FALSE(f->confirmaLancamento());
        } else {
            f->ui->RealEdit2->setMoney(Money(0));
            prompts->expectInformation(kValorZero);
            EXPECT_FALSE(f->confirmaAbono());
        }
        for (QWidget* w : movers())
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        (opens == f->ui->BitBtn1 ? f->ui->BitBtn3 : f->ui->BitBtn7)->click();
        for (QWidget* w : movers())
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }

    // The waiver opened on order 700 waives order 700, wherever the list
    // stands by then.
    f->extras().locate("CODIGO", 1);
    f->ui->BitBtn6->click();
    // Disabled widgets do not stop locate from moving the current row, so the panel has to
    // remember the row it opened on. Taking the current row at confirmation would write the waiver
    // to order 701 instead.
    f->extras().locate("CODIGO", 2);
    ASSERT_TRUE(f->confirmaAbono());
    EXPECT_EQ(money("select VLR_ABONO from EXTRA where CODIGO = 1"), Money(500));
    EXPECT_EQ(money("select VLR_ABONO from EXTRA where CODIGO = 2"), Money(0));
}

// The print names the period its rows were listed for: the last
// "Calcular" or the listing after an action, never the boxes as they stand;
// before any listing every row prints under no period.
TEST_F(ExtrasTest, ThePrintNamesThePeriodTheListWasReadFor)
{
    extra(1, 700, -500, 0, 0, {}, QDate(2024, 3, 5));
    extra(2, 701, -80, 0, 0, {}, QDate(2024, 4, 6));
    const QString march = QString::fromUtf8("Relação de Extras Referente ao Período de:  01/03/2024  Até  31/03/2024");
    const QString april = QString::fromUtf8("Relação de Extras Referente ao Período de:  01/04/2024  Até  30/04/2024");
    const QString none = QString::fromUtf8("Relação de Extras Referente ao Período de:    Até  ");
    QStringList texts;
    testsupport::ScriptedModalsGuard forms;
    const auto print = [&](TF_Extras& f) {
        forms->expect("PreviewDialog", [&](QDialog& d) {
            texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
            d.accept();
        });
        f.ui->cmdImprimir->click();
    };

    // Before any "Calcular": every row, no period.
    TF_Extras fresh(nullptr, ctx);
    print(fresh);
    EXPECT_TRUE(texts.contains(none));
    EXPECT_TRUE(texts.contains("700") && texts.contains("701"));

    auto f = listed(db());
    // Only the boxes change here; without a new listing the print must stay with March and its row
    // 700.
    f->ui->MaskEdit1->setDate(QDate(2024, 4, 1));
    f->ui->MaskEdit2->setDate(QDate(2024, 4, 30));
    print(*f);
    EXPECT_TRUE(texts.contains(march));
    EXPECT_FALSE(texts.contains(april));
    EXPECT_TRUE(texts.contains("700"));
    EXPECT_FALSE(texts.contains("701"));

    // An action reads the list again for the period typed now: April's row
    // under April's name.
    f->extras().locate("CODIGO", 1);
    prompts->expectConfirm(kConfirmaDesativacao, true);
    ASSERT_TRUE(f->alternarAtivo());
    // 700 is the row just deactivated, yet it is its date that takes it off the print: it lies in
    // March while the boxes say April.
    print(*f);
    EXPECT_TRUE(texts.contains(april));
    EXPECT_TRUE(texts.contains("701"));
    EXPECT_FALSE(texts.contains("700"));
}

TEST_F(ExtrasTest, TheThreeBoxesFilterAsTheirTable)
{
    // 1 posted, 2 waived, 3 neither, 4 posted and deactivated, 5 waived and
    // deactivated, 6 neither and deactivated.
    extra(1, 1, -100, 100, 0);
    extra(2, 2, -100, 0, 100);
    extra(3, 3, -100, 0, 0);
    extra(4, 4, -100, 100, 0, "D");
    extra(5, 5, -100, 0, 100, "D");
    extra(6, 6, -100, 0, 0, "D");
    extra(7, 7, -100, 0, 0, {}, QDate(2024, 4, 1));  // out of the period
    struct Case {
        bool e, a, d;
        QList<int> listed;
    };
    // The eight cases cover the eight settings of the posted, waived and deactivated boxes. With
    // the first two both on, neither filters and row 3 is listed too; with both off, only rows
    // that are neither remain. The third box picks deactivated rows over active ones, except that
    // with all three on both kinds are listed.
    const Case cases[] = {
        {true, true, true, {1, 2, 3, 4, 5, 6}},
        {true, true, false, {1, 2, 3}},
        {true, false, false, {1}},
        {false, true, false, {2}},
        {false, false, false, {3}},
        {true, false, true, {4}},
        {false, true, true, {5}},
        {false, false, true, {6}},
    };
    auto f = listed(db());
    f->ui->RadioButton2->setChecked(true);  // by order
    for (const Case& c : cases) {
        f->ui->CheckBox1->setChecked(c.e);
        f->ui->CheckBox2->setChecked(c.a);
        f->ui->CheckBox3->setChecked(c.d);
        ASSERT_TRUE(f->calcular());
        EXPECT_EQ(codes(*f), c.listed) << c.e << c.a << c.d;
    }
    // With the three boxes on they hide nothing, so the two radio buttons alone decide:
    // RadioButton4 keeps the one row now Definitivo, RadioButton5 the provisional others. Row 7
    // stays out by its date.
    exec(QString::fromUtf8("update EXTRA set STATUS = 'Definitivo' where CODIGO = 2"));
    f->ui->CheckBox1->setChecked(true);
    f->ui->CheckBox2->setChecked(true);
    f->ui->CheckBox3->setChecked(true);
    f->ui->RadioButton4->setChecked(true);
    f->calcular();
    EXPECT_EQ(codes(*f), QList<int>{2});
    f->ui->RadioButton5->setChecked(true);
    f->calcular();
    EXPECT_EQ(codes(*f), (QList<int>{1, 3, 4, 5, 6}));
}

TEST_F(ExtrasTest, ThePrintTotalsEachColumnAndShowsTheReceivablesOfToday)
{
    extra(1, 700, -500, 200, 100);
    extra(2, 701, -80, 0, 0);
    insert("CONTASR", {{"CODIGO", 1}, {"C_VENDA", 700}, {"VALOR_PA", 400}});
    insert("CONTASR", {{"CODIGO", 2}, {"C_VENDA", 700}, {"VALOR_PA", 650}});
    auto f = listed(db());
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
        EXPECT_GE(texts.indexOf(QString::fromUtf8("Relação de Extras Referente ao Período de:  01/03/2024  Até  "
                                                  "31/03/2024")),
                  0);
        EXPECT_GE(texts.indexOf("MARMORARIA TESTE"), 0);
        EXPECT_GE(texts.indexOf("1.050,00"), 0);  // order 700's receivables, and their total
        // Order 700 has two receivables, 400 + 650 = 1.050,00, and 701 has none, so the text
        // stands once in the row and once in the total.
        EXPECT_EQ(texts.count("1.050,00"), 2);
        // The executed sum is 1500 + 1080, the difference -500 - 80 and the stored one 1000 +
        // 1000.
        EXPECT_GE(texts.indexOf("2.580,00"), 0);  // executed
        EXPECT_GE(texts.indexOf("-580,00"), 0);   // differences
        EXPECT_GE(texts.indexOf("2.000,00"), 0);  // stored "financeiro"
        EXPECT_GE(texts.indexOf("TOTAIS:"), 0);
        d.accept();
    });
    f->ui->cmdImprimir->click();

    // Nothing listed: nothing to print.
    f->ui->MaskEdit1->setDate(QDate(2020, 1, 1));
    f->ui->MaskEdit2->setDate(QDate(2020, 1, 2));
    f->calcular();
    prompts->expectInformation(kSemDados);
    f->ui->cmdImprimir->click();
}

// An established shop lists more extras than the database takes in one
// list of values: the print still reads every order's receivables.
TEST_F(ExtrasTest, ThePrintOfMoreExtrasThanOneListOfValuesHoldsTotalsEveryOrder)
{
    {
        // One transaction holds the 3200 inserts; the block ends it before the window reads
        // through the same connection, and without the commit the rows would not stay.
        kit::db::Transaction tr(db());
        for (int i = 1; i <= 1600; ++i) {
            kit::db::execute(tr,
                             QStringLiteral("insert into EXTRA (CODIGO, PEDIDO, DESCRI, DATA, VLR_PEDIDO, VLR_EXECUC, "
                                            "VLR_DIFERE, VLR_FINANC, VLR_EXTRA, VLR_ABONO, STATUS) values (:i, :p, "
                                            "'CLIENTE', '2024-03-05', 1000, 1000, 0, 1000, 0, 0, 'Provisório')"),
                             {{QStringLiteral("i"), i}, {QStringLiteral("p"), 1000 + i}});
            kit::db::execute(tr, QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, VALOR_PA) values (:i, :p, 10)"),
                             {{QStringLiteral("i"), i}, {QStringLiteral("p"), 1000 + i}});
        }
        tr.commit();
    }
    auto f = listed(db());
    ASSERT_EQ(f->extras().recordCount(), 1600);
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
        // count compares whole strings, so 16.000,00 does not match. A batch of orders read
        // without its receivables would leave fewer than 1600 such texts, and the total 1600 x 10
        // = 16.000,00 would fall short.
        EXPECT_EQ(texts.count("10,00"), 1600);     // each order's receivables
        EXPECT_GE(texts.indexOf("16.000,00"), 0);  // and their total
        EXPECT_GE(texts.indexOf("1.600.000,00"), 0);
        d.accept();
    });
    f->ui->cmdImprimir->click();
}

class ExtrasTwoSeats : public ExtrasTest {};

TEST_F(ExtrasTwoSeats, OneExtraIsPostedOnce)
{
    extra(1, 700, -500, 0, 0);
    auto other = openAnother();
    auto a = listed(db());
    auto b = listed(*other);
    // Both panels open before either confirms, so b works on a row read when nothing was posted.
    for (TF_Extras* f : {a.get(), b.get()}) {
        f->ui->BitBtn1->click();
        f->ui->DBLookupComboBox1->setCurrentIndex(1);
    }
    ASSERT_TRUE(a->confirmaLancamento());
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
    EXPECT_FALSE(b->confirmaLancamento());
    EXPECT_EQ(count("CONTASR"), 1);
    EXPECT_EQ(money("select VLR_EXTRA from EXTRA"), Money::fromCents(50000));
}

// A posting, a waiver or a (de)activation refused because another seat
// changed the row meanwhile: the list is read again and the open panel
// proposes what is left of the row as stored now, so the next "Confirma"
// acts on it.
TEST_F(ExtrasTwoSeats, ARefusalShowsTheRowAsStoredNow)
{
    extra(1, 700, -300, 0, 0);
    extra(2, 701, -80, 0, 0, {}, QDate(2024, 3, 6));
    auto other = openAnother();
    auto here = listed(db());
    auto there = listed(*other);
    const QString refused = kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText;

    // the posting
    for (TF_Extras* f : {here.get(), there.get()}) {
        ASSERT_TRUE(f->extras().locate("CODIGO", 1));
        f->ui->BitBtn1->click();
        f->ui->DBLookupComboBox1->setCurrentIndex(1);
    }
    EXPECT_EQ(here->ui->RealEdit1->money(), Money(300));
    // A partial posting leaves something for the other seat: of 300, 100 is posted here and 200
    // remains.
    there->ui->RealEdit1->setMoney(Money(100));
    ASSERT_TRUE(there->confirmaLancamento());
    prompts->expectInformation(refused);
    EXPECT_FALSE(here->confirmaLancamento());
    // After the refusal the open panel is filled again from the stored row, 300 - 100 = 200. The
    // payment form picked earlier still holds, so the second confirmation goes through without
    // choosing it again.
    EXPECT_EQ(here->ui->RealEdit1->money(), Money(200));
    ASSERT_TRUE(here->extras().locate("CODIGO", 1));
    EXPECT_EQ(here->extras().field("VLR_EXTRA").money(), Money(100));
    ASSERT_TRUE(here->confirmaLancamento());
    EXPECT_EQ(money("select VLR_EXTRA from EXTRA where CODIGO = 1"), Money(300));

    // the waiver
    there->calcular();
    for (TF_Extras* f : {here.get(), there.get()}) {
        ASSERT_TRUE(f->extras().locate("CODIGO", 2));
        f->ui->BitBtn6->click();
    }
    EXPECT_EQ(here->ui->RealEdit2->money(), Money(80));
    there->ui->RealEdit2->setMoney(Money(30));
    ASSERT_TRUE(there->confirmaAbono());
    prompts->expectInformation(refused);
    EXPECT_FALSE(here->confirmaAbono());
    // 80 less the 30 waived at the other seat leaves 50; the second confirmation then brings the
    // column to 30 + 50 = 80.
    EXPECT_EQ(here->ui->RealEdit2->money(), Money(50));
    ASSERT_TRUE(here->confirmaAbono());
    EXPECT_EQ(money("select VLR_ABONO from EXTRA where CODIGO = 2"), Money(80));

    // the deactivation
    here->calcular();
    // The last waiver was stored from here, so the copy of row 2 held by there is outdated and its
    // own switch would be refused without this new listing.
    there->calcular();
    ASSERT_TRUE(here->extras().locate("CODIGO", 2));
    ASSERT_TRUE(there->extras().locate("CODIGO", 2));
    prompts->expectConfirm(kConfirmaDesativacao, true);
    ASSERT_TRUE(there->alternarAtivo());
    // The question comes before the write is tried, so the user is asked first and told of the
    // refusal second; the chained calls follow that order.
    prompts->expectConfirm(kConfirmaDesativacao, true).expectInformation(refused);
    EXPECT_FALSE(here->alternarAtivo());
    // The refused window now lists the row as D, set by the other seat, and has not switched it
    // back.
    ASSERT_TRUE(here->extras().locate("CODIGO", 2));
    EXPECT_EQ(here->extras().field("ATIVO").asString(), "D");
}

}  // namespace financetest
