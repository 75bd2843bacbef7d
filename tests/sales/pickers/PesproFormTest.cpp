// The product picker as its openers meet it: every way of closing writes the
// choice back into the opener's item line, consultation writes nothing, an
// empty list writes no item, and what it reads of its opener when it opens.
#include "PickerFixture.h"

#include "sales/pickers/PickerForms.h"
#include "sales/pickers/U_Pespro.h"
#include "ui_U_Pespro.h"

#include "registers/pattern/RegisterPattern.h"
#include "shell/FormRegistry.h"

#include "kit/db/DataSetModel.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QMenu>

namespace {

using kit::text::Money;
using sales::pickers::ItemLineFill;
using sales::pickers::OpenerScope;
using sales::pickers::TF_Pespro;

// A recording item line plays the opener: the picker reads its starting values from `given`, and
// each write it makes is added to `fills`. OpenerScope registers a line under a code, PesproModo
// names the code the picker is opened for, and PesproConsulta set to "1" makes it a consultation.
// These two are globals that outlive a form, so each test sets what it needs before show().
// Closing the form triggers the write, which is why tests count the fills after it.
class PesproFormTest : public testsupport::PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        // The bracketed part of the name tells the two kinds of opener apart: the sales line drops
        // it, the service-order line keeps it.
        product(1, "1", "GRANITO CINZA[polido]", {{"VL_VENDA", 300.0}, {"PR_VENDA_E", 250.0}, {"DESCONTO", 4.0}});
        product(2, "3", "POLIMENTO", {{"VL_VENDA", 20.0}, {"PR_VENDA_E", 18.0}, {"UN", "ML"}});
        group(1, "SOLEIRA", {{"INDICE", 10.0}, {"UM", "M2"}});
        group(2, "PEÇAS", {{"INDICE", 5.0}});
        // By default both switch sets are empty and the opener already has product 1, group 1 and
        // quantity 3, so the lists have an item to stand on at opening. Tests change single values
        // before they call show().
        line.given.controle = switches({});
        line.given.controle1 = switches({});
        line.given.indSer = QStringLiteral("0");
        line.given.currentProduct = 1;
        line.given.currentGroup = 1;
        line.given.quantity = 3;
    }

    std::unique_ptr<TF_Pespro> show(const registers::Context& ctx)
    {
        // The form has no parent, so the returned pointer is its only owner.
        auto f = std::make_unique<TF_Pespro>(nullptr, ctx);
        f->show();
        return f;
    }

    testsupport::RecordingItemLine line;
};

TEST_F(PesproFormTest, EveryCloseWritesTheChoiceIntoTheSalesForm)
{
    // The three ways a user can leave the picker; each must give the same single write.
    const std::function<void(TF_Pespro&)> closers[] = {
        [](TF_Pespro& f) { f.close(); },                 // the close box
        [](TF_Pespro& f) { f.ui->cmdVoltar->click(); },  // "Retorna"
        [](TF_Pespro& f) { f.EdDBGrid1DblClick(); },     // double click on the product
    };
    for (const auto& closeIt : closers) {
        // The line is shared by the three runs, so it is emptied to let the count below refer to
        // one close.
        line.fills.clear();
        OpenerScope scope(QStringLiteral("1"), &line);
        shell::PesproModo = QStringLiteral("1");
        shell::PesproConsulta.clear();
        auto f = show(context());
        // Standing on the item the sales form had.
        EXPECT_EQ(f->lists().product()->code, QVariant(1));
        EXPECT_EQ(f->lists().group()->code, QVariant(1));
        closeIt(*f);
        EXPECT_FALSE(f->isVisible());
        // Exactly one write: a button that writes and then closes the form must not write a second
        // time.
        ASSERT_EQ(line.fills.size(), 1u);
        const ItemLineFill& fill = line.fills.front();
        EXPECT_TRUE(fill.hasItem);
        EXPECT_EQ(fill.description, QStringLiteral("SOLEIRA, GRANITO CINZA"));
        EXPECT_EQ(fill.unit, QStringLiteral("M2"));
        // The group's 10 % is not added here; it travels apart as the surcharge. The service-order
        // line, by contrast, gets it inside the price.
        EXPECT_EQ(fill.unitPrice, Money(300));
        EXPECT_EQ(fill.surcharge, 10.0);
        // Comes from the product's DESCONTO of 4.
        EXPECT_EQ(fill.rt, 4.0);
        EXPECT_EQ(fill.groupCodeText, QStringLiteral("1"));
        EXPECT_EQ(fill.quantity, 3.0);  // typed before the search, kept for a raw material
        EXPECT_EQ(fill.localityAmount, Money(0));
    }
}

