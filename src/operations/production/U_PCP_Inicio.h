// "Lançamento no PCP": the production plans, their lines and the work posted
// on them by the production staff.
#pragma once

#include "operations/production/PcpPosting.h"
#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit::ui {
class DateEdit;
class DbGrid;
class RealEdit;
}  // namespace kit::ui

namespace Ui {
class TF_PCP_Inicio;
}

namespace operations::production {

class TF_PCP_Inicio;
inline kit::ui::FormGlobal<TF_PCP_Inicio> F_PCP_Inicio;

class TF_PCP_Inicio : public QDialog {
    Q_OBJECT
public:
    explicit TF_PCP_Inicio(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_PCP_Inicio() override;

    // The screen's controls, named as the shop knows them.
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    kit::ui::DateEdit *MaskEdit1, *MaskEdit2, *MaskEdit3;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn8, *btnServicoIncluir;
    kit::ui::DbGrid *EvDBGrid3D1, *EvDBGrid3D2, *EvDBGrid3D3, *EvDBGrid3D4;
    kit::ui::RealEdit *RealEdit1, *RealEdit2;

    kit::db::DataSet& Qy_PCP() { return *qyPcp_; }
    kit::db::DataSet& tPcp() { return *tPcp_; }
    kit::db::DataSet& Qy_Funciona() { return *qyFunciona_; }
    kit::db::DataSet& tPcpmg() { return *tPcpmg_; }

    // The handlers.
    void filterPlans(bool toLast = false);
    void showPlans(const PlanFilter& f, bool toLast = false);
    void Edit1Exit();
    void MaskEdit2Exit();
    void lineChosen();
    void planChosen();
    void RealEdit2Exit();
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn3Click();
    void BitBtn8Click();
    void btnServicoIncluirClick();
    void Edit4Change();

    PlanFilter currentFilter() const { return filter_; }

private:
    std::unique_ptr<Ui::TF_PCP_Inicio> ui;

    void reloadLines();
    void reloadPostings();
    std::optional<PcpLine> currentLine() const;
    // The line "Metragem/un" and "Tempo(Minutos)" stand for (0: none yet);
    // another line made current by any road is proposed anew.
    int proposedFor_ = 0;
    void lineFollows();

    registers::Context ctx_;
    kit::db::Transaction tr_;
    std::unique_ptr<kit::db::DataSet> qyPcp_, tPcp_, qyFunciona_, tPcpmg_;
    PlanFilter filter_;
    kit::ui::FormGlobalBinding<TF_PCP_Inicio> global_{F_PCP_Inicio, this};
};

}  // namespace operations::production
