// "Pesquisa de Serviços Compostos": the module editor's search. Whenever it
// closes, the module under the cursor is loaded into the editor: its header,
// its title and name, and its items appended to the user's scratch items.
#pragma once

#include "sales/modules/ModuleList.h"
#include "sales/modules/ModuleListView.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Consped_mod;
}

namespace sales::modules {

class TF_Consped_mod;
inline kit::ui::FormGlobal<TF_Consped_mod> F_Consped_mod;

class TF_Consped_mod : public QDialog {
    Q_OBJECT
public:
    explicit TF_Consped_mod(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Consped_mod() override;

    ModuleList& list() { return *list_; }

    void BitBtn1Click();  // "&Retornar" (a double click on the items does the same)
    void done(int result) override;

    std::unique_ptr<Ui::TF_Consped_mod> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormClose();

    registers::Context ctx_;
    kit::db::Transaction IBTransaction1;
    std::unique_ptr<ModuleList> list_;
    ModuleListView* view_ = nullptr;
    bool shown_ = false;
    bool closed_ = false;
    kit::ui::FormGlobalBinding<TF_Consped_mod> global_{F_Consped_mod, this};
};

}  // namespace sales::modules
