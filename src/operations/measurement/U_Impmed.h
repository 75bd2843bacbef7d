// "Relação da Ordem de Medição" (TF_Impmed, ORDMED) and its street twin
// "Relação da Ordem de Medição (RUA)" (TF_Impmedr, ORDMEDR): bookings of a
// period, printed as measurement order sheets or as one continuous list, then
// marked printed; a double click unmarks one.
#pragma once

#include "operations/measurement/MeasurementLists.h"
#include "operations/measurement/MeasurementSheets.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/ui/RunSelection.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DateEdit;
class DbGrid;
}  // namespace kit::ui

namespace Ui {
class TF_Impmed;
}

namespace operations::measurement {

class ImpmedForm : public QDialog {
    Q_OBJECT
public:
    ImpmedForm(Agenda a, QWidget* parent, const registers::Context& ctx);
    ~ImpmedForm() override;

    bool BitBtn1Click();  // Processar (false: a date was refused)
    void BitBtn8Click();  // Imprimir
    void EvDBGrid3D3DblClick();
    kit::db::DataSet& bookings() { return *Qy_Agmed; }
    // What the print shows (the bookings, the period, the company, profiles).
    SheetData sheetData() const;

    kit::ui::DateEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QRadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QListWidget *EvDBGrid3D1 = nullptr, *EvDBGrid3D2 = nullptr;
    kit::ui::DbGrid* EvDBGrid3D3 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn8 = nullptr, *BitBtn6 = nullptr;

    std::unique_ptr<Ui::TF_Impmed> ui;

private:
    void reloadListed();

    Agenda agenda_;
    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet* Qy_Agmed = nullptr;
    ListFilter last_;
    kit::ui::RunSelection run_;  // the period of the bookings listed
};

class TF_Impmed : public ImpmedForm {
    Q_OBJECT
public:
    explicit TF_Impmed(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
};

class TF_Impmedr : public ImpmedForm {
    Q_OBJECT
public:
    explicit TF_Impmedr(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
};

}  // namespace operations::measurement
