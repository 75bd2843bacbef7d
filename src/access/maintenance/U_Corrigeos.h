// "Informar Itens das Ordens de Serviços nos Pedidos." (instance
// F_Corrigeos), opened by the SQL console's "Pedido c/OS": the order items
// that service-order items come from get the mark "G" when they have none.
// The upper list holds the service-order items (all that point to an order
// item, or a header's items after a click on it); the lower grid the order
// item of the current one, typed into and written at once.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Corrigeos;
}

namespace kit::ui {
class RowFollower;
}

namespace admin::maintenance {

class TF_Corrigeos;
inline kit::ui::FormGlobal<TF_Corrigeos> F_Corrigeos;

class TF_Corrigeos : public QDialog {
    Q_OBJECT
public:
    explicit TF_Corrigeos(QWidget* parent = nullptr);
    ~TF_Corrigeos() override;

    void BitBtn1Click();  // Executar
    void BitBtn2Click();  // Pesquisa Individual
    void BitBtn3Click();  // Limpa Pesquisa
    void DBGrid3CellClick();

    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Qy_Moventrega;
    kit::db::DataSet Qy_Moventrega1;
    kit::db::DataSet tMovimento1;
    std::unique_ptr<Ui::TF_Corrigeos> ui;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    kit::db::DataSetModel headers_;
    kit::db::DataSetModel items_;
    kit::db::DataSetModel orderItem_;
    bool shown_ = false;
    kit::ui::RowFollower* chosen_ = nullptr;  // the header the user chose
    kit::ui::FormGlobalBinding<TF_Corrigeos> global_{F_Corrigeos, this};
};

}  // namespace admin::maintenance
