// "Atualização do Vendedor no Arquivos de Movimento" (instance F_Corfun): the
// sellers' names on the sales items and commission rows written again from
// the employee register. Opened by Utilitários > "Correção de Vendedor no
// Arquivo de Movimento" (right 97).
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Corfun;
}

namespace admin::maintenance {

class TF_Corfun;
inline kit::ui::FormGlobal<TF_Corfun> F_Corfun;

class TF_Corfun : public QDialog {
    Q_OBJECT
public:
    explicit TF_Corfun(QWidget* parent = nullptr);
    ~TF_Corfun() override;

    void BitBtn1Click();

    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Qy_Movimento1;
    std::unique_ptr<Ui::TF_Corfun> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    kit::db::DataSetModel model_;
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Corfun> global_{F_Corfun, this};
};

}  // namespace admin::maintenance
