// "Formas de Pagamentos" (TABDESH): the shop's payment forms with their three
// marks: cash form, instalments received as cheques, left out of the cash
// flow. The sales form offers them; an order cannot be saved without them.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"

#include <memory>

namespace Ui {
class TF_Fpgto;
}

namespace finance::payforms {

class TF_Fpgto;
inline kit::ui::FormGlobal<TF_Fpgto> F_Fpgto;

inline const QString kAuditArea = QStringLiteral("-FINANCEIRO - CADASTRO DE FORMAS DE PAGAMENTO");

class TF_Fpgto : public registers::RegisterForm {
    Q_OBJECT
public:
    explicit TF_Fpgto(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Fpgto() override;

    static registers::RegisterSpec registerSpec();

    // A form that receivables, advances or payables name is kept (asked
    // again inside the delete).
    bool bt_excluirClick() override;

    std::unique_ptr<Ui::TF_Fpgto> ui;

private:
    // The three marks of the current form, so a save never drops a mark the
    // user did not touch.
    void showMarks();
    void audit(const QString& action);
    // Another form already has the name typed.
    bool nameTaken(kit::db::Transaction& tr);

    kit::ui::FormGlobalBinding<TF_Fpgto> global_{F_Fpgto, this};
};

}  // namespace finance::payforms
