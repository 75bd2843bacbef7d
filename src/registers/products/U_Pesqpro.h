// "Pesquisa de Produtos": the catalogue register's search. The register moves
// along with the dialog's cursor, and the row under the cursor when the
// dialog closes, however it closes, is where the register stands. It also
// takes items out of use and back, and rounds sale prices to whole reais.
#pragma once

#include "registers/products/ProductSearch.h"

#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Pesqpro;
}
namespace kit::db {
class DataSetModel;
}

namespace registers {

class ProductRegister;
class TF_Pesqpro;
inline kit::ui::FormGlobal<TF_Pesqpro> F_Pesqpro;

class TF_Pesqpro : public QDialog {
    Q_OBJECT
public:
    // `reg`: the register the dialog positions (null: a plain look-up list
    // of every kind).
    explicit TF_Pesqpro(ProductRegister* reg, QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Pesqpro() override;

    ProductSearch& search() { return *search_; }
    void done(int result) override;

    std::unique_ptr<Ui::TF_Pesqpro> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void wire();
    void hideReactivation();
    ProductKind checkedReactivation() const;

    ProductRegister* reg_;
    std::unique_ptr<ProductSearch> search_;
    kit::db::DataSetModel* model_ = nullptr;
    bool shown_ = false;
    bool finished_ = false;
    kit::ui::FormGlobalBinding<TF_Pesqpro> global_{F_Pesqpro, this};
};

}  // namespace registers
