// TF_Vendas_and "Romaneio de Entrega" (model A): finds a delivery romaneio
// through its search, shows and prints it, and lets a user who may alter
// sales documents change the client's name, the seller, the architect and
// the items of one not yet delivered, then writes it back (Romaneio.h).
#pragma once

#include "operations/serviceorders/OsDocument.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <QVariant>
#include <memory>
#include <optional>

namespace Ui {
class TF_Vendas_and;
}

namespace operations::serviceorders {

class TF_Vendas_and;
inline kit::ui::FormGlobal<TF_Vendas_and> F_Vendas_and;
class RomaneioItemLine;

class TF_Vendas_and : public QDialog {
    Q_OBJECT
public:
    explicit TF_Vendas_and(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Vendas_and() override;

    std::unique_ptr<Ui::TF_Vendas_and> ui;
    kit::db::Transaction Transtemp;
    kit::db::DataSet tMovitemp;  // the user's scratch items
    const std::optional<OsHeader>& loaded() const { return header_; }
    bool altering() const { return editMode_ == QLatin1String("2"); }

    // Handlers by their component names (tests call them).
    void FormShow();
    void BitBtn5Click();  // "&Consultar"
    void loadRomaneio(std::optional<int> codigo);
    void BitBtn4Click();   // "&Alterar"
    void cmdNovoClick();   // "Incluir"
    void BitBtn15Click();  // item "Alterar"
    void cmdExcluirClick();
    void BitBtn13Click();  // "&Confirma"
    void RealEdit1Exit();
    void RealEdit3Exit();
    void DBGrid1CellClick();
    void BitBtn2Click();  // "&Gravar"
    void BitBtn7Click();  // "&Cancelar"
    void BitBtn6Click();  // "&Imprimir"
    void SpeedButton3Click();
    void SpeedButton4Click();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class RomaneioItemLine;
    // Registers the modes and the print choice with the document scope.
    void registerDocumentParts();
    void openLists();
    void reopenItems();
    void clearScratch();
    void setAltering(bool on);
    void backToEmpty(bool keepCode);
    void presetSeller();
    void clearItemBoxes();
    void endItemEntry();
    void holdSave();
    void openChangeBoxes();
    // The current item may be changed or deleted.
    bool changeableRow();
    int user() const;

    registers::Context ctx_;
    kit::db::DataSetModel itemModel_;
    std::optional<OsHeader> header_;
    // The stored romaneio as loaded: a save over another seat's is refused,
    // and it stays through a refused save until "&Cancelar" or a load.
    QString version_;
    QString editMode_, itemMode_;
    int seq_ = 0;
    QVariant productCode_;   // the product the picker chose
    bool picked_ = false;    // the picker handed an item back
    bool saveHeld_ = false;  // "&Gravar" turned off while an item is in the boxes
    // "Incluir": the list and the other item buttons are off until the
    // picked item is confirmed or the entry ends.
    kit::ui::EditHold inclusion_{this, QStringLiteral("TF_Vendas_and.Incluir")};
    // Item "Alterar": a line clicked meanwhile fills the boxes and is the
    // line "&Confirma" rewrites (its COD1 kept).
    kit::ui::EditHold change_{this, QStringLiteral("TF_Vendas_and")};
    std::unique_ptr<RomaneioItemLine> itemLine_;
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Vendas_and> global_{F_Vendas_and, this};
};

}  // namespace operations::serviceorders
