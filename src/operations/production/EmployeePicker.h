// The production staff (FUNCIONARIOS with SETOR "2") by name, narrowed at
// every change of a search box, as the posting screen and the reports list
// them.
#pragma once

#include "kit/db/DataSet.h"

#include <QString>

namespace kit::ui {
class DateEdit;
}

namespace operations::production {

// Reopens `ds` on the production staff whose name contains `text`; tells
// "Nenhum registro encontrado!" when a typed text matches nobody.
void searchProductionStaff(kit::db::DataSet& ds, const QString& text);

// Both period boxes hold dates; otherwise tells which one does not and
// puts the focus there.
bool periodTyped(kit::ui::DateEdit* from, kit::ui::DateEdit* to);

}  // namespace operations::production
