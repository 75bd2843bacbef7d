// "Acompanhamento de Orçamento/Pedido": the follow-up note of a document.
// One window serves both openers: the sales form (its loaded document,
// registered as TF_Acompanhamento1) and the consultation (the selected row,
// TF_Acompanhamento). "Gravar" appends the typed remark, stamped; "&Imprimir"
// prints the log with the header of the same document.
#pragma once

#include "sales/consult/FollowUpNotes.h"
#include "sales/consult/NoteDocument.h"

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Acompanhamento;
}

namespace sales::consult {

class TF_Acompanhamento : public QDialog {
    Q_OBJECT
public:
    TF_Acompanhamento(QWidget* parent, OpenedFrom from, const registers::Context& ctx = registers::currentContext());
    ~TF_Acompanhamento() override;

    std::unique_ptr<Ui::TF_Acompanhamento> ui;
    const NoteDocument& document() const { return doc_; }

    void FormShow();
    void BitBtn5Click();  // "Gravar"
    void BitBtn6Click();  // "&Imprimir"

protected:
    void showEvent(QShowEvent* e) override;

private:
    registers::Context ctx_;
    NoteDocument doc_;
    FollowUpNotes notes_;
    bool shown_ = false;
};

}  // namespace sales::consult
