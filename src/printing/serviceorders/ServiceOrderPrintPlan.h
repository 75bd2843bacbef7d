// Which layouts a print of the service-order editor runs, from the document's
// kind, the editor's boxes, the company and the parameter switches; no
// database and no widgets, so the choice is tested as the tables read.
#pragma once

#include "printing/serviceorders/ServiceOrderPrints.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace printing::serviceorders {

// Customer firms with layouts of their own (the company's CNPJ).
inline const QString kCnpjDkt = QStringLiteral("90.000.008/0001-08");
inline const QString kCnpjFerlau = QStringLiteral("90.000.016/0001-16");
// The firm whose model 2 and D.A. orders carry a header artwork of its own.
inline const QString kCnpjHeaderArtwork = QStringLiteral("90.000.001/0001-01");

// The document's layout: TF_Impedido_dkt, TF_Impedido_bs, TF_impedido_bs1 or
// TF_Impedido_bs2; model D.A. TF_Impedido_bsd1 or TF_Impedido_bsd2 where the
// shop prints model 2 (CONTROLE 6 not "F").
QString documentLayout(const ServiceOrderPrintContext& c);
// Whether the document's layout is the one with values, after which the
// piece labels print.
bool valuesLayout(const QString& layout);

// Whether the layout with values lists an item: every item with "Imprimir
// Valores na Ordem de Serviço" ticked, otherwise materials and resale
// products only; with CONTROLE 46 only the items released for production.
bool valuesLayoutLists(const ServiceOrderPrintContext& c, const QVariantMap& item);

// The piece-label layouts after the values layout, in print order; empty when
// the switches ask for none.
QStringList pieceLabelLayouts(const ServiceOrderPrintContext& c);

// The project drawings' layout: TF_Desenho, or model D.A.'s TF_Desenhod
// where the shop prints model 2.
QString drawingsLayout(const ServiceOrderPrintContext& c);

// Whether "Formulario para Medição" prints TF_Impedido_bs3.
bool measurementFormPrinted(const ServiceOrderPrintContext& c);

// "Imprimir Etiquetas": whether the labels go one per piece (and only for an
// authorised O.S.), and the layout.
bool labelsPerPiece(const ServiceOrderPrintContext& c);
QString labelsOnlyLayout(const ServiceOrderPrintContext& c);

}  // namespace printing::serviceorders
