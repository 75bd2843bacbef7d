// "Cotação do Dolar": a quote being typed is written to the row it began on.
#include "purchasing/quotes/QuotePricing.h"
#include "purchasing/quotes/U_Dolar.h"

#include "ui_U_Dolar.h"

#include "purchasing/PurchasingFixture.h"

#include "kit/db/DataSet.h"
#include "kit/ui/Keys.h"
#include "kit/ui/MaskedBoxes.h"
#include "support/ScriptedPromptsGuard.h"

#include <QApplication>

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"

using purchasing::quotes::TF_Dolar;

namespace {

// Last week's quote and today's, the form standing on today's (the last).
class DolarFormTest : public purchasingtest::PurchasingTest {
protected:
    void SetUp() override
    {
        PurchasingTest::SetUp();
        dollar(1, QDate(2024, 2, 27), 5.10);
        dollar(2, QDate(2024, 3, 5), 5.20);
        scalar(QStringLiteral("select gen_id(GEN_DOLAR_ID, 2) from RDB$DATABASE"));  // the keys taken above
    }
    QString quotes()
    {
        return scalar(QStringLiteral("select list(CODIGO || ':' || extract(day from DATA) || '/' || "
                                     "extract(month from DATA) || '=' || cast(VALOR as numeric(9, 2)), ' ') "
                                     "from (select * from DOLAR order by CODIGO)"))
            .toString();
    }
};

TEST_F(DolarFormTest, AClickOnAnotherQuoteWhileOneIsTypedMovesNothing)
{
    struct Case {
        const char* what;
        std::function<void(TF_Dolar&)> start;
        const char* after;
    };
    const Case cases[] = {
        {"\"&Alterar\" today's 5,20", [](TF_Dolar& f) { f.ui->BitBtn2->click(); }, "1:27/2=5.10 2:5/3=5.30"},
        {"\"&Incluir\" a new one", [](TF_Dolar& f) { f.ui->BitBtn1->click(); }, "1:27/2=5.10 2:5/3=5.20 3:5/3=5.30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("delete from DOLAR where CODIGO > 2"));
        exec(QStringLiteral("update DOLAR set VALOR = 5.20 where CODIGO = 2"));
        testsupport::ScriptedPromptsGuard prompts;
        TF_Dolar form(context());
        ASSERT_EQ(form.quotes().field(QStringLiteral("CODIGO")).asInt(), 2);
        c.start(form);
        EXPECT_FALSE(form.ui->EvDBGrid3D1->isEnabled());
        purchasingtest::clickRow(form.ui->EvDBGrid3D1, 0);  // last week's
        EXPECT_EQ(form.quotes().field(QStringLiteral("CODIGO")).asInt(), 2);
        form.ui->RealEdit1->setValue(5.30);
        form.ui->BitBtn4->click();  // "&Grava"
        EXPECT_EQ(quotes(), QString::fromLatin1(c.after));
        EXPECT_TRUE(form.ui->EvDBGrid3D1->isEnabled());
    }
}

// "&Incluir", a click after the "0,00" the box shows, the quote typed, Enter, Enter:
// the box says it takes no more decimals as each key comes, and "&Grava"
// refuses a quote of 0 (it would price every imported stone at nothing),
// keeping the edit with the focus on "Valor:"; the next value typed is saved.
TEST_F(DolarFormTest, AQuoteTheBoxCannotTakeOrOfNothingIsToldAndNotSaved)
{
    testsupport::ScriptedPromptsGuard prompts;
    TF_Dolar form(context());
    uitest::showActive(&form);
    form.ui->BitBtn1->click();  // "&Incluir"
    ASSERT_EQ(QApplication::focusWidget(), form.ui->RealEdit1);
    form.ui->RealEdit1->setCursorPosition(4);  // a click after the "0,00" shown
    for (int i = 0; i < 8; ++i)
        prompts->expectWarning(QStringLiteral("Este campo aceita no máximo 2 casas decimais."));
    uitest::type(form.ui->RealEdit1, QStringLiteral("17122026"));
    EXPECT_EQ(form.ui->RealEdit1->text(), QStringLiteral("0,00"));
    uitest::pressEnter(QApplication::focusWidget());
    ASSERT_EQ(QApplication::focusWidget(), form.ui->BitBtn4);
    prompts->expectInformation(purchasing::quotes::kCotacaoZero);
    uitest::pressEnter(QApplication::focusWidget());  // "&Grava"
    EXPECT_EQ(quotes(), QStringLiteral("1:27/2=5.10 2:5/3=5.20"));
    EXPECT_EQ(QApplication::focusWidget(), form.ui->RealEdit1);
    EXPECT_TRUE(form.ui->BitBtn4->isEnabled());

    // a quote below nothing is no quote either
    form.ui->RealEdit1->setValue(-5.25);
    prompts->expectInformation(purchasing::quotes::kCotacaoZero);
    form.ui->BitBtn4->click();
    EXPECT_EQ(quotes(), QStringLiteral("1:27/2=5.10 2:5/3=5.20"));

    form.ui->RealEdit1->selectAll();
    uitest::type(form.ui->RealEdit1, QStringLiteral("5,31"));
    form.ui->BitBtn4->click();
    EXPECT_EQ(quotes(), QStringLiteral("1:27/2=5.10 2:5/3=5.20 3:5/3=5.31"));
}

// "&Incluir", Enter, Enter: "&Grava" refuses the "0,00" with its message on
// the screen and hands the focus to "Valor:", which the window takes back only
// once the message has gone: the quote typed then replaces the "0,00" whole
// and is saved.
TEST_F(DolarFormTest, TheQuoteTypedAfterTheRefusalOfNothingReplacesIt)
{
    testsupport::ScriptedPromptsGuard prompts;
    TF_Dolar form(context());
    kit::ui::typeOverMaskedBoxes(form);  // as every window is opened
    uitest::showActive(&form);
    form.ui->BitBtn1->click();  // "&Incluir"
    uitest::pressEnter(QApplication::focusWidget());
    ASSERT_EQ(QApplication::focusWidget(), form.ui->BitBtn4);
    uitest::StandingMessage message;
    prompts->expectInformation(purchasing::quotes::kCotacaoZero).meanwhile([&] { message.show(); });
    uitest::pressEnter(QApplication::focusWidget());  // "&Grava"
    message.goBackTo(&form);
    ASSERT_EQ(QApplication::focusWidget(), form.ui->RealEdit1);
    EXPECT_EQ(form.ui->RealEdit1->selectedText(), QStringLiteral("0,00"));
    uitest::type(form.ui->RealEdit1, QStringLiteral("6,10"));
    EXPECT_EQ(form.ui->RealEdit1->text(), QStringLiteral("6,10"));
    form.ui->BitBtn4->click();
    EXPECT_EQ(quotes(), QStringLiteral("1:27/2=5.10 2:5/3=5.20 3:5/3=6.10"));
}

// "&Cancelar" ends the edit: the grid answers again and "&Grava" writes nothing.
TEST_F(DolarFormTest, CancellingGivesTheGridBackAndWritesNothing)
{
    testsupport::ScriptedPromptsGuard prompts;
    TF_Dolar form(context());
    form.ui->BitBtn2->click();
    form.ui->RealEdit1->setValue(9.99);
    form.ui->BitBtn5->click();
    EXPECT_TRUE(form.ui->EvDBGrid3D1->isEnabled());
    EXPECT_FALSE(form.ui->BitBtn4->isEnabled());
    form.BitBtn4Click();
    EXPECT_EQ(quotes(), QStringLiteral("1:27/2=5.10 2:5/3=5.20"));
    purchasingtest::clickRow(form.ui->EvDBGrid3D1, 0);
    EXPECT_EQ(form.quotes().field(QStringLiteral("CODIGO")).asInt(), 1);
}

// The special table raised by "Indice:" 10: a second press of its "&Calc.Vlr."
// raises nothing until an index is typed again; a run answered "Não" keeps
// the index for the next press.
TEST_F(DolarFormTest, TheSpecialTableIsRaisedOncePerIndexTyped)
{
    product(1, "1", "IMPORTADO", 100, "2");
    exec(QStringLiteral("update PRODUTOS set PR_VENDA_E = 200"));
    const auto especial = [this] {
        return scalar(QStringLiteral("select PR_VENDA_E from PRODUTOS where CODIGO = 1")).toDouble();
    };
    testsupport::ScriptedPromptsGuard prompts;
    TF_Dolar form(context());
    form.ui->CheckBox1->setChecked(true);
    form.ui->RealEdit2->setValue(10);
    prompts->expectConfirm(purchasing::quotes::kConfirmaEspecial, false);
    form.ui->BitBtn8->click();
    EXPECT_DOUBLE_EQ(especial(), 200);
    EXPECT_DOUBLE_EQ(form.ui->RealEdit2->value(), 10);

    prompts->expectConfirm(purchasing::quotes::kConfirmaEspecial, true);
    prompts->expectInformation(purchasing::quotes::kAtualizados);
    form.ui->BitBtn8->click();
    EXPECT_DOUBLE_EQ(especial(), 220);

    prompts->expectInformation(purchasing::quotes::kIndiceObrigatorio);
    form.ui->BitBtn8->click();  // pressed again: not 242
    EXPECT_DOUBLE_EQ(especial(), 220);

    form.ui->RealEdit2->setValue(10);  // typed anew: a second raise on purpose
    prompts->expectConfirm(purchasing::quotes::kConfirmaEspecial, true);
    prompts->expectInformation(purchasing::quotes::kAtualizados);
    form.ui->BitBtn8->click();
    EXPECT_DOUBLE_EQ(especial(), 242);
}

// A quote altered here while another seat deletes it: "&Grava" says so and
// the value typed stays in the box; nothing is written.
class DolarFormTwoSeats : public DolarFormTest {};

TEST_F(DolarFormTwoSeats, AQuoteDeletedElsewhereIsNotSavedSilently)
{
    testsupport::ScriptedPromptsGuard prompts;
    TF_Dolar form(context());
    form.ui->BitBtn2->click();
    form.ui->RealEdit1->setValue(5.30);
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("delete from DOLAR where CODIGO = 2"));
        tr.commit();
    }
    prompts->expectInformation(purchasing::kErroGravacao + QLatin1Char('\n') + kit::db::kRowDeletedText);
    form.ui->BitBtn4->click();
    EXPECT_EQ(quotes(), QStringLiteral("1:27/2=5.10"));
    EXPECT_DOUBLE_EQ(form.ui->RealEdit1->value(), 5.30);
}

