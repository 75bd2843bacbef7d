// Employees (FUNCIONARIOS): sellers, production and installation staff,
// measurers, managers — one at a time on four tabs, found through the
// employee search. A new employee takes the next CODIFICADOR.FUNCIONARIOS;
// a saved change carries the name into the orders and commission rows that
// name the seller, in the same transaction as the change.
#pragma once

#include "registers/pattern/RegisterForm.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

class QRadioButton;

namespace Ui {
class TF_Funcionarios;
}

namespace registers {

class TF_Funcionarios;
inline kit::ui::FormGlobal<TF_Funcionarios> F_Funcionarios;

class TF_Funcionarios : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Funcionarios(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Funcionarios() override;

    static RegisterSpec registerSpec();

    bool bt_incluiClick() override;
    bool bt_alterarClick() override;
    bool bt_gravaClick() override;
    bool bt_cancelaClick() override;
    bool bt_pesquisaClick() override;

    // The employee search closed on `key` with the caller code "1": the list
    // goes to that employee and the sector, pay kind and special-table boxes
    // show its values.
    void positionOn(const QVariant& key);
    // Leaving the CPF box: the register's own check; false sends the focus
    // back to the box.
    bool cpfExit();
    // The pay kind buttons: "Comissionado" zeroes and locks the salary,
    // "Mensalista" shows the stored one.
    void payKindChanged();
    void SpeedButton3Click();  // "&Imprimir": the record card
    void BitBtn1Click();       // "Rel. Exames": the periodic exams list

    // The sector button of a SETOR code (nullptr for none).
    QRadioButton* sectorButton(const QString& code) const;
    QString selectedSector() const;
    const QString& oldName() const { return oldName_; }

    std::unique_ptr<Ui::TF_Funcionarios> ui;

protected:
    void applyToolBar(const ToolBarState& s) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void clearLists();
    // The values kept outside the row, from the current employee.
    void showEmployee();
    QList<QRadioButton*> sectorButtons() const;

    QString oldName_;
    // The last search chose an employee another seat deleted.
    bool searchedGone_ = false;
    kit::ui::FormGlobalBinding<TF_Funcionarios> global_{F_Funcionarios, this};
};

}  // namespace registers