TEST_F(PesproFormTest, TheChoiceIsWhereTheCursorsStand)
{
    OpenerScope scope(QStringLiteral("1"), &line);
    shell::PesproModo = QStringLiteral("1");
    shell::PesproConsulta.clear();
    // Product 2 costs 20 on the normal table and 18 on the special one, so the price shows which
    // was read.
    line.given.clientTesp = QStringLiteral("X");  // the special price
    auto f = show(context());
    // Setting the text does not leave the box, so the exit handler that moves the cursor is called
    // directly.
    f->ui->Edit2->setText(QStringLiteral("2"));
    f->Edit2Exit();
    f->ui->Edit5->setText(QStringLiteral("2"));
    f->Edit5Exit();
    f->close();
    ASSERT_EQ(line.fills.size(), 1u);
    EXPECT_EQ(line.fills[0].description, QStringLiteral("PEÇAS, POLIMENTO"));
    EXPECT_EQ(line.fills[0].productCode, QVariant(2));
    EXPECT_EQ(line.fills[0].unitPrice, Money(18));  // the client's special price
    EXPECT_FALSE(line.fills[0].measuresEnabled);
}

// Two openers are registered at once, so a write that reached either of them by mistake would be
// recorded.
TEST_F(PesproFormTest, ConsultationWritesNothing)
{
    testsupport::RecordingItemLine serviceOrder;
    OpenerScope sales(QStringLiteral("1"), &line);
    OpenerScope so(QStringLiteral("3"), &serviceOrder);
    // As the main window's PRODUTOS button opens it, by its registered name.
    shell::PesproModo = QStringLiteral("2");
    shell::PesproConsulta = QStringLiteral("1");
    sales::pickers::registerPickerForms();
    // openForm() is given only a name, so the context has to come from the provider. The lambda
    // holds this fixture, so the previous provider is put back as soon as the form has closed.
    const auto previous = registers::setContextProvider([this] { return context(); });
    testsupport::ScriptedModalsGuard forms;
    // Runs while the picker is open. The cast relies on the name expected here being the one
    // registered for TF_Pespro.
    forms->expect("TF_Pespro", [](QDialog& d) {
        auto& f = static_cast<TF_Pespro&>(d);
        f.ui->Edit3->setText(QStringLiteral("polimento"));
        f.EdDBGrid1DblClick();
    });
    shell::openForm(QStringLiteral("TF_Pespro"));
    registers::setContextProvider(previous);
    EXPECT_TRUE(line.fills.empty());
    EXPECT_TRUE(serviceOrder.fills.empty());

    // From a service-order form with the consultation mark: nothing either.
    shell::PesproModo = QStringLiteral("3");
    // PesproConsulta is still "1" from above, so only the opener's code differs between these
    // closes.
    show(context())->close();
    EXPECT_TRUE(serviceOrder.fills.empty());
    // From the sales form, only the locality amount the line keeps apart.
    shell::PesproModo = QStringLiteral("1");
    // Here one write does arrive, but without an item, so the opener must test hasItem before it
    // touches its line.
    show(context())->close();
    ASSERT_EQ(line.fills.size(), 1u);
    EXPECT_FALSE(line.fills[0].hasItem);
}

// An empty list still gives one write on closing, marked as having no item, after the user has
// been told.
TEST_F(PesproFormTest, AnEmptyListWritesNoItem)
{
    OpenerScope scope(QStringLiteral("1"), &line);
    shell::PesproModo = QStringLiteral("1");
    shell::PesproConsulta.clear();
    testsupport::ScriptedPromptsGuard prompts;
    // Two messages in this order: no match for the text typed, then no product found when the form
    // closes on the empty list.
    prompts->expectInformation(registers::kNoMatch).expectInformation(sales::pickers::kProdutoNaoEncontrado);
    auto f = show(context());
    f->ui->Edit3->setText(QStringLiteral("nada disso"));
    f->close();
    ASSERT_EQ(line.fills.size(), 1u);
    EXPECT_FALSE(line.fills[0].hasItem);
}

TEST_F(PesproFormTest, NoGroupChosenPricesWithoutAnyGroup)
{
    // The opener still names group 1, which no longer exists, so the picker has no group to stand
    // on. Both the group's name and its 10 % must then be absent.
    exec("delete from SERVICO");
    OpenerScope scope(QStringLiteral("1"), &line);
    shell::PesproModo = QStringLiteral("1");
    shell::PesproConsulta.clear();
    auto f = show(context());
    f->close();
    ASSERT_EQ(line.fills.size(), 1u);
    EXPECT_EQ(line.fills[0].description, QStringLiteral("GRANITO CINZA"));
    EXPECT_EQ(line.fills[0].surcharge, 0.0);
    EXPECT_EQ(line.fills[0].groupCodeText, QString());
}

// Compares with the sales line from the same starting values, apart from indSer.
TEST_F(PesproFormTest, AServiceOrderFormGetsItsOwnLine)
{
    testsupport::RecordingItemLine serviceOrder;
    serviceOrder.given = line.given;
    serviceOrder.given.indSer = QStringLiteral("1");
    OpenerScope scope(QStringLiteral("3"), &serviceOrder);
    shell::PesproModo = QStringLiteral("3");
    shell::PesproConsulta.clear();
    auto f = show(context());
    f->close();
    ASSERT_EQ(serviceOrder.fills.size(), 1u);
    EXPECT_EQ(serviceOrder.fills[0].description, QStringLiteral("SOLEIRA, GRANITO CINZA[polido]"));
    // The group's 10 % is inside the price: 300 + 30 = 330.
    EXPECT_EQ(serviceOrder.fills[0].unitPrice, Money(330));
    // The opener had 3, but this line does not keep the quantity typed before the search. Its rt
    // is left unset, which is not the same as 0.
    EXPECT_EQ(serviceOrder.fills[0].quantity, 0.0);
    EXPECT_FALSE(serviceOrder.fills[0].rt.has_value());
}

