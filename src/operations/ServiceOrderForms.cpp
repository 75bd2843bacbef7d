#include "operations/OperationsForms.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "operations/serviceorders/U_Vendas_rmd.h"
#include "operations/serviceorders/romaneio/U_Vendas_and.h"

#include "shell/FormRegistry.h"

#include <QDialog>

namespace operations {

void registerServiceOrderForms()
{
    // The editors of "Ordem de Produção(Serviço)": model B/C and the D.A.
    // twin; their searches open from their "Consultar" only.
    shell::registerModal<serviceorders::TF_Vendas_rm>(QStringLiteral("TF_Vendas_rm"));
    shell::registerModal<serviceorders::TF_Vendas_rmd>(QStringLiteral("TF_Vendas_rmd"));
    // Model A: the delivery romaneio editor.
    shell::registerModal<serviceorders::TF_Vendas_and>(QStringLiteral("TF_Vendas_and"));
    // "Comparativo" of either editor, run on the editor that asks.
    shell::registerForm(QStringLiteral("TF_Vendas_rm.Comparativo"), shell::LaunchStyle::Modal, [](QWidget* owner) {
        auto* editor = qobject_cast<serviceorders::TF_Vendas_rm*>(owner);
        if (!editor)
            return int(QDialog::Rejected);
        editor->Comparativo1Click();
        return int(QDialog::Accepted);
    });
}

}  // namespace operations
