// "Refazer forma de pagamento": the open instalments of a saved order become
// the user's instalment rows again, so that the balance still to receive can
// be split anew and saved (the save rewrites the open receivables and keeps
// what was received). Also the discount index of the production orders
// ("Informar Indice de Desconto em Ordem de Produção").
#pragma once

#include "kit/text/Money.h"

#include <QString>

namespace kit::db {
class Database;
}

namespace sales {

inline const QString kRefazerSemParametro = QStringLiteral(
    "Para realizar esta tarefa a opção Refazer formas de pagamentos / Retornar pedido para Orçamento no parametro "
    "deverá estar marcada");
inline const QString kNaoSeTradaDePedido = QStringLiteral("Não se trada de pedido...");
inline const QString kOrcamentoEstaEmEdicao = QStringLiteral("Este orçamento esta em edição...");
inline const QString kUsuarioNaoAutorizadoRedo = QStringLiteral("Usuario não autorizado...");
inline const QString kConfirmaRefazer = QStringLiteral("Confirma Reafazer Forma de Pagamento?");
inline const QString kPedidoLiquidado = QStringLiteral("Pedido Liquidado, não pode ser modificado seu financeiro");
inline const QString kIndiceDescontoAtualizado = QStringLiteral("Indice de Desconto Atualizado");
inline const QString kSemDocumentoGravado = QStringLiteral("Não há orçamento ou pedido gravado carregado");

// The checks before the question, in the shop's order: the parameter switch
// (CONTROLE1 14), an order, nothing in edit, right 128 or a master.
QString planRedoRefusal(bool switch14, bool order, const QString& vendaModo, bool allowed);

struct PlanRedoResult {
    int instalments = 0;           // rows written
    kit::text::Money planned;      // their sum
    kit::text::Money downPayment;  // the open down payment (SEQU 0)
    kit::text::Money received;     // VALOR_PG of every instalment
    kit::text::Money commission;   // COMISSOES.COMISSAO_ARQ of the order
    kit::text::Money rt;           // COMIARQ.COMISSAO_ARQ of the order
    bool paid = false;             // received the whole total: nothing rebuilt
};

class PlanRedo {
public:
    PlanRedo(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // Replaces the user's instalment rows by the order's open instalments
    // (the down payment aside) and reads what was received and the order's
    // commission and RT rows. One transaction. The open instalments and
    // what was received are one read: an order whose receipts reach `total`
    // (another seat may have received the last instalment since the check
    // before the question) is `paid`, and the user's rows stay as they were.
    PlanRedoResult rebuild(int order, const kit::text::Money& total) const;
    // What was received on the order and its commission and RT rows, read
    // only: a paid order is refused before its plan on screen is touched.
    PlanRedoResult storedSums(int order) const;

    // The order's production orders and its header take the discount
    // percentage, in one transaction.
    int storeProductionDiscount(int order, double percent) const;

private:
    kit::db::Database& db_;
    int user_;
};

}  // namespace sales
