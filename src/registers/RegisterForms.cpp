/*
 * Installs the session as the context, then has the pattern, people and catalogue registers add
 * their forms.
 */
#include "registers/RegisterForms.h"

#include "registers/CatalogueForms.h"
#include "registers/PatternForms.h"
#include "registers/PeopleForms.h"
#include "registers/pattern/SessionContext.h"

namespace registers {

void registerForms()
{
    useSessionContext();
    registerPatternForms();
    registerPeopleForms();
    registerCatalogueForms();
}

}  // namespace registers
