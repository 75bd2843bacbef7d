/*
 * Reloads a staff list from a search text, and checks that two date boxes are filled before a run.
 */
#include "operations/production/EmployeePicker.h"

#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"

namespace operations::production {

void searchProductionStaff(kit::db::DataSet& ds, const QString& text)
{
    ds.close();
    ds.setSql(QStringLiteral(
        "select CODIGO, NOME from FUNCIONARIOS where SETOR = '2' and upper(NOME) containing :n order by NOME"));
    // Upper case on both sides makes the search ignore case.
    ds.bind(QStringLiteral("n"), text.toUpper());
    ds.open();
    // An empty text asks for everybody, so an empty result then passes silently.
    if (ds.isEmpty() && !text.isEmpty())
        kit::ui::prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

bool periodTyped(kit::ui::DateEdit* from, kit::ui::DateEdit* to)
{
    for (kit::ui::DateEdit* e : {from, to}) {
        if (!e->date().isValid()) {
            // Acceptable text without a date means the box is blank.
            kit::ui::prompts().information(e->isAcceptable() ? QStringLiteral("Informe o período.") : e->refusal());
            e->setFocus();
            return false;
        }
    }
    return true;
}

}  // namespace operations::production
