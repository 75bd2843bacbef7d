// TF_Pesqfor ("Pesquisa de Fornecedores"), the older supplier search. Where
// its choice goes is named by shell::PesqforModo: "1" positions the supplier
// register (TF_Fornecedores opens it from Pesquisa), "2" writes the code and
// name into the older payables form, which installs a receiver for them.
#pragma once

#include "registers/pattern/SearchDialog.h"

#include <functional>

namespace registers {

SearchSpec pesqforSpec();

// Where the choice goes with PesqforModo "2" (the payables form's supplier
// box and label). Returns the previous receiver.
using PayablesSupplierReceiver = std::function<void(const QString& code, const QString& name)>;
PayablesSupplierReceiver setPayablesSupplierReceiver(PayablesSupplierReceiver receiver);

// Shows the search for the payables form (PesqforModo "2"): the row under
// the cursor when it closes goes to the receiver. Returns that row (empty
// when the list was empty).
QVariantMap openPesqforForPayables(QWidget* parent, const Context& ctx = currentContext());

}  // namespace registers
