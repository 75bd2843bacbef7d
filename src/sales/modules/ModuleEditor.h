// The module editor without its window: the user's item scratch rows in
// which a module is built, the lists the items are made from, the module
// header, and what "&Confirma", "&Excluir", F5 and "&Alterar" do to the
// items. TF_Vendas_mod is this plus its buttons.
//
// Items live in the user's X_MOVITEMP rows (its instalment rows X_PARCETEMP
// are emptied with them); every change of them is committed at once, so
// nothing is held while the user works on the module.
#pragma once

#include "sales/form/ScratchTables.h"
#include "sales/modules/ModuleItems.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace sales::modules {

class ModuleEditor {
public:
    explicit ModuleEditor(const registers::Context& ctx);
    ~ModuleEditor();
    ModuleEditor(const ModuleEditor&) = delete;
    ModuleEditor& operator=(const ModuleEditor&) = delete;

    const registers::Context& context() const { return ctx_; }
    int user() const { return scratch.user(); }

    kit::db::Transaction IBTransaction1;  // the lists
    kit::db::Transaction Transtemp;       // the user's scratch rows
    ScratchTables scratch;

    kit::db::DataSet tMovitemp;     // the module's items, by COD1
    kit::db::DataSet Qy_Produtos;   // the product of the item being entered
    kit::db::DataSet Qy_Servico;    // its service group
    kit::db::DataSet Qy_Funciona;   // the sellers, by name
    kit::db::DataSet Qy_Param;      // the parameter record
    kit::db::DataSet QY_MOVIMENTO;  // the module loaded or saved last

    QString ModuloModo;  // "1" a new module, "2" a loaded one under alteration, "" idle
    QString ItemModo;    // "3" while an item is being changed
    // The stored version of the module the search loaded (storedModuleVersion):
    // its alteration is saved over it only while no other seat changed it.
    // Gone with the scratch items.
    QString loadedVersion;

    // The window shown: the lists, the parameters, the items.
    void open();
    void close();

    // v_Re7: the m² quantity kept at 2 decimals with CONTROLE 9 on, else 6.
    int m2Decimals() const;
    QString controle() const;
    QString indSer() const;

    // "&Novo", "&Cancelar", "&Consultar", the save: the user's items and
    // instalments deleted (committed), the items read again.
    void clearScratch();
    void reopenItems();
    int itemCount() const;

    // The header on one module (an invalid code: none) or read again.
    void openHeader(const QVariant& code);
    void reopenHeader();
    bool hasModule() const;
    QVariant moduleCode() const;
    QString remarks() const;
    QByteArray picture();

    // "&Confirma": the line into the item `alteredRow` (COD1) an alteration
    // began on (ItemModo "3"), wherever the list stands, or a new one, with
    // the product Qy_Produtos stands on and the group Qy_Servico stands on;
    // committed, the items read again and standing on it. Without an item
    // text (or a product) "É Necessario Ter Produto..." and false.
    bool confirm(const ModuleLine& line, const QVariant& alteredRow = {});
    // "&Excluir": "Confirma a exclusão?", then the current item deleted and
    // committed ("Houve erro na Gravação!" when that fails).
    bool removeCurrent();
    // F5 and "&Alterar": the product and group lists on the current item's.
    void standOnCurrentItem();
    // What the save names on every item: the first seller by name.
    QString firstSeller() const;

private:
    registers::Context ctx_;
    QVariant headerCode_;
};

}  // namespace sales::modules
