// "Pesquisa de Produtos": the price list a seller consults while a budget is
// open. A read-only view of the catalogue by kind (items out of use never
// listed), searched as the user types by code, description, brand or
// manufacturer's code. It writes nothing.
#pragma once

#include "registers/products/ProductSearch.h"

#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Provenda;
}

namespace sales::pickers {

class TF_Provenda;
inline kit::ui::FormGlobal<TF_Provenda> F_Provenda;

class TF_Provenda : public QDialog {
    Q_OBJECT
public:
    explicit TF_Provenda(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Provenda() override;

    registers::ProductSearch& search() { return *search_; }
    void done(int result) override;

    std::unique_ptr<Ui::TF_Provenda> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // "&Sair" and the double click: the list read again, then the close.
    void leave();

    std::unique_ptr<registers::ProductSearch> search_;
    bool shown_ = false;
    bool closed_ = false;
    kit::ui::FormGlobalBinding<TF_Provenda> global_{F_Provenda, this};
};

}  // namespace sales::pickers