// "&Calc.Vlr." prices the stones bought in dollars at the quote under the
// cursor as the product register composes a price: no percentage at all (a
// stone just registered) gives its base, percentages summing below nothing (a
// margin the register stored under the base) a price under the base,
// percentages of 100 or more keep the price the stone has (the register
// refuses to compose one).
TEST_F(DolarFormTest, TheRunPricesAsTheRegisterComposes)
{
    struct Case {
        const char* what;
        double icms, ganho, outros, comissao, desconto;
        double venda, especial;
    };
    // cost 10 dollars at 5,20, freight 8, loss 10 %: base 66
    const Case cases[] = {
        {"the example", 12, 30, 20, 3, 5, 132, 110},
        {"no percentage", 0, 0, 0, 0, 0, 66, 66},
        {"no margin of the special table", 12, 30, 0, 3, 5, 132, 66 / 0.8},
        {"percentages of 100 keep the prices", 40, 50, 50, 5, 5, 77, 88},
        {"only the sale's of 100", 40, 50, 20, 5, 5, 77, 66 / 0.3},
        {"a margin below nothing", 0, -10, 0, 0, 0, 60, 66},
    };
    int code = 0;
    for (const Case& c : cases) {
        product(++code, "1", "IMPORTADO", 10, "2");
        exec(QStringLiteral("update PRODUTOS set FRETE = 8, PERDA = 10, ICMS_D = :i, GANHO = :g, OUTROS = :o, "
                            "COMISSAO1 = :c, AD_DESCONTO = :d, VL_VENDA = 77, PR_VENDA_E = 88 where CODIGO = :k"),
             {{"i", c.icms}, {"g", c.ganho}, {"o", c.outros}, {"c", c.comissao}, {"d", c.desconto}, {"k", code}});
    }
    testsupport::ScriptedPromptsGuard prompts;
    TF_Dolar form(context());
    prompts->expectConfirm(purchasing::quotes::kConfirmaImportados, true)
        .expectInformation(purchasing::quotes::kAtualizados);
    form.ui->BitBtn7->click();
    code = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++code;
        const auto price = [&](const char* column) {
            return scalar(QStringLiteral("select %1 from PRODUTOS where CODIGO = :c").arg(QLatin1String(column)),
                          {{"c", code}})
                .toDouble();
        };
        EXPECT_NEAR(price("VL_VENDA"), c.venda, 1e-9);
        EXPECT_NEAR(price("PR_VENDA_E"), c.especial, 1e-9);
    }
}

