// "Utilitário Para Correção de Saldo das Contas." (instance F_Corconta): the
// accounts' balances worked out again from the cash book. Opened by
// Utilitários > "Correção de Saldos" (right 97).
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Corconta;
}

namespace admin::maintenance {

class TF_Corconta;
inline kit::ui::FormGlobal<TF_Corconta> F_Corconta;

class TF_Corconta : public QDialog {
    Q_OBJECT
public:
    explicit TF_Corconta(QWidget* parent = nullptr);
    ~TF_Corconta() override;

    void BitBtn1Click();

    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Qy_Conta;
    kit::db::DataSet Qy_Caixa;
    std::unique_ptr<Ui::TF_Corconta> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    kit::db::DataSetModel accounts_;
    kit::db::DataSetModel movements_;
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Corconta> global_{F_Corconta, this};
};

}  // namespace admin::maintenance
