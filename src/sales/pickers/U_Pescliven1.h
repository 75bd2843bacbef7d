// "Pesquisa de Clientes" of the billing data: every client searched by name;
// closing it, however it closes, fills the sales form's "Dados p/ Cobrança"
// panel with the billing data of the client under the cursor.
// Apart from TF_Pescliven (they share ChoosingDialog and ClientChoice): every
// client by name only, and the billing panel written instead of the client.
#pragma once

#include "sales/pickers/ChoosingDialog.h"
#include "sales/pickers/ClientChoice.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_Pescliven1;
}

namespace sales::pickers {

class TF_Pescliven1;
inline kit::ui::FormGlobal<TF_Pescliven1> F_Pescliven1;

class TF_Pescliven1 : public ChoosingDialog {
    Q_OBJECT
public:
    explicit TF_Pescliven1(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pescliven1() override;

    ClientChoice& choice() { return *choice_; }

    std::unique_ptr<Ui::TF_Pescliven1> ui;

protected:
    void FormShow() override { choice_->openAll(); }
    void afterShow() override;
    void FormClose() override;
    void closeLists() override { choice_->close(); }

private:
    std::unique_ptr<ClientChoice> choice_;
    kit::ui::FormGlobalBinding<TF_Pescliven1> global_{F_Pescliven1, this};
};

}  // namespace sales::pickers
