// The order under the consultation window's cursor, as the per-order screens
// take it, with their heading "PEDIDO: n - client  - DATA: date".
#pragma once

#include "sales/consult/ConsultContext.h"

#include "kit/text/Format.h"

namespace operations::production {

struct ConsultedOrder {
    int code = 0;
    QString heading;
};

inline ConsultedOrder consultedOrder()
{
    ConsultedOrder o;
    const std::optional<sales::consult::Consultation> c = sales::consult::currentConsultation();
    if (!c || !c->row)
        return o;
    o.code = c->row->codigo;
    o.heading = QStringLiteral("PEDIDO: ") + QString::number(o.code) + QStringLiteral(" - ") + c->row->nomcli +
                QStringLiteral("  - DATA: ") + kit::text::formatDate(c->row->data);
    return o;
}

}  // namespace operations::production
