// The product search of the item exchange (TF_Pesqprod1) without widgets:
// the whole catalogue by description, a kind at a time, or what the typed
// text finds by code, description or brand within the kind chosen.
#pragma once

#include <QString>
#include <QVariantMap>

namespace sales::consult {

enum class PickKind { Any, MateriaPrima, Insumos, Servicos };  // LINHA "1", "2", "3"
enum class PickBy { Codigo, Descricao, Marca };

struct PickQuery {
    QString sql;
    QVariantMap params;
};

PickQuery wholeKind(PickKind kind);
PickQuery pickSearch(PickKind kind, PickBy by, const QString& text);

}  // namespace sales::consult
