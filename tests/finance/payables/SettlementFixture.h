// The settlement windows over March 2024: a second account BB (Bradesco),
// a window standing on a title with an account and the payment date chosen,
// and the title's amounts read back.
#pragma once

#include "../PayablesFixture.h"

#include "finance/payables/U_Bpagar01.h"
#include "kit/db/DataSet.h"
#include "shell/CallerCodes.h"
#include "ui_U_Bpagar01.h"

namespace financetest {

inline const QDate kSettlementPayDate(2024, 3, 10);

class PaySettlementTest : public PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        shell::BpagarModo = QStringLiteral("2");
        insert("CONTAS", {{"CONTA", "BB"}, {"BANCO", "237"}, {"DESCRI", "BRADESCO"}, {"AGENCIA", "1234-56789"}});
    }
    // The window over March 2024, standing on `key`, account and date chosen.
    template <class W = finance::payables::TF_Bpagar01>
    std::unique_ptr<W> window(int key, const QString& conta = "CX", const registers::Context* c = nullptr)
    {
        auto w = std::make_unique<W>(nullptr, c ? *c : ctx);
        w->show();
        w->Timer1().stop();
        w->ui->MaskEdit1->setDate(QDate(2024, 3, 1));
        w->ui->MaskEdit2->setDate(QDate(2024, 3, 31));
        w->MaskEdit2Exit();
        w->Timer1().stop();
        stand(*w, key);
        w->chooseAccount(conta);
        w->DBLookupComboBox1Click();
        w->ui->MaskEdit3->setDate(kSettlementPayDate);
        return w;
    }
    template <class W>
    void stand(W& w, int key)
    {
        if (key) {
            ASSERT_TRUE(w.Qy_Contasp().locate("CODIGO", key));
        }
        w.EvDBGrid3D1CellClick();
        w.ui->MaskEdit3->setDate(kSettlementPayDate);
    }
    template <class W>
    void pay(W& w, const QString& amount)
    {
        w.ui->RealEdit1->setText(amount);
        prompts->expectConfirm(finance::payables::kConfirmaBaixa, true);
        w.BitBtn1Click();
    }
    Money credi(int key) { return money("select CREDI from CONTASP where CODIGO = :c", {{"c", key}}); }
    QString pc(int key) { return col("CONTASP", "PC", key).toString(); }
    Money cashSum(const QString& conta = "CX")
    {
        return money("select coalesce(sum(CREDI), 0) - coalesce(sum(DEBIT), 0) from CAIXA where CONTA = :c",
                     {{"c", conta}});
    }
};

}  // namespace financetest
