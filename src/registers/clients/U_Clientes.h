// TF_Clientes ("Manutenção do Cadastro de Clientes"): the client register,
// one client at a time, found through TF_Pesqcli or the navigator; with the
// person/firm switch, the CPF/CNPJ checks, the CEP look-ups, the municipality
// and seller pickers, the special-price mark, the history notes, the
// authorised buyers, the work sites ("Obras") and the two printed sheets.
// The rules live in ClientRegister; this form shows them.
#pragma once

#include "registers/clients/ClientRegister.h"
#include "registers/pattern/RegisterForm.h"

#include "kit/ui/FormGlobal.h"

#include <memory>

namespace Ui {
class TF_Clientes;
}

namespace kit::db {
class DataSetModel;
}

namespace registers {

class TF_Clientes;
// The open client register (the employee picker writes the seller into it).
inline kit::ui::FormGlobal<TF_Clientes> F_Clientes;

class TF_Clientes : public RegisterForm {
    Q_OBJECT
public:
    explicit TF_Clientes(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TF_Clientes() override;

    std::unique_ptr<Ui::TF_Clientes> ui;
    ClientRegister& rules() { return rules_; }
    kit::db::DataSet& Qy_CadObra() { return *workSites_; }

    // The seller box (Edit1), as the employee picker writes it.
    void setSeller(const QString& name);

    bool bt_incluiClick() override;
    bool bt_alterarClick() override;
    bool bt_excluirClick() override;
    bool bt_gravaClick() override;
    bool bt_cancelaClick() override;
    bool bt_pesquisaClick() override;

    // The current row changed: type look, unbound boxes, work sites.
    void rowShown();

protected:
    std::optional<SearchSpec> searchSpec() const override;
    void applyToolBar(const ToolBarState& s) override;
    std::vector<QWidget*> editMovers() const override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showBoxes();
    void applyType();
    void reloadWorkSites();
    void openWorkSites();
    void chooseSeller();
    void searchMunicipality(const QString& text);
    void confirmMunicipality();
    void printCard();
    void printBilling();
    QVariantMap currentClient() const;

    ClientRegister rules_;
    kit::ui::FormGlobalBinding<TF_Clientes> global_{F_Clientes, this};
    std::unique_ptr<kit::db::DataSet> workSites_;
    std::unique_ptr<kit::db::DataSet> cities_;
};

}  // namespace registers
