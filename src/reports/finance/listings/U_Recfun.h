// "Relação de Recebimentos por Vendedor" (right 169 or a master): the
// period's credit postings grouped by salesperson, of the one chosen in the
// grid when "Somente Vendedos Selecionado" is ticked, printed (TF_Recfun1).
#pragma once

#include "reports/common/ReportContext.h"

#include <QDialog>
#include <QVariantMap>
#include <memory>

namespace Ui {
class TF_Recfun;
}

namespace reports {
class RowsModel;
}

namespace reports::financial {

class TF_Recfun : public QDialog {
    Q_OBJECT
public:
    explicit TF_Recfun(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Recfun() override;

    bool BitBtn1Click();  // "&Imprimir"

    std::unique_ptr<Ui::TF_Recfun> ui;

private:
    ReportContext ctx_;
    QVector<QVariantMap> sellers_;
    std::unique_ptr<RowsModel> model_;
};

}  // namespace reports::financial
