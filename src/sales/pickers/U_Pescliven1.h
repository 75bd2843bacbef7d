// "Pesquisa de Clientes" of the billing data: every client searched by name;
// closing it, however it closes, fills the sales form's "Dados p/ Cobrança"
// panel with the billing data of the client under the cursor.
#pragma once

#include "sales/pickers/ClientChoice.h"

#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Pescliven1;
}

namespace sales::pickers {

class TF_Pescliven1;
inline kit::ui::FormGlobal<TF_Pescliven1> F_Pescliven1;

class TF_Pescliven1 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pescliven1(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Pescliven1() override;

    ClientChoice& choice() { return *choice_; }
    void done(int result) override;

    std::unique_ptr<Ui::TF_Pescliven1> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormClose();

    std::unique_ptr<ClientChoice> choice_;
    bool shown_ = false;
    bool closed_ = false;
    kit::ui::FormGlobalBinding<TF_Pescliven1> global_{F_Pescliven1, this};
};

}  // namespace sales::pickers
