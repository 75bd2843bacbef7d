// The link between the items of a sold order and the items of the service or
// delivery orders made from it (MOVENTREGA1.COD_ITEM / COD_ENT holding
// MOVIMENTO1.I_VENDAS): linking by hand or by matching descriptions and
// rooms, marking order items as sent to production, and giving work-order
// items back the unit price and value of the order item they come from.
// Every action writes in one transaction of its own.
#pragma once

#include "kit/text/Money.h"

#include "operations/production/ProductionLines.h"
#include "registers/pattern/RegisterContext.h"

#include <QDate>

namespace operations::production {

// The unit price and value a work-order item gets back from its order item,
// each held to two decimals; 0 where there is nothing to take.
struct OriginValues {
    kit::text::Money unit;
    kit::text::Money total;
};
struct OrderItemFigures {
    QString kind;
    QString un;
    double qtde = 0, qtdeM2 = 0, comprimento = 0;
    kit::text::Money total;
};
struct WorkItemFigures {
    double qtde = 0, qtdeM2 = 0, comprimento = 0;
};
// `indSer`: PARAM.IND_SER is "1".
OriginValues originValues(const OrderItemFigures& from, const WorkItemFigures& to, bool indSer);

// The marks and links are of an order (MOVIMENTO, TIPO "2"): a budget, a
// cancelled order or one gone is told and nothing written; a work-order item
// is linked only to an item of its own order.
inline const QString kPedidoNaoEncontrado = QStringLiteral("Pedido não encontrado.");
inline const QString kItemDeOutroPedido =
    QStringLiteral("Este item da ordem de serviço é de outro pedido; nada foi alterado.");

// The bars of the automatic actions: order items, work orders and
// work-order items of the order in hand, and the orders of a period run.
struct LinkProgress {
    Progress orderItems, workOrders, workItems, orders;
};

class OrderItemLinks {
public:
    explicit OrderItemLinks(const registers::Context& ctx, LinkProgress progress = {})
        : ctx_(ctx), progress_(std::move(progress))
    {}

    // Each action below holds its order first (the order's row locked), so
    // an order returned to budget or cancelled meanwhile takes no mark.
    //
    // "Recodificar Tudo": links the work-order items (of the service orders,
    // or of the delivery orders through COD_ENT) whose description, service
    // description and first 30 characters of the room match an order item,
    // and marks that order item sent ("G", COND_PGTO "1"). Returns the links.
    int recodifyAll(int order, bool delivery);
    // "Voltar Valor de Origem": the linked work-order items (by COD_ITEM) of
    // the listed work orders take back their order item's price and value.
    int restoreValues(int order, bool delivery);
    // "Marcar Todos" / "Marcar Somente do Ambiente" (nothing for an empty room).
    int markAll(int order);
    int markRoom(int order, const QString& room);
    // Double-click on an order item: "G" when unmarked, else cleared; with
    // "Substituir os Códigos" the shown work order's items of the same
    // description and whole room are linked to it.
    void toggleMark(int orderItem, std::optional<int> substituteInWorkOrder);
    // Double-click on a work-order item: linked to the order item.
    void linkByHand(int workItem, int orderItem);
    // "Por Período": the action on every order of the period; returns the
    // orders processed.
    int runPeriod(QDate from, QDate to, bool delivery, bool restore);

private:
    registers::Context ctx_;
    LinkProgress progress_;
};

}  // namespace operations::production
