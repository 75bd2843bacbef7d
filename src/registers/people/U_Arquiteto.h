// Architects and other specifiers who earn an RT on the orders they refer
// (ARQUITETO): one at a time, person or company with the matching CPF or
// CNPJ check, active or inactive, with up to four contacts of the office. A
// saved change carries the name into the orders and RT rows that name the
// architect, in the same transaction as the change.
#pragma once

#include "registers/pattern/RegisterForm.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_Arquiteto;
}

namespace registers {

class TF_Arquiteto;
inline kit::ui::FormGlobal<TF_Arquiteto> F_Arquiteto;

inline const QString kCodificacaoErrada = QStringLiteral("Codificação Errada...");
inline const QString kSomenteX = QStringLiteral("Valido somente a letra X");

class TF_Arquiteto : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Arquiteto(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Arquiteto() override;

    static RegisterSpec registerSpec();

    bool bt_alterarClick() override;
    bool bt_cancelaClick() override;

    // Exits of the boxes; false keeps the focus in the box.
    bool tipoExit();   // "1" CPF, "2" CNPJ, anything else refused
    bool cpfExit();    // the register's CPF or CNPJ check, by the type
    bool ieExit();     // "Não Calcular RT": empty or "X"
    void cpfEscape();  // Escape in the CPF/CNPJ box
    const QString& oldName() const { return oldName_; }

    std::unique_ptr<Ui::TF_Arquiteto> ui;

protected:
    std::optional<SearchSpec> searchSpec() const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void applyTypeMask(const QString& tipo);
    void showActiveMark(bool inactive);

    QString oldName_;  // the name stored until the save being written
    kit::ui::FormGlobalBinding<TF_Arquiteto> global_{F_Arquiteto, this};
};

}  // namespace registers
