// "Correção da Data de Movimento com os Itens do Movimento" (master users):
// sets every item's date to its order's date where they disagree and lists
// the orders corrected.
#pragma once

#include "reports/common/ReportContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relmov;
}

namespace reports::sales {

class TF_Relmov : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relmov(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Relmov() override;

    void BitBtn1Click();  // "Executar"

    std::unique_ptr<Ui::TF_Relmov> ui;

private:
    ReportContext ctx_;
};

}  // namespace reports::sales
