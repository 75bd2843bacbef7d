// "Manutenção do Plano de Contas" of the expenses (TABDES): the accounts that
// payables, debits and commission payments are classified by, their marks
// for the income statement (fixed cost, tax, left out of the D.R.E.) and
// their expense group. A code used in the cash book cannot be deleted.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"

#include <memory>

namespace Ui {
class TF_PlconD;
}

namespace kit::db {
class DataSet;
class DataSetModel;
class Transaction;
}  // namespace kit::db

namespace finance::charts {

class TF_PlconD;
inline kit::ui::FormGlobal<TF_PlconD> F_PlconD;

class TF_PlconD : public registers::RegisterForm {
    Q_OBJECT
public:
    explicit TF_PlconD(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_PlconD() override;

    static registers::RegisterSpec registerSpec();

    bool bt_excluirClick() override;
    void BT_ImprimirClick();
    // The list by the radio buttons and "Ordenar Por Código".
    void listByChoice();
    void Edit1Change();
    // The marks panel and its double click (the mark of the radio chosen).
    void BitBtn1Click();
    void DBGrid2DblClick();
    // The groups panel: its double click links the current account and moves
    // on to the next; "- Grupo" unlinks it.
    void BitBtn2Click();
    void DBGrid3DblClick();
    void BitBtn3Click();

    kit::db::DataSet& marks() { return *marks_; }
    kit::db::DataSet& groups() { return *groups_; }

    std::unique_ptr<Ui::TF_PlconD> ui;

protected:
    void applyToolBar(const registers::ToolBarState& s) override;
    // The list's choices and search, the marks and groups panels and their
    // grids wait while an account is typed.
    std::vector<QWidget*> editMovers() const override;

private:
    std::unique_ptr<kit::db::Transaction> panelTr_;
    std::unique_ptr<kit::db::DataSet> marks_;
    std::unique_ptr<kit::db::DataSet> groups_;
    bool including_ = false;
    kit::ui::FormGlobalBinding<TF_PlconD> global_{F_PlconD, this};
};

}  // namespace finance::charts
