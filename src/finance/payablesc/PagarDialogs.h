// The dialogs the payables list opens on one payable, each shown modally and
// released when it closes. The list asks for them through these functions.
#pragma once

#include <QDate>

class QWidget;

namespace registers {
struct Context;
}

namespace finance::payablesc {

// "Adicionar Contas a Pagar": true when instalments were written.
bool openPagarDadosAdd(QWidget* owner, const registers::Context& ctx, const QDate& today);
// "Dados da Conta a Pagar", editable ("Alterar") or shown only.
bool openPagarDados(QWidget* owner, const registers::Context& ctx, int codigo, bool editable);
// "Baixa da Conta a Pagar" and "Estorno de Lannçamento da Conta a Pagar".
bool openPagarBaixa(QWidget* owner, const registers::Context& ctx, int codigo, const QDate& today);
bool openPagarEstorno(QWidget* owner, const registers::Context& ctx, int codigo, const QDate& today);

}  // namespace finance::payablesc
