// "Restaurador de Orçamentos e Pedidos do Arquivo Morto" (Utilitários >
// "Exportação de Orçamentos/Pedidos para Arquivo Morto" > "Restaurar", right
// 160 or master): brings the selected archived document, or every one
// listed, back into the live tables (DeadArchive.h).
#pragma once

#include "registers/RegisterContext.h"
#include "sales/consult/DocumentBrowser.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Arqmortor;
}

namespace sales::consult {

class TF_Arqmortor : public QDialog {
    Q_OBJECT
public:
    explicit TF_Arqmortor(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Arqmortor() override;

    void BitBtn2Click();  // "Restaurar Somente Selecionado"
    void BitBtn3Click();  // "Restaurar Todos da Seleção"

    DocumentBrowser& browser() { return *browser_; }
    std::unique_ptr<Ui::TF_Arqmortor> ui;

private:
    registers::Context ctx_;
    std::unique_ptr<DocumentBrowser> browser_;
};

}  // namespace sales::consult
