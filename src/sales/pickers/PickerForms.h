// The pickers the main menu opens by name (the "PRODUTOS" button opens the
// product picker for consultation).
#pragma once

namespace sales::pickers {

void registerPickerForms();

}  // namespace sales::pickers
