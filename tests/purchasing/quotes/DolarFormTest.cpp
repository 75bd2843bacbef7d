// "Cotação do Dolar": a quote being typed is written to the row it began on.
#include "purchasing/quotes/QuotePricing.h"
#include "purchasing/quotes/U_Dolar.h"

#include "ui_U_Dolar.h"

#include "purchasing/PurchasingFixture.h"

#include "kit/db/DataSet.h"
#include "kit/ui/Keys.h"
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

// "&Incluir", the quote typed over the "0,00" the box shows, Enter, Enter:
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

}  // namespace
