/*
 * Joins every area listed below to the form registry by calling each area's own registerForms in
 * turn, the shell's first. An area's forms reach the registry through its call here.
 */
#include "app/AreaForms.h"

#include "access/Forms.h"
#include "finance/FinanceForms.h"
#include "operations/OperationsForms.h"
#include "printing/PrintingForms.h"
#include "purchasing/PurchasingForms.h"
#include "registers/RegisterForms.h"
#include "reports/ReportsForms.h"
#include "sales/SalesForms.h"
#include "shell/Forms.h"

namespace app {

void registerAreaForms()
{
    shell::registerForms();
    admin::registerForms();
    registers::registerForms();
    sales::registerForms();
    printing::registerForms();
    finance::registerForms();
    operations::registerForms();
    reports::registerForms();
    purchasing::registerForms();
}

}  // namespace app
