// "PROJETOS" of the order under the consultation's cursor: a project per
// room with its dates (in execution, in approval, approved), responsible
// and remark, each step confirmed on its own.
#pragma once

#include "operations/production/perorder/ConsultedOrder.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DateEdit;
class DbGrid;
}  // namespace kit::ui

namespace Ui {
class TF_Projetos_Tolmar;
}

namespace operations::production {

class TF_Projetos_Tolmar : public QDialog {
    Q_OBJECT
public:
    explicit TF_Projetos_Tolmar(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Projetos_Tolmar() override;

    void IncluirClick();
    void AltAmbClick();
    // An "OK": `question` asked, then `column` written from `value`.
    void stepClick(const QString& question, const QString& column, const QVariant& value);
    void dateStepClick(const QString& question, const QString& column, kit::ui::DateEdit* box);
    void deleteClick();

    kit::db::DataSet& projects() { return *Qy_Projetos; }

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QLabel* LabelPedido = nullptr;
    kit::ui::DateEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr, *MaskEdit3 = nullptr, *MaskEdit4 = nullptr;
    kit::ui::DbGrid* DBGrid1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr, *Button7 = nullptr, *BitBtn1 = nullptr;
    std::unique_ptr<Ui::TF_Projetos_Tolmar> ui;

private:
    void reload(int keep);
    void showCurrent();
    int current() const;

    registers::Context ctx_;
    ConsultedOrder order_;
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet* Qy_Projetos = nullptr;
    // The project whose dates the boxes show: each step writes it.
    kit::ui::EditHold project_{this, QStringLiteral("TF_Projetos_Tolmar")};
};

}  // namespace operations::production
