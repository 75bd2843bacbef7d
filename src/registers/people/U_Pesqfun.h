// The employee search TF_Pesqfun and its two callers, told apart by the
// caller code shell::PesqfunModo set by whoever opened the caller:
//   "1" the employee register: closing positions F_Funcionarios on the
//       chosen employee (and its sector, pay kind and special-table mark);
//   "2" the client register (and the architect listing): the dialog opens on
//       the sellers (sector "1") and the chosen NOME goes into the client
//       register's seller box, which that register names in pesqfunSellerBox
//       while it is open.
// With any other code the dialog returns nothing but its chosenRow().
#pragma once

#include "registers/pattern/SearchDialog.h"

#include <QLineEdit>
#include <QPointer>
#include <memory>

namespace registers {

// The seller box (Edit1) of the client register while that register is open.
inline QPointer<QLineEdit> pesqfunSellerBox;

// Shows TF_Pesqfun modally and delivers its choice as the caller code says.
// Returns the closed dialog.
std::unique_ptr<SearchDialog> pesquisaFuncionario(QWidget* parent, const Context& ctx = currentContext());

}  // namespace registers
