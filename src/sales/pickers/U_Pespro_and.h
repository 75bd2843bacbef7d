// "Pesquisa de Produtos e Serviços" of the delivery romaneio (model A): the
// product picker's twin with the same lists and searches, whose choice is
// written into the romaneio form's item line (caller code "3") with the
// product's normal price as it stands, no pricing rules. Its context menu
// lists every order line that sold the product.
#pragma once

#include "sales/pickers/ProductPicker.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_Pespro_and;
}

namespace sales::pickers {

class TF_Pespro_and;
inline kit::ui::FormGlobal<TF_Pespro_and> F_Pespro_and;

class TF_Pespro_and : public ProductPicker {
    Q_OBJECT
public:
    explicit TF_Pespro_and(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pespro_and() override;

    void Pedidos1Click() { showAllOrders(); }  // the orders of the product under the cursor
    void EvDBGrid3D2DblClick() { closeWhenChoosing(); }

    std::unique_ptr<Ui::TF_Pespro_and> ui;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    kit::ui::FormGlobalBinding<TF_Pespro_and> global_{F_Pespro_and, this};
};

}  // namespace sales::pickers
