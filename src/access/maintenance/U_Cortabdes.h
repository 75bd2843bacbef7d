// The expense chart check (instance F_Cortabdes), opened by the SQL
// console's "Plano de Contas": the cash movements whose account is missing
// from the expense chart, listed in its memo (never cleared: a second run
// appends below the first).
#pragma once

#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Cortabdes;
}

namespace admin::maintenance {

class TF_Cortabdes;
inline kit::ui::FormGlobal<TF_Cortabdes> F_Cortabdes;

class TF_Cortabdes : public QDialog {
    Q_OBJECT
public:
    explicit TF_Cortabdes(QWidget* parent = nullptr);
    ~TF_Cortabdes() override;

    void BitBtn1Click();

    std::unique_ptr<Ui::TF_Cortabdes> ui;

private:
    kit::ui::FormGlobalBinding<TF_Cortabdes> global_{F_Cortabdes, this};
};

}  // namespace admin::maintenance
