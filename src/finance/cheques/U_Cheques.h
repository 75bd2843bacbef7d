// "Lançamento de Cheques Recebidos": the cheques of the client of the
// instalment chosen at the cash desk, kept by the register pattern. A new
// cheque starts from the instalment's drawer, dates, value and order.
#pragma once

#include "finance/cheques/ChequeRegister.h"
#include "finance/receivables/Instalment.h"
#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"

#include <memory>
#include <optional>

namespace Ui {
class TF_Cheques;
}

namespace finance::cheques {

class TF_Cheques;
inline kit::ui::FormGlobal<TF_Cheques> F_Cheques;

// The banks of this window (the list of the order's cheques but for two items).
QStringList clientBankList();

class TF_Cheques : public registers::RegisterForm {
    Q_OBJECT
public:
    // Opened by "Cheques" of the cash desk: its chosen instalment.
    explicit TF_Cheques(QWidget* parent = nullptr);
    TF_Cheques(const receivables::Instalment& instalment, QWidget* parent, const registers::Context& ctx);
    ~TF_Cheques() override;

    static registers::RegisterSpec registerSpec();

    bool bt_incluiClick() override;
    bool bt_alterarClick() override;
    bool bt_excluirClick() override;
    bool bt_gravaClick() override;
    bool bt_cancelaClick() override;

    std::unique_ptr<Ui::TF_Cheques> ui;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void listOpened() override;

private:
    void setup();
    void chooseBank();
    bool chequeTyped();
    // The altered cheque's value and number as the list read them.
    ChequeFigures figuresAsRead();
    // Entering one of the boxes the instalment fills, while a cheque is
    // entered or altered.
    void boxEntered(QWidget* box);

    receivables::Instalment inst_;
    // What the alteration being saved began from; empty for a new cheque.
    std::optional<ChequeFigures> alteredFrom_;
    kit::ui::FormGlobalBinding<TF_Cheques> global_{F_Cheques, this};
};

}  // namespace finance::cheques
