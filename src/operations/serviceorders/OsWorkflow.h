// The status chain of a loaded service order: conference, authorisation
// (with the stock of its items lowered when the shop works so), the two
// back-steps and the planned delivery date. Each action asks its question,
// then writes everything it writes in one transaction, or nothing.
//
//   OsWorkflow wf(ctx);
//   if (wf.confer(codigo, today) == WorkflowOutcome::Done) ...
#pragma once

#include "registers/pattern/RegisterContext.h"

#include "sales/save/StockMovement.h"

#include <QDate>
#include <QString>

namespace operations::serviceorders {

inline const QString kUsuarioNaoAutorizado = QStringLiteral("Usuario não autorizado...");
inline const QString kConfirmaConferencia =
    QStringLiteral("Confirma que os itens desta Ordem de Serviço, confere com os dados da Obra?");
inline const QString kConfirmaAutorizacao =
    QStringLiteral("Confirma Autorização para Execução desta Ordem de Serviço?");
inline const QString kPedidoAutorizado = QStringLiteral("Pedido Autorizado, não pode ser modificado");
inline const QString kPedidoNaoConferido = QStringLiteral("Pedido não Conferido, operação não realizada");
inline const QString kConfirmaRetornoInicial = QStringLiteral("Confirma o Retorno de Conferido para Situação Inicial?");
inline const QString kPedidoNaoAutorizado = QStringLiteral("Pedido ainda não foi autorizado");
inline const QString kConfirmaRetornoLiberado = QStringLiteral("Confirma o Retorno de Autorizado para Liberado?");
// "Autorizado" on an O.S. whose order was cancelled.
inline const QString kPedidoCancelado = QStringLiteral("Pedido Cancelado, operação não realizada");

// Rights of the chain (positions of LIBERA).
constexpr int kRightConferencia = 158;
constexpr int kRightAutorizacao = 159;
constexpr int kRightRetorno = 167;

enum class WorkflowOutcome { Done, Refused, Declined };

// With CONTROLE1 11 an authorised O.S. holds the stock of its items as
// stored: lowered at the authorisation, given back at the step back (what
// the authorisation took, kept on each item), and given back and taken
// again when an alteration of it is saved. `now`: the switches as they
// stand at the action.
void moveOsStock(kit::db::Transaction& tr, int codigo, const sales::StockSwitches& now, sales::StockDirection dir);

class OsWorkflow {
public:
    explicit OsWorkflow(registers::Context ctx) : ctx_(std::move(ctx)) {}

    WorkflowOutcome confer(int codigo, const QDate& today);
    // With CONTROLE1 11 the stock of the O.S.'s stored items is lowered in
    // the same transaction as the authorisation.
    WorkflowOutcome authorise(int codigo, const QDate& today);
    // "Retornar O.S. de Conferida para Situação Inícial".
    WorkflowOutcome backToInitial(int codigo);
    // "Retornar O.S. Autorizada p/ Liberada". With CONTROLE1 11 the stock
    // the O.S.'s stored items hold comes back in the same transaction.
    WorkflowOutcome backToConferred(int codigo);
    // The planned delivery date (a null date empties it).
    void setForecast(int codigo, const QDate& date);

private:
    registers::Context ctx_;
};

}  // namespace operations::serviceorders
