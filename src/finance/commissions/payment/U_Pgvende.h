// "Lançar Pagamento de Vendedor": pays a seller's commission from an account,
// optionally handing received cheques over with it, or, released by a
// master, enters a commission debit or credit without money ("Extra Caixa").
// The cheques picked here live in this window until the payment uses them.
#pragma once

#include "finance/cheques/ChequePicks.h"
#include "finance/commissions/payment/PaymentForm.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace Ui {
class TF_Pgvende;
}

namespace finance::commissions {

class TF_Pgvende;
inline kit::ui::FormGlobal<TF_Pgvende> F_Pgvende;

class TF_Pgvende : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pgvende(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pgvende() override;

    std::unique_ptr<Ui::TF_Pgvende> ui;
    PaymentForm& payment() { return *payment_; }
    kit::db::DataSet& Qy_Cheques() { return *Qy_Cheques_; }
    const cheques::ChequePicks& picks() const { return picks_; }

    void CheckBox3Click();       // "Usar cheques de terceiros para pagamento"
    void MaskEdit6Exit();        // leaving "Até"
    void EvDBGrid3D2DblClick();  // picks or drops the cheque under the cursor
    void BitBtn6Click();         // "&Limpar"

private:
    enum class ChequeList { WithDrawer, Period, InHand };
    void listCheques(ChequeList which);
    void showTotals(bool zero);

    PaymentForm* payment_ = nullptr;
    cheques::ChequePicks picks_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Cheques_;
    kit::ui::FormGlobalBinding<TF_Pgvende> global_{F_Pgvende, this};
};

}  // namespace finance::commissions
