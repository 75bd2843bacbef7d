// The product picker opened over the real sales form: the choice lands in
// F_Vendas's item line with the lists standing on it, the special price of
// the document's client, the locality amount; consultation leaves the item
// line as it was.
#include "PickerFixture.h"

#include "sales/form/U_Vendas.h"
#include "sales/pickers/U_Pespro.h"
#include "ui_U_Pespro.h"
#include "ui_U_Vendas.h"

#include "kit/text/Money.h"

#include <gtest/gtest.h>

namespace {

using sales::F_Vendas;
using sales::TF_Vendas;
using sales::pickers::TF_Pespro;

class PesproSalesFormTest : public testsupport::PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        // Locality freight on (CONTROLE1 21), IND_SER off.
        exec("update PARAM set CONTROLE1 = :c1, IND_SER = '0'", {{"c1", switches({21})}});
        product(1, "1", "GRANITO CINZA[polido]", {{"VL_VENDA", 300.0}, {"PR_VENDA_E", 250.0}, {"DESCONTO", 4.0}});
        product(2, "2", "CUBA INOX", {{"VL_VENDA", 120.0}, {"UN", "PC"}});
        group(1, "SOLEIRA", {{"INDICE", 10.0}, {"UM", "M2"}, {"DESC_FRETE", 25.0}});
        insertRow("LOCALIDADE", {{"CODIGO", 1}, {"DESCRICAO", "CENTRO"}, {"INDICE", 80.0}});
        insertRow("CLIENTES", {{"CLI_NUMERO", 5},
                               {"CLI_TIPO", 1},
                               {"CLI_DATA_CADASTRO", QDate(2024, 1, 2)},
                               {"CLI_NOME", "CLIENTE ESPECIAL"},
                               {"CLI_CPF", "000.000.000-00"},
                               {"T_ESP", "X"}});
        vendas = std::make_unique<TF_Vendas>(nullptr, context());
        vendas->show();
        vendas->ui->Edit5->setText(QStringLiteral("5"));
        vendas->ui->DBLookupComboBox4->addItem(QStringLiteral("CENTRO"));
        vendas->ui->DBLookupComboBox4->setCurrentText(QStringLiteral("CENTRO"));
        shell::PesproConsulta.clear();
    }
    void TearDown() override
    {
        vendas->close();
        vendas.reset();
        PickerTest::TearDown();
    }

    // The item line as the sales form shows it.
    QStringList itemLine() const
    {
        auto* ui = vendas->ui.get();
        return {ui->Edit3->text(),      ui->Edit4->text(),       ui->RealEdit1->text(), ui->RealEdit2->text(),
                ui->RealEdit3->text(),  ui->RealEdit4->text(),   ui->RealEdit5->text(), ui->RealEdit6->text(),
                ui->RealEdit20->text(), ui->RealEdit45->text(),  ui->Edit17->text(),    ui->Edit34->text(),
                ui->Label69->text(),    ui->SpeedButton9->text()};
    }

    void choose(const QString& product, const QString& group)
    {
        TF_Pespro f(nullptr, context());
        f.show();
        f.ui->Edit2->setText(product);
        f.Edit2Exit();
        f.ui->Edit5->setText(group);
        f.Edit5Exit();
        f.close();
    }

    std::unique_ptr<TF_Vendas> vendas;
};

TEST_F(PesproSalesFormTest, TheChoiceLandsInTheSalesFormsItemLine)
{
    shell::PesproModo = QStringLiteral("1");
    vendas->ui->RealEdit2->setValue(2.5);
    choose("1", "1");
    auto* ui = vendas->ui.get();
    EXPECT_EQ(ui->Edit3->text(), QStringLiteral("SOLEIRA, GRANITO CINZA"));
    EXPECT_EQ(ui->Edit4->text(), QStringLiteral("M2"));
    // The client is on the special table: E = 250, plus the locality's 80
    // less the group's 25 %.
    EXPECT_EQ(ui->RealEdit45->text(), QStringLiteral("60,00"));
    EXPECT_EQ(ui->RealEdit5->text(), QStringLiteral("310,00"));
    EXPECT_EQ(ui->RealEdit4->text(), QStringLiteral("10,00"));
    EXPECT_EQ(ui->RealEdit6->text(), QStringLiteral("4,00"));
    EXPECT_EQ(ui->RealEdit20->text(), QStringLiteral("10,00"));
    EXPECT_EQ(ui->Edit17->text(), QStringLiteral("M2"));
    EXPECT_EQ(ui->Edit34->text(), QStringLiteral("1"));
    EXPECT_EQ(ui->Label69->text(), QStringLiteral("1"));
    EXPECT_EQ(ui->RealEdit1->text(), QStringLiteral("1,00"));
    EXPECT_EQ(ui->RealEdit2->text(), QStringLiteral("0,000"));  // a new item starts its measures at 0
    EXPECT_TRUE(ui->RealEdit2->isEnabled());
    // The item entry finds the chosen rows under its lists.
    EXPECT_EQ(vendas->Qy_Produtos.value("CODIGO"), QVariant(1));
    EXPECT_EQ(vendas->Qy_Servico.value("CODIGO"), QVariant(1));
    EXPECT_EQ(vendas->Qy_Cliente.value("CLI_NUMERO"), QVariant(5));

    // A resale product: no measures, the normal price of a client's
    // special table (17 "F": the ordinary test), quantity 1.
    choose("2", "1");
    EXPECT_EQ(ui->Edit3->text(), QStringLiteral("SOLEIRA, CUBA INOX"));
    EXPECT_EQ(ui->RealEdit5->text(), QStringLiteral("0,00"));  // no special price for it
    EXPECT_FALSE(ui->RealEdit2->isEnabled());
    EXPECT_EQ(vendas->Qy_Produtos.value("CODIGO"), QVariant(2));
}

TEST_F(PesproSalesFormTest, AProductAddedByAnotherSeatIsFound)
{
    product(3, "2", "TORNEIRA", {{"VL_VENDA", 80.0}, {"UN", "PC"}});
    shell::PesproModo = QStringLiteral("1");
    vendas->ui->Edit5->setText(QStringLiteral("0"));  // no client yet: the normal price
    choose("3", "1");
    EXPECT_EQ(vendas->ui->Edit3->text(), QStringLiteral("SOLEIRA, TORNEIRA"));
    EXPECT_EQ(vendas->ui->RealEdit5->text(), QStringLiteral("80,00"));
    EXPECT_EQ(vendas->Qy_Produtos.value("CODIGO"), QVariant(3));
}

TEST_F(PesproSalesFormTest, ConsultationLeavesTheItemLineAsItWas)
{
    vendas->ui->Edit3->setText(QStringLiteral("ITEM EM DIGITAÇÃO"));
    vendas->ui->RealEdit5->setValue(99);
    const QStringList before = itemLine();
    shell::PesproModo = QStringLiteral("2");
    shell::PesproConsulta = QStringLiteral("1");
    choose("1", "1");
    EXPECT_EQ(itemLine(), before);
}

}  // namespace
