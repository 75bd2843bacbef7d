// "Pesquisa de Produtos" of the material substitution: the product that
// replaces a material of the document. When it closes, however it closes, the
// product under the cursor goes into the sales form's "Para o Material:"
// boxes (Edit27 its code, Edit25 its description without the finish).
#pragma once

#include "sales/pickers/ChoosingDialog.h"
#include "sales/pickers/ExchangeSearch.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_Pestroca;
}

namespace sales::pickers {

class TF_Pestroca;
inline kit::ui::FormGlobal<TF_Pestroca> F_Pestroca;

class TF_Pestroca : public ChoosingDialog {
    Q_OBJECT
public:
    explicit TF_Pestroca(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pestroca() override;

    ExchangeSearch& search() { return *search_; }

    std::unique_ptr<Ui::TF_Pestroca> ui;

protected:
    void FormShow() override;
    void afterShow() override;
    void FormClose() override;
    void closeLists() override { search_->close(); }

private:
    std::unique_ptr<ExchangeSearch> search_;
    kit::ui::FormGlobalBinding<TF_Pestroca> global_{F_Pestroca, this};
};

}  // namespace sales::pickers
