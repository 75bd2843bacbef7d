// "Cotação do Euro": the euro raw materials priced from the selected quote
// (the register's composition, unrounded), the special table corrected by an
// index, and each run written whole or not at all.
#include "registers/CatalogueForms.h"
#include "registers/PatternForms.h"
#include "registers/products/euro/EuroRepricing.h"
#include "registers/products/euro/U_Euro.h"
#include "shell/FormRegistry.h"

#include "access/AccessFixture.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/text/Format.h"
#include "kit/ui/Clicks.h"
#include "kit/ui/Keys.h"
#include "kit/ui/MaskedBoxes.h"
#include "shell/Dm.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"
#include "ui_U_Euro.h"

#include <QDateTime>
#include <cmath>

namespace {

using registers::euro::TF_Euro;

const QString kConfirmSale = QStringLiteral("Confirma o Calculo do Valor de Venda dos Produtos Importados em Euro?");
const QString kConfirmSpecial = QStringLiteral("Confirma o calcular o valor de venda da TABELA ESPECIAL?");
const QString kUpdated = QStringLiteral("Os valores foram atualizados com sucesso...");

class Euro : public accesstest::AccessTest {
protected:
    // The raw material of the example: 10 euros of cost, 5 of freight, 10%
    // loss, 12% tax, 30% margin, 3% commission, 20% special margin.
    void product(int code, QVariantMap columns = {}, const char* origem = "3")
    {
        QVariantMap row{{"CODIGO", code},   {"LINHA", "1"},   {"ORIGEM", origem},   {"CUSTO", 10.0},
                        {"FRETE", 5.0},     {"PERDA", 10.0},  {"ICMS_D", 12.0},     {"GANHO", 30.0},
                        {"COMISSAO1", 3.0}, {"OUTROS", 20.0}, {"AD_DESCONTO", 0.0}, {"VL_VENDA", 1.0},
                        {"PR_VENDA_E", 1.0}};
        for (auto it = columns.begin(); it != columns.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("PRODUTOS"), row);
    }
    void quote(int code, const QDate& day, double value)
    {
        exec(QStringLiteral("insert into EURO (CODIGO, DATA, VALOR) values (:c, :d, :v)"),
             {{"c", code}, {"d", QDateTime(day, QTime(0, 0))}, {"v", value}});
    }
    double price(int code, const char* column = "VL_VENDA")
    {
        return scalar(QStringLiteral("select %1 from PRODUTOS where CODIGO = :c").arg(QLatin1String(column)),
                      {{"c", code}})
            .toDouble();
    }

    testsupport::ScriptedPromptsGuard prompts;
};

TEST_F(Euro, TheRawMaterialsArePricedFromTheSelectedQuote)
{
    struct Case {
        const char* what;
        QVariantMap columns;
        double sale;
        double special;
    };
    const Case cases[] = {
        {"the example", {}, 130.0, 110.0},
        {"no special price keeps 0", {{"PR_VENDA_E", 0.0}}, 130.0, 0.0},
        {"percentages reaching 100 keep the stored price", {{"GANHO", 85.0}, {"OUTROS", 90.0}}, 1.0, 1.0},
        {"no percentage gives the base",
         {{"ICMS_D", 0.0}, {"GANHO", 0.0}, {"COMISSAO1", 0.0}, {"OUTROS", 0.0}},
         71.5,
         71.5},
    };
    int code = 0;
    for (const Case& c : cases)
        product(++code, c.columns);
    product(++code, {}, "1");  // bought in reais: not touched
    quote(1, QDate(2024, 1, 10), 5.5);
    quote(2, QDate(2024, 2, 10), 6.0);

    TF_Euro form;
    form.show();
    EXPECT_EQ(form.quotes().selectedValue(), 6.0);  // the latest
    prompts->expectConfirm(kConfirmSale, true).expectInformation(kUpdated);
    form.ui->BitBtn7->click();
    code = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++code;
        EXPECT_NEAR(price(code), c.sale, 1e-9);
        EXPECT_NEAR(price(code, "PR_VENDA_E"), c.special, 1e-9);
    }
    EXPECT_EQ(price(code + 1), 1.0);
    EXPECT_EQ(form.ui->ProgressBar1->value(), int(std::size(cases)));

