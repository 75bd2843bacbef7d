// The item road through the real product picker: "Inc&luir" opens it, the
// seller chooses group and product, and the line it writes is measured and
// confirmed into the user's scratch items.
#include "../form/SalesFormFixture.h"

#include "sales/pickers/PickerForms.h"
#include "sales/pickers/U_Pespro.h"
#include "ui_U_Pespro.h"

#include <gtest/gtest.h>

namespace {

using kit::text::Money;
using sales::pickers::TF_Pespro;

class PickerRoadTest : public salesformtest::SalesFormTest {};

TEST_F(PickerRoadTest, TheChosenItemIsMeasuredAndConfirmed)
{
    insert("SERVICO", {{"CODIGO", 2}, {"DESCRICAO", "SOLEIRA["}, {"UM", "M2"}, {"INDICE", 10}});
    sales::TF_Vendas& f = open();
    startNew();
    sales::pickers::registerPickerForms();
    forms->expect("TF_Pespro", [](QDialog& d) {
        auto& p = static_cast<TF_Pespro&>(d);
        p.ui->Edit2->setText(QString::number(salesformtest::kGranito));
        p.Edit2Exit();
        p.ui->Edit5->setText(QStringLiteral("2"));
        p.Edit5Exit();
        p.ui->cmdVoltar->click();
    });
    f.cmdNovoClick();
    EXPECT_EQ(f.ui->Edit3->text(), QStringLiteral("SOLEIRA, GRANITO PRETO"));
    EXPECT_EQ(f.ui->RealEdit5->money(), Money(500));
    EXPECT_EQ(f.ui->RealEdit4->text(), QStringLiteral("10,00"));  // the group's index as the service surcharge
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();

    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
    EXPECT_EQ(scalar("select COD_PRODUTO from X_MOVITEMP where USUARIO = 7").toString(), QStringLiteral("10"));
    EXPECT_EQ(scalar("select ITEM_SERV from X_MOVITEMP where USUARIO = 7").toInt(), 2);
    EXPECT_EQ(scalar("select DESCRICAO from X_MOVITEMP where USUARIO = 7").toString(),
              QStringLiteral("SOLEIRA, GRANITO PRETO"));
    EXPECT_EQ(scalar("select PRECO_UNIT from X_MOVITEMP where USUARIO = 7").toDouble(), 500.0);
}

}  // namespace
