// Every form of the operations area, for the form registry: the program calls
// operations::registerForms() once at start. Each job registers its own forms.
#pragma once

namespace operations {

void registerForms();

// One per job folder, each in its own file.
void registerServiceOrderForms();      // the service-order editor, its search and actions
void registerServiceOrderSideForms();  // service-order prints, labels, lists, notes, pictures
void registerProductionForms();        // production plans, lists and analysis
void registerMeasurementForms();       // measurement agendas, installers and their payment
void registerInstallationForms();      // installation by work order, scheduling, statements, occurrences

}  // namespace operations