    // an older quote chosen in the list prices with it, unrounded
    form.quotes().Qy_Dolar.first();
    prompts->expectConfirm(kConfirmSale, true).expectInformation(kUpdated);
    form.ui->BitBtn7->click();
    const double base = 10 * 5.5 + 5 + (5 + 10 * 5.5) * 0.1;
    EXPECT_DOUBLE_EQ(price(1), base / 0.55);
    EXPECT_NE(price(1), std::round(price(1) * 100) / 100);
    form.close();
}

TEST(EuroAndRtForms, AreOpenedByTheirNames)
{
    registers::registerCatalogueForms();
    registers::registerPatternForms();
    EXPECT_TRUE(shell::isFormRegistered(QStringLiteral("TF_Euro")));
    EXPECT_TRUE(shell::isFormRegistered(QStringLiteral("TF_Tabrt")));
}

TEST_F(Euro, WithoutAQuoteNothingIsPriced)
{
    product(1);
    TF_Euro form;
    form.show();
    prompts->expectWarning(
        QStringLiteral("Não há cotação do euro cadastrada: inclua a cotação antes de calcular o valor de venda."));
    form.ui->BitBtn7->click();
    EXPECT_EQ(price(1), 1.0);
    form.close();
}

// The quote under the cursor of nothing (or less) would price every euro
// stone at its freight alone: refused before the question, nothing priced.
TEST_F(Euro, AQuoteOfNothingPricesNothing)
{
    product(1);
    quote(1, QDate(2024, 1, 10), 5.5);
    quote(2, QDate(2024, 2, 10), 0);
    TF_Euro form;
    form.show();
    prompts->expectWarning(
        QStringLiteral("A cotação do euro escolhida é de 0,00 ou menos: altere a cotação ou "
                       "escolha outra antes de calcular o valor de venda."));
    form.ui->BitBtn7->click();
    EXPECT_EQ(price(1), 1.0);
    EXPECT_EQ(price(1, "PR_VENDA_E"), 1.0);
    form.close();
}

TEST_F(Euro, TheSpecialTableMovesByTheIndex)
{
    product(1, {{"PR_VENDA_E", 200.0}});
    product(2, {{"PR_VENDA_E", 200.0}}, "1");
    product(3, {{"PR_VENDA_E", 0.0}});
    TF_Euro form;
    form.show();
    form.ui->CheckBox1->click();
    EXPECT_TRUE(form.ui->BitBtn8->isEnabled());
    prompts->expectInformation(QStringLiteral("Deve ser informado o indice de reajuste"));
    form.ui->BitBtn8->click();

    form.ui->RealEdit2->setValue(-10);
    prompts->expectConfirm(kConfirmSpecial, true).expectInformation(kUpdated);
    form.ui->BitBtn8->click();
    EXPECT_DOUBLE_EQ(price(1, "PR_VENDA_E"), 180.0);
    EXPECT_DOUBLE_EQ(price(2, "PR_VENDA_E"), 200.0);  // in reais: only with "Todos os Itens"
    EXPECT_DOUBLE_EQ(price(3, "PR_VENDA_E"), 0.0);

    form.ui->CheckBox2->click();
    form.ui->RealEdit2->setValue(-10);
    prompts->expectConfirm(kConfirmSpecial, true).expectInformation(kUpdated);
    form.ui->BitBtn8->click();
    EXPECT_DOUBLE_EQ(price(2, "PR_VENDA_E"), 180.0);
    EXPECT_DOUBLE_EQ(price(1, "PR_VENDA_E"), 162.0);
    form.close();
}

// "Indice:" 10 and a run answered "Sim": pressed again at once, the prices
// are not raised a second time; the index must be typed anew. A run answered
// "Não" keeps the index for the next press.
TEST_F(Euro, TheSpecialTableIsRaisedOncePerIndexTyped)
{
    product(1, {{"PR_VENDA_E", 200.0}});
    TF_Euro form;
    form.show();
    form.ui->CheckBox1->click();
    form.ui->RealEdit2->setValue(10);
    prompts->expectConfirm(kConfirmSpecial, false);
    form.ui->BitBtn8->click();
    EXPECT_DOUBLE_EQ(form.ui->RealEdit2->value(), 10);

    prompts->expectConfirm(kConfirmSpecial, true).expectInformation(kUpdated);
    form.ui->BitBtn8->click();
    EXPECT_DOUBLE_EQ(price(1, "PR_VENDA_E"), 220.0);

    prompts->expectInformation(QStringLiteral("Deve ser informado o indice de reajuste"));
    form.ui->BitBtn8->click();
    EXPECT_DOUBLE_EQ(price(1, "PR_VENDA_E"), 220.0);
    form.close();
}

