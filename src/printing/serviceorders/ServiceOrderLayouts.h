// The service-order layouts by their form names, each made from the print
// context and shown in the modal preview. A name this version lacks goes
// through the form registry, which says so, and the print goes on.
#pragma once

#include "printing/serviceorders/ServiceOrderPrints.h"

#include <QString>

class QWidget;

namespace printing::serviceorders {

void showLayout(const QString& name, const ServiceOrderPrintContext& ctx, QWidget* owner);

}  // namespace printing::serviceorders
