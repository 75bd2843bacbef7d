// "Exportador de Orçamentos e Pedidos para Arquivo Morto" (Utilitários >
// "Exportação de Orçamentos/Pedidos para Arquivo Morto" > "Exportar", right
// 160 or master): sends the selected document, or every document listed,
// to the dead archive (DeadArchive.h).
#pragma once

#include "registers/RegisterContext.h"
#include "sales/consult/DocumentBrowser.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Arqmorto;
}

namespace sales::consult {

class TF_Arqmorto : public QDialog {
    Q_OBJECT
public:
    explicit TF_Arqmorto(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Arqmorto() override;

    void BitBtn2Click();  // "Exportar Somente Selecionado"
    void BitBtn3Click();  // "Exportar Todos da Seleção"

    DocumentBrowser& browser() { return *browser_; }
    std::unique_ptr<Ui::TF_Arqmorto> ui;

private:
    registers::Context ctx_;
    std::unique_ptr<DocumentBrowser> browser_;
};

}  // namespace sales::consult
