// "Manutenção de  Ordem de Compra": a purchase document from budget to
// order; its items are typed into the user's scratch rows, the save writes
// header, items and audit line at once. Opens the pickers, the goods
// receipt and the print.
#pragma once

#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"
#include "purchasing/purchases/PurchaseDocument.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TF_Entrada;
}

namespace purchasing::purchases {

class TF_Entrada : public QDialog {
    Q_OBJECT
public:
    explicit TF_Entrada(Context ctx, QWidget* parent = nullptr);
    ~TF_Entrada() override;

    void BitBtn4Click();       // "&Incluir"
    void SpeedButton1Click();  // supplier picker
    void BitBtn1Click();       // "+ Item"
    bool RealEdit2Exit();      // the quantity
    void BitBtn3Click();       // "OK"
    void BitBtn2Click();       // "- Item"
    void CheckBox1Click(bool on);
    void freightExit();      // "Valor do Frete:", "Outros:"
    void BitBtn6Click();     // "&Gravar"
    void BitBtn7Click();     // "&Cancelar"
    void BitBtn8Click();     // "&Pesquisa"
    void Bt_AlterarClick();  // "&Alterar"
    void BitBtn9Click();     // "&Aprovar"
    void BitBtn12Click();    // "Con&verter em Pedido"
    void BitBtn11Click();    // "&En&trada"
    void BitBtn5Click();     // "&Excluir"
    void BitBtn19Click();    // "&Imprimir"
    void BitBtn18Click();    // "&Observações"
    void BitBtn16Click();    // occurrence "&Incluir"
    void BitBtn15Click();    // occurrence "&Alterar"
    void BitBtn13Click();    // occurrence "&Gravar"
    void BitBtn14Click();    // occurrence "&Sair"

    // The document on the form (after a load or a save).
    std::optional<int> document() const { return document_; }
    const QString& editMode() const { return mode_; }
    ListGrid& scratch() { return *scratch_; }
    ListGrid& occurrences() { return *occurrences_; }
    std::unique_ptr<Ui::TF_Entrada> ui;

private:
    void reopenScratch();
    void showTotals();
    void load(int codigo);
    void applyState(DocState s);
    void editControlsOff();
    void setOccurrencePanel(bool visible);
    void setOccurrenceEditing(bool on);
    void holdForNote(const QVariant& key);
    // No document on the form: boxes, caption, totals, its buttons, notes.
    void showNoDocument();
    void clearItemLine();
    void showFreightKind(const QString& kind);
    void forgetNotes();
    std::optional<DocState> currentState();

    Context ctx_;
    std::unique_ptr<ListGrid> scratch_;
    std::unique_ptr<ListGrid> occurrences_;
    QString mode_;  // "" none, "1" new, "2" alter
    kit::text::Money total_;
    std::optional<int> document_;
    QString version_;             // the document as loaded or last saved here, compared at an alteration's save
    std::optional<int> product_;  // the product picked for the item line
    bool occurrenceEditing_ = false;
    // A document typed ("&Incluir", "&Alterar"): the one altered, none for a
    // new one; "&Pesquisa" waits until "&Gravar" or "&Cancelar".
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Entrada")};
    // A note typed: the one altered, none for a new one; the notes'
    // navigator and whatever changes the document wait until its "&Gravar".
    kit::ui::EditHold noteHold_{this, QStringLiteral("TF_Entrada.Panel1")};
};

}  // namespace purchasing::purchases
