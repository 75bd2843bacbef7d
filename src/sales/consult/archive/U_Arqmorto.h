// The dead archive's two windows (Utilitários > "Exportação de
// Orçamentos/Pedidos para Arquivo Morto", right 160 or master), one form:
// "Exportar" opens "Exportador de Orçamentos e Pedidos para Arquivo Morto"
// (TF_Arqmorto), which sends the selected live document, or every one
// listed, to the archive; "Restaurar" opens "Restaurador de Orçamentos e
// Pedidos do Arquivo Morto" (TF_Arqmortor), which brings archived ones back
// (DeadArchive.h).
#pragma once

#include "registers/pattern/RegisterContext.h"
#include "sales/consult/DocumentBrowser.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Arqmorto;
}

namespace sales::consult {

enum class ArchiveWindow { Send, Restore };

class TF_Arqmorto : public QDialog {
    Q_OBJECT
public:
    explicit TF_Arqmorto(QWidget* parent = nullptr, ArchiveWindow way = ArchiveWindow::Send,
                         const registers::Context& ctx = registers::currentContext());
    ~TF_Arqmorto() override;

    void BitBtn2Click();  // "Exportar Somente Selecionado" / "Restaurar Somente Selecionado"
    void BitBtn3Click();  // "Exportar Todos da Seleção" / "Restaurar Todos da Seleção"

    DocumentBrowser& browser() { return *browser_; }
    std::unique_ptr<Ui::TF_Arqmorto> ui;

private:
    ArchiveWindow way_;
    registers::Context ctx_;
    std::unique_ptr<DocumentBrowser> browser_;
};

}  // namespace sales::consult
