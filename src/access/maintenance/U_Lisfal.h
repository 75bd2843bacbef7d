// "Lista numeros de codigos inexistentes no Movimento" (instance F_Lisfal),
// opened by the SQL console's "Seq. Movimento", a button the console keeps
// hidden: the documents of a range and the numbers missing in it.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Lisfal;
}

namespace admin::maintenance {

class TF_Lisfal;
inline kit::ui::FormGlobal<TF_Lisfal> F_Lisfal;

class TF_Lisfal : public QDialog {
    Q_OBJECT
public:
    explicit TF_Lisfal(QWidget* parent = nullptr);
    ~TF_Lisfal() override;

    void Button1Click();  // Selecionar
    void Button2Click();  // Executar

    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Qy_Movimento;
    std::unique_ptr<Ui::TF_Lisfal> ui;

private:
    std::pair<int, int> range() const;

    kit::db::DataSetModel model_;
    kit::ui::FormGlobalBinding<TF_Lisfal> global_{F_Lisfal, this};
};

}  // namespace admin::maintenance
