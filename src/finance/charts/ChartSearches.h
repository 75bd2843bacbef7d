// The two searches of the expense chart ("Pesquisa no Plano de Contas"):
// TF_Pesplan, by description, for the payables entry's chart code, and
// TF_Pesplano, by code, for the chart-code adjustment of the payables. Both
// hand back the row the cursor stands on when they close, however closed.
#pragma once

#include "registers/pattern/SearchDialog.h"

#include <optional>

namespace finance::charts {

registers::SearchSpec pesplan();
registers::SearchSpec pesplano();

struct ExpenseAccount {
    QString plcon;
    QString descri;
};

// TF_Pesplan: the chosen account; nothing when its list was empty.
std::optional<ExpenseAccount> runPesplan(const registers::Context& ctx, QWidget* parent);
// TF_Pesplano: the chosen account; empty texts when its list was empty.
ExpenseAccount runPesplano(const registers::Context& ctx, QWidget* parent);

}  // namespace finance::charts
