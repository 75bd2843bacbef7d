// "Manutenção de Composição dos Serviços": modules are made and changed
// here. "&Novo" starts a module under a title chosen in "Pesquisa de
// Serviços"; "Inc&luir" adds an item through "Pesquisa de Produtos e
// Serviços" and "&Confirma" writes it; "&Consultar" loads a stored module,
// "Al&terar" opens it for changes; "&Gravar" stores it. The rules are the
// widget-free ModuleEditor and ModuleSave; this window keeps the buttons'
// states and the hidden item boxes.
#pragma once

#include "sales/modules/ModuleEditor.h"
#include "sales/pickers/ItemLine.h"

#include "kit/text/Money.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Vendas_mod;
}
namespace kit::db {
class DataSetModel;
}

namespace sales::modules {

class TF_Vendas_mod;
inline kit::ui::FormGlobal<TF_Vendas_mod> F_Vendas_mod;

class TF_Vendas_mod : public QDialog {
    Q_OBJECT
public:
    explicit TF_Vendas_mod(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Vendas_mod() override;

    ModuleEditor& editor() { return editor_; }
    // An item entered ("Inc&luir", F5) or altered holds the item list and the
    // other item buttons until its "&Confirma", and keeps the item an
    // alteration began on.
    const kit::ui::EditHold& itemHold() const { return itemHold_; }

    // The document commands.
    void BitBtn1Click();  // "&Novo"
    void BitBtn4Click();  // "Al&terar"
    void BitBtn7Click();  // "&Cancelar"
    void BitBtn2Click();  // "&Gravar"
    void BitBtn5Click();  // "&Consultar"
    void BitBtn3Click();  // "&Sair"
    // The item commands.
    void cmdNovoClick();       // "Inc&luir"
    void BitBtn13Click();      // "&Confirma"
    void BitBtn15Click();      // "&Alterar"
    void SpeedButton8Click();  // "Pesquisa de Serviços e Produtos"
    void cmdExcluirClick();    // "&Excluir"
    void DBGrid1CellClick();
    void DBGrid1KeyUp();
    void DBGrid1KeyDown(int key);  // F5 repeats the current item

    // The hidden item boxes as one line.
    ModuleLine line() const;
    // The module's picture as the header stands (cleared when it has none).
    void showPicture();

    std::unique_ptr<Ui::TF_Vendas_mod> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class ItemLine;

    void FormShow();
    void setLine(const ModuleLine& l);
    // Edit3, Edit6 and the boxes empty; the quantity `quantity`.
    void clearItemBoxes(double quantity);
    void openPicker();
    // Starts an item entry on `row` (null: an addition).
    void beginItem(const QVariant& row);
    // No item in entry or alteration any more.
    void endItem();
    void toIdle();

    ModuleEditor editor_;
    std::unique_ptr<ItemLine> itemLine_;
    kit::db::DataSetModel* itemsModel_ = nullptr;
    // The surcharge the item line's total shows over the item's own total.
    kit::text::Money surchargeInTotal_;
    bool shown_ = false;
    kit::ui::EditHold itemHold_{this, QStringLiteral("TF_Vendas_mod")};
    kit::ui::FormGlobalBinding<TF_Vendas_mod> global_{F_Vendas_mod, this};
};

}  // namespace sales::modules
