// The catalogue register: raw materials, resale products, services and
// installation labour (PRODUTOS), one kind at a time, with the price
// composition, the currency of the cost and the item's picture.
#pragma once

#include "registers/pattern/RegisterForm.h"
#include "registers/products/ProductRegister.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

class QRadioButton;

namespace Ui {
class TF_Produto;
}

namespace registers {

class TF_Produto;
inline kit::ui::FormGlobal<TF_Produto> F_Produto;

class TF_Produto : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Produto(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Produto() override;

    ProductRegister& rules() { return *rules_; }

    bool bt_incluiClick() override;
    bool bt_alterarClick() override;
    bool bt_excluirClick() override;
    bool bt_gravaClick() override;
    bool bt_cancelaClick() override;
    bool bt_pesquisaClick() override;

    std::unique_ptr<Ui::TF_Produto> ui;

protected:
    void applyToolBar(const ToolBarState& s) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void bindBoxes();
    void wireBoxes();
    void loadBoxes();
    void showState();
    QRadioButton* kindRadio(ProductKind k) const;
    QRadioButton* currencyRadio(CostCurrency c) const;
    // Runs a command, shows an error it raises, then the tool bar and the
    // boxes follow the state.
    template <class Fn>
    bool guarded(Fn&& fn);

    std::unique_ptr<ProductRegister> rules_;
    QList<QWidget*> compositionBoxes_;
    bool loading_ = false;
    bool opened_ = false;
    kit::ui::FormGlobalBinding<TF_Produto> global_{F_Produto, this};
};

}  // namespace registers
