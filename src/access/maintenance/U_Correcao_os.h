// "Correçao de Ordens de Produção" (instance F_Correcao_os), opened by the
// SQL console's "Correção de O.S.": the service and delivery orders and their
// items, every cell typed into and written at once. "Numero do Pedido" left
// with a number shows that order's service orders ("Producao"), delivery
// orders ("Romaneio") or both ("Todos").
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Correcao_os;
}

namespace admin::maintenance {

class TF_Correcao_os;
inline kit::ui::FormGlobal<TF_Correcao_os> F_Correcao_os;

class TF_Correcao_os : public QDialog {
    Q_OBJECT
public:
    explicit TF_Correcao_os(QWidget* parent = nullptr);
    ~TF_Correcao_os() override;

    void Edit1Exit();

    kit::db::Transaction IBTransaction1;
    kit::db::DataSet tMoventrega;
    kit::db::DataSet tMoventrega1;
    std::unique_ptr<Ui::TF_Correcao_os> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    kit::db::DataSetModel headers_;
    kit::db::DataSetModel items_;
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Correcao_os> global_{F_Correcao_os, this};
};

}  // namespace admin::maintenance
