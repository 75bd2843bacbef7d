// "O R Ç A M E N T O", a letter a line down the left margin of every page of
// the budgets (CONTROLE position 47, set by the report set-up).
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts::customer {

class VerticalWord : public BandPart {
public:
    explicit VerticalWord(CustomerFrame& frame);
};

}  // namespace printing::layouts::customer
