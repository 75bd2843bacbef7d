// What the service-order layouts read besides the editor's texts: the stored
// header of the document (MOVENTREGA), the sales order it came from, the
// client of the editor's client code with the order's reference, the first
// internal-order picture, the delivery text, the products' weights and the
// user's rooms and items. Read once when a layout is made, in a short
// read-only transaction: every pass of the layout prints the same rows.
#pragma once

#include "printing/serviceorders/ServiceOrderPrints.h"

#include <QByteArray>
#include <QHash>
#include <QVariantMap>
#include <QVector>
#include <optional>

namespace printing::serviceorders {

struct ServiceOrderDocument {
    QVariantMap header;               // Qy_Movimento: the MOVENTREGA row
    QVariantMap movped;               // Qy_Movped: the sales order (MOVIMENTO)
    QVariantMap cliente;              // Qy_Cliente: CLIENTES by the editor's client code; empty when none
    QString referencia;               // Qy_Ref.REFERENCIA
    QByteArray osiImagem;             // Qy_OsBs: IMAGEM of the first OSI row
    QString textoEntrega;             // Qy_Texto.ENTREGA
    QHash<int, double> pesos;         // PRODUTOS.PESO by product code, for the items' products
    QHash<int, QByteArray> pictures;  // PRODUTOS.IMAGEM likewise, read only for "Imprimir com foto"
    QByteArray logo;                  // EMPRESA.LOGO
    QVector<QVariantMap> rooms;       // the user's X_AMBIENTE, by NOME
    QVector<QVariantMap> items;       // the user's X_MOVITEMP, by room and position

    static ServiceOrderDocument load(const ServiceOrderPrintContext& ctx);
    // The weight of an item's product; none when the product is not found.
    std::optional<double> pesoOf(const QVariantMap& item) const;
    // The picture of an item's product; null when none.
    const QByteArray* pictureOf(const QVariantMap& item) const;
};

// A column as text ("" when absent or null); a memo's line breaks as "\n".
QString columnText(const QVariantMap& row, const char* column);
double columnNumber(const QVariantMap& row, const char* column);

}  // namespace printing::serviceorders
