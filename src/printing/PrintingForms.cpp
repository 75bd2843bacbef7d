#include "printing/PrintingForms.h"

namespace printing {

void registerForms() {}

}  // namespace printing
