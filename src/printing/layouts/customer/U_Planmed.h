// TF_Planmed: the measurement sheet of "Planilha para Medição".
#pragma once

#include "printing/layouts/customer/MeasurementSheet.h"

namespace printing {

class TF_Planmed : public MeasurementSheet {
public:
    explicit TF_Planmed(const SheetContext& ctx) : MeasurementSheet(ctx, false) {}
};

}  // namespace printing
