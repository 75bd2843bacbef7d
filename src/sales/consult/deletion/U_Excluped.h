// "Exclusão de Orçamento/Pedidos" (Utilitários, right 127 or master): finds a
// saved budget or order and deletes it for good (DocumentDeletion.h).
#pragma once

#include "registers/pattern/RegisterContext.h"
#include "sales/consult/DocumentBrowser.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Excluped;
}

namespace sales::consult {

class TF_Excluped : public QDialog {
    Q_OBJECT
public:
    explicit TF_Excluped(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Excluped() override;

    void BitBtn2Click();  // "Excluir"

    DocumentBrowser& browser() { return *browser_; }
    std::unique_ptr<Ui::TF_Excluped> ui;

private:
    registers::Context ctx_;
    std::unique_ptr<DocumentBrowser> browser_;
};

}  // namespace sales::consult