TEST_F(Euro, QuotesAreIncludedChangedAndDeleted)
{
    TF_Euro form;
    form.show();
    form.ui->BitBtn1->click();
    EXPECT_TRUE(form.ui->BitBtn4->isEnabled());
    form.ui->MaskEdit1->setDate(QDate(2024, 5, 2));
    form.ui->RealEdit1->setValue(5.87);
    form.ui->BitBtn4->click();
    EXPECT_EQ(scalar(QStringLiteral("select VALOR from EURO")).toDouble(), 5.87);
    EXPECT_FALSE(form.ui->BitBtn4->isEnabled());

    form.ui->BitBtn2->click();
    form.ui->RealEdit1->setValue(5.9);
    form.ui->BitBtn4->click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from EURO")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select VALOR from EURO")).toDouble(), 5.9);

    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    form.ui->BitBtn3->click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from EURO")).toInt(), 0);
    form.close();
}

// "&Grava" over a quote of 0,00 or less is refused: the latest quote, it
// would cost the purchases and price the euro stones at nothing. The entry
// stays, with "Valor:" given the focus and its text selected, and nothing is
// written; the quote typed next is saved.
TEST_F(Euro, AQuoteOfNothingOrLessIsRefusedAndTheEntryStays)
{
    const QString told = QStringLiteral("O valor da cotação do euro deve ser maior que 0,00.");
    quote(1, QDate(2024, 5, 2), 5.70);
    scalar(QStringLiteral("select gen_id(GEN_EURO_ID, 1) from RDB$DATABASE"));  // the key taken above
    const auto stored = [this] {
        return scalar(QStringLiteral("select list(cast(VALOR as numeric(9, 2)), ' ') from "
                                     "(select * from EURO order by CODIGO)"))
            .toString();
    };
    struct Case {
        const char* what;
        QPushButton* Ui::TF_Euro::*command;
        double typed;
        const char* saved;  // after 5,87 is typed over what was refused
    };
    const Case cases[] = {
        {"\"&Incluir\" left at 0,00", &Ui::TF_Euro::BitBtn1, 0, "5.70 5.87"},
        {"\"&Incluir\" below nothing", &Ui::TF_Euro::BitBtn1, -1, "5.70 5.87"},
        {"\"&Alterar\" to 0,00", &Ui::TF_Euro::BitBtn2, 0, "5.87"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("delete from EURO where CODIGO > 1"));
        exec(QStringLiteral("update EURO set VALOR = 5.70"));
        TF_Euro form;
        kit::ui::typeOverMaskedBoxes(form);  // as every window is opened
        uitest::showActive(&form);
        (form.ui.get()->*c.command)->click();
        form.ui->RealEdit1->setValue(c.typed);
        form.ui->RealEdit1->setCursorPosition(int(form.ui->RealEdit1->text().size()));
        uitest::StandingMessage message;
        prompts->expectInformation(told).meanwhile([&] { message.show(); });
        form.ui->BitBtn4->click();  // "&Grava"
        message.goBackTo(&form);
        EXPECT_EQ(stored(), QStringLiteral("5.70"));
        EXPECT_TRUE(form.ui->BitBtn4->isEnabled()) << "the entry stays";
        EXPECT_FALSE(form.ui->EvDBGrid3D1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), form.ui->RealEdit1);
        EXPECT_EQ(form.ui->RealEdit1->selectedText(), form.ui->RealEdit1->text());
        uitest::type(form.ui->RealEdit1, QStringLiteral("5,87"));
        form.ui->BitBtn4->click();
        EXPECT_EQ(stored(), QLatin1String(c.saved));
        form.close();
    }
}

