// The finance windows: cheques, payables (older and newer), extras, the
// plan codes, the collection.
#include "Walker.h"

#include <QAbstractButton>
#include <QComboBox>

namespace boxsavewalk {

namespace {

// Accounts 100 and 200; a third party's cheque (7100) in hand, due today.
void chequeInHand(Walker& w)
{
    account(w);
    w.exec(
        QStringLiteral("update or insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values ('200', '001', 'BANCO', "
                       "0) matching (CONTA)"));
    w.exec(
        QStringLiteral("update or insert into CHEQUES (CODIGO, CLIENTE, BANCO, DOCUMENTO, VALOR, DTVEN) values "
                       "(7100, 1, '341', '7100', 10, current_date)"));
}

// "Transferência de Cheques": the cheque in hand moved from account 100 to
// 200 under the history typed.
void chequeTransfer(Walker& w, QDialog& f)
{
    // the period as it opens (today), left: leaving it lists again
    w.leave(f, "MaskEdit2");
    for (const auto& [list, conta] : {std::pair{"DBLookupComboBox1", "100"}, std::pair{"DBLookupComboBox2", "200"}}) {
        auto* box = f.findChild<QComboBox*>(QLatin1String(list));
        box->setCurrentIndex(box->findData(QLatin1String(conta)));
    }
    ASSERT_TRUE(w.click(f, "Button1"));
    w.type(f, "Edit1");
    ASSERT_TRUE(w.click(f, "BitBtn1"));
    ASSERT_TRUE(w.prompts.shown.join(u'|').contains(QStringLiteral("Transfer")))
        << w.prompts.shown.join(u'|').toStdString();
}

}  // namespace

std::vector<Driver> financeDrivers()
{
    return {
        {"TF_Transch", chequeInHand, chequeTransfer},
    };
}

}  // namespace boxsavewalk
