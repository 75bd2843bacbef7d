// "Movimento Financeiro por Período" (right 156 or a master): the period's
// orders, receipts, payments by expense code and the accounts' balances,
// written to the user's X_MOVDIA lines, shown, printed (TF_Movdia1) and
// exported.
#pragma once

#include "reports/common/ReportContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Movdia;
}

namespace reports {
class RowsModel;
}

namespace reports::financial {

class TF_Movdia : public QDialog {
    Q_OBJECT
public:
    explicit TF_Movdia(ReportContext ctx, QWidget* parent = nullptr);
    ~TF_Movdia() override;

    bool BitBtn1Click();  // "&Executar"
    void BitBtn3Click();  // "&Imprimir"
    void BitBtn4Click();  // "Excel"

    const QVector<QVariantMap>& lines() const { return lines_; }
    std::unique_ptr<Ui::TF_Movdia> ui;

private:
    void showStored();

    ReportContext ctx_;
    std::unique_ptr<RowsModel> model_;
    QVector<QVariantMap> lines_;  // the user's rows as last read
};

}  // namespace reports::financial
