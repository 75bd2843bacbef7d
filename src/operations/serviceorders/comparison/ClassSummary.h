// "Comparativo" in model "Mod. B": the user's print work rows (X_MOVITEMP2)
// summed per product into X_MOVITEMP1 and grouped by item class in
// X_AMBIENTE ("1" raw material, "2" resale product, "3" service, "4"
// installation labour), the classes without rows left out. The summary
// TF_Resumo_rm prints them. Rows without a class (the label rows the prints
// write) never enter it.
#pragma once

namespace kit::db {
class Database;
}

namespace operations::serviceorders {

// Rebuilds the user's classes and summary rows in one transaction; with
// `materialsOnly` ("Mostrar o comparativo somente dos Materiais", always
// ticked) only raw material. Returns the number of summary rows.
int buildClassSummary(kit::db::Database& db, int user, bool materialsOnly);

}  // namespace operations::serviceorders
