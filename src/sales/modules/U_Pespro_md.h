// "Pesquisa de Produtos e Serviços" of the module editor: the product
// pickers' lists (service groups and catalogue, with the special table kept
// apart), and "Não Incluir Material" for an item made of a service group
// alone. Whenever it closes it writes the rows its lists stand on into the
// editor's item line: closing it is the choice. It writes nothing while
// prices are only consulted or when another caller than the item inclusion
// (caller code "1") opened it.
#pragma once

#include "sales/pickers/ItemLine.h"
#include "sales/pickers/ProductPicker.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_Pespro_md;
}

namespace sales::modules {

// The module editor's item line, installed for the picker while it is open.
inline const QString kModuleEditorLine = QStringLiteral("modulo");

class TF_Pespro_md;
inline kit::ui::FormGlobal<TF_Pespro_md> F_Pespro_md;

class TF_Pespro_md : public pickers::ProductPicker {
    Q_OBJECT
public:
    explicit TF_Pespro_md(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pespro_md() override;

    void CheckBox2Click();  // "Não Incluir Material"
    // The orders of the product under the cursor.
    void RelaodePedidosDesteProutos1Click() { showAllOrders(); }
    void EvDBGrid3D2DblClick() { close(); }

    std::unique_ptr<Ui::TF_Pespro_md> ui;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    kit::ui::FormGlobalBinding<TF_Pespro_md> global_{F_Pespro_md, this};
};

}  // namespace sales::modules
