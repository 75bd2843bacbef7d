// "Manutenção do Cadastro de Patrimônio" (PATRIMONIO): the shop's fixed
// assets, what each cost and what it is worth now, with their totals and the
// printed "Relação Patrimonial". Alterar and Excluir open only after a search
// or a print, so a row is changed or deleted once it was found.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterForm.h"

#include <memory>

namespace Ui {
class TF_Patrimonio;
}

namespace finance::assets {

class TF_Patrimonio;
inline kit::ui::FormGlobal<TF_Patrimonio> F_Patrimonio;

class TF_Patrimonio : public registers::RegisterForm {
    Q_OBJECT
public:
    explicit TF_Patrimonio(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Patrimonio() override;

    static registers::RegisterSpec registerSpec();
    static registers::SearchSpec pespatri();

    // "Ordem Alfabética", "Ordem de Data", "Ordem de Código".
    void listOrderedBy(const QString& column);
    // "Calcular": both totals of the list into Label9 and Label10.
    void calcular();
    // "&Impressao": the preview of the list as it stands.
    void imprimir();

    std::unique_ptr<Ui::TF_Patrimonio> ui;

protected:
    std::optional<registers::SearchSpec> searchSpec() const override { return pespatri(); }
    // The three orders re-list, "Calcular" blanks the boxes and the print
    // offers "Alterar": all wait while an asset is typed.
    std::vector<QWidget*> editMovers() const override;

private:
    void followRow();  // the date picker shows the current row's DATA
    void audit(const QString& action);

    QString description_;  // of the row saved or deleted, for its audit line
    bool including_ = false;
    kit::ui::FormGlobalBinding<TF_Patrimonio> global_{F_Patrimonio, this};
};

}  // namespace finance::assets
