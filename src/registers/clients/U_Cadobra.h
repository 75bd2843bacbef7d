// TF_Cadobra ("Cadastro de Obras"): the work sites of the client the client
// register stands on, opened by its "Obras" button.
#pragma once

#include "registers/pattern/RegisterForm.h"

#include <memory>

namespace Ui {
class TF_Cadobra;
}

namespace registers {

class TF_Cadobra : public RegisterForm {
    Q_OBJECT
public:
    // `client`: the client register's list, standing on the client.
    TF_Cadobra(const kit::db::DataSet& client, QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Cadobra() override;

    std::unique_ptr<Ui::TF_Cadobra> ui;
};

}  // namespace registers
