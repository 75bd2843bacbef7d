// The consultation's windows by name in the form registry.
#pragma once

namespace sales::consult {

void registerConsultForms();

}  // namespace sales::consult
