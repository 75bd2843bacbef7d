/*
 * Runs the employee search, then routes its result by caller code.
 */
#include "registers/people/U_Pesqfun.h"

#include "registers/pattern/Searches.h"
#include "registers/people/U_Funcionarios.h"

#include "shell/CallerCodes.h"

namespace registers {

std::unique_ptr<SearchDialog> pesquisaFuncionario(QWidget* parent, const Context& ctx)
{
    // Copied before the dialog runs, so a change of the global meanwhile cannot switch the branch
    // taken below.
    const QString modo = shell::PesqfunModo;
    auto dlg = runSearch(pesqfun(modo), ctx, parent);
    if (modo == QLatin1String("1")) {
        if (F_Funcionarios)
            F_Funcionarios->positionOn(dlg->chosenKey());
    } else if (modo == QLatin1String("2")) {
        // Without a choice the box keeps its text.
        if (pesqfunSellerBox && dlg->hasChoice())
            pesqfunSellerBox->setText(dlg->chosenRow().value(QStringLiteral("NOME")).toString());
    }
    return dlg;
}

}  // namespace registers