// While a quote is typed the list stands still and "&Grava" writes the quote
// "&Alterar" began on; a date that is no date keeps the entry open as typed.
TEST_F(Euro, TheQuoteAlteredIsTheOneWrittenWhateverIsClicked)
{
    quote(1, QDate(2024, 5, 2), 5.70);
    quote(2, QDate(2024, 5, 9), 5.80);
    TF_Euro form;
    uitest::showActive(&form);
    ASSERT_EQ(form.quotes().selectedValue(), 5.80);  // the latest
    form.ui->BitBtn2->click();
    EXPECT_FALSE(form.ui->EvDBGrid3D1->isEnabled());
    uitest::clickCell(form.ui->EvDBGrid3D1, form.ui->EvDBGrid3D1->model()->index(0, 0));
    EXPECT_EQ(form.quotes().selectedValue(), 5.80);

    form.ui->RealEdit1->setValue(5.90);
    form.ui->MaskEdit1->setText(QStringLiteral("31/02/2024"));
    prompts->expectError(kit::text::notADate(QStringLiteral("31/02/2024")));
    form.ui->BitBtn4->click();
    EXPECT_TRUE(form.ui->BitBtn4->isEnabled()) << "the entry stays open to be mended";
    EXPECT_FALSE(form.ui->EvDBGrid3D1->isEnabled());
    EXPECT_DOUBLE_EQ(form.ui->RealEdit1->value(), 5.90);

    form.ui->MaskEdit1->setDate(QDate(2024, 5, 9));
    form.ui->BitBtn4->click();
    EXPECT_EQ(scalar(QStringLiteral("select VALOR from EURO where CODIGO = 2")).toDouble(), 5.90);
    EXPECT_EQ(scalar(QStringLiteral("select VALOR from EURO where CODIGO = 1")).toDouble(), 5.70);
    EXPECT_EQ(scalar(QStringLiteral("select DATA from EURO where CODIGO = 1")).toDate(), QDate(2024, 5, 2));
    EXPECT_TRUE(form.ui->EvDBGrid3D1->isEnabled());
    form.close();
}

// A quote saved out of date order (recorded late, or its date altered)
// takes its dated place in the list, as the window opened again lists it,
// and the list stands on the quote saved: the run prices with the quote the
// list shows chosen.
TEST_F(Euro, AQuoteSavedOutOfDateOrderTakesItsDatedPlace)
{
    quote(1, QDate(2024, 1, 10), 5.50);
    quote(2, QDate(2024, 2, 10), 6.00);
    scalar(QStringLiteral("select gen_id(GEN_EURO_ID, 2) from RDB$DATABASE"));  // the keys taken above
    TF_Euro form;
    uitest::showActive(&form);
    const auto listed = [&] {
        QStringList days;
        QAbstractItemModel* m = form.ui->EvDBGrid3D1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            days << m->index(r, 1).data().toString().left(5);
        return days.join(QLatin1Char(' '));
    };
    form.ui->BitBtn1->click();
    form.ui->MaskEdit1->setDate(QDate(2024, 1, 20));
    form.ui->RealEdit1->setValue(4.00);
    form.ui->BitBtn4->click();
    EXPECT_EQ(listed(), QStringLiteral("10/01 20/01 10/02"));
    EXPECT_EQ(form.quotes().selectedValue(), 4.00);
    EXPECT_EQ(form.ui->EvDBGrid3D1->currentIndex().row(), 1);

    // the latest quote's date altered to before the others
    uitest::clickCell(form.ui->EvDBGrid3D1, form.ui->EvDBGrid3D1->model()->index(2, 0));
    form.ui->BitBtn2->click();
    form.ui->MaskEdit1->setDate(QDate(2024, 1, 2));
    form.ui->BitBtn4->click();
    EXPECT_EQ(listed(), QStringLiteral("02/01 10/01 20/01"));
    EXPECT_EQ(form.quotes().selectedValue(), 6.00);
    EXPECT_EQ(form.ui->EvDBGrid3D1->currentIndex().row(), 0);
    form.close();
}

// A product another seat holds stops the run: the window's words, then why;
// no product has a new price, and no success is told.
class EuroTwoSeats : public Euro {};

