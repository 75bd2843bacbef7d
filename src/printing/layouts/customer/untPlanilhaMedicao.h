// TfrmPlanilhaMedicao: the measurement sheet of "Planilha para Medição [com
// Arquiteto]", with the architect's name, cell phone and e-mail.
#pragma once

#include "printing/layouts/customer/MeasurementSheet.h"

namespace printing {

class TfrmPlanilhaMedicao : public MeasurementSheet {
public:
    explicit TfrmPlanilhaMedicao(const SheetContext& ctx) : MeasurementSheet(ctx, true) {}
};

}  // namespace printing
