// "Pesquisa de Modulos", opened by "S. Comp." of the sales form: the seller
// picks a module ("Seleciona"), confirms each of its items with the product
// or raw material that takes its place, the quantity and the sizes, types
// the room ("Ambiente:"), and when the window closes the confirmed items
// enter the budget or order being edited, priced for its client. Closing
// without a room is refused.
#pragma once

#include "sales/modules/ModuleList.h"
#include "sales/modules/ModuleListView.h"
#include "sales/modules/ModuleWork.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Consped_mdf;
}
namespace kit::db {
class DataSetModel;
}

namespace sales::modules {

class TF_Consped_mdf;
inline kit::ui::FormGlobal<TF_Consped_mdf> F_Consped_mdf;

class TF_Consped_mdf : public QDialog {
    Q_OBJECT
public:
    explicit TF_Consped_mdf(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Consped_mdf() override;

    ModuleList& list() { return *list_; }
    ModuleWork& work() { return *work_; }
    kit::db::DataSet& materials() { return Qy_Produto; }

    void BitBtn11Click();      // "Seleciona"
    void BitBtn12Click();      // "Remove Seleção"
    void BitBtn13Click();      // "Confirma"
    void SpeedButton1Click();  // "Totaliza M2"
    void BitBtn1Click();       // "&Retornar"
    void DBGrid2CellClick();
    void DBGrid2KeyUp();
    void DBGrid2DblClick();  // undoes the current item's confirmation
    void Edit10Change(const QString& text);
    void RealEdit3Exit();
    void RealEdit5Exit();

    void done(int result) override;

    // The work item the boxes are typed for: from "Seleciona", each item
    // chosen in the grid (the boxes filled for it again) or reached by a
    // confirmation.
    const kit::ui::EditHold& hold() const { return hold_; }

    std::unique_ptr<Ui::TF_Consped_mdf> ui;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormShow();
    bool FormClose();
    void itemChosen();
    void standMaterialOnItem();
    void openWholeCatalogue();
    bool rawMaterialItem() const;

    registers::Context ctx_;
    kit::db::Transaction IBTransaction1;
    std::unique_ptr<ModuleList> list_;
    std::unique_ptr<ModuleWork> work_;
    kit::db::DataSet Qy_Produto;  // the material list
    kit::db::DataSet Qy_Servico;  // the height limits
    kit::db::DataSet Qy_Param;
    ModuleListView* view_ = nullptr;
    kit::db::DataSetModel* materialModel_ = nullptr;
    QString materialColumns_;
    bool shown_ = false;
    bool closed_ = false;
    bool endReached_ = false;  // the last item has just been confirmed
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Consped_mdf")};
    kit::ui::FormGlobalBinding<TF_Consped_mdf> global_{F_Consped_mdf, this};
};

}  // namespace sales::modules
