// The panel of the items an order adds to its execution rules (Panel33,
// "Inclusão de Itens Nas Normas Para Execução do Pedido (Contrato)"): the
// seller types them in Memo7 while altering the document, and the save
// writes the memo into the header's SERVICO, where the printed rules of the
// contract read them.
#pragma once

#include <QFrame>
#include <memory>

namespace Ui {
class RuleItemsPanel;
}

namespace sales {

class RuleItemsPanel : public QFrame {
    Q_OBJECT
public:
    explicit RuleItemsPanel(QWidget* parent = nullptr);
    ~RuleItemsPanel() override;

    // Shown with the memo holding `servico`, the SERVICO of the stored
    // document `codigo`, or what was typed for it since the edit began.
    void open(int codigo, const QString& servico);
    // What the seller typed, for the save.
    QString text() const;
    // The document the memo was last loaded from (-1: none yet).
    int document() const { return document_; }

    void BitBtn67Click();  // "Fecha"
    // The document it was opened for has ended (saved, cancelled, another
    // loaded): what was typed for it is dropped with it and the panel hides.
    void forget();

    std::unique_ptr<Ui::RuleItemsPanel> ui;

private:
    int document_ = -1;
};

}  // namespace sales
