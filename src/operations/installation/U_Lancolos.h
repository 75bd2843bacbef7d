// "Lançamentos de Colocação" by work order: the entry form of an order's
// installation items (TF_Lancol) working on the items of the service orders
// made from the sales order typed, one O.S. at a time, chosen in the list of
// those O.S. (DBGrid5). Credits carry the O.S. (see InstallationEntries).
#pragma once

#include "operations/installation/U_Lancol.h"

namespace Ui {
class TF_Lancolos;
}

namespace operations::installation {

// The CNPJ whose shop posts installation only on service orders of payment
// kind "1".
inline const QString kLancolosTipoVCnpj = QStringLiteral("90.000.001/0001-01");

class TF_Lancolos : public TF_Lancol {
    Q_OBJECT
public:
    explicit TF_Lancolos(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Lancolos() override;

    // A click or a key on the O.S. list: that O.S.'s items and credits.
    // Only the load of the typed order tells that there is nothing to post.
    void workOrderSelected(bool loading = false);

    kit::db::DataSet& workOrders() { return *Qy_Moventrega; }
    int salesOrder() const { return salesOrder_; }

    kit::ui::DbGrid* DBGrid5 = nullptr;
    std::unique_ptr<Ui::TF_Lancolos> uiOs;

protected:
    void loadOrder(int salesOrder) override;
    void reloadAfterReversal() override;

private:
    void applySwitches();

    kit::db::DataSet* Qy_Moventrega = nullptr;
    int salesOrder_ = 0;
    bool listing_ = false;  // the O.S. list is being read: its moves load nothing
};

}  // namespace operations::installation
