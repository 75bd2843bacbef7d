// "Relatório para Análise de Produção/Pedido": the sold items of a period, or
// of one order, sent or not sent to production. Its options stay apart from
// the analysis of service orders (TF_Produca): it picks sold items by their
// production mark, with combinations of kinds and four modes; the grid,
// totals and print are the shared ProductionListScreen.
#pragma once

#include "operations/production/ListScreen.h"
#include "operations/production/SalesProductionList.h"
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
class TF_Producao;
}

namespace operations::production {

class TF_Producao;
inline kit::ui::FormGlobal<TF_Producao> F_Producao;

class TF_Producao : public QDialog {
    Q_OBJECT
public:
    explicit TF_Producao(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Producao() override;

    kit::ui::DateEdit *MaskEdit1, *MaskEdit2;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *CheckBox9, *CheckBox10;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2, *BitBtn1;
    kit::ui::DbGrid* DBGrid1;
    QProgressBar* ProgressBar1;
    kit::ui::RealEdit *RealEdit1, *RealEdit2, *RealEdit3;

    kit::db::DataSet& lines() { return list_->lines(); }
    // The options as the boxes stand; nullopt after telling a bad date or
    // order number.
    std::optional<SalesListOptions> options();
    void Button1Click();
    void Button2Click();
    void reopenLines();
    QString printTitle() const;

private:
    std::unique_ptr<Ui::TF_Producao> ui;

    registers::Context ctx_;
    std::unique_ptr<ProductionListScreen> list_;
    kit::ui::RunSelection run_;  // what shaped the lines shown
    kit::ui::FormGlobalBinding<TF_Producao> global_{F_Producao, this};
};

}  // namespace operations::production
