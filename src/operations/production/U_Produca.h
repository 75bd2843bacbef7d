// "Controle do Movimento de Produção e Entrega.": the items of service orders
// in production or produced and of delivery orders to deliver or delivered.
// Its options stay apart from the sold items' list (TF_Producao): it picks
// the orders' headers first, by production or delivery state, with one kind
// or all; the grid, totals and print are the shared ProductionListScreen.
#pragma once

#include "operations/production/ListScreen.h"
#include "operations/production/ServiceOrderAnalysis.h"
#include "registers/pattern/RegisterContext.h"

#include "kit/ui/FormGlobal.h"
#include "kit/ui/RunSelection.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kit::ui {
class DateEdit;
class DbGrid;
class RealEdit;
}  // namespace kit::ui

namespace Ui {
class TF_Produca;
}

namespace operations::production {

class TF_Produca;
inline kit::ui::FormGlobal<TF_Produca> F_Produca;

class TF_Produca : public QDialog {
    Q_OBJECT
public:
    explicit TF_Produca(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Produca() override;

    kit::ui::DateEdit *MaskEdit1, *MaskEdit2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *CheckBox9;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2, *BitBtn1;
    kit::ui::DbGrid* DBGrid1;
    QProgressBar *ProgressBar1, *ProgressBar2;
    kit::ui::RealEdit *RealEdit1, *RealEdit2, *RealEdit3;

    kit::db::DataSet& lines() { return list_->lines(); }
    std::optional<AnalysisOptions> options();
    void Button1Click();
    void Button2Click();

private:
    std::unique_ptr<Ui::TF_Produca> ui;

    void reopenLines();
    int kindTicked() const;

    registers::Context ctx_;
    std::unique_ptr<ProductionListScreen> list_;
    kit::ui::RunSelection run_;  // what shaped the lines shown
    kit::ui::FormGlobalBinding<TF_Produca> global_{F_Produca, this};
};

}  // namespace operations::production
