// "Ánalise da Produção": the period's production totals and the quantity
// per product, computed by ProductionAnalysis; "Imprimir" previews them.
#pragma once

#include "operations/production/analysis/ProductionAnalysis.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/report/Report.h"
#include "kit/ui/RunSelection.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace kit::ui {
class DateEdit;
}

namespace Ui {
class TF_Relprodu;
}

namespace operations::production {

class TF_Relprodu : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relprodu(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Relprodu() override;

    void ProcessarClick();
    void ImprimirClick();
    const ProductionAnalysisResult& result() const { return result_; }

    kit::ui::DateEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label9 = nullptr, *Label7 = nullptr;
    QTableView* EvDBGrid3D1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn19 = nullptr;
    std::unique_ptr<Ui::TF_Relprodu> ui;

private:
    void show(const ProductionAnalysisResult& r);

    registers::Context ctx_;
    bool initial_ = true;
    ProductionAnalysisResult result_;
    kit::ui::RunSelection run_;  // the period of the figures shown
    QStandardItemModel* model_ = nullptr;
};

// "Relação de Produção em M2 E ML" (A4 portrait): the totals and one line per
// product.
class TF_Relproducao : public kit::report::Report {
public:
    TF_Relproducao(const ProductionAnalysisResult& r, const QString& from, const QString& to);

private:
    kit::report::VariantRows rows_;
};

}  // namespace operations::production