// Opens the picker several times with different starting values, since these are read at opening
// and not followed afterwards.
TEST_F(PesproFormTest, WhatTheOpenerAndTheUserDecideAtOpening)
{
    OpenerScope scope(QStringLiteral("1"), &line);
    shell::PesproModo = QStringLiteral("1");
    shell::PesproConsulta.clear();
    {
        // Column 6 switches to the special price while its heading stays the same, so the field
        // name has to be checked as well as the heading.
        line.given.specialTableBox = true;
        auto f = show(context({}, true));
        EXPECT_EQ(f->ui->EdDBGrid1->dataSetModel()->columns().at(6).field, QStringLiteral("PR_VENDA_E"));
        EXPECT_EQ(f->ui->EdDBGrid1->dataSetModel()->headerData(6, Qt::Horizontal).toString(),
                  QStringLiteral("VL_VENDA"));
        EXPECT_TRUE(f->ui->Edit2->isEnabled());
        EXPECT_FALSE(f->ui->CheckBox1->isHidden());  // a master user
        f->close();
    }
    {
        line.given.specialTableBox = false;
        // With switch 73 on, both code boxes are locked and the product can be searched by
        // description only.
        line.given.controle1 = switches({73});  // "Utilizar somente descrição"
        auto f = show(context());
        EXPECT_EQ(f->ui->EdDBGrid1->dataSetModel()->columns().at(6).field, QStringLiteral("VL_VENDA"));
        EXPECT_FALSE(f->ui->Edit2->isEnabled());
        EXPECT_FALSE(f->ui->Edit5->isEnabled());
        EXPECT_TRUE(f->ui->CheckBox1->isHidden());
        f->close();
    }
    {
        line.given.controle1 = switches({});
        // These context values lock Edit6, and closing then reports that no product was found.
        auto f = show(context({131}, false, {11}));
        EXPECT_FALSE(f->ui->Edit6->isEnabled());
        testsupport::ScriptedPromptsGuard prompts;  // no special-table item here
        prompts->expectInformation(sales::pickers::kProdutoNaoEncontrado);
        f->close();
    }
    // A code other than "1" to "4": the double click does not close.
    shell::PesproModo = QStringLiteral("5");
    // close() still works with this code; only the double click is ignored.
    auto f = show(context());
    f->EdDBGrid1DblClick();
    EXPECT_TRUE(f->isVisible());
    f->close();
}

// One order dated 2 May 2024 falls inside the period typed below, so the sums equal that row's own
// figures.
TEST_F(PesproFormTest, TheOrdersPanelSumsTheProductsOrders)
{
    insertRow("MOVIMENTO1", {{"I_VENDAS", 1},
                             {"N_VENDAS", 10},
                             {"TIPO", "2"},
                             {"DATA", QDateTime(QDate(2024, 5, 2), QTime())},
                             {"COD_PRODUTO", "1"},
                             {"QTDE_M2", "3.5"},
                             {"PRECO_VISTA", "1050"}});
    shell::PesproModo = QStringLiteral("2");
    shell::PesproConsulta = QStringLiteral("1");
    auto f = show(context());
    // The menu text is built as the menu opens, so it has to be opened before the text is read.
    f->PopupMenu1Popup();
    EXPECT_EQ(f->popupMenu()->actions().first()->text(),
              QStringLiteral("Relação de Pedidos do Produto n. ") + f->lists().product()->code.toString());
    // Stands the list on product 1, the one the order names, before the panel is opened for it.
    f->ui->Edit2->setText(QStringLiteral("1"));
    f->Edit2Exit();
    f->Pedidos1Click();
    EXPECT_FALSE(f->ui->Panel5->isHidden());
    EXPECT_TRUE(f->ui->MaskEdit1->isEmpty());
    f->ui->MaskEdit1->setText(QStringLiteral("01/05/2024"));
    f->ui->MaskEdit2->setText(QStringLiteral("31/05/2024"));
    // Adds up the orders between the two dates; 3.5 and 1050 then appear in Brazilian notation as
    // 3,50 and 1.050,00.
    f->BitBtn2Click();
    EXPECT_EQ(f->ui->Label29->text(), QStringLiteral("GRANITO CINZA[polido]"));
    EXPECT_EQ(f->ui->RealEdit1->text(), QStringLiteral("3,50"));
    EXPECT_EQ(f->ui->RealEdit2->text(), QStringLiteral("1.050,00"));
    f->BitBtn1Click();
    EXPECT_TRUE(f->ui->Panel5->isHidden());
    f->close();
}

}  // namespace
