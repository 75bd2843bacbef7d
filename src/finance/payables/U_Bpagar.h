// The older "Baixa de Contas a Pagar", opened from the payables entry's
// pop-up menu: the same window and rules as TF_Bpagar01, as its generation
// had them: every account offered, no cash-day check, no "Finalizar" or
// receipt, search boxes always in view, a reversal that gives the amount back
// to the account that paid, cheques marked used in PRED as well, and a batch
// that writes the cheque number as the titles' document. Its refresh timer
// proposes the open part of the current title again, but never over an
// amount the user typed.
#pragma once

#include "finance/payables/U_Bpagar01.h"

namespace finance::payables {

class TF_Bpagar;
inline kit::ui::FormGlobal<TF_Bpagar> F_Bpagar;

class TF_Bpagar : public PayablesSettlementWindow {
    Q_OBJECT
public:
    explicit TF_Bpagar(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext(),
                       std::optional<EntryTitle> entry = std::nullopt);
    ~TF_Bpagar() override;

private:
    kit::ui::FormGlobalBinding<TF_Bpagar> global_{F_Bpagar, this};
};

}  // namespace finance::payables
