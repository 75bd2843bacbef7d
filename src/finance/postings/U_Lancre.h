// "Lançamentos de Créditos": a receipt into an active account classified by a revenue of the chart.
#pragma once

#include "finance/postings/PostingBoxes.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Lancre;
}

namespace finance::postings {

class TF_Lancre;
inline kit::ui::FormGlobal<TF_Lancre> F_Lancre;

class TF_Lancre : public QDialog {
    Q_OBJECT
public:
    explicit TF_Lancre(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Lancre() override;

    std::unique_ptr<Ui::TF_Lancre> ui;
    ManualPostingForm& posting() { return *posting_; }

private:
    ManualPostingForm* posting_ = nullptr;
    kit::ui::FormGlobalBinding<TF_Lancre> global_{F_Lancre, this};
};

}  // namespace finance::postings
