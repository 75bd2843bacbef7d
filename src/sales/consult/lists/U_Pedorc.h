// "RELAÇÃO DE PEDIDOS TRANSFORMADOS EM ORÇAMENTO" (the consultation's
// "Relação de Pedido Retornado Para Orçamento", master only): the budgets of
// a period that were orders returned to budget, with the instalments of the
// one under the cursor.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Pedorc;
}

namespace sales::consult {

class TF_Pedorc : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;

public:
    explicit TF_Pedorc(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pedorc() override;

    void BitBtn1Click();  // "Executar"

    kit::db::DataSet Qy_Movimento;
    kit::db::DataSet tContasr;
    std::unique_ptr<Ui::TF_Pedorc> ui;
};

}  // namespace sales::consult
