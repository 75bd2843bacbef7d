// Panel30 of the sales form, "Inclusão de Materiais do Cliente:" (the
// context menu's "Incluir Materiais do Cliente(Ex. Cubas, etc...)"): the
// document's client-supplied materials by room, entered, altered and deleted
// through ClientMaterials, printed as 100 x 30 mm labels (or one firm's
// labels) or as a list. The room of a new material is the item the seller
// points at in the items grid.
#pragma once

#include "printing/dispatch/ClientMaterials.h"

#include "kit/ui/EditHold.h"

#include <QFrame>
#include <memory>

namespace Ui {
class ClientMaterialPanel;
}
namespace sales {
class TF_Vendas;
}

namespace printing {

inline const QString kDekorTaste = QStringLiteral("90.000.008/0001-08");

class ClientMaterialPanel : public QFrame {
    Q_OBJECT
public:
    explicit ClientMaterialPanel(sales::TF_Vendas& form);
    ~ClientMaterialPanel() override;

    void IncluirMateriaisdoCliente1Click();  // opens the panel on the document
    void BitBtn49Click();                    // "&Novo"
    void BitBtn50Click();                    // "Al&terar"
    void BitBtn51Click();                    // "Excluir"
    void BitBtn52Click();                    // "&Gravar"
    void BitBtn55Click();                    // "&Cancelar"
    void BitBtn53Click();                    // "&Imprimir"
    void BitBtn54Click();                    // "&Sair"

    // "1" entering, "2" altering, empty otherwise.
    QString MatCliModo;

    std::unique_ptr<Ui::ClientMaterialPanel> ui;
    // The row being entered (none) or altered: a material clicked meanwhile
    // fills the boxes, and an alteration follows it.
    const kit::ui::EditHold& hold() const { return hold_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showRow();
    void editing(bool on);
    // A column of the stored document on screen, empty when none is.
    QString documentField(const char* column) const;

    sales::TF_Vendas& form_;
    ClientMaterials materials_;
    kit::ui::EditHold hold_{this, QStringLiteral("ClientMaterialPanel")};
    // The save moves the list itself (the row located, a new row appended,
    // a refused one cancelled and read again): no row the user reached.
    bool saving_ = false;
};

ClientMaterialPanel* clientMaterialPanelOf(const sales::TF_Vendas& form);

}  // namespace printing
