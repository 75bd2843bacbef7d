// "Pesquisa de Produtos" of the material substitution: the product that
// replaces a material of the document. When it closes, however it closes, the
// product under the cursor goes into the sales form's "Para o Material:"
// boxes (Edit27 its code, Edit25 its description without the finish).
#pragma once

#include "sales/pickers/ExchangeSearch.h"

#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Pestroca;
}

namespace sales::pickers {

class TF_Pestroca;
inline kit::ui::FormGlobal<TF_Pestroca> F_Pestroca;

class TF_Pestroca : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pestroca(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pestroca() override;

    ExchangeSearch& search() { return *search_; }
    void done(int result) override;

    std::unique_ptr<Ui::TF_Pestroca> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormClose();

    std::unique_ptr<ExchangeSearch> search_;
    bool shown_ = false;
    bool closed_ = false;
    kit::ui::FormGlobalBinding<TF_Pestroca> global_{F_Pestroca, this};
};

}  // namespace sales::pickers