TEST_F(EuroTwoSeats, AProductHeldElsewhereStopsTheRunAndChangesNothing)
{
    for (int c = 1; c <= 4; ++c)
        product(c);
    quote(1, QDate(2024, 2, 10), 6.0);
    db().setLockTimeout(1);
    auto other = openAnother();
    kit::db::Transaction held(*other, kit::db::EndAction::Rollback);
    kit::db::execute(held, QStringLiteral("update PRODUTOS set DESCRICAO = 'EM USO' where CODIGO = 3"));

    TF_Euro form;
    form.show();
    const QString refused = registers::euro::kErroGravacao + u'\n' + kit::db::kRowHeldElsewhere;
    prompts->expectConfirm(kConfirmSale, true).expectInformation(refused);
    form.ui->BitBtn7->click();
    // The special table's correction the same way.
    form.ui->CheckBox1->click();
    form.ui->RealEdit2->setValue(10);
    prompts->expectConfirm(kConfirmSpecial, true).expectInformation(refused);
    form.ui->BitBtn8->click();
    held.rollback();
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(price(c), 1.0) << c;
        EXPECT_EQ(price(c, "PR_VENDA_E"), 1.0) << c;
    }
    form.close();
}

// Another seat changed the quote's date and value while this seat altered
// its date: this seat's save is refused, and its second "&Grava" writes the
// date typed, never the value as this seat first showed it.
TEST_F(EuroTwoSeats, AQuoteSavedAgainAfterARefusalWritesOnlyWhatWasChanged)
{
    quote(1, QDate(2024, 5, 2), 5.70);
    TF_Euro form;
    form.show();
    form.ui->BitBtn2->click();
    form.ui->MaskEdit1->setDate(QDate(2024, 5, 3));
    {
        auto other = openAnother();
        kit::db::Transaction theirs(*other);
        kit::db::execute(theirs, QStringLiteral("update EURO set DATA = '2024-05-06', VALOR = 6.10 where CODIGO = 1"));
        theirs.commit();
    }
    prompts->expectError(kit::db::kRowChangedText);
    form.ui->BitBtn4->click();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from EURO")).toDouble(), 6.10);
    form.ui->BitBtn4->click();
    EXPECT_EQ(scalar(QStringLiteral("select DATA from EURO")).toDate(), QDate(2024, 5, 3));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from EURO")).toDouble(), 6.10);
    form.close();
}

// Another seat saves a special price while the correction runs: either it
// waits for the run, or the run corrects what that seat stored; the run
// never puts back a price from its own older reading.
TEST_F(EuroTwoSeats, APriceSavedElsewhereDuringTheCorrectionIsNeverPutBack)
{
    product(1, {{"PR_VENDA_E", 100.0}});
    product(2, {{"PR_VENDA_E", 100.0}});
    auto other = openAnother();
    other->setLockTimeout(1);
    bool theirsStored = false;
    registers::euro::correctSpecialTable(db(), 10, true, [&](int done, int) {
        if (done != 1)
            return;
        try {
            kit::db::Transaction theirs(*other);
            kit::db::execute(theirs, QStringLiteral("update PRODUTOS set PR_VENDA_E = 150 where CODIGO = 2"));
            theirs.commit();
            theirsStored = true;
        } catch (const kit::db::DbError&) {
            // held by the run: the other seat is told and saves again later
        }
    });
    EXPECT_DOUBLE_EQ(price(2, "PR_VENDA_E"), theirsStored ? 165.0 : 110.0);
    EXPECT_FALSE(theirsStored && price(2, "PR_VENDA_E") == 110.0);
}

// Another seat deletes the quote while "Confirma a exclusão?" waits and the
// list is read again meanwhile: the quote next to it stays.
TEST_F(EuroTwoSeats, AQuoteDeletedWhileTheDeleteIsAskedLeavesItsNeighbourAlone)
{
    quote(1, QDate(2024, 5, 2), 5.70);
    quote(2, QDate(2024, 5, 9), 5.80);
    TF_Euro form;
    form.show();
    ASSERT_TRUE(form.quotes().Qy_Dolar.locate(QStringLiteral("CODIGO"), 2));
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true)
        .meanwhile([&] {
            auto other = openAnother();
            kit::db::Transaction theirs(*other);
            kit::db::execute(theirs, QStringLiteral("delete from EURO where CODIGO = 2"));
            theirs.commit();
            form.quotes().Qy_Dolar.refresh();
        })
        .expectInformation(kit::db::kRowGoneText);
    form.ui->BitBtn3->click();
    EXPECT_EQ(scalar(QStringLiteral("select list(CODIGO) from EURO")).toString(), QStringLiteral("1"));
    form.close();
}

}  // namespace
