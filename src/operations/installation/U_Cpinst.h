// "Compl. Instalação": the installation complements of a sales order
// (CPINST), short texts the installation entries offer and store with a
// credit. Kept through the register pattern, for the order typed in
// "PEDIDO:".
#pragma once

#include "registers/pattern/RegisterForm.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace Ui {
class TF_Cpinst;
}

namespace operations::installation {

inline const QString kNoSuchOrder = QStringLiteral("Não existe este pedido");
inline const QString kOrderWithoutInstallation = QStringLiteral("Este pedido não possui instalação");

class TF_Cpinst : public registers::RegisterForm {
    Q_OBJECT
public:
    explicit TF_Cpinst(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Cpinst() override;

    static registers::RegisterSpec registerSpec();

    // Leaving "PEDIDO:": the order's complements, the order told.
    void Edit1Exit();
    bool bt_incluiClick() override;
    bool bt_cancelaClick() override;

    QLineEdit* Edit1 = nullptr;
    QLabel* Label4 = nullptr;
    std::unique_ptr<Ui::TF_Cpinst> ui;

private:
    void listComplements(int order);
    // The number the last leaving of "PEDIDO:" looked up and told.
    QString toldOrder_;
};

}  // namespace operations::installation
