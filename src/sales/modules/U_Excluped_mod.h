// "Exclusão de Modulos": the modules by number, standing on the newest, with
// the items of the one under the cursor; "Excluir" deletes it with its items
// and writes the deletion in the audit log.
#pragma once

#include "sales/modules/ModuleList.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Excluped_mod;
}

namespace sales::modules {

class TF_Excluped_mod;
inline kit::ui::FormGlobal<TF_Excluped_mod> F_Excluped_mod;

class TF_Excluped_mod : public QDialog {
    Q_OBJECT
public:
    explicit TF_Excluped_mod(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Excluped_mod() override;

    ModuleList& list() { return *list_; }

    void BitBtn2Click();  // "Excluir"

    std::unique_ptr<Ui::TF_Excluped_mod> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    registers::Context ctx_;
    kit::db::Transaction Movimento;
    std::unique_ptr<ModuleList> list_;
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Excluped_mod> global_{F_Excluped_mod, this};
};

}  // namespace sales::modules
