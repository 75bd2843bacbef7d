// "Lançamento de Débitos": a payment out of an active account classified by an expense of the chart, filed as a paid payable as well.
#pragma once

#include "finance/postings/PostingBoxes.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Landeb;
}

namespace finance::postings {

class TF_Landeb;
inline kit::ui::FormGlobal<TF_Landeb> F_Landeb;

class TF_Landeb : public QDialog {
    Q_OBJECT
public:
    explicit TF_Landeb(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Landeb() override;

    std::unique_ptr<Ui::TF_Landeb> ui;
    ManualPostingForm& posting() { return *posting_; }

private:
    ManualPostingForm* posting_ = nullptr;
    kit::ui::FormGlobalBinding<TF_Landeb> global_{F_Landeb, this};
};

}  // namespace finance::postings
