// "Exclusão de Ordem de Produção ": finds service and delivery orders and
// deletes one that was not authorised.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit::ui {
class DateEdit;
class DbGrid;
}  // namespace kit::ui

namespace Ui {
class TF_Excluped_rm;
}

namespace operations::production {

class TF_Excluped_rm : public QDialog {
    Q_OBJECT
public:
    explicit TF_Excluped_rm(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Excluped_rm() override;

    QRadioButton *rbServico, *rbEntrega, *rbTodos;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QLineEdit *Edit1, *Edit2;
    kit::ui::DateEdit *MaskEdit1, *MaskEdit2;
    kit::ui::DbGrid *DBGrid1, *DBGrid2;
    QPushButton *BitBtn1, *BitBtn2;

    kit::db::DataSet& documents() { return *docs_; }
    kit::db::DataSet& items() { return *items_; }

    // The documents of the kind chosen and `condition`, the cursor on the
    // last one or, with `onLast` false, on the first.
    void listDocuments(const QString& condition = {}, const QVariantMap& params = {}, bool onLast = true);
    void MaskEdit2Exit();
    void BitBtn2Click();

private:
    std::unique_ptr<Ui::TF_Excluped_rm> ui;

    void reloadItems();

    registers::Context ctx_;
    kit::db::Transaction tr_;
    std::unique_ptr<kit::db::DataSet> docs_, items_;
};

}  // namespace operations::production
