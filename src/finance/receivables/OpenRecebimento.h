// Opens the cash desk's screen "Recebimento de Contas" on the instalments of
// one order (the receivables list's "Baixa"), modally; returns when the
// cashier closes it.
#pragma once

class QWidget;

namespace finance::receivables {

void openRecebimento(QWidget* owner, int order);

}  // namespace finance::receivables