// With no quote, or the quote under the cursor of nothing, the run is refused
// before its question and no price moves.
TEST_F(DolarFormTest, NoQuoteOrAQuoteOfNothingRefusesTheRun)
{
    product(1, "1", "IMPORTADO", 10, "2");
    exec(QStringLiteral("update PRODUTOS set FRETE = 8, GANHO = 30, VL_VENDA = 77, PR_VENDA_E = 88"));
    struct Case {
        const char* what;
        const char* quotes;
        const char* told;
    };
    const Case cases[] = {
        {"a quote of nothing under the cursor", "update DOLAR set VALOR = 0 where CODIGO = 2",
         "A cotação do dólar escolhida é de 0,00 ou menos: altere a cotação ou escolha outra antes de calcular o "
         "valor de venda."},
        {"a quote below nothing", "update DOLAR set VALOR = -1 where CODIGO = 2",
         "A cotação do dólar escolhida é de 0,00 ou menos: altere a cotação ou escolha outra antes de calcular o "
         "valor de venda."},
        {"no quote", "delete from DOLAR",
         "Não há cotação do dólar cadastrada: inclua a cotação antes de calcular o valor de venda."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QString::fromLatin1(c.quotes));
        testsupport::ScriptedPromptsGuard prompts;
        TF_Dolar form(context());
        prompts->expectWarning(QString::fromUtf8(c.told));
        form.ui->BitBtn7->click();
        EXPECT_EQ(scalar(QStringLiteral("select VL_VENDA from PRODUTOS")).toDouble(), 77);
        EXPECT_EQ(scalar(QStringLiteral("select PR_VENDA_E from PRODUTOS")).toDouble(), 88);
    }
}

}  // namespace
