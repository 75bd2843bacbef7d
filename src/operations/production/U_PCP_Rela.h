// "Relatório - P C P": the productivity of the production staff in a period,
// printed or exported.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/export/Table.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kit::ui {
class DateEdit;
class DbGrid;
}  // namespace kit::ui

namespace Ui {
class TF_PCP_Rela;
}

namespace operations::production {

class TF_PCP_Rela : public QDialog {
    Q_OBJECT
public:
    explicit TF_PCP_Rela(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_PCP_Rela() override;

    // "Exportar p/Excel": the format the user picks, Excel first; dates dd/MM/yyyy.
    static kit::xport::Options exportOptions();

    kit::ui::DateEdit *MaskEdit1, *MaskEdit2;
    QLineEdit* Edit4;
    kit::ui::DbGrid* EvDBGrid3D1;
    QCheckBox* CheckBox1;
    QPushButton *BitBtn8, *BitBtn1, *BitBtn2;

    void BitBtn8Click();
    void BitBtn1Click();

private:
    std::unique_ptr<Ui::TF_PCP_Rela> ui;

    // The postings chosen; nullopt when a period box holds no date (told).
    std::optional<QVector<QVariantMap>> rows();

    registers::Context ctx_;
    kit::db::Transaction tr_;
    std::unique_ptr<kit::db::DataSet> funciona_;
};

}  // namespace operations::production
